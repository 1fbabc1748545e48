#pragma once
// Choosing, checking, loading, creating, writing and reloading the puzzle file, settling
// unsaved changes, setting a solved puzzle aside, and finding a puzzle's author.
#include <optional>
#include <string>

#include "platform/FindFile.h"

namespace plenk {

// The path buffers of the main window.
struct PuzzlePaths {
    std::string DialogPath;             // handed to and returned by the file dialogs
    std::string PuzzlePath = "*.PLZ";   // the current puzzle as it was opened; the caption shows it
};

enum class PuzzleCommand { Solve, ConstructOpen, ConstructNew };

// Runs the file dialog; on OK the chosen path is in DialogPath.
bool ChoosePuzzle(PuzzlePaths& paths, PuzzleCommand kind);
bool CheckPuzzleName(const std::string& path);
bool LoadPuzzle(PuzzlePaths& paths);
bool CreatePuzzle(PuzzlePaths& paths, int size);
// Writes the record into PuzzleFile; a failure is reported and returned.
bool WritePuzzle();
bool ReloadPuzzle();
void SettleChanges();
void RetirePuzzle(PuzzlePaths& paths);
// "by " and at most 22 characters of the author, when the bylines file beside the puzzle
// has a line for it.
std::optional<std::string> LookUpByline(const std::string& puzzlePath);

// The bylines file's name on disk, found without regard to case (FindFileNoCase).
inline constexpr const char* BylinesFileName = "plenk.bys";

}  // namespace plenk
