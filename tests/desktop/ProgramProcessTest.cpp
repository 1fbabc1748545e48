// The real program, plenkapp, in processes of its own on the tests' display, driven with
// xdotool as a user drives it: letters typed and then a termination signal or kill -9,
// the recovery copy offered when the puzzle is opened again, two instances on one puzzle,
// Exit with the help window open, the title of each instance while others run, a puzzle
// named on the command line, a huge one among them, and a signal while a word list loads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "DesktopFixture.h"
#include "common/LongWordList.h"
#include "formats/Ipuz.h"
#include "grid/GridGeometry.h"
#include "model/CrosswordText.h"
#include "model/PuzzleFile.h"
#include "platform/SystemMetrics.h"
#include "res/Layout.h"

namespace plenk::test {
namespace {

// The letters on the grid are navy, with softened edges.
bool IsLetterBlue(QRgb c) { return qBlue(c) > 100 && qRed(c) < 60 && qGreen(c) < 60; }

PuzzleRecord ElevenSquares() {
    PuzzleRecord p;
    p.Size = 11;
    return p;
}

class ProgramProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XSession::Running()) GTEST_SKIP() << XSession::Missing();
        if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        ComputeWindowMetrics(Layout);  // as the program lays itself out on this screen
    }
    void TearDown() override {
        for (auto& program : programs)
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished();
            }
    }

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    // An 11 x 11 grid without black squares; each row has its clue, so that a click while
    // solving takes the cursor.
    std::string ElevenSquare(const std::string& name) const {
        PuzzleRecord r;
        r.Size = 11;
        for (int row = 1; row <= 11; ++row) {
            r.Ref(1, row, Dir::Across) = static_cast<std::int16_t>(row);
            r.Clue(row).Assign("Row " + std::to_string(row));
        }
        EXPECT_TRUE(CreatePuzzleFile(Path(name), r));
        return Path(name);
    }
    // The program in a folder of its own, with the files it finds beside itself and a
    // settings file of `settings`: linked there where the file system lets it, else copied.
    std::string ProgramWithSettings(const std::string& settings) const {
        namespace fs = std::filesystem;
        const fs::path folder = Path("program");
        fs::create_directory(folder);
        for (const char* name : {"plenkapp", "libbwcc.so", "plenkapp.wds", "plenkapp.hlp"}) {
            const fs::path from = fs::path(PLENKAPP_PATH).parent_path() / name;
            std::error_code linked;
            fs::create_hard_link(from, folder / name, linked);
            if (linked) fs::copy_file(from, folder / name);
        }
        std::ofstream(folder / "plenkapp.ini") << "[PlenkWin]\n" << settings;
        return (folder / "plenkapp").string();
    }
    static PuzzleRecord Read(const std::string& path) {
        PuzzleRecord r;
        EXPECT_TRUE(ReadPuzzleFile(path, r)) << path;
        return r;
    }

    // Starts plenkapp; its instance lock lies in this test's folder, so only the
    // instances this test starts count.
    QProcess& Start(const QStringList& arguments = {}, const QString& plenkapp = PLENKAPP_PATH) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", dir.path());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        program->setProcessEnvironment(environment);
        program->setWorkingDirectory(dir.path());
        program->start(plenkapp, arguments);
        EXPECT_TRUE(program->waitForStarted());
        programs.push_back(std::move(program));
        return *programs.back();
    }
    // The window whose title matches, once it is on screen. Each test runs one program
    // at a time, except where it says otherwise.
    static QString WindowTitled(const QString& title) {
        return Xdotool({"search", "--sync", "--onlyvisible", "--name", title}).section('\n', 0, 0);
    }
    // How many windows on screen have the title.
    static int WindowsTitled(const QString& title) {
        const QString found = Xdotool({"search", "--onlyvisible", "--name", title});
        return found.isEmpty() ? 0 : static_cast<int>(found.count('\n')) + 1;
    }
    // The window gets the focus, as the window manager gives it; done once it has it.
    static void Activate(const QString& window) {
        Xdotool({"windowactivate", "--sync", window});
        WaitUntil([&] { return Xdotool({"getactivewindow"}) == window; });
    }
    // Keys as typed on the keyboard, into whichever window has the focus.
    static void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "60"} + keys); }
    static void Type(const QString& text) { Xdotool({"type", "--delay", "40", text}); }

    // The file dialog that `keys` bring up (captioned `caption`) gets the path typed in.
    void OpenWith(const QStringList& keys, const QString& caption, const std::string& path) {
        Activate(WindowTitled("^Plenwick"));
        Keys(keys);
        WindowTitled("^" + caption + "$");
        Type(QString::fromStdString(path));
        Keys({"Return"});
    }
    // Where square (x, y) of an 11 x 11 grid is on screen, in the program's main window.
    QPoint SquareOnScreen(const QString& window, int x, int y) {
        const int half = Layout.CellSize / 2;
        return display.Origin(window.toUInt()) +
               QPoint(SquareLeft(Puzzle, x) + half, GetSystemMetrics(SM_CYMENU) + SquareTop(Puzzle, y) + half);
    }
    // A click on square (6, 6), the letters typed, and waited for until both show.
    void TypeIntoTheGrid(const QString& window, const QString& letters) {
        Activate(window);
        const QPoint at = SquareOnScreen(window, 6, 6);
        Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        Type(letters);
        const int cell = Layout.CellSize;
        const QRect squares(at - QPoint(cell / 2 - 2, cell / 2 - 2), QSize(2 * cell - 4, cell - 4));
        EXPECT_TRUE(WaitUntil([&] {
            const QImage shown = display.Grab(squares);
            return CountPixels(shown.copy(0, 0, cell - 4, cell - 4), IsLetterBlue) > 0 &&
                   CountPixels(shown.copy(cell, 0, cell - 4, cell - 4), IsLetterBlue) > 0;
        })) << "the letters show in the grid";
    }
    static void EndsBySignal(QProcess& program, int signal) {
        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "ended as the signal ends a program";
    }

    QTemporaryDir dir;
    XClient display;
    std::vector<std::unique_ptr<QProcess>> programs;
    PuzzleRecord Puzzle = ElevenSquares();  // where the squares of the programs' grids lie
};

TEST_F(ProgramProcessTest, ATerminationSignalWhileSolvingKeepsTheLettersInThePuzzle) {
    const std::string puzzle = ElevenSquare("solve.plz");
    QProcess& program = Start();
    OpenWith({"alt+p", "s"}, "Solve puzzle", puzzle);
    const QString window = WindowTitled("^Plenwick Demo - ");
    TypeIntoTheGrid(window, "qz");
    EndsBySignal(program, SIGTERM);
    const PuzzleRecord saved = Read(puzzle);
    EXPECT_EQ(saved.Guess(6, 6), 'Q');
    EXPECT_EQ(saved.Guess(7, 6), 'Z');
    EXPECT_FALSE(QFile::exists(QString::fromStdString(puzzle + "~"))) << "no copy needed";
}

// The program ended from outside while constructing: by a signal it answers, which puts
// the edit into the recovery copy at once, or by one it cannot answer (kill -9, as a crash
// or a power cut ends it), after the copy has taken the edit, a moment after it. Either
// way the next open offers the copy with the edit, and the puzzle was never written over.
TEST_F(ProgramProcessTest, AProgramEndedWhileConstructingLeavesARecoveryCopyThatTheNextOpenOffers) {
    for (const int signal : {SIGHUP, SIGKILL}) {
        SCOPED_TRACE(signal);
        const std::string puzzle = ElevenSquare("grid" + std::to_string(signal) + ".plz");
        const std::string copy = puzzle + "~";
        {
            QProcess& program = Start();
            OpenWith({"alt+p", "c", "o"}, "Construct open puzzle", puzzle);
            TypeIntoTheGrid(WindowTitled("^Plenwick Demo - "), "qz");
            if (signal == SIGKILL) {
                const auto copied = [&] { return QFile::exists(QString::fromStdString(copy)) && Read(copy).Sol(7, 6) == 'Z'; };
                ASSERT_TRUE(WaitUntil(copied, 10000)) << "the copy takes the edit once the typing stops";
            }
            EndsBySignal(program, signal);
        }
        EXPECT_EQ(Read(puzzle).Sol(6, 6), 0) << "the puzzle is not written over without a Yes";
        const PuzzleRecord kept = Read(copy);
        EXPECT_EQ(kept.Sol(6, 6), 'Q');
        EXPECT_EQ(kept.Sol(7, 6), 'Z');

        QProcess& again = Start();
        OpenWith({"alt+p", "c", "o"}, "Construct open puzzle", puzzle);
        ASSERT_FALSE(WindowTitled("^Recovery copy$").isEmpty()) << "the copy is offered";
        Keys({"Return"});  // Yes, the default
        const QString window = WindowTitled("^Plenwick Demo - ");
        Activate(window);
        Keys({"ctrl+s"});
        ASSERT_TRUE(WaitUntil([&] { return Read(puzzle).Sol(6, 6) == 'Q'; })) << "saved into the puzzle";
        Keys({"ctrl+x"});
        EXPECT_TRUE(again.waitForFinished(10000)) << "saved: nothing to ask on Exit";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(copy))) << "closed: the copy goes";
    }
}

// Two instances on one puzzle, as two double-clicks on it make them: the second is told,
// and opens it read-only, as its caption says; its save is refused, and the file keeps
// the first's letters.
TEST_F(ProgramProcessTest, ASecondInstanceOnAPuzzleIsToldAndTheFirstsLettersAreKept) {
    const std::string puzzle = ElevenSquare("meadow.plz");
    QProcess& first = Start({puzzle.c_str()});
    const QString one = WindowTitled("^Plenwick Demo - .*meadow.plz$");
    ASSERT_FALSE(one.isEmpty());
    Start({puzzle.c_str()});
    const QString question = WindowTitled("^Puzzle is open elsewhere$");
    ASSERT_FALSE(question.isEmpty()) << "the second instance is told";
    Activate(question);
    Keys({"Return"});  // Yes: read-only
    const QString two = WindowTitled("^\\[ plenkdemo \\] - .*meadow.plz \\(read-only\\)$");
    ASSERT_FALSE(two.isEmpty()) << "its caption says read-only";

    TypeIntoTheGrid(one, "salon");
    Keys({"ctrl+s"});
    ASSERT_TRUE(WaitUntil([&] { return Read(puzzle).Guess(10, 6) == 'N'; })) << "the first saves";
    TypeIntoTheGrid(two, "tablet");
    Keys({"ctrl+s"});
    EXPECT_FALSE(WindowTitled("^Plenwick alert !$").isEmpty()) << "the second's save is refused";
    const PuzzleRecord saved = Read(puzzle);
    EXPECT_EQ(saved.Guess(6, 6), 'S');
    EXPECT_EQ(saved.Guess(10, 6), 'N');
    EXPECT_EQ(saved.Guess(11, 6), 0) << "no letter of TABLET";
    Activate(one);
    Keys({"ctrl+x"});
    EXPECT_TRUE(first.waitForFinished(10000));
}

// A crossword of 3 GB (a sparse file: no room on the disk), as a file manager would hand
// it over: refused at once with the reason, the window drawn and the program answering,
// a termination signal ending it as at any other time.
TEST_F(ProgramProcessTest, AHugeCrosswordIsRefusedAtOnceAndTheProgramStillAnswers) {
    std::ofstream(Path("huge.puz")).close();
    std::filesystem::resize_file(Path("huge.puz"), std::uintmax_t{3} << 30);
    QProcess& program = Start({Path("huge.puz").c_str()});
    ASSERT_FALSE(WindowTitled("^Plenwick alert !$").isEmpty()) << "said at once";
    const QString main = WindowTitled("^Plenwick Demo$");
    ASSERT_FALSE(main.isEmpty());
    const QImage shown = display.Grab(display.Framed(main.toUInt()));
    EXPECT_GT(CountPixels(shown, [](QRgb c) { return qGray(c) > 64; }), shown.width() * shown.height() / 2)
        << "the window is drawn, not left black";
    EndsBySignal(program, SIGTERM);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("huge.plz"))));
}

// A word list of 31 MB takes seconds to load, the program answering meanwhile: Esc stops
// the load and Fill with it; a termination signal while the loading dialog is up puts the
// edit into the recovery copy and ends the program, without waiting for the list.
TEST_F(ProgramProcessTest, ALoadingWordListCanBeCancelledAndASignalMeanwhileKeepsTheEdit) {
    WriteLongWordList(Path("long.txt"), {}, 2'300'000);
    const std::string plenkapp = ProgramWithSettings("WordList=" + Path("long.txt") + "\n");
    const std::string puzzle = ElevenSquare("grid.plz");
    QProcess& program = Start({}, QString::fromStdString(plenkapp));
    OpenWith({"alt+p", "c", "o"}, "Construct open puzzle", puzzle);
    const QString main = WindowTitled("^Plenwick Demo - ");
    TypeIntoTheGrid(main, "qz");
    Keys({"ctrl+l"});
    ASSERT_FALSE(WindowTitled("^Word Lists$").isEmpty()) << "the loading dialog is up";
    Keys({"Escape"});
    EXPECT_TRUE(WaitUntil([] { return WindowsTitled("^Word Lists$") == 0; })) << "gone with the load";
    Settle();
    EXPECT_EQ(WindowsTitled("^Fill$") + WindowsTitled("^Plenwick alert !$"), 0) << "no fill, nothing said";

    Activate(main);
    Keys({"ctrl+l"});
    const QString loading = WindowTitled("^Word Lists$");
    ASSERT_FALSE(loading.isEmpty()) << "the loading dialog is up again";
    const std::string pictures = QDir::currentPath().toStdString() + "/word-lists";
    QDir().mkpath(QString::fromStdString(pictures));
    display.Grab(display.Framed(loading.toUInt())).save(QString::fromStdString(pictures + "/loading.png"));
    EndsBySignal(program, SIGTERM);
    const PuzzleRecord kept = Read(puzzle + "~");
    EXPECT_EQ(kept.Sol(6, 6), 'Q');
    EXPECT_EQ(kept.Sol(7, 6), 'Z');
    EXPECT_EQ(Read(puzzle).Sol(6, 6), 0) << "the puzzle is not written over without a Yes";
}

TEST_F(ProgramProcessTest, ExitEndsTheProgramWithItsHelpWindowOpen) {
    QProcess& program = Start();
    const QString main = WindowTitled("^Plenwick Demo$");
    Activate(main);
    Keys({"alt+h", "c"});
    WindowTitled("^Plenwick Help$");
    Activate(main);
    Keys({"ctrl+x"});
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
}

constexpr int StartUpMilliseconds = 20000;

TEST_F(ProgramProcessTest, TheFirstTitleGoesOnlyToAnInstanceStartedWhileNoneRuns) {
    const QString first = "^Plenwick Demo$", later = "^\\[ plenkdemo \\]$";
    QProcess& one = Start();
    const QString oneWindow = WindowTitled(first);
    ASSERT_FALSE(oneWindow.isEmpty());
    QProcess& two = Start();
    // A start-up takes seconds on a loaded machine or in the sanitizer build: wait for it.
    ASSERT_TRUE(WaitUntil([&] { return WindowsTitled(later) == 1; }, StartUpMilliseconds));
    Activate(oneWindow);
    Keys({"ctrl+x"});
    ASSERT_TRUE(one.waitForFinished(10000));
    QProcess& three = Start();
    EXPECT_TRUE(WaitUntil([&] { return WindowsTitled(later) + WindowsTitled(first) == 2; }, StartUpMilliseconds));
    EXPECT_EQ(WindowsTitled(later), 2) << "the second still runs when the third starts";
    for (QProcess* program : {&two, &three}) {
        program->kill();  // however an instance ends, it no longer counts
        program->waitForFinished();
    }
    Start();
    EXPECT_FALSE(WindowTitled(first).isEmpty()) << "none runs now";
}

// As a file manager starts the program for a puzzle file double-clicked: the file named
// (here relative to the folder the program starts in) opens for solving, a .ipuz through the
// .plz made beside it, with its author in the bylines.
TEST_F(ProgramProcessTest, APuzzleNamedOnTheCommandLineOpensForSolving) {
    Crossword tiny = CrosswordFromRows({"CAT", "O#E", "BEE"});
    tiny.Author = "B. Maker";
    std::ofstream(Path("tiny.ipuz"), std::ios::binary) << WriteIpuz(tiny);
    QProcess& program = Start({"tiny.ipuz"});
    const QString window = WindowTitled("^Plenwick Demo - " + QString::fromStdString(Path("tiny.plz")) + "$");
    ASSERT_FALSE(window.isEmpty()) << "the puzzle is open";
    EXPECT_EQ(Read(Path("tiny.plz")).Sol(3, 3), 'E');
    QFile bylines(QString::fromStdString(Path("plenk.bys")));
    ASSERT_TRUE(bylines.open(QIODevice::ReadOnly));
    EXPECT_EQ(bylines.readAll().toStdString(), "TINY B. Maker\r\n");
    Activate(window);
    Keys({"ctrl+x"});
    EXPECT_TRUE(program.waitForFinished(10000));
}

// A file that cannot be opened is said; the program then goes on without a puzzle.
TEST_F(ProgramProcessTest, AFileThatCannotBeOpenedIsSaidAndTheProgramStartsWithoutIt) {
    QProcess& program = Start({Path("missing.plz").c_str()});
    const QString alert = WindowTitled("^Plenwick alert !$");
    ASSERT_FALSE(alert.isEmpty()) << "the alert box is up";
    Activate(alert);
    Keys({"Return"});
    const QString main = WindowTitled("^Plenwick Demo$");
    ASSERT_FALSE(main.isEmpty()) << "the main window without a puzzle";
    EXPECT_EQ(program.state(), QProcess::Running);
    Activate(main);
    Keys({"ctrl+x"});
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
}

}  // namespace
}  // namespace plenk::test
