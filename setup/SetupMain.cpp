#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plenwick Demo Setup"));
    window.resize(300, 245);
    window.show();
    return QApplication::exec();
}
