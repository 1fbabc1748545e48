#pragma once
// What the grid, its painter and its tool windows need from the window that owns them.
// The main window implements it; tests implement it with a record and no window at all.
#include <memory>

#include "model/PuzzleRecord.h"
#include "model/RunState.h"

namespace plenk {

class WindowDc;

class GridHost {
public:
    // The record and the run state, owned by the application.
    virtual PuzzleRecord& Record() = 0;
    virtual RunState& Run() = 0;

    // A drawing context on the grid's window, for drawing between repaints.
    virtual std::unique_ptr<WindowDc> GridDc() = 0;
    // The run state's CurrentClue just changed: the Clue window, where there is one, shows it.
    virtual void ClueChanged() = 0;
    // The clue list, where there is one, drops its selection.
    virtual void DropListSelection() = 0;
    // Construct mode's tools: the black-square tool (off without a construct panel) and
    // symmetric painting (on without one).
    virtual bool BlackSquareTool() const = 0;
    virtual bool SymmetricPainting() const = 0;
    // The keyboard focus back to the grid, so that typing goes on there.
    virtual void FocusGrid() = 0;

protected:
    ~GridHost() = default;
};

}  // namespace plenk
