#pragma once
// The program's settings file and the values of its section.
#include <string>

namespace plenk {

// The settings file (FindSettingsPath): beside the program, or the user's own copy.
inline std::string SettingsPath;
// The section every reader names; the preferences writer names it "Plenkwin", which
// matches, since section names compare without regard to case.
inline constexpr const char* SettingsSection = "PlenkWin";

// A value of the section, read afresh from the file at every call, so that a preference
// changed in the dialog or by hand counts from its next use.
std::string ReadSetting(const char* key, const char* fallback);
int ReadSettingInt(const char* key, int fallback);

}  // namespace plenk
