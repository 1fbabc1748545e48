#pragma once
// Small services every part of the program uses.
#include <string>

class QWidget;

namespace plenk {

// The settings file (FindSettingsPath): beside the program, or the user's own copy.
inline std::string SettingsPath;
// The section every reader names; the preferences writer names it "Plenkwin", which
// matches, since section names compare without regard to case.
inline constexpr const char* SettingsSection = "PlenkWin";

// The window that owns message boxes: the main window once it exists.
QWidget* MessageOwner();
void SetMessageOwner(QWidget* owner);

// A beep, then a warning box captioned "Plenwick alert !".
void ReportError(const std::string& text);
// The part of `path` after its last "/", "\" or ":" (the whole path when it has none),
// in upper case.
std::string FileNamePart(const std::string& path);

}  // namespace plenk
