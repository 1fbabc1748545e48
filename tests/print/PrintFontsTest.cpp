// The fonts of the printed pages: a width in the font description narrows the face to
// that average character width, as the clue lines of the puzzle page need.
#include <gtest/gtest.h>

#include "platform/Dc.h"
#include "tests/print/PrintFixture.h"

namespace plenk::test {
namespace {

LogFont Helv(int height, int width, int weight) {
    LogFont lf;
    lf.FaceName = "Helv";
    lf.Height = height;
    lf.Width = width;
    lf.Weight = weight;
    lf.PitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lf.Quality = PROOF_QUALITY;
    return lf;
}

// 26 letters in the proportions of English text, and the spaces between its words: the
// average of such text is the average character width.
const std::string Sample = "the quick brown fox jumps over the lazy dog";

TEST(PrintFonts, AWidthNarrowsTheFaceToThatAverageCharacterWidth) {
    struct Case { int height, width, weight; };
    for (const Case c : {Case{16, 5, 400}, Case{18, 5, 700}, Case{16, 4, 400}}) {
        const int natural = PageWidth(Helv(c.height, 0, c.weight), Sample);
        const int narrowed = PageWidth(Helv(c.height, c.width, c.weight), Sample);
        SCOPED_TRACE(testing::Message() << "height " << c.height << " width " << c.width);
        EXPECT_LT(narrowed, natural * 9 / 10);
        // Within a tenth of a unit a character of the average.
        const double perChar = static_cast<double>(narrowed) / Sample.size();
        EXPECT_NEAR(perChar, c.width, c.width * 0.1);
    }
}

TEST(PrintFonts, TheStretchKeepsTheCellHeight) {
    Dc dc(nullptr, nullptr, 1200);
    dc.SetMapMode(MapMode::LoEnglish);
    for (const LogFont& lf : {Helv(16, 0, 400), Helv(16, 5, 400)}) {
        const HGdiObj font = dc.CreateFontIndirect(lf);
        const HGdiObj old = dc.SelectObject(font);
        EXPECT_NEAR(dc.GetTextMetrics().tmHeight, 16, 1) << "width " << lf.Width;
        dc.SelectObject(old);
        dc.DeleteObject(font);
    }
}

}  // namespace
}  // namespace plenk::test
