/*
 * Turns GDI-like calls in logical units into drawing in device pixels. A drawing call is logged
 * first with its logical arguments, then mapped to device pixels, painted if there is a painter
 * and appended to the kept list if there is one, both from the same values, so that a later redraw
 * matches. Pens, brushes and fonts live in one table shared by all contexts; a context's state
 * holds only their handles, which are looked up at each use. An object therefore has to stay in
 * the table while it is selected, and goes only after another has taken its place.
 */
#include "platform/Dc.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <sstream>

#include "platform/Fonts.h"
#include "platform/MeasuredFont.h"
#include "platform/Palette.h"

namespace plenk {

namespace {

using GdiObject = std::variant<PenDesc, BrushDesc, LogFont>;

// Stock handles lie below zero and created ones count up from 1, so the sign alone tells them
// apart: an enumerator of value 3 gives -4.
constexpr HGdiObj StockHandle(StockObject which) { return -1 - static_cast<int>(which); }

struct ObjectTable {
    std::map<HGdiObj, GdiObject> created;
    // Only ever goes up, so a deleted handle never comes to mean a newer object.
    HGdiObj next = 1;
};

ObjectTable& Objects() {
    static ObjectTable table;
    return table;
}

// Returns a copy. An unknown or deleted handle gives a null brush, whatever kind of object it once
// named.
GdiObject Resolve(HGdiObj handle) {
    switch (handle) {
    case StockHandle(StockObject::BlackPen): return PenDesc{PenStyle::Solid, 1, RGB(0, 0, 0)};
    case StockHandle(StockObject::NullPen): return PenDesc{PenStyle::Null, 1, RGB(0, 0, 0)};
    case StockHandle(StockObject::WhiteBrush): return BrushDesc{false, RGB(255, 255, 255)};
    case StockHandle(StockObject::BlackBrush): return BrushDesc{false, RGB(0, 0, 0)};
    case StockHandle(StockObject::NullBrush): return BrushDesc{true, RGB(0, 0, 0)};
    case StockHandle(StockObject::SystemFont): return SystemFontDesc();
    default: break;
    }
    const auto& created = Objects().created;
    auto it = created.find(handle);
    return it != created.end() ? it->second : GdiObject{BrushDesc{true, {}}};
}

const char* OpName(DcOp op) {
    switch (op) {
    case DcOp::CreatePen: return "CreatePen";
    case DcOp::CreateBrush: return "CreateBrush";
    case DcOp::CreateFont: return "CreateFont";
    case DcOp::Select: return "Select";
    case DcOp::Delete: return "Delete";
    case DcOp::Rectangle: return "Rectangle";
    case DcOp::Ellipse: return "Ellipse";
    case DcOp::MoveTo: return "MoveTo";
    case DcOp::LineTo: return "LineTo";
    case DcOp::TextOut: return "TextOut";
    case DcOp::SetTextColor: return "SetTextColor";
    case DcOp::SetBkColor: return "SetBkColor";
    case DcOp::SetBkMode: return "SetBkMode";
    case DcOp::SetMapMode: return "SetMapMode";
    case DcOp::Save: return "Save";
    case DcOp::Restore: return "Restore";
    }
    return "?";
}

}  // namespace

// Gives the name and the arguments, such as Rectangle 0 0 10 10. The text is added for TextOut
// alone, so a font's face name, though logged, does not appear.
std::string DcCall::ToString() const {
    std::ostringstream out;
    out << OpName(op);
    for (int a : args) out << ' ' << a;
    if (op == DcOp::TextOut) out << " \"" << text << '"';
    return out.str();
}

std::vector<DcCall> DcRecorder::Only(DcOp op) const {
    std::vector<DcCall> out;
    for (const auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

namespace {
std::function<void(const DcCall&)>& Observer() {
    static std::function<void(const DcCall&)> observer;
    return observer;
}
}  // namespace

void DcRecorder::SetObserver(std::function<void(const DcCall&)> observer) { Observer() = std::move(observer); }

int DcRecorder::Count(DcOp op) const {
    int n = 0;
    for (const auto& c : calls) n += c.op == op;
    return n;
}

Dc::Dc(QPainter* painter, DcRecorder* recorder, double pixelsPerInch)
    : painter_(painter), recorder_(recorder), ppi_(pixelsPerInch) {
    // The three handles have no initial value of their own, and Log looks all of them up, so they
    // must be set before the first call.
    state_.pen = StockHandle(StockObject::BlackPen);
    state_.brush = StockHandle(StockObject::WhiteBrush);
    state_.font = StockHandle(StockObject::SystemFont);
    // A printer's painter begins only when its document starts; begin() resets the hints
    // to Qt's defaults, which leave antialiasing off.
    if (painter_ && painter_->isActive()) painter_->setRenderHint(QPainter::Antialiasing, false);
}

Dc::~Dc() = default;

int Dc::LiveObjects() { return static_cast<int>(Objects().created.size()); }

HGdiObj Dc::GetStockObject(StockObject which) const { return StockHandle(which); }

HGdiObj Dc::CreatePen(PenStyle style, int width, Rgb color) {
    const HGdiObj h = Objects().next++;
    Objects().created[h] = PenDesc{style, width, color};
    // Creating selects nothing: the pen this logged call carries is still the selected one, and
    // the new one shows only in the arguments.
    Log(DcOp::CreatePen, {h, width, color.r, color.g, color.b});
    return h;
}

HGdiObj Dc::CreateSolidBrush(Rgb color) {
    const HGdiObj h = Objects().next++;
    Objects().created[h] = BrushDesc{false, color};
    Log(DcOp::CreateBrush, {h, color.r, color.g, color.b});
    return h;
}

HGdiObj Dc::CreateFontIndirect(const LogFont& lf) {
    const HGdiObj h = Objects().next++;
    Objects().created[h] = lf;
    Log(DcOp::CreateFont, {h, lf.Height, lf.Width, lf.Weight}, lf.FaceName);
    return h;
}

// The object's kind picks the slot it goes into. An unknown handle resolves to a null brush, so it
// replaces the brush.
HGdiObj Dc::SelectObject(HGdiObj object) {
    const GdiObject what = Resolve(object);
    HGdiObj* slot = std::holds_alternative<PenDesc>(what)     ? &state_.pen
                    : std::holds_alternative<BrushDesc>(what) ? &state_.brush
                                                              : &state_.font;
    const HGdiObj previous = *slot;
    *slot = object;
    // Logged after the change, so the entry carries the new object.
    Log(DcOp::Select, {object});
    return previous;
}

// Logged before the erasure, while the handle can still be looked up. Returns false for a stock
// object and for a handle that is not in the table.
bool Dc::DeleteObject(HGdiObj object) {
    Log(DcOp::Delete, {object});
    if (fontCache_ && fontCache_->handle == object) fontCache_.reset();
    if (object < 0) return false;  // stock objects are never deleted
    return Objects().created.erase(object) == 1;
}

// In these three std::get throws if the handle no longer names its kind, as when a pen is deleted
// while selected.
PenDesc Dc::CurrentPen() const { return std::get<PenDesc>(Resolve(state_.pen)); }
BrushDesc Dc::CurrentBrush() const { return std::get<BrushDesc>(Resolve(state_.brush)); }
LogFont Dc::CurrentFont() const { return std::get<LogFont>(Resolve(state_.font)); }

double Dc::UnitScale() const { return state_.mapMode == MapMode::LoEnglish ? ppi_ / 100.0 : 1.0; }

// Handle and scale are enough as a key, because a table entry is not altered once made and its
// number is not used again. A changed mapping mode shows up as another scale.
const MeasuredFont& Dc::CurrentMeasuredFont() const {
    // Text is drawn square by square with one font: look it up only when it changes.
    if (!fontCache_ || fontCache_->handle != state_.font || fontCache_->scale != UnitScale())
        fontCache_ = FontCache{state_.font, UnitScale(), &MeasuredFont::For(CurrentFont(), UnitScale())};
    return *fontCache_->font;
}

int Dc::DevX(int x) const {
    return state_.mapMode == MapMode::LoEnglish ? static_cast<int>(std::lround(x * UnitScale())) : x;
}

// LoEnglish counts y upwards, device pixels downwards: at 96 pixels per inch, y = -50 becomes 48.
int Dc::DevY(int y) const {
    return state_.mapMode == MapMode::LoEnglish ? static_cast<int>(std::lround(-y * UnitScale())) : y;
}

// Corners are rounded, not widths, so boxes that share a logical edge share the device edge too.
// In LoEnglish a top of -100 and a bottom of 0 map to 96 and 0, and are swapped.
RectI Dc::DeviceBox(int left, int top, int right, int bottom) const {
    int x0 = DevX(left), x1 = DevX(right), y0 = DevY(top), y1 = DevY(bottom);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return {x0, y0, x1, y1};
}

// A width of 0 or 1 is one device pixel at any resolution; wider pens scale, so 3 in LoEnglish at
// 300 pixels per inch gives 9.
int Dc::DevPenWidth(const PenDesc& pen) const {
    return pen.width <= 1 ? 1 : std::max(1, static_cast<int>(std::lround(pen.width * UnitScale())));
}

// Without a recorder nothing is built and the observer hears nothing. The observer is called
// before the call is moved into the list.
void Dc::Log(DcOp op, std::vector<int> args, std::string text) {
    if (!recorder_) return;
    DcCall call{op, std::move(args), std::move(text), CurrentPen(), CurrentBrush(), CurrentFont(),
                state_.textColor, state_.bkColor, state_.bkMode};
    if (Observer()) Observer()(call);
    recorder_->calls.push_back(std::move(call));
}

void Dc::Rectangle(int left, int top, int right, int bottom) {
    Log(DcOp::Rectangle, {left, top, right, bottom});
    if (!painter_ && !kept_) return;
    const RectI box = DeviceBox(left, top, right, bottom);
    const PenDesc pen = CurrentPen();
    const BrushDesc brush = CurrentBrush();
    if (painter_) DrawBox(*painter_, box, pen, DevPenWidth(pen), brush);
    // Holds the pen and brush themselves, not their handles, so the call can be drawn again after
    // the objects are deleted.
    if (kept_) Keep({DeviceCall::Kind::Box, box, pen, DevPenWidth(pen), brush});
}

void Dc::Ellipse(int left, int top, int right, int bottom) {
    Log(DcOp::Ellipse, {left, top, right, bottom});
    if (!painter_ && !kept_) return;
    const RectI box = DeviceBox(left, top, right, bottom);
    const PenDesc pen = CurrentPen();
    const BrushDesc brush = CurrentBrush();
    if (painter_) DrawEllipse(*painter_, box, pen, DevPenWidth(pen), brush);
    if (kept_) Keep({DeviceCall::Kind::Ellipse, box, pen, DevPenWidth(pen), brush});
}

void Dc::MoveTo(int x, int y) {
    Log(DcOp::MoveTo, {x, y});
    // Kept in logical units: LineTo maps both ends with the mapping mode in force when it draws.
    state_.curX = x;
    state_.curY = y;
}

void Dc::LineTo(int x, int y) {
    Log(DcOp::LineTo, {x, y});
    // The position moves on even when nothing is drawn, with a null pen or no painter, so the next
    // line starts in the right place.
    const int fromX = state_.curX, fromY = state_.curY;
    state_.curX = x;
    state_.curY = y;
    const PenDesc pen = CurrentPen();
    if ((!painter_ && !kept_) || pen.style == PenStyle::Null) return;
    const int x0 = DevX(fromX), y0 = DevY(fromY), x1 = DevX(x), y1 = DevY(y);
    if (painter_) DrawLine(*painter_, x0, y0, x1, y1, pen, DevPenWidth(pen));
    if (kept_) Keep({DeviceCall::Kind::Line, {x0, y0, x1, y1}, pen, DevPenWidth(pen)});
}

void Dc::TextOut(int x, int y, std::string_view text) {
    Log(DcOp::TextOut, {x, y}, std::string(text));
    if ((!painter_ && !kept_) || text.empty()) return;
    const MeasuredFont& font = CurrentMeasuredFont();
    const int dx = DevX(x), dy = DevY(y);
    if (painter_) DrawText(*painter_, dx, dy, font, text, state_.textColor, state_.bkColor, state_.bkMode);
    if (kept_)
        Keep({DeviceCall::Kind::Text, {dx, dy, dx, dy}, {}, 1, {}, &font, std::string(text), state_.textColor,
              state_.bkColor, state_.bkMode});
}

void Dc::Keep(DeviceCall call) { kept_->push_back(std::move(call)); }

// Measured in device pixels and divided back into logical units: 48 pixels at a scale of 0.96 give
// 50. It needs no painter.
SizeI Dc::GetTextExtent(std::string_view text) const {
    const MeasuredFont& font = CurrentMeasuredFont();
    const double scale = UnitScale();
    return {static_cast<int>(std::lround(font.Advance(text) / scale)),
            static_cast<int>(std::lround(font.Height() / scale))};
}

std::vector<int> Dc::GetTextExtentsAt(std::string_view text, const std::vector<std::size_t>& ends) const {
    const double scale = UnitScale();
    std::vector<int> extents;
    extents.reserve(ends.size());
    for (const double x : CurrentMeasuredFont().Positions(text, ends)) extents.push_back(static_cast<int>(std::lround(x / scale)));
    return extents;
}

// Each value is rounded on its own, so ascent and descent may not add up to the height: 10.4 and
// 3.4 give 10 and 3, but their sum gives 14.
TextMetrics Dc::GetTextMetrics() const {
    const QFontMetricsF fm(CurrentMeasuredFont().Font());
    const double scale = UnitScale();
    TextMetrics tm;
    tm.tmAscent = static_cast<int>(std::lround(fm.ascent() / scale));
    tm.tmDescent = static_cast<int>(std::lround(fm.descent() / scale));
    tm.tmHeight = static_cast<int>(std::lround(fm.height() / scale));
    tm.tmAveCharWidth = static_cast<int>(std::lround(fm.averageCharWidth() / scale));
    return tm;
}

Rgb Dc::SetTextColor(Rgb color) {
    const Rgb old = state_.textColor;
    state_.textColor = color;
    Log(DcOp::SetTextColor, {color.r, color.g, color.b});
    return old;
}

Rgb Dc::SetBkColor(Rgb color) {
    const Rgb old = state_.bkColor;
    state_.bkColor = color;
    Log(DcOp::SetBkColor, {color.r, color.g, color.b});
    return old;
}

BkMode Dc::SetBkMode(BkMode mode) {
    const BkMode old = state_.bkMode;
    state_.bkMode = mode;
    Log(DcOp::SetBkMode, {mode == BkMode::Opaque ? 2 : 1});
    return old;
}

void Dc::SetMapMode(MapMode mode) {
    state_.mapMode = mode;
    Log(DcOp::SetMapMode, {mode == MapMode::LoEnglish ? 2 : 1});
}

// Saves the handles, colours, modes and current position, but not the objects, which must stay
// undeleted until the state is restored. The result is the new depth, 1 for the first save.
int Dc::SaveDC() {
    saved_.push_back(state_);
    Log(DcOp::Save, {static_cast<int>(saved_.size())});
    return static_cast<int>(saved_.size());
}

// A positive number names a level, a negative one counts back from the last. With three saved, 2
// gives index 1 and -1 gives index 2; 0 or a level that does not exist changes nothing.
void Dc::RestoreDC(int saved) {
    Log(DcOp::Restore, {saved});
    const int index = saved < 0 ? static_cast<int>(saved_.size()) + saved : saved - 1;
    if (index < 0 || index >= static_cast<int>(saved_.size())) return;
    state_ = saved_[index];
    // Drops the restored level and all those saved after it.
    saved_.resize(index);
}

}  // namespace plenk
