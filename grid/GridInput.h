#pragma once
// What the mouse and the keys do on the grid: choosing the entry to type into, typing,
// and in construct mode painting squares black or white. Owns the cursor (a square) and
// its yellow run. Each takes the square the mouse is on, if any: the widget finds it.
#include <optional>

#include "grid/GridHost.h"
#include <string>

#include "model/PuzzleEdit.h"
#include "model/PuzzleRecord.h"

namespace plenk {

enum class SquareFill { Black, White };

// Solve mode: the entry through the square, in Direction, if it has a clue slot (in the
// solver's view the crossing entry where it has none, Direction following); the cursor
// lands on the clicked square and the entry's clue becomes current.
void SelectEntryAt(GridHost& host, std::optional<Square> at);
// Construct mode: the cursor on any white square, its run reaching to the next black
// square or the edge in Direction.
void PlaceCursorAt(GridHost& host, std::optional<Square> at);
// Construct mode: the square (and its mirror, with symmetric painting) stored black or
// white, its letter and clue references gone, then painted from the record.
void SetBlockAt(GridHost& host, std::optional<Square> at, SquareFill fill);

// The keys that act on the grid, after upper-casing: Backspace, Enter, space, "+" and
// "A" to "Z".
bool IsEntryKey(unsigned char c);
// "a" to "z" become capitals; every other character stays as it is.
unsigned char UpperCase(unsigned char c);
// One entry key at the cursor square: draws and stores it and moves the cursor on in
// `across` (Backspace: one square back), dropping it after the entry's last square.
void TypeKey(GridHost& host, unsigned char c, Dir across);
// What the square holds after typing `text` into it: the solver's letter or entry while
// solving (in pencil while the solver's view pencils letters in), the answer while
// constructing ("?" an undecided square, a blank none); more than one letter makes a
// rebus.
PuzzleEdit StoreText(const RunState& state, Square s, const std::string& text);
// `text` stored at the cursor's square and the cursor on to the next, as a letter typed.
void StoreTextAndMoveOn(GridHost& host, const std::string& text, Dir across);

// The highlight goes and there is no cursor; in solve mode no clue either.
void ClearCursor(GridHost& host);
// The cursor goes after an entry's last square; in solve mode the clue and the clue
// list's selection too.
void EndOfEntry(GridHost& host);

// Construct mode with the black-square tool on: clicks paint squares.
bool InBlackSquareMode(GridHost& host);

}  // namespace plenk
