/*
 * Checks how a LogFont becomes a Qt font: which installed family stands in for a face name, how
 * height and width are reached, and when the font is bold. Most checks go through FontFor, whose
 * second argument scales the logical units; the height check goes through a Dc, as drawing code
 * would.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/Dc.h"
#include "platform/Fonts.h"

namespace plenk {
namespace {

LogFont Font(const char* face, int height, int width = 0, int weight = 400, int pitch = 0) {
    LogFont lf;
    lf.FaceName = face;
    lf.Height = height;
    lf.Width = width;
    lf.Weight = weight;
    lf.PitchAndFamily = pitch;
    return lf;
}

TEST(Fonts, FacesMapToMetricCompatibleFaces) {
    const struct { LogFont lf; const char* family; } cases[] = {
        {Font("Helv", 18), "Liberation Sans"},
        {Font("Courier New", 18), "Liberation Mono"},
        {Font("", 18, 0, 400, FIXED_PITCH | FF_MODERN), "Liberation Mono"},
        {Font("", 18, 0, 400, VARIABLE_PITCH | FF_SWISS), "Liberation Sans"},
        {Font("System", 16), "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapFaceName(c.lf).toStdString(), c.family) << c.lf.FaceName;
        // QFontInfo reports the family really used, so this fails where the mapped font is not
        // installed, even if the name was mapped correctly.
        EXPECT_EQ(QFontInfo(FontFor(c.lf, 1.0)).family().toStdString(), c.family) << "installed: " << c.family;
    }
}

TEST(Fonts, PositiveHeightIsTheCellHeight) {
    for (int height : {10, 13, 16, 18, 26}) {
        Dc dc(nullptr);
        const HGdiObj font = dc.CreateFontIndirect(Font("Helv", height));
        dc.SelectObject(font);
        EXPECT_NEAR(dc.GetTextMetrics().tmHeight, height, 1) << height;
        // The font must be selected out of the Dc before it is deleted, so the stock font takes
        // its place first.
        dc.SelectObject(dc.GetStockObject(StockObject::SystemFont));
        dc.DeleteObject(font);
    }
}

TEST(Fonts, AWidthIsReachedByStretchingTheFace) {
    const QFont natural = FontFor(Font("Helv", 16), 6.0);
    const QFont narrow = FontFor(Font("Helv", 16, 5), 6.0);
    const double naturalWidth = QFontMetricsF(natural).horizontalAdvance("ABCDEFGHIJ");
    const double narrowWidth = QFontMetricsF(narrow).horizontalAdvance("ABCDEFGHIJ");
    EXPECT_LT(narrowWidth, naturalWidth * 0.85) << "width 5 narrows a 16-unit face";
    // English text averages about the width asked for, as the layouts expect.
    const QString text = "the quick brown fox jumps over the lazy dog";
    // Width 5 at scale 6 asks for an average of 30 per character; 15 percent allows 25.5 to 34.5.
    EXPECT_NEAR(QFontMetricsF(narrow).horizontalAdvance(text) / text.size(), 5 * 6.0, 5 * 6.0 * 0.15);
}

TEST(Fonts, WeightSevenHundredIsBold) {
    EXPECT_TRUE(FontFor(Font("Helv", 18, 0, 700), 1.0).bold());
    EXPECT_FALSE(FontFor(Font("Helv", 18, 0, 400), 1.0).bold());
}

}  // namespace
}  // namespace plenk
