#pragma once
// The drawing context the program draws with: GDI-like objects and operations over a
// QPainter, with an optional recorder that logs every call in logical coordinates.
//
// Pixel rules are those the program was written for: Rectangle(l, t, r, b) covers l..r-1
// by t..b-1 with a one-pixel outline inside that box (with the null pen it fills
// l..r-2 by t..b-2), a line leaves out its end point, text is placed by its top-left
// corner and an opaque background fills the text's extent.
#include <QFont>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/DeviceCall.h"
#include "platform/Gdi.h"

class QPainter;

namespace plenk {

class MeasuredFont;

enum class DcOp {
    CreatePen, CreateBrush, CreateFont, Select, Delete,
    Rectangle, Ellipse, MoveTo, LineTo, TextOut,
    SetTextColor, SetBkColor, SetBkMode, SetMapMode, Save, Restore,
};

// One logged call. Drawing calls carry the pen, brush, font and colours in force.
struct DcCall {
    DcOp op;
    std::vector<int> args;  // coordinates or the handle, as passed
    std::string text;       // TextOut's text
    PenDesc pen;
    BrushDesc brush;
    LogFont font;
    Rgb textColor;
    Rgb bkColor;
    BkMode bkMode = BkMode::Opaque;
    std::string ToString() const;
};

class DcRecorder {
public:
    std::vector<DcCall> calls;
    std::vector<DcCall> Only(DcOp op) const;
    int Count(DcOp op) const;
    void Clear() { calls.clear(); }

    // Sees every call that any recorder logs, cleared later or not: a test program keeps a
    // transcript of all it drew, so that two builds' drawing can be compared. Empty: none.
    static void SetObserver(std::function<void(const DcCall&)> observer);
};

class Dc {
public:
    // `painter` may be null: the context then only records and measures. `pixelsPerInch`
    // maps MM_LOENGLISH units to device pixels.
    explicit Dc(QPainter* painter, DcRecorder* recorder = nullptr, double pixelsPerInch = 96.0);
    ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    HGdiObj GetStockObject(StockObject which) const;
    HGdiObj CreatePen(PenStyle style, int width, Rgb color);
    HGdiObj CreateSolidBrush(Rgb color);
    HGdiObj CreateFontIndirect(const LogFont& lf);
    HGdiObj SelectObject(HGdiObj object);  // returns the object of that kind it replaced
    bool DeleteObject(HGdiObj object);

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Text is UTF-8; the record's Windows ANSI text is converted first (TextEncoding.h).
    void TextOut(int x, int y, std::string_view text);
    SizeI GetTextExtent(std::string_view text) const;
    // The widths of the text's beginnings up to each of `ends` (byte offsets at the starts
    // of characters, in order), from one layout of the whole text: each within a unit or two
    // of what GetTextExtent gives the beginning alone (kerning across the end, rounding).
    std::vector<int> GetTextExtentsAt(std::string_view text, const std::vector<std::size_t>& ends) const;
    TextMetrics GetTextMetrics() const;

    Rgb SetTextColor(Rgb color);
    Rgb SetBkColor(Rgb color);
    BkMode SetBkMode(BkMode mode);
    void SetMapMode(MapMode mode);
    MapMode GetMapMode() const { return state_.mapMode; }
    int SaveDC();
    void RestoreDC(int saved);  // -1: the last saved state

    // From now on every drawing call is also kept in `calls`, in device pixels, to be drawn
    // again later (with a null painter: only kept).
    void KeepCalls(std::vector<DeviceCall>* calls) { kept_ = calls; }

    // Objects created through any context and not yet deleted (a leak check for tests).
    static int LiveObjects();

private:
    struct State {
        HGdiObj pen, brush, font;
        Rgb textColor{0, 0, 0};
        Rgb bkColor{255, 255, 255};
        BkMode bkMode = BkMode::Opaque;
        MapMode mapMode = MapMode::Text;
        int curX = 0, curY = 0;
    };

    void Log(DcOp op, std::vector<int> args, std::string text = {});
    void Keep(DeviceCall call);
    PenDesc CurrentPen() const;
    BrushDesc CurrentBrush() const;
    LogFont CurrentFont() const;
    const MeasuredFont& CurrentMeasuredFont() const;
    double UnitScale() const;  // device pixels per logical unit
    int DevX(int x) const;
    int DevY(int y) const;
    int DevPenWidth(const PenDesc& pen) const;
    // A box's device pixels, left and top first whatever the mapping's direction.
    RectI DeviceBox(int left, int top, int right, int bottom) const;

    QPainter* painter_;
    DcRecorder* recorder_;
    std::vector<DeviceCall>* kept_ = nullptr;
    double ppi_;
    State state_;
    std::vector<State> saved_;
    struct FontCache {
        HGdiObj handle;
        double scale;
        const MeasuredFont* font;
    };
    mutable std::optional<FontCache> fontCache_;
};

}  // namespace plenk
