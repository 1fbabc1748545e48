// Build step of the program: draws its icon at the sizes the window shows and writes the
// pixels as a C++ source, so that the program shows them without drawing.
//   iconpixels OUTPUT.cpp
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <fstream>

#include "platform/Fonts.h"
#include "res/IconPainting.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconpixels OUTPUT.cpp\n");
        return 2;
    }
    // The letter's font takes what it does not say from the application's font, as in
    // the program, where the system font is every widget's.
    QGuiApplication::setFont(plenk::FontFor(plenk::SystemFontDesc(), 1.0));
    std::ofstream out(argv[1]);
    out << "// Written by tools/iconpixels from res/IconPainting.cpp.\n#include \"res/IconPixels.h\"\n\nnamespace plenk {\n\nnamespace {\n";
    constexpr int sizes[] = {16, 32, 48, 64};
    for (const int size : sizes) {
        const QImage image = plenk::AppIconImage(size).convertToFormat(QImage::Format_ARGB32);
        out << "\nconst std::uint32_t Icon" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) out << (x % 8 == 0 ? "\n   " : "") << " 0x" << std::hex << row[x] << std::dec << "u,";
        }
        out << "\n};\n";
    }
    out << "\n}  // namespace\n\nconst IconPixels AppIconPixels[4] = {";
    for (const int size : sizes) out << "{" << size << ", Icon" << size << "}, ";
    out << "};\n\n}  // namespace plenk\n";
    out.close();
    return out ? 0 : 1;
}
