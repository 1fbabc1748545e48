#pragma once
// The state of a run that the parts of the program share besides the record: the mode, the
// cursor, the current clue, the print settings and the puzzle's file.
#include <cstdint>
#include <optional>
#include <string>

#include "model/GridShading.h"
#include "model/PuzzleFileHold.h"
#include "model/PuzzleRecord.h"

namespace plenk {

// The four ways to print a puzzle, numbered as the print-style dialog lists them.
enum class PrintStyle : std::int16_t { Manuscript = 1, NumberedGrid = 2, SolutionGrid = 3, PuzzlePage = 4 };

// Solving the solver's letters into a puzzle, or building its grid and answers.
enum class PuzzleMode { Solve, Construct };

struct RunState {
    PuzzleMode Mode = PuzzleMode::Solve;
    Dir Direction = Dir::Down;   // chosen with the panel buttons
    Dir HighlightDirection = Dir::Down;  // the highlighted run's; typing advances in it
    std::optional<Square> Cursor;  // the square typing goes into; none: no cursor
    // The letters typed so far into the cursor's square while it is open for a rebus.
    std::optional<std::string> RebusEntry;
    std::string CurrentClue;     // what the Clue window shows, the whole clue in UTF-8
    plenk::PrintStyle PrintStyle = plenk::PrintStyle::Manuscript;
    std::string PrintTitle;      // at most 29 characters
    std::string PuzzleFile;      // the file the record is read from and saved to; empty: none
    PuzzleFileHold FileHold;     // the lock on PuzzleFile while it is open, and what it was when last read or written
    bool SolverView = false;     // entry numbers, numbered clue lists, keys to move, check and reveal
    // The solver's view's choices: letters typed go in pencil; Tab passes over entries
    // with no empty square.
    bool Pencil = false;
    bool SkipFilledEntries = false;
    // Squares whose answer the solver had shown in the solver's view (a reveal, "+", a
    // peek), [x - 1][y - 1]: counted by the winner dialog while the puzzle is open, never
    // saved. Of them, RevealMarks are those still marked: a mark goes when the square's
    // letter is changed to anything but its answer.
    bool Revealed[GridMax][GridMax]{};
    bool RevealMarks[GridMax][GridMax]{};
    // Construct mode's fillability, while Options > Show Fillability is on and a
    // measurement of the record as it stands has come in; nothing otherwise.
    std::optional<GridShading> Shading;

    bool SolveMode() const { return Mode == PuzzleMode::Solve; }
    bool ConstructMode() const { return Mode == PuzzleMode::Construct; }
    bool HasCursor() const { return Cursor.has_value(); }
};

// The path buffers of the main window.
struct PuzzlePaths {
    std::string DialogPath;             // handed to and returned by the file dialogs
    std::string PuzzlePath = "*.PLZ";   // the current puzzle as it was opened; the caption shows it
};

}  // namespace plenk
