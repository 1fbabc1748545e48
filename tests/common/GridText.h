#pragma once
// Test grids written as text, one string per row, top row first:
// '#' black square, '.' empty square, '?' undecided square, anything else that letter.
// The grid is square: Size is the number of rows.
#include <cstdint>
#include <string>
#include <vector>

#include "model/PuzzleRecord.h"

namespace plenk::test {

inline std::uint8_t SquareCode(char c) {
    switch (c) {
    case '#': return BlackSquare;
    case '.': return 0;
    case '?': return 32;
    default: return static_cast<std::uint8_t>(c);
    }
}

inline PuzzleRecord GridFromText(const std::vector<std::string>& rows) {
    PuzzleRecord p;
    p.Size = static_cast<std::int16_t>(rows.size());
    for (int y = 1; y <= p.Size; ++y)
        for (int x = 1; x <= p.Size && x <= static_cast<int>(rows[y - 1].size()); ++x)
            p.Sol(x, y) = SquareCode(rows[y - 1][x - 1]);
    return p;
}

// A size x size grid of one character, to be patterned further by the test.
inline std::vector<std::string> FilledRows(int size, char c) {
    return std::vector<std::string>(size, std::string(size, c));
}

// Three across entries (rows 1, 3, 5) and three down entries (columns 1, 3, 5) with clue
// slots; the squares between them in rows 2 and 4 and columns 2 and 4 are runs of one.
inline PuzzleRecord Lattice() {
    PuzzleRecord p = GridFromText({"ABCDE", "F#G#H", "IJKLM", "N#O#P", "QRSTU"});
    const struct { int x, y; Dir dir; int slot; const char* clue; } refs[] = {
        {1, 1, Dir::Across, 1, "Top row"},     {1, 1, Dir::Down, 2, "Left column"},
        {3, 1, Dir::Down, 3, "Middle column"}, {5, 1, Dir::Down, 4, "Right column"},
        {1, 3, Dir::Across, 5, "Middle row"},  {1, 5, Dir::Across, 6, "Bottom row"},
    };
    for (const auto& r : refs) {
        p.Ref(r.x, r.y, r.dir) = static_cast<std::int16_t>(r.slot);
        p.Clue(r.slot).Assign(r.clue);
    }
    return p;
}

}  // namespace plenk::test
