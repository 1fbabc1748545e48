#pragma once
// What the solver's view adds to a square: the number of the entries that start there,
// small in its top-left corner, and once its answer has been revealed a red mark in its
// top-right corner. Drawn after the square's letter by the full repaint and by every
// drawing that refills a square's interior, so that none of them wipes the marks out.
#include <optional>

#include "model/EntryRules.h"
#include "model/RunState.h"
#include "grid/GridGeometry.h"
#include "platform/Palette.h"

namespace plenk {

class Dc;

inline constexpr Rgb NumberColour = palette::Black;
inline constexpr Rgb RevealedColour = palette::Red;

class SquareMarks {
public:
    // The grid and the revealed squares as they stand while the marks are drawn.
    SquareMarks(const PuzzleRecord& p, const RunState& state) : p_(p), state_(state) {}
    // The marks of one white square, leaving the context's objects and colours as they were.
    void Draw(Dc& dc, Square s) const;

    // Where a number and the revealed mark go in a square, and how big they are.
    static int NumberHeight();
    static int NumberLeft(const PuzzleRecord& p, int x);
    static int NumberTop(const PuzzleRecord& p, int y);
    static RectI RevealedMark(const PuzzleRecord& p, Square s);

private:
    // 0 for a square that starts no entry. The numbers are found when one is first needed,
    // once for all the squares drawn: typing into most squares needs none.
    int NumberOf(Square s) const;

    const PuzzleRecord& p_;
    const RunState& state_;
    mutable std::optional<const SquareNumbers*> numbers_;
};

// The marks to draw while the solver's view is on; none while it is off.
std::optional<SquareMarks> SolverViewMarks(const PuzzleRecord& p, const RunState& state);

}  // namespace plenk
