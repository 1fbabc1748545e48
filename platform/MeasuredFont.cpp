#include "platform/MeasuredFont.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Fonts.h"

namespace plenk {

namespace {

// Letters, numbers and a rebus square's few letters; a clue line is measured as it comes.
constexpr std::size_t LongestKeptText = 8;
// Enough for every letter and number of a grid in every font it uses.
constexpr std::size_t MostKeptTexts = 4096;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

MeasuredFont::MeasuredFont(QFont font) : font_(std::move(font)) {
    const QFontMetricsF fm(font_);
    ascent_ = fm.ascent();
    height_ = fm.height();
}

MeasuredFont::Laid MeasuredFont::Measure(const QString& text) const {
    return {QFontMetricsF(font_).horizontalAdvance(text), InkOf(text), std::nullopt};
}

QGlyphRun MeasuredFont::LayOut(const QString& text) const {
    QTextLayout layout(text, font_);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A text that needs a fallback font for any of its characters is drawn by drawText:
    // the glyphs of a fallback font land elsewhere when laid out on their own.
    const QRawFont own = QRawFont::fromFont(font_);
    const QList<uint> characters = text.toUcs4();
    const bool ownGlyphs = std::all_of(characters.begin(), characters.end(), [&](uint c) { return own.supportsCharacter(c); });
    return ownGlyphs && runs.size() == 1 ? runs.front() : QGlyphRun();
}

QRectF MeasuredFont::InkOf(const QString& text) const {
    const QFontMetricsF fm(font_);
    return fm.boundingRect(text).translated(0, ascent_);
}

MeasuredFont::Laid* MeasuredFont::Kept(std::string_view text) const {
    if (text.size() > LongestKeptText) return nullptr;
    const std::string key(text);
    if (const auto it = laid_.find(key); it != laid_.end()) return &it->second;
    if (laid_.size() >= MostKeptTexts) return nullptr;
    return &laid_.emplace(key, Measure(FromUtf8(text))).first->second;
}

double MeasuredFont::Advance(std::string_view text) const {
    if (const Laid* laid = Kept(text)) return laid->advance;
    return QFontMetricsF(font_).horizontalAdvance(FromUtf8(text));
}

std::vector<double> MeasuredFont::Positions(std::string_view text, const std::vector<std::size_t>& ends) const {
    QTextLayout layout(FromUtf8(text), font_);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<double> positions;
    positions.reserve(ends.size());
    std::size_t byte = 0;
    int unit = 0;  // the UTF-16 unit where `byte` begins
    for (const std::size_t end : ends) {
        for (; byte < end && byte < text.size(); ++byte) {
            const auto b = static_cast<unsigned char>(text[byte]);
            if ((b & 0xC0) != 0x80) unit += b >= 0xF0 ? 2 : 1;  // four bytes are a surrogate pair
        }
        positions.push_back(unit == 0 ? 0.0 : line.cursorToX(unit));
    }
    return positions;
}

QRectF MeasuredFont::Ink(std::string_view text) const {
    if (const Laid* laid = Kept(text)) return laid->ink;
    return InkOf(FromUtf8(text));
}

QGlyphRun MeasuredFont::Glyphs(std::string_view text) const {
    Laid* laid = Kept(text);
    if (!laid) return QGlyphRun();
    if (!laid->glyphs) laid->glyphs = LayOut(FromUtf8(text));
    return *laid->glyphs;
}

const MeasuredFont& MeasuredFont::For(const LogFont& lf, double pixelsPerUnit) {
    struct Entry {
        LogFont lf;
        double scale;
        std::unique_ptr<MeasuredFont> font;
    };
    static std::vector<Entry> fonts;  // a handful: the system font, the numbers', a rebus's
    for (const Entry& e : fonts)
        if (e.scale == pixelsPerUnit && e.lf == lf) return *e.font;
    fonts.push_back({lf, pixelsPerUnit, std::make_unique<MeasuredFont>(FontFor(lf, pixelsPerUnit))});
    return *fonts.back().font;
}

}  // namespace plenk
