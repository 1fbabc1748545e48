#pragma once

namespace plenk {

// Fonts and faces every window needs: the screen's system font for all widgets, and the
// bitmap faces handed to the custom-control library.
void InstallResources();

}  // namespace plenk
