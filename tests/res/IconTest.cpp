#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "res/Icon.h"

namespace plenk {
namespace {

// The window's icon comes from pixels drawn when the program was built: they must be the
// icon's drawing, at every size the window offers.
TEST(AppIcon, ShowsTheIconAsItsPaintingDrawsItAtEachSize) {
    const QIcon icon = AppIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 4);
    for (const int size : {16, 32, 48, 64}) {
        ASSERT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = AppIconImage(size).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), QSize(size, size));
        int differ = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) differ += shown.pixel(x, y) != drawn.pixel(x, y);
        EXPECT_EQ(differ, 0) << "pixels differ at " << size << " x " << size;
    }
}

}  // namespace
}  // namespace plenk
