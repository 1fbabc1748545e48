#pragma once
// The program's colours, each named once: the grid, the tool windows, the button faces,
// the icon and the installer take them from here, under the name of what they colour.
#include <QColor>

#include "platform/Gdi.h"

namespace plenk::palette {

inline constexpr Rgb Black = RGB(0, 0, 0);
inline constexpr Rgb White = RGB(255, 255, 255);
inline constexpr Rgb Gray = RGB(128, 128, 128);
inline constexpr Rgb Navy = RGB(0, 0, 128);      // letters, clues, captions
inline constexpr Rgb Teal = RGB(0, 128, 128);    // button faces, the installer's bar
inline constexpr Rgb LightTeal = RGB(0, 192, 192);  // the frame around the grid, the icon
inline constexpr Rgb Cyan = RGB(0, 255, 255);
inline constexpr Rgb Yellow = RGB(255, 255, 0);  // the run being typed, the faces' symbols
inline constexpr Rgb Amber = RGB(255, 170, 0);   // the cursor's square in the solver's view
inline constexpr Rgb DarkGray = RGB(96, 96, 96);  // letters in pencil
inline constexpr Rgb PaleYellow = RGB(255, 255, 204);  // the bar of the clue being typed
inline constexpr Rgb Red = RGB(255, 0, 0);
inline constexpr Rgb Blue = RGB(0, 0, 255);
inline constexpr Rgb Maroon = RGB(128, 0, 0);
inline constexpr Rgb Rose = RGB(255, 150, 150);     // an entry of the grid that will not fill
inline constexpr Rgb Apricot = RGB(255, 200, 120);  // an entry few words fit
inline constexpr Rgb Silver = RGB(170, 170, 170);   // a letter the fill would be forced to

}  // namespace plenk::palette

namespace plenk {

inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace plenk
