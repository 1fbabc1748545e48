#include <QApplication>
#include <QTimer>

#include "app/PuzzleApp.h"
#include "app/PuzzleWindow.h"
#include "app/Resources.h"

namespace {

// For the start-up benchmark: ends the program once its main window has been painted.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PlenkWin"));
    plenk::InstallResources();
    plenk::TPuzzleApp app;
    plenk::TPuzzleWindow& window = app.InitMainWindow();
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("PLENK_QUIT_AFTER_FIRST_PAINT")) window.Client().installEventFilter(&quitter);
    return QApplication::exec();
}
