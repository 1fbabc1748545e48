#include "model/Crossword.h"

namespace plenk {

void Crossword::Resize(int width, int height) {
    Width = width;
    Height = height;
    Squares.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), CrosswordSquare{});
}

std::vector<CrosswordEntry> CrosswordEntries(const Crossword& c) {
    std::vector<CrosswordEntry> entries;
    int number = 0;
    for (int row = 1; row <= c.Height; ++row)
        for (int col = 1; col <= c.Width; ++col) {
            if (!c.IsWhite(col, row)) continue;
            const bool across = !c.IsWhite(col - 1, row) && c.IsWhite(col + 1, row);
            const bool down = !c.IsWhite(col, row - 1) && c.IsWhite(col, row + 1);
            if (!across && !down) continue;
            ++number;
            if (across) entries.push_back({col, row, Dir::Across, number});
            if (down) entries.push_back({col, row, Dir::Down, number});
        }
    return entries;
}

}  // namespace plenk
