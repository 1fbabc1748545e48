#pragma once
// The one puzzle and the state that every part of the program shares for the whole run.
#include <cstdint>
#include <string>

#include "model/PuzzleRecord.h"

namespace plenk {

// The four ways to print a puzzle, numbered as the print-style dialog lists them.
enum class PrintStyle : std::int16_t { Manuscript = 1, NumberedGrid = 2, SolutionGrid = 3, PuzzlePage = 4 };

struct RunState {
    bool Changed = false;        // the record holds changes not yet in PuzzleFile
    bool SolveMode = true;       // exactly one of the two modes is in force
    bool ConstructMode = false;
    Dir Direction = Dir::Down;   // chosen with the panel buttons
    Dir HighlightDirection = Dir::Down;  // the highlighted run's; typing advances in it
    std::int16_t CursorX = 0;    // a client point inside the cursor square; 0: no cursor
    std::int16_t CursorY = 0;
    ClueString CurrentClue;      // what the Clue window shows
    plenk::PrintStyle PrintStyle = plenk::PrintStyle::Manuscript;
    std::string PrintTitle;      // at most 29 characters
    std::string PuzzleFile;      // the file the record is read from and saved to; empty: none
    bool SolverView = false;     // entry numbers, numbered clue lists, keys to move, check and reveal
    // Squares whose answer the solver had shown in the solver's view, [x - 1][y - 1]: marked
    // while the puzzle is open, never saved.
    bool Revealed[GridMax][GridMax]{};

    bool HasCursor() const { return CursorX != 0; }
};

inline PuzzleRecord Puzzle;
inline RunState State;

// Back to the state at start-up, record included (for tests and a fresh main window).
inline void ResetRunState() {
    State = RunState{};
    Puzzle = PuzzleRecord{};
}

}  // namespace plenk
