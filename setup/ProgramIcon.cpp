// Build step of the file set: writes the program's icon as a PNG, to be bound into the
// staged program as its ".icon" section (where the desktop finds a program's icon).
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "res/IconPainting.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plenkicon OUTPUT.png\n");
        return 2;
    }
    return plenk::AppIconImage(48).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
