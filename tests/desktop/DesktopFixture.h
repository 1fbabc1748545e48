#pragma once
// A main window shown as the program shows it, on the tests' display with its window
// manager, and ways to wait for what the display shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "XSession.h"
#include "app/PuzzleWindow.h"
#include "common/DocumentAccess.h"
#include "common/GridText.h"
#include "construct/AutoclueWindow.h"
#include "construct/ConstructPanel.h"
#include "model/PuzzleFile.h"
#include "platform/Modal.h"
#include "platform/Settings.h"

namespace plenk::test {

// Handles events until `done` holds or `milliseconds` have passed; whether it holds.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(10);
    }
    return true;
}

// Handles events for a while, for what nothing announces (a window manager's repaints).
inline void Settle(int milliseconds = 300) { WaitUntil([] { return false; }, milliseconds); }

inline bool XdotoolInstalled() { return !QStandardPaths::findExecutable("xdotool").isEmpty(); }

// Runs xdotool for at most `milliseconds`; its output, trimmed. One that has to be stopped
// (a search for a window that never comes) ends empty.
inline QString Xdotool(const QStringList& arguments, int milliseconds = 10000) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForFinished(milliseconds)) {
        xdotool.kill();
        xdotool.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

inline int CountPixels(const QImage& image, const std::function<bool(QRgb)>& is) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += is(image.pixel(x, y));
    return count;
}

// A finished 3 x 3 grid.
inline PuzzleRecord Cat() { return GridFromText({"CAT", "A#O", "BEE"}); }

class DesktopFixture : public ::testing::Test, protected OwnDocument, public DocumentAccess {
protected:
    DesktopFixture() : DocumentAccess(document) {}

    void SetUp() override {
        if (!XSession::Running()) GTEST_SKIP() << XSession::Missing();
        SettingsPath = Path("plenkapp.ini");
    }
    void TearDown() override {
        script.reset();
        window.reset();
    }

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // The main window as the program shows it: maximised in the screen's free area.
    void ShowMainWindow() {
        window = std::make_unique<TPuzzleWindow>("Plenwick Demo", document);
        window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        window->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Opens the record with the command (Solve or Construct Open), as if chosen in the
    // file dialog.
    void Open(const PuzzleRecord& record, int command, const std::string& name = "p.plz") {
        ASSERT_TRUE(CreatePuzzleFile(Path(name), record));
        script->ThenFile(Path(name));
        window->Command(command);
        ASSERT_TRUE(window->PuzzleOpen);
        Settle();
    }
    // The clue editor, opened with the construct panel's button and active; none when it
    // does not come up.
    TAutoclueWindow* OpenClueEditor() {
        QTest::mouseClick(window->ConstructPanel->Button(ClueEditorButton), Qt::LeftButton);
        auto* editor = window->findChild<TAutoclueWindow*>();
        return editor && QTest::qWaitForWindowActive(editor) ? editor : nullptr;
    }
    // A rectangle of the client area, on the screen.
    QRect OnScreen(const QRect& inClient) const {
        return QRect(window->Client().mapToGlobal(inClient.topLeft()), inClient.size());
    }

    QTemporaryDir dir;
    std::unique_ptr<ModalScript> script = std::make_unique<ModalScript>();
    std::unique_ptr<TPuzzleWindow> window;
    XClient display;
};

// The main window shown, with xdotool there to type and click as a user does.
class KeyboardDesktopFixture : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped()) return;
        if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        ShowMainWindow();
    }
};

}  // namespace plenk::test
