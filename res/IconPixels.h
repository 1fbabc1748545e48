#pragma once
// The icon's pixels at the sizes the window shows, as tools/iconpixels drew them when the
// program was built (ARGB, row by row).
#include <cstdint>

namespace plenk {

struct IconPixels {
    int size;
    const std::uint32_t* argb;
};

extern const IconPixels AppIconPixels[4];

}  // namespace plenk
