#pragma once
// Where the settings file lives. Beside the program while its folder is the user's to
// write; when it is not (an installation by another user, such as root), in the user's
// configuration folder, as a copy made from the file beside the program the first time.
#include <string>

namespace plenk {

inline constexpr const char* SettingsFileName = "plenkapp.ini";

// The settings file for a program in `programDir`: its plenkapp.ini (found without
// regard to case) when the user may write the folder and the file; else
// `configHome`/plenkapp/plenkapp.ini, made from the program's file when there is none
// yet. Should the copy fail, the program's file, to be read at least.
std::string FindSettingsPath(const std::string& programDir, const std::string& configHome);

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string UserConfigHome();

}  // namespace plenk
