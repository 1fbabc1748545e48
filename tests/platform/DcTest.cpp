#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dc.h"
#include "platform/Fonts.h"

namespace plenk {
namespace {

// A white image, a painter on it and a context that records too.
struct Canvas {
    explicit Canvas(int w = 40, int h = 40) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter.begin(&image);
    }
    QImage& Done() {
        painter.end();
        return image;
    }
    Rgb At(int x, int y) const {
        const QColor c = image.pixelColor(x, y);
        return {c.red(), c.green(), c.blue()};
    }
    QImage image;
    QPainter painter;
    DcRecorder recorder;
};

constexpr Rgb White{255, 255, 255}, Black{0, 0, 0}, Red{255, 0, 0};

TEST(Dc, RectangleOutlinesInsideItsBoxAndFills) {
    Canvas c;
    Dc dc(&c.painter, &c.recorder);
    const HGdiObj red = dc.CreateSolidBrush(Red);
    dc.SelectObject(red);
    dc.Rectangle(10, 10, 20, 15);  // covers 10..19 by 10..14
    c.Done();
    EXPECT_EQ(c.At(10, 10), Black);
    EXPECT_EQ(c.At(19, 14), Black);
    EXPECT_EQ(c.At(11, 11), Red);
    EXPECT_EQ(c.At(18, 13), Red);
    EXPECT_EQ(c.At(20, 12), White);
    EXPECT_EQ(c.At(15, 15), White);
}

TEST(Dc, WideOutlinesKeepTheirWidthAndCoverABoxTooSmallForAnInside) {
    struct Case {
        int width;
        int right, bottom;  // of a box from (10, 10)
        Rgb brush;
    };
    for (const Case& k : {Case{3, 30, 28, Red}, Case{3, 15, 30, Red}, Case{2, 20, 20, Black}, Case{4, 17, 17, Red}}) {
        Canvas c;
        Dc dc(&c.painter);
        const HGdiObj pen = dc.CreatePen(PenStyle::Solid, k.width, Black);
        const HGdiObj brush = dc.CreateSolidBrush(k.brush);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Rectangle(10, 10, k.right, k.bottom);
        c.Done();
        for (int x = 8; x < k.right + 2; ++x)
            for (int y = 8; y < k.bottom + 2; ++y) {
                const bool inBox = x >= 10 && x < k.right && y >= 10 && y < k.bottom;
                const bool inside = x >= 10 + k.width && x < k.right - k.width && y >= 10 + k.width && y < k.bottom - k.width;
                const Rgb expected = !inBox ? White : inside ? k.brush : Black;
                ASSERT_EQ(c.At(x, y), expected) << "pen " << k.width << ", box to " << k.right << "," << k.bottom
                                                << ", at " << x << "," << y;
            }
        dc.DeleteObject(pen);
        dc.DeleteObject(brush);
    }
}

// A page of boxes drawn at 1200 dots an inch, as a reader shows it at 150.
QImage PageAt150Dpi(const QString& pdf, const std::function<void(QPainter&)>& draw) {
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        draw(painter);
    }
    const QString image = pdf + "-page";
    if (QProcess::execute("pdftoppm", {"-r", "150", "-gray", "-singlefile", pdf, image}) != 0) return {};
    return QImage(image + ".pgm");
}

// On a page, a filled box is one outlined rectangle rather than its inside and four sides;
// it must look the same: sides a dot wide stay visible, neighbours that share a side keep
// it, and a box too small for an inside is all outline.
TEST(Dc, AFilledBoxOnAPageLooksAsItsInsideAndFourSidesDrawnOneByOne) {
    struct Box {
        int left, top, right, bottom, pen;
        Rgb brush;
    };
    const Rgb Gray{192, 192, 192};
    std::vector<Box> boxes;
    for (int col = 0; col < 4; ++col)  // squares of a grid, each over its neighbour's side
        boxes.push_back({600 + 300 * col, 600, 913 + 300 * col, 913, 1, col == 2 ? Black : col == 3 ? Gray : White});
    boxes.push_back({600, 1200, 1500, 1700, 24, White});  // a frame two hundredths of an inch wide
    boxes.push_back({1600, 1200, 1640, 1240, 24, Gray});  // no room inside
    boxes.push_back({600, 1800, 1400, 1807, 1, White});   // a bar
    QTemporaryDir dir;
    const QImage drawn = PageAt150Dpi(dir.filePath("drawn.pdf"), [&](QPainter& painter) {
        Dc dc(&painter, nullptr, 1200);
        for (const Box& b : boxes) {
            const HGdiObj pen = dc.CreatePen(PenStyle::Solid, b.pen, Black);
            const HGdiObj brush = dc.CreateSolidBrush(b.brush);
            dc.SelectObject(pen);
            dc.SelectObject(brush);
            dc.Rectangle(b.left, b.top, b.right, b.bottom);
            dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
            dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
            dc.DeleteObject(pen);
            dc.DeleteObject(brush);
        }
    });
    const QImage sides = PageAt150Dpi(dir.filePath("sides.pdf"), [&](QPainter& painter) {
        for (const Box& b : boxes) {
            const int w = b.pen, width = b.right - b.left, height = b.bottom - b.top;
            painter.fillRect(QRect(b.left, b.top, width, height), QColor(b.brush.r, b.brush.g, b.brush.b));
            for (const QRect side : {QRect(b.left, b.top, width, w), QRect(b.left, b.bottom - w, width, w),
                                     QRect(b.left, b.top, w, height), QRect(b.right - w, b.top, w, height)})
                painter.fillRect(side, Qt::black);
        }
    });
    ASSERT_FALSE(drawn.isNull()) << "pdftoppm (poppler-utils) renders the page";
    ASSERT_FALSE(sides.isNull());
    const int thinSide = 600 * 150 / 1200;  // the first square's left side, in the reader's dots
    EXPECT_LT(qGray(sides.pixel(thinSide, 85)), 128) << "a side a dot wide shows";
    // The reader places an outline's far corner by its own rounding: a box whose far edges
    // fall inside a dot may differ there by that dot. Nowhere else.
    const auto nearFarCorner = [&](int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            return std::abs(x - b.right * 150 / 1200) <= 1 && std::abs(y - b.bottom * 150 / 1200) <= 1;
        });
    };
    ASSERT_EQ(drawn.size(), sides.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != sides.pixel(x, y)) EXPECT_TRUE(nearFarCorner(x, y)) << "dot " << x << ", " << y;
}

TEST(Dc, NullPenRectangleFillsOnePixelLess) {
    Canvas c;
    Dc dc(&c.painter);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.SelectObject(dc.GetStockObject(StockObject::BlackBrush));
    dc.Rectangle(10, 10, 20, 20);  // fills 10..18 by 10..18
    c.Done();
    EXPECT_EQ(c.At(10, 10), Black);
    EXPECT_EQ(c.At(18, 18), Black);
    EXPECT_EQ(c.At(19, 18), White);
    EXPECT_EQ(c.At(18, 19), White);
}

TEST(Dc, LineLeavesOutItsEndPoint) {
    Canvas c;
    Dc dc(&c.painter);
    dc.MoveTo(5, 5);
    dc.LineTo(15, 5);
    dc.MoveTo(30, 30);
    dc.LineTo(30, 20);  // upward: 30..21
    c.Done();
    EXPECT_EQ(c.At(5, 5), Black);
    EXPECT_EQ(c.At(14, 5), Black);
    EXPECT_EQ(c.At(15, 5), White);
    EXPECT_EQ(c.At(30, 30), Black);
    EXPECT_EQ(c.At(30, 21), Black);
    EXPECT_EQ(c.At(30, 20), White);
}

TEST(Dc, OpaqueTextFillsItsExtentWithTheBackground) {
    Canvas c(80, 40);
    Dc dc(&c.painter);
    dc.SetBkColor(RGB(255, 255, 0));
    dc.SetTextColor(RGB(0, 0, 128));
    const SizeI extent = dc.GetTextExtent("W");
    dc.TextOut(10, 5, "W");
    c.Done();
    EXPECT_EQ(c.At(10, 5), (Rgb{255, 255, 0})) << "top-left corner of the text box";
    EXPECT_EQ(c.At(10 + extent.cx - 1, 5 + extent.cy - 1), (Rgb{255, 255, 0}));
    EXPECT_EQ(c.At(10 + extent.cx + 1, 5), White);
    bool inked = false;
    for (int x = 10; x < 10 + extent.cx; ++x)
        for (int y = 5; y < 5 + extent.cy; ++y) inked |= c.At(x, y) == Rgb{0, 0, 128};
    EXPECT_TRUE(inked);
}

// The context lays out a short text once and draws its glyphs from then on: every pixel
// must be the one drawText gives, in each font the grid uses, each time the text comes.
TEST(Dc, TextOnScreenLandsOnThePixelsDrawTextGivesIt) {
    LogFont helv;
    helv.FaceName = "Helv";
    std::vector<LogFont> fonts = {SystemFontDesc()};
    for (const int height : {7, 9, 15, 24}) {
        helv.Height = height;
        fonts.push_back(helv);
    }
    LogFont narrow = helv;
    narrow.Width = 5;  // stretched to an average width
    LogFont bold = SystemFontDesc();
    bold.Weight = 700;
    fonts.push_back(narrow);
    fonts.push_back(bold);
    const std::vector<std::string> texts = {"A", "Q", "W", "j", " ", "7", "58", "218", "STEAM", "\xc3\x89T\xc3\xa9",
                                            "\xe2\x9c\x93", "A\xe2\x9c\x93", "a clue longer than a square holds"};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const LogFont& lf : fonts)
            for (const std::string& text : texts)
                for (const BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
                    QImage ours(360, 60, format), theirs(360, 60, format);
                    ours.fill(Qt::white);
                    theirs.fill(Qt::white);
                    {
                        QPainter painter(&ours);
                        Dc dc(&painter);
                        const HGdiObj font = dc.CreateFontIndirect(lf);
                        dc.SelectObject(font);
                        dc.SetBkMode(mode);
                        dc.SetBkColor(RGB(255, 255, 0));
                        dc.SetTextColor(RGB(0, 0, 128));
                        for (int twice = 0; twice < 2; ++twice) dc.TextOut(3 + 180 * twice, 4 + 17 * twice, text);
                        dc.SelectObject(dc.GetStockObject(StockObject::SystemFont));
                        dc.DeleteObject(font);
                    }
                    {
                        QPainter painter(&theirs);
                        const QFont font = FontFor(lf, 1.0);
                        const QFontMetricsF fm(font);
                        const QString s = QString::fromStdString(text);
                        painter.setFont(font);
                        painter.setPen(QColor(0, 0, 128));
                        for (int twice = 0; twice < 2; ++twice) {
                            const int x = 3 + 180 * twice, y = 4 + 17 * twice;
                            if (mode == BkMode::Opaque)
                                painter.fillRect(QRect(x, y, static_cast<int>(std::lround(fm.horizontalAdvance(s))),
                                                       static_cast<int>(std::lround(fm.height()))),
                                                 QColor(255, 255, 0));
                            painter.drawText(QPointF(x, y + fm.ascent()), s);
                        }
                    }
                    EXPECT_TRUE(ours == theirs) << "\"" << text << "\" in " << lf.FaceName << " " << lf.Height << "/"
                                                << lf.Width << "/" << lf.Weight << ", format " << format
                                                << (mode == BkMode::Opaque ? ", opaque" : ", transparent");
                }
}

TEST(Dc, RecorderLogsLogicalCoordinatesAndTheObjectsInForce) {
    DcRecorder rec;
    Dc dc(nullptr, &rec);
    const HGdiObj brush = dc.CreateSolidBrush(RGB(0, 192, 192));
    const HGdiObj old = dc.SelectObject(brush);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.Rectangle(3, 3, 419, 419);
    dc.SelectObject(old);
    dc.DeleteObject(brush);
    const auto rects = rec.Only(DcOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{3, 3, 419, 419}));
    EXPECT_EQ(rects[0].brush.color, RGB(0, 192, 192));
    EXPECT_EQ(rects[0].pen.style, PenStyle::Null);
    EXPECT_EQ(rec.Count(DcOp::CreateBrush), 1);
    EXPECT_EQ(rec.Count(DcOp::Delete), 1);
}

TEST(Dc, CreatedObjectsAreCountedUntilDeletedAndStockObjectsNever) {
    Dc dc(nullptr);
    const int before = Dc::LiveObjects();
    const HGdiObj pen = dc.CreatePen(PenStyle::Solid, 2, Red);
    EXPECT_EQ(Dc::LiveObjects(), before + 1);
    EXPECT_TRUE(dc.DeleteObject(pen));
    EXPECT_FALSE(dc.DeleteObject(dc.GetStockObject(StockObject::BlackBrush)));
    EXPECT_EQ(Dc::LiveObjects(), before);
}

TEST(Dc, LoEnglishMapsPointByPointWithYDownThePage) {
    // At 100 pixels an inch one unit is one pixel: (20, -10) lands at pixel (20, 10).
    Canvas c(60, 60);
    Dc dc(&c.painter, nullptr, 100.0);
    dc.SetMapMode(MapMode::LoEnglish);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackBrush));
    dc.Rectangle(20, -10, 40, -30);
    c.Done();
    EXPECT_EQ(c.At(25, 15), Black);
    EXPECT_EQ(c.At(25, 5), White);
    EXPECT_EQ(c.At(25, 35), White);
}

TEST(Dc, SaveAndRestoreBringBackObjectsColoursAndMapping) {
    DcRecorder rec;
    Dc dc(nullptr, &rec);
    const int saved = dc.SaveDC();
    dc.SetMapMode(MapMode::LoEnglish);
    dc.SetTextColor(Red);
    dc.SelectObject(dc.GetStockObject(StockObject::BlackBrush));
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    dc.Rectangle(0, 0, 1, 1);
    dc.TextOut(0, 0, "x");
    EXPECT_EQ(rec.Only(DcOp::Rectangle)[0].brush.color, White);
    EXPECT_EQ(rec.Only(DcOp::TextOut)[0].textColor, Black);
}

}  // namespace
}  // namespace plenk
