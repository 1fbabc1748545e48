#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>

#include "app/PuzzleApp.h"
#include "app/PuzzleWindow.h"
#include "cli/CommandLine.h"
#include "res/Resources.h"

namespace {

// The program's edge: an exception that reaches the event loop would abort the program.
// Here it ends it with exit 2 and its message, once what can be kept without a question is
// kept, as a termination signal has it.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    std::function<void()> KeepWork;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Stop(e.what());
        } catch (...) {
            Stop("stopped by an unexpected failure");
        }
    }

private:
    [[noreturn]] void Stop(const char* what) {
        std::fprintf(stderr, "plenkapp: %s\n", what);
        if (KeepWork) KeepWork();
        std::_Exit(plenk::ExitUsage);
    }
};

// For the start-up benchmark: ends the program once its main window has been painted.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

plenk::CommandLine Options() {
    plenk::CommandLine line("plenkapp", "Plenwick solves crosswords on screen, builds new ones, clues, scores and prints them.\n"
                                        "FILE, a .plz, .puz or .ipuz puzzle, opens for solving.");
    line.Operands({}, {"FILE"}).Notes("The toolkit's own options are taken too, such as -style NAME and -platform NAME.");
    return line;
}

// A puzzle named on the command line, as a file manager's double-click names one, opens for
// solving once the window is up; one that cannot be opened is reported, and the program
// goes on without it.
void SolveFileNamedOnCommandLine(plenk::TPuzzleWindow& window, const std::vector<std::string>& operands) {
    if (operands.empty()) return;
    const std::string path = QFileInfo(QFile::decodeName(operands[0].c_str())).absoluteFilePath().toStdString();
    QTimer::singleShot(0, &window, [&window, path] { window.SolveFile(path); });
}

}  // namespace

int main(int argc, char* argv[]) {
    const plenk::CommandLine line = Options();
    // Before the toolkit starts, which needs a display.
    if (const auto exit = line.AnswerHelpOrVersion(argc, argv)) return *exit;
    return line.Guarded([&] {
        GuardedApplication application(argc, argv);  // takes its own options out of argv
        const plenk::CommandLine::Parsed parsed = line.Parse(argc, argv);
        if (parsed.Exit) return *parsed.Exit;
        QApplication::setApplicationName(QStringLiteral("PlenkWin"));
        plenk::InstallResources();
        plenk::TPuzzleApp app;
        plenk::TPuzzleWindow& window = app.InitMainWindow();
        application.KeepWork = [&window] { window.SaveWithoutQuestions(); };
        QuitAfterFirstPaint quitter;
        if (qEnvironmentVariableIsSet("PLENK_QUIT_AFTER_FIRST_PAINT")) window.Client().installEventFilter(&quitter);
        SolveFileNamedOnCommandLine(window, parsed.Operands);
        return QApplication::exec();
    });
}
