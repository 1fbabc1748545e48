#pragma once
// The colours a grid test expects, written out rather than taken from the program, and
// how gtest prints rectangles, colours and squares.
#include <ostream>

#include "grid/GridGeometry.h"
#include "platform/Gdi.h"

namespace plenk::test {

inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Frame{0, 192, 192};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Navy{0, 0, 128};

}  // namespace plenk::test

namespace plenk {
inline void PrintTo(const RectI& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "RGB(" << c.r << ", " << c.g << ", " << c.b << ")"; }
inline void PrintTo(const Square& s, std::ostream* os) { *os << "square (" << s.x << ", " << s.y << ")"; }
}  // namespace plenk
