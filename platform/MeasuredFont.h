#pragma once
// A font with its metrics and its short texts laid out once. The grid draws the same
// letters and numbers in the same few fonts thousands of times a repaint; laying each out
// anew (shaping it, and again to measure it for its background) costs more than drawing it.
#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Gdi.h"

namespace plenk {

class MeasuredFont {
public:
    explicit MeasuredFont(QFont font);

    const QFont& Font() const { return font_; }
    double Ascent() const { return ascent_; }
    double Height() const { return height_; }

    // The advance of UTF-8 `text`, in device pixels.
    double Advance(std::string_view text) const;
    // Where each of `ends` (byte offsets at the starts of characters, in order) lies along
    // the text, in device pixels, from one layout of the whole text: the advance of the text
    // up to it, give or take the kerning across it.
    std::vector<double> Positions(std::string_view text, const std::vector<std::size_t>& ends) const;
    // Where the text's glyphs may put ink, from the top-left corner of its line (they may
    // reach out of its advance and height a little).
    QRectF Ink(std::string_view text) const;
    // The glyphs of a short text placed from the top-left corner of its line, as drawText
    // places them from the baseline; empty for a longer text, which is drawn by drawText.
    QGlyphRun Glyphs(std::string_view text) const;

    // The font of a description at a scale, kept for the rest of the run.
    static const MeasuredFont& For(const LogFont& lf, double pixelsPerUnit);

private:
    struct Laid {
        double advance;
        QRectF ink;
        std::optional<QGlyphRun> glyphs;  // laid out when first drawn on screen
    };
    // Nothing for a text too long to keep (or once a font has kept enough).
    Laid* Kept(std::string_view text) const;
    Laid Measure(const QString& text) const;
    QGlyphRun LayOut(const QString& text) const;
    QRectF InkOf(const QString& text) const;

    QFont font_;
    double ascent_;
    double height_;
    mutable std::unordered_map<std::string, Laid> laid_;
};

}  // namespace plenk
