#pragma once
// How assistive technology reads the windows that paint themselves: the grid as a table of
// squares, and the Clue, byline and status windows as labelled text. Qt's own interfaces
// serve every other control.
namespace plenk {

// Installs the program's factory of accessible interfaces; once is enough, more is harmless.
void InstallAccessibleFactory();

}  // namespace plenk
