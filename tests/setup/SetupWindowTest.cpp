// The window: its layout by `unit`, its painting, the progress bar and the keys.
#include <QImage>
#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "SetupFixture.h"
#include "tests/DialogKeys.h"
#include "platform/Dc.h"
#include "platform/SystemMetrics.h"
#include "setup/SetupControls.h"

namespace plenk::test {
namespace {

class SetupWindowTest : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        StartProgramManager();
    }
    static QRect Rect(int x, int y, int w, int h) { return QRect(x, y, w, h); }
    QColor Pixel(const QImage& image, int x, int y) const { return image.pixelColor(x, y); }
};

const QColor Teal(0, 128, 128);

// On a 640-pixel screen `unit` is 5.
TEST_F(SetupWindowTest, LaysItselfOutByUnit) {
    OpenWindow();
    EXPECT_EQ(window->Unit(), 5);
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_EQ(window->InstallButton().geometry(), Rect(20, 180, 115, 25));
    EXPECT_EQ(window->CancelButton().geometry(), Rect(155, 180, 115, 25));
    EXPECT_EQ(window->DirectoryLabel().geometry(), Rect(20, 10, 200, 22));
    EXPECT_EQ(window->DirectoryField().geometry(), Rect(20, 30, 250, 25));
    EXPECT_EQ(window->PuzzlesBox().geometry(), Rect(50, 65, 200, 25));
    EXPECT_EQ(window->FileLabel().geometry(), Rect(100, 140, 170, 22));
    EXPECT_EQ(window->ProgressRect(), (RectI{21, 116, 21, 135}));
}

TEST_F(SetupWindowTest, LayoutFollowsTheScreenWidth) {
    PinnedMetrics wide;
    wide.cxScreen = 1024;  // unit 8
    PinSystemMetrics(wide);
    OpenWindow();
    PinSystemMetrics(PinnedMetrics{});
    EXPECT_EQ(window->Unit(), 8);
    EXPECT_EQ(window->DirectoryField().geometry(), Rect(32, 48, 400, 40));
    EXPECT_EQ(window->ProgressRect(), (RectI{33, 185, 33, 216}));
}

TEST_F(SetupWindowTest, StartsWithItsTextsAndTheDefaultDirectory) {
    OpenWindow();
    EXPECT_EQ(window->windowTitle(), "Plenwick Demo Setup");
    EXPECT_EQ(window->InstallButton().text(), "&Install");
    EXPECT_EQ(window->CancelButton().text(), "&Cancel");
    EXPECT_FALSE(window->InstallButton().isDefault());
    EXPECT_EQ(window->DirectoryLabel().text(), "Install to Directory :");
    EXPECT_EQ(window->DirectoryField().text(), home + "/plenkapp");
    EXPECT_EQ(window->DirectoryField().maxLength(), PATH_MAX - 1) << "any path the system takes";
    EXPECT_EQ(window->PuzzlesBox().text(), "Install Crossword Puzzles");
    EXPECT_FALSE(window->PuzzlesBox().isChecked());
    EXPECT_TRUE(window->FileLabel().text().isEmpty());
    EXPECT_EQ(window->focusWidget(), &window->DirectoryField());
}

TEST_F(SetupWindowTest, PaintsTheFrameTheBarAndTheLabel) {
    OpenWindow();
    DcRecorder recorder;
    const int liveBefore = Dc::LiveObjects();
    {
        Dc dc(nullptr, &recorder);
        window->Paint(dc);
    }
    std::vector<std::string> path;
    for (const DcCall& call : recorder.calls)
        if (call.op == DcOp::MoveTo || call.op == DcOp::LineTo) path.push_back(call.ToString());
    EXPECT_EQ(path, (std::vector<std::string>{"MoveTo 20 115", "LineTo 269 115", "LineTo 269 135", "LineTo 20 135",
                                              "LineTo 20 115"}));
    const auto fills = recorder.Only(DcOp::Rectangle);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color, RGB(0, 128, 128));
    EXPECT_EQ(fills[0].pen.style, PenStyle::Null);
    const auto texts = recorder.Only(DcOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].ToString(), "TextOut 20 140 \"Copying :\"");
    EXPECT_EQ(Dc::LiveObjects(), liveBefore);  // the brush is deleted
}

// The frame spans x 20 to 269 and y 115 to 135; a full bar fills it inside.
TEST_F(SetupWindowTest, AFinishedCopyFillsTheFrame) {
    MakeFileSet();
    OpenWindow();
    InstallInto(Path("target"), false);
    EXPECT_EQ(window->ProgressRect(), (RectI{21, 116, 269, 135}));
    const QImage image = window->grab().toImage();
    for (int x : {20, 269}) EXPECT_EQ(Pixel(image, x, 125), QColor(Qt::black)) << x;
    for (int y : {115, 135}) EXPECT_EQ(Pixel(image, 100, y), QColor(Qt::black)) << y;
    for (int x : {21, 145, 268}) EXPECT_EQ(Pixel(image, x, 116), Teal) << x;
    EXPECT_EQ(Pixel(image, 268, 134), Teal);
    EXPECT_EQ(Pixel(image, 270, 125), QColor(Qt::white));
}

// The bar follows the bytes read, block by block, and the label names each file in turn.
TEST_F(SetupWindowTest, TheBarGrowsAsTheFilesAreCopied) {
    MakeFileSet(40 * 1024);
    OpenWindow();
    std::vector<int> rights;
    std::vector<QString> names;
    QImage midway;
    struct Watch : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) onPaint();
            return false;
        }
    } watch;
    watch.onPaint = [&] {
        rights.push_back(window->ProgressRect().right);
        const QString name = window->FileLabel().text();
        if (!name.isEmpty() && (names.empty() || names.back() != name)) names.push_back(name);
        // Past half way, take the window as it stands once the block is shown.
        if (midway.isNull() && rights.back() >= 145)
            QMetaObject::invokeMethod(window.get(), [&] { if (midway.isNull()) midway = window->grab().toImage(); },
                                      Qt::QueuedConnection);
    };
    window->installEventFilter(&watch);
    InstallInto(Path("target"), true);
    window->removeEventFilter(&watch);

    EXPECT_TRUE(std::is_sorted(rights.begin(), rights.end()));
    EXPECT_GT(std::set<int>(rights.begin(), rights.end()).size(), 100u);  // one step per few blocks
    EXPECT_EQ(rights.back(), 269);
    std::vector<QString> expected;
    for (std::string_view name : InstallFiles) expected.push_back(QString::fromLatin1(name.data(), name.size()));
    EXPECT_EQ(names, expected);

    ASSERT_FALSE(midway.isNull());
    EXPECT_EQ(Pixel(midway, 140, 125), Teal);
    EXPECT_EQ(Pixel(midway, 250, 125), QColor(Qt::white));
    EXPECT_EQ(Pixel(midway, 269, 125), QColor(Qt::black));
}

struct BarCase {
    const char* what;
    std::size_t size;  // of every file
    int right;         // of the bar at the end
};
void PrintTo(const BarCase& c, std::ostream* out) { *out << c.what; }

class BarEndTest : public SetupWindowTest, public ::testing::WithParamInterface<BarCase> {};

// The total counts whole 128-byte records only: small files would take the bar past
// its frame, or divide by nothing.
TEST_P(BarEndTest, TheBarEndsFullInsideItsFrame) {
    MakeFileSet(GetParam().size);
    OpenWindow();
    InstallInto(Path("target"), true);
    EXPECT_EQ(window->ProgressRect().right, GetParam().right);
    EXPECT_EQ(script.asked.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Totals, BarEndTest,
                         ::testing::Values(BarCase{"WholeRecords", 1024, 269}, BarCase{"PartRecords", 200, 269},
                                           BarCase{"NoWholeRecord", 100, 269}, BarCase{"EmptyFiles", 0, 269}),
                         [](const auto& info) { return std::string(info.param.what); });

void PressAlt(QWidget& control, Qt::Key key, Qt::KeyboardModifiers extra = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier | extra);
    QCoreApplication::sendEvent(&control, &press);
}

// Alt+I and Alt+C work in the field and the box, in either case, and nowhere else.
TEST_F(SetupWindowTest, AltIInstallsFromTheFieldAndTheBox) {
    MakeFileSet();
    for (bool inBox : {false, true}) {
        OpenWindow();
        const QString target = Path(inBox ? "viaBox" : "viaField");
        window->DirectoryField().setText(target);
        QWidget& control = inBox ? static_cast<QWidget&>(window->PuzzlesBox()) : window->DirectoryField();
        PressAlt(control, Qt::Key_I, inBox ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_FALSE(QFileInfo::exists(target)) << "posted, not run at once";
        Drain();
        EXPECT_TRUE(QFileInfo(target + "/plenkapp").isFile()) << inBox;
    }
}

TEST_F(SetupWindowTest, AltCEndsFromTheFieldAndTheBoxButOtherKeysDoNot) {
    for (bool inBox : {false, true}) {
        OpenWindow();
        QWidget& control = inBox ? static_cast<QWidget&>(window->PuzzlesBox()) : window->DirectoryField();
        PressAlt(control, Qt::Key_X);
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QCoreApplication::sendEvent(&control, &copy);
        Drain();
        EXPECT_FALSE(window->Ending());
        PressAlt(control, Qt::Key_C);
        Drain();
        EXPECT_TRUE(window->Ending()) << inBox;
    }
}

TEST_F(SetupWindowTest, TheButtonsInstallAndEnd) {
    MakeFileSet();
    OpenWindow();
    window->DirectoryField().setText(Path("target"));
    window->InstallButton().click();
    EXPECT_TRUE(QFileInfo(Path("target/plenkapp")).isFile());
    OpenWindow();
    window->CancelButton().click();
    EXPECT_TRUE(window->Ending());
    EXPECT_TRUE(window->InstallButton().shortcut().isEmpty()) << "the buttons' mnemonics are not live";
}

// The window has no default button: Enter in the field does nothing, Enter on a button
// presses it. Tab goes from the field over the box to Install, then to Cancel.
TEST_F(SetupWindowTest, EnterPressesTheButtonThatHasTheFocus) {
    MakeFileSet();
    OpenWindow();
    window->DirectoryField().setText(Path("target"));
    PressKeys(*window, {Qt::Key_Return});
    Drain();
    EXPECT_FALSE(QFileInfo::exists(Path("target")));
    EXPECT_FALSE(window->Ending());

    PressKeys(*window, {Qt::Key_Tab, Qt::Key_Tab});
    ASSERT_EQ(&Focused(*window), &window->InstallButton());
    PressKeys(*window, {Qt::Key_Return});
    Drain();
    EXPECT_TRUE(QFileInfo(Path("target/plenkapp")).isFile());

    OpenWindow();
    PressKeys(*window, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter});
    EXPECT_TRUE(window->Ending());
}

}  // namespace
}  // namespace plenk::test
