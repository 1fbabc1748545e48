// The yardstick for start-up: a bare Qt program showing a maximised window with the same
// menu bar, which ends once its window has been painted. Like plenkapp, it takes the
// screen's free area itself where no window manager runs to maximise it: a smaller window
// would be a smaller yardstick.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

class Client : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

void AddMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(title));
    for (const char* item : items) {
        if (*item) menu->addAction(QString::fromLatin1(item));
        else menu->addSeparator();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenuBar* bar = window.menuBar();
    AddMenu(bar, "&Puzzle", {"&Solve...", "&Construct", "", "Sa&ve\tCtrl+S", "Save &As...", "", "&Print...\tCtrl+P",
                             "P&rinter Setup...", "", "E&xit\tCtrl+X"});
    AddMenu(bar, "&Options", {"&Dictionary", "", "&Score Puzzle", "&Revert to Saved...", "&Find Dupe...", "",
                              "&Preferences..."});
    AddMenu(bar, "&Special", {"Export &Metafile", "Export &EPS", "Export &Clipper", "", "&Analyze..."});
    AddMenu(bar, "&Help", {"&Contents", "", "&About..."});
    window.setCentralWidget(new Client);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
