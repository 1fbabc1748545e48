#pragma once
// The keys of the solver's view on the grid: arrows, Tab and Shift+Tab, Home and End,
// Delete, Backspace, Space, and typing that goes on into the next entry with an empty
// square.
#include "grid/SolverCursor.h"

namespace plenk {

enum class SolverKey {
    Left, Right, Up, Down,        // one white square that way; the direction becomes its axis
    NextEntry, PreviousEntry,     // Tab and Shift+Tab: the next entry the same way (TabOrder;
                                  // walk order for the classic view's Ctrl+Tab)
    EntryStart, EntryEnd,         // Home and End: the entry's first and last square
    ClearSquare,                  // Delete: the square empties, the cursor stays
    SwitchDirection,              // Space, or a click on the cursor's square: the crossing entry
};

// Without a cursor, every move but Delete starts on an entry: the first in Tab order (the
// last for Shift+Tab), or the first of the arrow's axis. With SkipFilledEntries, Tab and
// Shift+Tab pass over the entries without an empty square and land on the first empty
// square of the next one.
void PressSolverKey(GridHost& host, SolverKey key);

// An entry key typed as in the classic view (in pencil while the run state says so); then,
// where the entry's last square has been typed, the cursor goes on to the first empty
// square of the next entry in Tab order that has one. A "+" marks the square it reveals.
// Space switches the direction; Backspace erases the cursor's square, or when it is empty
// steps back (into the previous entry from an entry's first square) and erases that one.
void TypeSolverKey(GridHost& host, unsigned char c);

// The entries in the order Tab goes through them: the across entries in number order,
// then the down entries.
std::vector<Entry> TabOrder(const PuzzleRecord& p);
// The next entry after `from` in Tab order, round from the end, that has an empty square,
// `from` itself last; none when every square is filled.
std::optional<Entry> NextOpenEntry(const PuzzleRecord& p, const Entry& from);
// Whether the solver's square holds no letter.
bool IsEmptySquare(const PuzzleRecord& p, Square s);

}  // namespace plenk
