// Build step of the installation: the program's icon in the icon theme's sizes and as a
// scalable drawing, and the description of its puzzle files, made by the same code that
// draws the icon in the program and that setup writes the description with.
//
//   plenkdesktopfiles ICON_FOLDER ICON_NAME MIME_FILE SIZE...
//
// writes ICON_FOLDER/hicolor/SIZExSIZE/apps/ICON_NAME.png for each SIZE,
// ICON_FOLDER/hicolor/scalable/apps/ICON_NAME.svg and MIME_FILE.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

#include "res/IconPainting.h"
#include "setup/PuzzleFileTypes.h"

namespace {

// The size the scalable drawing is made at: its squares fall on whole units.
constexpr int DrawingSize = 48;

bool WritePng(const QString& themeFolder, const QString& name, int size) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeFolder).arg(size);
    return QDir().mkpath(folder) && plenk::AppIconImage(size).save(folder + "/" + name + ".png", "PNG");
}

bool WriteSvg(const QString& themeFolder, const QString& name) {
    const QString folder = themeFolder + "/scalable/apps";
    if (!QDir().mkpath(folder)) return false;
    QSvgGenerator svg;
    svg.setFileName(folder + "/" + name + ".svg");
    svg.setSize(QSize(DrawingSize, DrawingSize));
    svg.setViewBox(QRect(0, 0, DrawingSize, DrawingSize));
    svg.setTitle(QStringLiteral("Plenwick"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    plenk::PaintAppIcon(p, DrawingSize);
    return p.end();
}

bool WriteMimePackage(const QString& path) {
    QFile file(path);
    const std::string package = plenk::PuzzleMimePackage();
    return file.open(QIODevice::WriteOnly) &&
           file.write(package.data(), static_cast<qint64>(package.size())) == static_cast<qint64>(package.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: plenkdesktopfiles ICON_FOLDER ICON_NAME MIME_FILE SIZE...\n");
        return 2;
    }
    const QString theme = QFile::decodeName(argv[1]) + "/hicolor";
    const QString name = QFile::decodeName(argv[2]);
    bool written = WriteSvg(theme, name) && WriteMimePackage(QFile::decodeName(argv[3]));
    for (int i = 4; i < argc; ++i) written = written && WritePng(theme, name, std::atoi(argv[i]));
    if (!written) std::fprintf(stderr, "plenkdesktopfiles: cannot write the icons or %s\n", argv[3]);
    return written ? 0 : 1;
}
