#include "platform/Fonts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace plenk {

namespace {

bool SameFace(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A plain pixel-sized font whose ascent + descent is as close to `cell` as it can be.
QFont FontWithCellHeight(QFont font, double cell) {
    int size = std::max(1, static_cast<int>(std::lround(cell * 0.85)));
    for (int round = 0; round < 4; ++round) {
        font.setPixelSize(size);
        const double height = QFontMetricsF(font).height();
        if (height <= 0) break;
        const int next = std::max(1, static_cast<int>(std::lround(size * cell / height)));
        if (next == size) break;
        size = next;
    }
    font.setPixelSize(size);
    return font;
}

// The average character width as the font descriptions of the program mean it: the
// weighted average of the lower-case letters and the space by their frequency in English
// text. Fonts whose tables store an average over all their glyphs (Liberation Sans: 30%
// wider than this) would otherwise be squeezed far narrower than the width asked for.
double WeightedAverageCharWidth(const QFont& font) {
    static constexpr int weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                        56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
    const QFontMetricsF fm(font);
    double sum = 166 * fm.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i) sum += weights[i] * fm.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return sum / 1000.0;
}

struct FontKey {
    LogFont lf;
    double scale;
    bool operator<(const FontKey& o) const {
        return std::tie(lf.Height, lf.Width, lf.Weight, lf.Italic, lf.Underline, lf.StrikeOut,
                        lf.PitchAndFamily, lf.FaceName, scale) <
               std::tie(o.lf.Height, o.lf.Width, o.lf.Weight, o.lf.Italic, o.lf.Underline,
                        o.lf.StrikeOut, o.lf.PitchAndFamily, o.lf.FaceName, o.scale);
    }
};

QFont BuildFont(const LogFont& lf, double pixelsPerUnit) {
    QFont font(MapFaceName(lf));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(lf.Weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.Italic);
    font.setUnderline(lf.Underline);
    font.setStrikeOut(lf.StrikeOut);
    font.setKerning(false);
    const int height = lf.Height != 0 ? lf.Height : SystemFontDesc().Height;
    const double cell = std::abs(height) * pixelsPerUnit;
    if (height > 0) {
        font = FontWithCellHeight(font, cell);
    } else {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell))));
    }
    if (lf.Width != 0) {
        const double natural = WeightedAverageCharWidth(font);
        if (natural > 0) {
            const int stretch = static_cast<int>(std::lround(100.0 * std::abs(lf.Width) * pixelsPerUnit / natural));
            font.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return font;
}

}  // namespace

QString MapFaceName(const LogFont& lf) {
    if (SameFace(lf.FaceName, "Helv") || SameFace(lf.FaceName, "Helvetica") ||
        SameFace(lf.FaceName, "Arial") || SameFace(lf.FaceName, "MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (SameFace(lf.FaceName, "Courier New") || SameFace(lf.FaceName, "Courier"))
        return QStringLiteral("Liberation Mono");
    if (lf.FaceName.empty()) {
        if ((lf.PitchAndFamily & 0xF0) == FF_SWISS) return QStringLiteral("Liberation Sans");
        if ((lf.PitchAndFamily & 0xF0) == FF_MODERN || (lf.PitchAndFamily & 3) == FIXED_PITCH)
            return QStringLiteral("Liberation Mono");
    }
    return QStringLiteral("DejaVu Sans");
}

QFont FontFor(const LogFont& lf, double pixelsPerUnit) {
    static std::map<FontKey, QFont> cache;
    const FontKey key{lf, pixelsPerUnit};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, BuildFont(lf, pixelsPerUnit)).first;
    return it->second;
}

const LogFont& SystemFontDesc() {
    static const LogFont system = [] {
        LogFont lf;
        lf.Height = 16;
        lf.Weight = 400;
        lf.FaceName = "DejaVu Sans";
        return lf;
    }();
    return system;
}

void UseSystemFontEverywhere() { QApplication::setFont(FontFor(SystemFontDesc(), 1.0)); }

}  // namespace plenk
