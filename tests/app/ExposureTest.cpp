// What the main window shows when the window system asks it to paint: a part uncovered by
// another program's window is drawn afresh from the record, which removes the mistake
// crosses; a part uncovered by the program's own dialog, and a paint Qt makes for its own
// reasons, show the picture as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QExposeEvent>
#include <QTest>

#include "../common/StoreImage.h"
#include "GridFixture.h"

namespace plenk {
namespace {

using test::Mode;

class ExposureTest : public test::GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Open({"AB#", "CDE", "#FG"});  // nothing guessed: every letter is a mistake
        MarkMistakes(*window);
        Settle();
        ASSERT_TRUE(HasCrosses()) << "drawn straight into the window";
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // On the screen: the pixels the window gave its window's store.
    bool HasCrosses() const {
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                if (InteriorHasColour(x, y, MistakeColour)) return true;
        return false;
    }
    bool InteriorHasColour(int x, int y, Rgb colour) const {
        const QImage shown = test::StoreImage(window->Client());
        EXPECT_TRUE(shown == Picture()) << "the screen shows the window's picture";
        for (int dx = 1; dx < Layout.CellSize; ++dx)
            for (int dy = 1; dy < Layout.CellSize; ++dy)
                if (shown.pixelColor(SquareLeft(Puzzle, x) + dx, SquareTop(Puzzle, y) + dy) == ToQColor(colour)) return true;
        return false;
    }
    // The window system's report that `area` of the main window (in its coordinates) is
    // visible again.
    void Expose(const QRect& area) {
        QExposeEvent expose{QRegion(area)};
        QCoreApplication::sendEvent(window->windowHandle(), &expose);
        Settle();
    }
    QRect GridArea() const { return QRect(window->Client().mapTo(window.get(), QPoint(0, 0)), QSize(200, 200)); }
};

TEST_F(ExposureTest, AnExposureDrawsThePictureAfreshFromTheRecord) {
    Expose(GridArea());
    EXPECT_FALSE(HasCrosses());
    EXPECT_TRUE(InteriorHasColour(1, 1, White)) << "the grid itself is there";
}

TEST_F(ExposureTest, PaintsQtMakesForItsOwnReasonsKeepTheCrosses) {
    window->Client().repaint();
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window.get(), &activation);
    window->update();
    Settle();
    EXPECT_TRUE(HasCrosses());
}

// "Do you want to see your mistakes?" goes, the crosses are drawn, and only then does the
// window manager's report of the box's leaving come in.
TEST_F(ExposureTest, TheExposureADialogOfTheProgramsOwnLeavesBehindKeepsTheCrosses) {
    window->Client().RepaintNow();
    QDialog question(window.get());
    question.setGeometry(QRect(window->mapToGlobal(GridArea().topLeft()), QSize(120, 60)));
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    question.hide();
    MarkMistakes(*window);
    Settle();
    Expose(QRect(GridArea().topLeft(), QSize(120, 60)));
    EXPECT_TRUE(HasCrosses()) << "the part under the box comes back as it was";

    Expose(GridArea());
    EXPECT_FALSE(HasCrosses()) << "a part no window of ours has been on is drawn afresh";
}

TEST_F(ExposureTest, AfterInputTheDialogsPlaceIsOrdinaryAgain) {
    QDialog question(window.get());
    question.setGeometry(QRect(window->mapToGlobal(GridArea().topLeft()), QSize(120, 60)));
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    question.hide();
    MarkMistakes(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Shift);
    Settle();
    Expose(QRect(GridArea().topLeft(), QSize(120, 60)));
    EXPECT_FALSE(HasCrosses());
}

}  // namespace
}  // namespace plenk
