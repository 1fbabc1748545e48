#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "res/Faces.h"

namespace plenk {
namespace {

// The 16 colours the faces are drawn in.
const std::set<QRgb> Palette = {
    qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0), qRgb(0, 0, 128),   qRgb(128, 0, 128),
    qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

std::map<QRgb, int> Colours(const QImage& image) {
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y) | 0xFF000000u];
    return count;
}

TEST(ConstructPanelFacesTest, EachButtonHasAYellowSymbolOnTealUpAndPressed) {
    std::vector<QImage> upFaces;
    for (int id = 201; id <= 206; ++id) {
        const QSize size(id == 205 ? 175 : 86, 48);
        const QImage up = Face(1000 + id).toImage();
        const QImage pressed = Face(3000 + id).toImage();
        ASSERT_EQ(up.size(), size) << id;
        ASSERT_EQ(pressed.size(), size) << id;
        EXPECT_NE(up, pressed) << id;
        for (const QImage& face : {up, pressed}) {
            const auto colours = Colours(face);
            for (const auto& [colour, n] : colours) EXPECT_TRUE(Palette.count(colour)) << id << ": " << std::hex << colour;
            // Teal is the ground: the largest area. The symbol is a fair patch of yellow.
            const auto most = std::max_element(colours.begin(), colours.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_EQ(most->first, qRgb(0, 128, 128)) << id;
            EXPECT_GT(colours.count(qRgb(255, 255, 0)) ? colours.at(qRgb(255, 255, 0)) : 0, 60) << id;
        }
        for (const QImage& other : upFaces) EXPECT_NE(up, other) << id << " looks like another face";
        upFaces.push_back(up);
    }
    EXPECT_TRUE(Face(1207).isNull());
    EXPECT_TRUE(Face(3200).isNull());
}

}  // namespace
}  // namespace plenk
