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

}  // namespace plenk::test
