#pragma once
// The value types of the drawing context: colours, pens, brushes, font descriptions.
#include <string>

namespace plenk {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb RGB(int r, int g, int b) { return {r, g, b}; }

enum class PenStyle { Solid, Null };
struct PenDesc {
    PenStyle style = PenStyle::Solid;
    int width = 1;  // logical units; 0 and 1 both mean one device pixel
    Rgb color;
    bool operator==(const PenDesc&) const = default;
};

struct BrushDesc {
    bool null = false;
    Rgb color;
    bool operator==(const BrushDesc&) const = default;
};

// A font as the program describes it. A positive Height is the character cell height
// (ascent + descent) in logical units; a non-zero Width the average character width.
struct LogFont {
    int Height = 0;
    int Width = 0;
    int Escapement = 0;
    int Orientation = 0;
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int CharSet = 0;
    int OutPrecision = 0;
    int ClipPrecision = 0;
    int Quality = 0;
    int PitchAndFamily = 0;
    std::string FaceName;
    bool operator==(const LogFont&) const = default;
};

inline constexpr int PROOF_QUALITY = 2;
inline constexpr int FIXED_PITCH = 1;
inline constexpr int VARIABLE_PITCH = 2;
inline constexpr int FF_SWISS = 0x20;
inline constexpr int FF_MODERN = 0x30;

struct TextMetrics {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
};

struct SizeI {
    int cx = 0, cy = 0;
    bool operator==(const SizeI&) const = default;
};

struct RectI {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RectI&) const = default;
};

enum class StockObject { BlackPen, NullPen, WhiteBrush, BlackBrush, NullBrush, SystemFont };
enum class MapMode { Text, LoEnglish };
enum class BkMode { Opaque, Transparent };

// A handle to a pen, brush or font. Stock objects have fixed negative handles and are
// never deleted; created objects count up from 1.
using HGdiObj = int;

}  // namespace plenk
