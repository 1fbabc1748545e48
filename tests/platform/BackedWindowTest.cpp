// A backed window keeps what was drawn straight into it as the calls that drew it: the
// screen gets just those pixels, a paint Qt makes for its own reasons draws them again, and
// typing over the same squares for as long as anyone types keeps only what still shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "../common/StoreImage.h"
#include "platform/BackedWindow.h"

namespace plenk {
namespace {

constexpr Rgb Teal{0, 192, 192}, Navy{0, 0, 128}, Red{255, 0, 0}, Yellow{255, 255, 0};

// A picture from state: a teal band; the direct drawing goes over it.
class Window : public BackedWindow {
public:
    int paints = 0;
    void Paint(Dc& dc) override {
        ++paints;
        const HGdiObj teal = dc.CreateSolidBrush(Teal);
        dc.SelectObject(teal);
        dc.Rectangle(0, 0, 300, 40);
        dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
        dc.DeleteObject(teal);
    }
};

// Square `n` of four rows of nine, as typing draws it: its interior, a letter on it, now and
// then a cross, all inside the square as on the grid.
void DrawSquare(Dc& dc, int n, char letter, bool cross) {
    const int left = 10 + (n % 9) * 30, top = 50 + (n / 9 % 4) * 30;
    const HGdiObj yellow = dc.CreateSolidBrush(Yellow);
    dc.SelectObject(dc.GetStockObject(StockObject::NullPen));
    dc.SelectObject(yellow);
    dc.Rectangle(left, top, left + 29, top + 29);
    dc.SetBkColor(Yellow);
    dc.SetTextColor(Navy);
    dc.TextOut(left + 7, top + 5, std::string(1, letter));
    if (cross) {
        const HGdiObj red = dc.CreatePen(PenStyle::Solid, 2, Red);
        dc.SelectObject(red);
        dc.MoveTo(left + 6, top + 6);
        dc.LineTo(left + 22, top + 22);
        dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
        dc.DeleteObject(red);
    }
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    dc.DeleteObject(yellow);
}

class BackedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 180);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // What the screen holds, the window's own account of it, and the same drawing made
    // straight onto an image: all three alike.
    void ExpectShownAsDrawn(int keystrokes, const char* when) {
        QImage drawn(window.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            Dc dc(&painter);
            window.Paint(dc);
            for (int k = 0; k < keystrokes; ++k) DrawSquare(dc, k, static_cast<char>('A' + k % 26), k % 7 == 0);
        }
        EXPECT_TRUE(test::StoreImage(window) == drawn) << when << ": the screen";
        EXPECT_TRUE(window.Picture() == drawn) << when << ": the window's picture";
    }
    void Type(int from, int to) {
        for (int k = from; k < to; ++k) {
            auto dc = window.GetDC();
            DrawSquare(**dc, k, static_cast<char>('A' + k % 26), k % 7 == 0);
            if (k % 5 == 0) Settle();  // now and then the paints come in between
        }
        Settle();
    }
    Window window;
};

TEST_F(BackedWindowTest, TheScreenGetsTheDirectDrawingWithoutAFullPaint) {
    const int paints = window.paints;
    Type(0, 30);
    EXPECT_EQ(window.paints, paints) << "the picture from state was not drawn again";
    ExpectShownAsDrawn(30, "after typing");
}

TEST_F(BackedWindowTest, APaintQtMakesForItsOwnReasonsDrawsTheDirectDrawingAgain) {
    Type(0, 30);
    window.update();  // as when the window becomes active again
    Settle();
    ExpectShownAsDrawn(30, "after a whole paint");
    window.update(QRect(30, 40, 60, 50));  // a part of it
    Type(30, 33);
    ExpectShownAsDrawn(33, "after a part's paint and more typing");
    (void)window.grab();  // painted into a picture of its own, not the screen's
    Type(33, 40);
    ExpectShownAsDrawn(40, "after a grab");
}

TEST_F(BackedWindowTest, TypingOnAndOnKeepsOnlyTheDrawingThatStillShows) {
    Type(0, 5000);  // every square of the rows typed over a hundred times
    ExpectShownAsDrawn(5000, "after 5,000 keystrokes");
    EXPECT_LT(window.KeptCalls(), 2000u);
}

TEST_F(BackedWindowTest, AnInvalidationDrawsThePictureAnewWithoutTheDirectDrawing) {
    Type(0, 12);
    window.Invalidate();
    Settle();
    ExpectShownAsDrawn(0, "after the invalidation");
    EXPECT_EQ(window.KeptCalls(), 0u);
}

}  // namespace
}  // namespace plenk
