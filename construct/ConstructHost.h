#pragma once
// What construct mode's windows and commands need from the window that owns them, beyond
// what the grid needs. The main window implements it.
#include <string>

#include "grid/GridHost.h"

class QWidget;

namespace plenk {

class ClueSuggestions;

class ConstructHost : public GridHost {
public:
    // The window that owns the construct windows and the commands' dialogs.
    virtual QWidget& Window() = 0;
    // The main window's path buffers: the puzzle as it was opened, the file dialogs' choice.
    virtual PuzzlePaths& FilePaths() = 0;
    // The puzzle has just been written whole to `path` and goes by it from now on: saves
    // go there, the file's lock and recovery copy with them, and the caption says so.
    virtual void PuzzleSavedAs(const std::string& path) = 0;
    // The grid's figures changed: the status window, where there is one, shows them afresh.
    virtual void StatusChanged() = 0;
    // The clue editor's suggestions, kept for the whole run so that what they have loaded
    // and indexed serves every puzzle; made when first asked for.
    virtual ClueSuggestions& Suggestions() = 0;
    // The puzzle file at `path` has just been written by a command: the suggestions, where
    // there are any yet, read its clues again.
    virtual void PuzzleWritten(const std::string& path) = 0;

protected:
    ~ConstructHost() = default;
};

}  // namespace plenk
