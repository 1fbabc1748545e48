#pragma once
// The puzzle files the desktop opens with the program: a MIME type for each kind it reads,
// and the program's menu item made to take one, so that a double-click in a file manager
// opens the puzzle.
#include <array>
#include <string>
#include <string_view>

namespace plenk {

// The program's own puzzles, Across Lite's and the open JSON format's. Neither of the
// other two is in the desktop's shared MIME database, so the package describes all three.
inline constexpr std::string_view PlzMimeType = "application/x-plenwick-puzzle";
inline constexpr std::string_view PuzMimeType = "application/x-crossword";
inline constexpr std::string_view IpuzMimeType = "application/x-ipuz";
inline constexpr std::array<std::string_view, 3> PuzzleMimeTypes = {PlzMimeType, PuzMimeType, IpuzMimeType};

// The shared-mime-info package that describes them, and the file it is kept in below the
// user's data directory.
std::string PuzzleMimePackage();
std::string PuzzleMimePackagePath();

// A desktop entry's text made to open puzzle files: its command line takes the file ("%f")
// and MimeType lists the three types. What it has of that already is kept, not repeated.
std::string EntryOpeningPuzzles(std::string_view entry);

// Writes the package and has the desktop take it in, then makes the menu item whose entry
// is at `itemEntry` open puzzle files. The desktop's databases are updated where their
// programs (update-mime-database, update-desktop-database) are installed. Nothing of this
// stops an installation: false only says that something was left undone.
bool RegisterPuzzleFiles(const std::string& itemEntry);

}  // namespace plenk
