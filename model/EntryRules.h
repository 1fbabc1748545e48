#pragma once
// Which squares start entries, how entries are numbered, walked and read off the grid.
// Entries are never stored: they follow from the black squares. Plain C++, reads the
// record it is given and never writes it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Entry.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

bool StartsAcross(const PuzzleRecord& p, int col, int row);
bool StartsDown(const PuzzleRecord& p, int col, int row);
bool StartsEntry(const PuzzleRecord& p, int col, int row, Dir dir);
// The letters from (col, row) to the next black square or the edge; "?" for an
// undecided square (a space), the cell's own code otherwise (0 stays 0).
std::string EntryWord(const PuzzleRecord& p, int col, int row, Dir dir);
int CountEntries(const PuzzleRecord& p);
bool IsGridComplete(const PuzzleRecord& p);

// Every entry of the record's grid in walk order (rows top to bottom, columns left to
// right, across before down), each with the slot its first square refers to: the k-th
// entry owns clue slot k while k <= 180.
std::vector<Entry> Entries(const PuzzleRecord& p);
std::string EntryWord(const PuzzleRecord& p, const Entry& e);
// The same with each rebus square's whole answer in its place: the entry as it reads.
std::string EntryWord(const PuzzleRecord& p, const PuzzleExtras& extras, const Entry& e);
// The clue an entry carries: the slot its first square refers to; empty without one.
std::string ClueOfEntry(const PuzzleRecord& p, const Entry& e);
// The printed number of every square (0 for none), indexed [col - 1][row - 1].
using SquareNumbers = std::vector<std::vector<int>>;
SquareNumbers NumberSquares(const PuzzleRecord& p);

// The clue editor's cursor over the entries. The start state lies before the first square;
// one WalkNext from it lands on the first entry. ClueSlot is the entry's place in walk order
// and counts on past 180, where an entry has no slot: check PuzzleRecord::IsSlot before use.
struct EntryWalk {
    std::int16_t Col = 0;
    std::int16_t Row = 1;
    Dir Direction = Dir::Down;
    std::int16_t ClueSlot = 0;
    std::int16_t EntryNo = 0;
    std::string Word;
    bool OnEntry() const { return ClueSlot > 0; }
    bool operator==(const EntryWalk&) const = default;
};

// The moves return false where the caller sounds the beep: at either end of the walk, and
// when WalkFind finds no match. WalkNext at the end leaves the walk as it was; WalkPrevious
// at the start lands on the first entry. On a grid without entries every move ends at once
// and leaves the walk in its start state.
bool WalkNext(const PuzzleRecord& p, EntryWalk& w);
bool WalkPrevious(const PuzzleRecord& p, EntryWalk& w);
// Passes over entries whose first square refers to a non-empty slot; without a later
// unclued entry it ends on the last entry, silently.
void WalkNextUnclued(const PuzzleRecord& p, EntryWalk& w);
// Restarts the walk and stops at the first entry, either direction, whose whole word equals
// the letters from (col, row) to the end of the run in the highlight direction. Without a
// match it ends on the last entry and returns false.
bool WalkFind(const PuzzleRecord& p, EntryWalk& w, int col, int row, Dir highlight);
// Restarts the walk and stops on the entry at place `ordinal` of the walk (from 1), as a
// list of the entries chooses one. Without one there it ends on the last entry and
// returns false.
bool WalkTo(const PuzzleRecord& p, EntryWalk& w, int ordinal);

}  // namespace plenk
