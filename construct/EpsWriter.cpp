/*
 * Turns recorded drawing calls into the text of a one-page EPS file. EpsPage gathers the
 * PostScript body and the names of its fonts while the calls are walked; the header is written
 * after that, since it lists those fonts. Coordinates stay in units of 0.01 inch, and one scale
 * around the body turns them into points.
 */
#include "construct/EpsWriter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "platform/Fonts.h"

namespace plenk {

namespace {

constexpr double PointsPerUnit = 0.72;  // a unit is 0.01 inch, a point 1/72 inch
// Fonts are measured at this many pixels to a unit, for metrics finer than a unit.
constexpr double MeasureScale = 16.0;

// Two decimals at most, without trailing zeros: 12.50 becomes 12.5 and 100.00 becomes 100, the
// point stopping the trim before the whole number's zeros. A tiny negative value rounds to -0.00,
// which is written as 0.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Colour(const Rgb& c) {
    return Number(c.r / 255.0) + " " + Number(c.g / 255.0) + " " + Number(c.b / 255.0) + " setrgbcolor\n";
}

std::string PostScriptString(const std::string& text) {
    std::string out = "(";
    for (const unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            // Three octal digits are written even for small codes, so that a digit following in
            // the text is not read as part of the code: a tab becomes \011.
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + ")";
}

// Writes the page in units with y up from the bottom edge, as PostScript counts.
class EpsPage {
public:
    explicit EpsPage(int height) : height_(height) {}

    // A box of the drawing's units, from its top-left corner.
    void Fill(double left, double top, double width, double height, const Rgb& colour) {
        // PostScript wants the lower-left corner, while `top` is negative down. On a page 200
        // high, top -50 and height 30 give y = 200 - 50 - 30 = 120.
        body_ << Colour(colour) << Number(left) << ' ' << Number(height_ + top - height) << ' ' << Number(width)
              << ' ' << Number(height) << " rectfill\n";
    }

    // Fills and outlines as the screen does: the outline lies inside the box.
    void Rectangle(const DcCall& call) {
        // The corners may come in either order. With y negative down, the top is the larger y.
        const int l = std::min(call.args[0], call.args[2]), r = std::max(call.args[0], call.args[2]);
        const int t = std::max(call.args[1], call.args[3]), b = std::min(call.args[1], call.args[3]);
        const double w = r - l, h = t - b;
        if (!call.brush.null) Fill(l, t, w, h, call.brush.color);
        if (call.pen.style == PenStyle::Null) return;
        const double pen = std::max(1, call.pen.width);
        // Four filled strips stand for the outline, which keeps it inside the box. Fill takes a
        // strip's top, hence b + pen: with the bottom at -50 and a pen of 2, the lower strip runs
        // from -48 to -50.
        Fill(l, t, w, pen, call.pen.color);
        Fill(l, b + pen, w, pen, call.pen.color);
        Fill(l, t, pen, h, call.pen.color);
        Fill(r - pen, t, pen, h, call.pen.color);
    }

    // Text placed by its top-left corner; PostScript places it by its baseline.
    void Text(const DcCall& call) {
        const QFont font = FontFor(call.font, MeasureScale);
        const QFontMetricsF metrics(font);
        const QString text = QString::fromUtf8(call.text.data(), static_cast<qsizetype>(call.text.size()));
        const double x = call.args[0], y = call.args[1];
        // The background goes down before the text that stands on it. Sizes measured at the
        // enlarged scale are divided back into units.
        if (call.bkMode == BkMode::Opaque)
            Fill(x, y, metrics.horizontalAdvance(text) / MeasureScale, metrics.height() / MeasureScale, call.bkColor);
        const std::string face = PostScriptFontName(call.font);
        fonts_.insert(face);
        // The colour is set again here because a background box leaves its own behind. The
        // baseline lies one ascent below the top that the call gives.
        body_ << Colour(call.textColor) << '/' << face << " findfont " << Number(font.pixelSize() / MeasureScale)
              << " scalefont setfont\n"
              << Number(x) << ' ' << Number(height_ + y - metrics.ascent() / MeasureScale) << " moveto "
              << PostScriptString(call.text) << " show\n";
    }

    std::string Body() const { return body_.str(); }
    const std::set<std::string>& Fonts() const { return fonts_; }

private:
    int height_;
    std::ostringstream body_;
    std::set<std::string> fonts_;
};

// A line break in the title would end the header comment, and the rest would be read as
// PostScript.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

}  // namespace

std::string PostScriptFontName(const LogFont& lf) {
    const bool mono = MapFaceName(lf) == QLatin1String("Liberation Mono");
    const bool bold = lf.Weight >= 600;
    return std::string(mono ? "Courier" : "Helvetica") + (bold ? "-Bold" : "");
}

std::string EpsFromDrawing(const std::vector<DcCall>& calls, SizeI extent, const std::string& title) {
    EpsPage page(extent.cy);
    for (const DcCall& call : calls) {
        if (call.op == DcOp::Rectangle) page.Rectangle(call);
        else if (call.op == DcOp::TextOut && !call.text.empty()) page.Text(call);
    }
    // The plain bounding box takes whole points, rounded up so nothing is cut off: 333 units are
    // 239.76 points, written as 240, while the high-resolution box keeps 239.76.
    const double width = extent.cx * PointsPerUnit, height = extent.cy * PointsPerUnit;
    std::ostringstream eps;
    eps << "%!PS-Adobe-3.0 EPSF-3.0\n"
        << "%%BoundingBox: 0 0 " << static_cast<int>(std::ceil(width)) << ' ' << static_cast<int>(std::ceil(height))
        << "\n%%HiResBoundingBox: 0 0 " << Number(width) << ' ' << Number(height) << "\n"
        << "%%Title: " << OneLine(title) << "\n"
        << "%%Creator: Plenwick\n"
        << "%%LanguageLevel: 2\n"
        << "%%DocumentNeededResources:";
    for (const std::string& font : page.Fonts()) eps << " font " << font;
    eps << "\n%%Pages: 1\n%%EndComments\n"
        << "%%Page: 1 1\n"
        << "gsave\n" << Number(PointsPerUnit) << ' ' << Number(PointsPerUnit) << " scale\n"
        << page.Body() << "grestore\n"
        << "showpage\n%%Trailer\n%%EOF\n";
    return eps.str();
}

}  // namespace plenk
