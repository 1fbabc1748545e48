#pragma once
// A construct host without a main window: the fake grid host's record, state and picture,
// a plain window that owns the construct windows and dialogs, path buffers, a count of the
// status window's repaints, and the clue editor's suggestions.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/FakeGridHost.h"
#include "construct/ClueSuggestions.h"
#include "construct/ConstructHost.h"

namespace plenk::test {

class FakeConstructHost : public FakeHostOf<ConstructHost> {
public:
    FakeConstructHost() { window.resize(640, 460); }

    QWidget& Window() override { return window; }
    PuzzlePaths& FilePaths() override { return paths; }
    void PuzzleSavedAs(const std::string& path) override {
        Run().PuzzleFile = path;
        paths.PuzzlePath = path;
        caption = path;
    }
    void StatusChanged() override { ++statusChanges; }
    ClueSuggestions& Suggestions() override {
        if (!suggestions) suggestions = std::make_unique<ClueSuggestions>(wordNetFolder);
        return *suggestions;
    }
    void PuzzleWritten(const std::string& path) override {
        written.push_back(path);
        if (suggestions) suggestions->PuzzleSaved(path);
    }

    QWidget window;
    // Where the suggestions read WordNet: nowhere unless a test says, so that the editor's
    // other tests need not wait for it.
    std::string wordNetFolder;
    std::unique_ptr<ClueSuggestions> suggestions;
    std::vector<std::string> written;  // the puzzle files the commands said they wrote
    PuzzlePaths paths;
    std::string caption;
    int statusChanges = 0;
};

}  // namespace plenk::test
