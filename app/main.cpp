#include <QApplication>

#include "app/PuzzleApp.h"
#include "app/Resources.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PlenkWin"));
    plenk::InstallResources();
    plenk::TPuzzleApp app;
    app.InitMainWindow();
    return QApplication::exec();
}
