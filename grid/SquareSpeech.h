#pragma once
// What a screen reader says of the grid, in words: each square as a sighted solver sees
// it ("12 Across, 3 of 5, E", "blank", "block"), and the entry the cursor is in with its
// clue. The grid's accessible table reads these; nothing here draws.
#include <optional>
#include <string>

#include "model/Entry.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"
#include "model/RunState.h"

namespace plenk {

// The entry through a white square in `dir`, numbered, with the slot its first square
// refers to (0 while it has none, as under construction); none for a black square or a
// run too short to be an entry.
std::optional<Entry> EntryReadThrough(const PuzzleRecord& p, Square s, Dir dir);
// The entry a square is read in: the cursor's direction where the square has an entry
// that way, else the other.
std::optional<Entry> EntryReadAt(const PuzzleRecord& p, const RunState& state, Square s);
// The entry the cursor is in, in the direction typing goes; none without a cursor.
std::optional<Entry> CursorEntryRead(const PuzzleRecord& p, const RunState& state);

// What a square shows that the grid's letters do not: a check crossed it, the solver had
// it revealed.
struct SquareMarksRead {
    bool wrong = false;
    bool revealed = false;
};

// "block" for a black square and "no square" for a hole in the grid; for a white one its
// entry and place in it, its letter (a rebus square's letters) or "blank", its circle,
// shade and marks, and the entries it starts: "12 Across, 1 of 5, E, circled, starts 12
// Across and 12 Down". All of it UTF-8.
std::string SquareName(const PuzzleRecord& p, const PuzzleExtras& extras, const RunState& state, Square s,
                       SquareMarksRead marks = {});
// "12 Across: Tennis court divider, 3 letters", or "12 Across, 3 letters" while it has no
// clue; `clue` is the clue's text as the Clue window shows it.
std::string EntryAnnouncement(const Entry& e, const std::string& clue);

}  // namespace plenk
