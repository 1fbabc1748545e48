#pragma once
// The one puzzle and the state of the run. The application owns them and hands them to
// the grid, the construct windows and the printouts, through the main window (the host)
// or by reference; only the application's own code names them.
#include "model/PuzzleRecord.h"
#include "model/RunState.h"

namespace plenk {

inline PuzzleRecord Puzzle;
inline RunState State;

// Back to the state at start-up, record included (for tests and a fresh main window).
inline void ResetRunState() {
    State = RunState{};
    Puzzle = PuzzleRecord{};
}

}  // namespace plenk
