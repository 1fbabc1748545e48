#pragma once
// What differs between two puzzles' extras, named field by field ("square 3,4: Rebus
// \"STAR\" against \"\""), so that a failed comparison says where; empty when they are equal.
#include <sstream>
#include <string>

#include "model/PuzzleExtras.h"

namespace plenk::test {

inline std::string ExtrasDifferences(const PuzzleExtras& a, const PuzzleExtras& b) {
    std::ostringstream out;
    const auto differ = [&](const std::string& where, const auto& x, const auto& y) {
        if (!(x == y)) out << where << ": \"" << x << "\" against \"" << y << "\"\n";
    };
    for (int x = 1; x <= GridMax; ++x)
        for (int y = 1; y <= GridMax; ++y) {
            const SquareExtras& s = a.At({x, y});
            const SquareExtras& t = b.At({x, y});
            const std::string at = "square " + std::to_string(x) + "," + std::to_string(y) + ": ";
            differ(at + "Circled", s.Circled, t.Circled);
            differ(at + "Shade", s.Shade.value_or(0xFFFFFFFF), t.Shade.value_or(0xFFFFFFFF));
            differ(at + "Null", s.Null, t.Null);
            differ(at + "Pencil", s.Pencil, t.Pencil);
            differ(at + "Rebus", s.Rebus, t.Rebus);
            differ(at + "RebusGuess", s.RebusGuess, t.RebusGuess);
        }
    for (int k = 1; k <= ClueSlotCount; ++k) differ("clue " + std::to_string(k), a.Clue(k), b.Clue(k));
    differ("Title", a.Title, b.Title);
    differ("Author", a.Author, b.Author);
    differ("Copyright", a.Copyright, b.Copyright);
    differ("Notes", a.Notes, b.Notes);
    differ("MadeFrom", a.MadeFrom, b.MadeFrom);
    differ("SolvingSeconds", a.SolvingSeconds, b.SolvingSeconds);
    differ("Kept sections", a.Kept.size(), b.Kept.size());
    return out.str();
}

}  // namespace plenk::test
