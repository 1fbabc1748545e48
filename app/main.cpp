#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/PuzzleApp.h"
#include "app/PuzzleWindow.h"
#include "res/Resources.h"

namespace {

// For the start-up benchmark: ends the program once its main window has been painted.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

// A puzzle named on the command line, as a file manager's double-click names one, opens for
// solving once the window is up; one that cannot be opened is reported, and the program
// goes on without it. `argc` and `argv` are as the toolkit leaves them, its own options
// taken out.
void SolveFileNamedOnCommandLine(plenk::TPuzzleWindow& window, int argc, char* argv[]) {
    if (argc < 2) return;
    const std::string path = QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath().toStdString();
    QTimer::singleShot(0, &window, [&window, path] { window.SolveFile(path); });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PlenkWin"));
    plenk::InstallResources();
    plenk::TPuzzleApp app;
    plenk::TPuzzleWindow& window = app.InitMainWindow();
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("PLENK_QUIT_AFTER_FIRST_PAINT")) window.Client().installEventFilter(&quitter);
    SolveFileNamedOnCommandLine(window, argc, argv);
    return QApplication::exec();
}
