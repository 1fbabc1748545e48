// A crossword of today under the window manager, as a solver meets it: a locked .puz with
// circles down its diagonal, a rebus square and a clue too long for the record, opened with
// Solve, typed with the mouse and xdotool (the rebus square through Insert), scored with its
// mistake shown, put right and won. The window is kept as a picture in todays-crossword/
// beside the test, for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <fstream>

#include "DesktopFixture.h"
#include "app/Scoring.h"
#include "grid/GridGeometry.h"
#include "grid/WinnerDialog.h"
#include "model/Answers.h"
#include "res/CommandIds.h"
#include "res/Layout.h"
#include "tests/model/PuzFileFixture.h"

namespace plenk::test {
namespace {

void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "40"} + keys); }

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool IsInk(QRgb c) { return qGray(c) < 200; }

// A double word square: every row reads as its column. The circles run down the diagonal;
// the last square holds DS, so that TREND is TRENDS both ways.
PuzBytes DiagonalPuz() {
    PuzFixture f;
    f.Rows = {"HEART", "EMBER", "ABUSE", "RESIN", "TREND"};
    f.Title = "Diagonal";
    f.Notes = "The circles run down the diagonal.";
    f.Clues = {"It beats about seventy times a minute in the chest of a resting adult, and more in a runner",
               "Organ that pumps", "Glowing coal", "Misuse", "Pine product", "Fashions",
               "Piece of a dying fire", "Mistreat", "Amber, once", "Directions things go"};
    f.LockKey = 1234;
    std::string circles(25, '\0'), rebus(25, '\0');
    for (int k = 0; k < 5; ++k) circles[k * 5 + k] = '\x80';
    rebus[24] = 1;  // the rebus table's key 0, plus one
    f.Sections = {{"GEXT", circles}, {"GRBS", rebus}, {"RTBL", " 0:DS;"}};
    return f.Bytes();
}

class TodaysCrosswordDesktopTest : public KeyboardDesktopFixture {
protected:
    void SetUp() override {
        KeyboardDesktopFixture::SetUp();
        if (IsSkipped()) return;
        pictures = QDir::current().absoluteFilePath("todays-crossword");
        QDir(pictures).removeRecursively();
        QDir().mkpath(pictures);
    }

    QRect SquareOnScreen(Square s) const {
        return OnScreen(QRect(SquareLeft(Puzzle, s.x) + 1, SquareTop(Puzzle, s.y) + 1, Layout.CellSize - 1,
                              Layout.CellSize - 1));
    }
    void Click(Square s) {
        const QPoint at = SquareOnScreen(s).center();
        Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        ASSERT_TRUE(WaitUntil([&] { return State.HasCursor(); }));
        Settle(150);
    }
    int Pixels(Square s, bool (*is)(QRgb)) { return CountPixels(display.Grab(SquareOnScreen(s)), is); }
    void Keep(const QString& name) {
        EXPECT_TRUE(display.Grab(display.Framed(static_cast<std::uint32_t>(window->winId()))).save(pictures + "/" + name));
    }
    // Score Puzzle from the Options menu by its keys, and what came up, answered with Enter.
    QString ScoreAndAnswer() {
        QString shown;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!shown.isEmpty() || !modal || !modal->isVisible() || !modal->isActiveWindow()) return;
            shown = modal->windowTitle();
            Settle();
            if (qobject_cast<TWinnerDialog*>(modal)) Keep("winner.png");
            Keys({"Return"});
        });
        poll.start(100);
        Keys({"alt+o", "s"});
        EXPECT_TRUE(WaitUntil([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }, 10000));
        Settle();
        return shown;
    }

    QString pictures;
};

TEST_F(TodaysCrosswordDesktopTest, ALockedPuzWithCirclesAndARebusIsSolvedScoredAndChecked) {
    const PuzBytes bytes = DiagonalPuz();
    std::ofstream(Path("diagonal.puz"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    script->ThenFile(Path("diagonal.puz")).ThenId(IDOK);  // the file dialog, then the notes
    window->Command(CM_SOLVE);
    ASSERT_TRUE(window->PuzzleOpen) << "the locked file is unlocked and opened";
    ASSERT_EQ(script->asked.size(), 2u);
    EXPECT_EQ(script->asked[1].text, "The circles run down the diagonal.");
    EXPECT_EQ(State.PuzzleFile, Path("diagonal.plz"));
    EXPECT_TRUE(window->windowTitle().contains("Diagonal"));
    EXPECT_EQ(document.Extras().At({5, 5}).Rebus, "DS");
    script.reset();  // the real menus and boxes from here on
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();

    Keep("opened.png");
    for (int k = 2; k <= 5; ++k) EXPECT_GT(Pixels({k, k}, IsInk), 20) << "the circle in square " << k;
    EXPECT_EQ(Pixels({3, 2}, IsInk), 0) << "a square without a number or circle is blank";

    const char* rows[] = {"heart", "ember", "abuse", "resin", "tren"};
    for (int y = 1; y <= 5; ++y) {
        Click({1, y});
        QStringList letters;
        for (const char* c = rows[y - 1]; *c; ++c) letters << QString(QChar(*c));
        Keys(letters);
    }
    Keys({"Insert", "d", "x", "Return"});  // the rebus square, wrongly
    ASSERT_TRUE(WaitUntil([&] { return document.Extras().At({5, 5}).RebusGuess == "DX"; }));
    Click({1, 1});  // the Clue window shows 1 Across whole
    Keep("typed.png");

    EXPECT_EQ(ScoreAndAnswer(), "Oops !") << "a full grid with a mistake";
    EXPECT_GT(Pixels({5, 5}, IsRed), 10) << "Yes shows the mistake crossed out";
    EXPECT_EQ(Pixels({4, 4}, IsRed), 0);

    Click({5, 5});
    Keys({"Insert", "BackSpace", "s", "Return"});  // the square opens with DX: the X taken back
    ASSERT_TRUE(WaitUntil([&] { return document.Extras().At({5, 5}).RebusGuess == "DS"; }))
        << document.Extras().At({5, 5}).RebusGuess << " " << Puzzle.Guess(5, 5);
    EXPECT_TRUE(CompareGuesses(Puzzle, document.Extras()).allCorrect);
    EXPECT_EQ(ScoreAndAnswer(), "Congratulations!");
    Keys({"ctrl+s"});
    ASSERT_TRUE(WaitUntil([&] { return !document.Changed(); }));
    const auto saved = ReadPuzzleContent(Path("diagonal.plz"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Extras.At({5, 5}).RebusGuess, "DS") << "the solver's rebus entry is in the file";
    EXPECT_TRUE(saved->Extras.At({3, 3}).Circled);
}

}  // namespace
}  // namespace plenk::test
