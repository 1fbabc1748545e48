#pragma once
// How a grid under construction shows where it will not fill: each square of an open
// entry shaded by how few words still fit the tightest entry through it, and the letters
// that every word left forces, to be shown faintly in empty squares.
#include <cstdint>

#include "model/PuzzleRecord.h"

namespace plenk {

enum class Tightness : std::uint8_t {
    Free,  // room enough, or no open entry here
    Few,   // few words fit
    None,  // no word fits
};

// Up to this many words left in an entry counts as few.
inline constexpr int FewWords = 10;

inline Tightness TightnessOf(int words) {
    return words == 0 ? Tightness::None : words <= FewWords ? Tightness::Few : Tightness::Free;
}

struct GridShading {
    Tightness Squares[GridMax][GridMax]{};  // [x - 1][y - 1]
    char Forced[GridMax][GridMax]{};         // the forced letter, 0 for none
    Tightness At(Square s) const { return Squares[s.x - 1][s.y - 1]; }
    char ForcedAt(Square s) const { return Forced[s.x - 1][s.y - 1]; }
};

}  // namespace plenk
