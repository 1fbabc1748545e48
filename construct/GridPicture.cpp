/*
 * Draws the grid once for three outputs: the SVG, image and EPS functions each set up a Dc, over a
 * painter or a recorder, and hand it to DrawGridPicture. That function draws in a fixed order,
 * frame, squares, numbers, letters, because the filled rectangles would cover anything drawn
 * before them. The helpers rely on the mapping, text colour and transparent background it sets,
 * and it restores the Dc's state at the end.
 */
#include "construct/GridPicture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "construct/EpsWriter.h"
#include "model/EntryRules.h"

namespace plenk {

namespace {

constexpr int Margin = 4;
constexpr int Pitch = 32;
constexpr int Square = 33;  // neighbours share their outline
constexpr int FrameWidth = 2;
constexpr int NumberDX = 2, NumberDY = 1;
constexpr int LetterDY = 11;  // the letter sits below the number
constexpr int SvgPixelsPerInch = 100;  // one SVG pixel to a unit

LogFont PictureFont(int height, int weight) {
    LogFont lf;
    lf.Height = height;
    lf.Weight = weight;
    lf.Quality = PROOF_QUALITY;
    lf.PitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lf.FaceName = "Helv";
    return lf;
}

// The top-left corner of a square.
int SquareX(int col) { return Margin + (col - 1) * Pitch; }
// Columns and rows count from 1, and y falls as rows go down. Row 1 starts at -4 and row 2 at -36,
// one unit inside the first square's lower edge at -37.
int SquareY(int row) { return -Margin - (row - 1) * Pitch; }

void DrawFrame(Dc& dc, int n) {
    const HGdiObj pen = dc.CreatePen(PenStyle::Solid, FrameWidth, RGB(0, 0, 0));
    const HGdiObj oldPen = dc.SelectObject(pen);
    dc.SelectObject(dc.GetStockObject(StockObject::WhiteBrush));
    // For 15 squares a side the right edge is 4 + 480 + 2 = 486, just beyond the last square's
    // 485, so the squares drawn later leave the bold line visible.
    dc.Rectangle(Margin - 1, -Margin + 1, Margin + n * Pitch + FrameWidth, -Margin - n * Pitch - FrameWidth);
    // The old pen goes back first, so that the Dc is never left holding a deleted one.
    dc.SelectObject(oldPen);
    dc.DeleteObject(pen);
}

void DrawSquares(Dc& dc, const PuzzleRecord& p) {
    dc.SelectObject(dc.GetStockObject(StockObject::BlackPen));
    p.ForEachSquare([&](int col, int row) {
        const bool black = p.IsBlack(col, row);
        dc.SelectObject(dc.GetStockObject(black ? StockObject::BlackBrush : StockObject::WhiteBrush));
        dc.Rectangle(SquareX(col), SquareY(row), SquareX(col) + Square, SquareY(row) - Square);
    });
}

// Draws `text` in the font of `lf` at each place `at` gives for a square, if any.
template <class Place>
void DrawInSquares(Dc& dc, const PuzzleRecord& p, const LogFont& lf, Place at) {
    const HGdiObj font = dc.CreateFontIndirect(lf);
    const HGdiObj oldFont = dc.SelectObject(font);
    // The font stays selected for the whole pass, so `at` can measure as well as draw with it, and
    // it is created once instead of once a square.
    p.ForEachSquare(at);
    dc.SelectObject(oldFont);
    dc.DeleteObject(font);
}

void DrawNumbers(Dc& dc, const PuzzleRecord& p) {
    const SquareNumbers numbers = NumberSquares(p);
    DrawInSquares(dc, p, PictureFont(11, 400), [&](int col, int row) {
        // Zero means that no entry starts in the square. The table counts from 0, the squares from
        // 1.
        if (const int number = numbers[col - 1][row - 1])
            dc.TextOut(SquareX(col) + NumberDX, SquareY(row) - NumberDY, std::to_string(number));
    });
}

// The constructor's letters, centred; empty and undecided squares stay blank.
void DrawLetters(Dc& dc, const PuzzleRecord& p) {
    DrawInSquares(dc, p, PictureFont(22, 700), [&](int col, int row) {
        const std::uint8_t code = p.Sol(col, row);
        // Anything outside A to Z is left out, not only the blanks.
        if (code < 'A' || code > 'Z') return;
        const std::string letter(1, static_cast<char>(code));
        const int width = dc.GetTextExtent(letter).cx;
        // Centring uses the measured width: a letter 15 units wide starts (33 - 15) / 2 = 9 units
        // from the square's left edge.
        dc.TextOut(SquareX(col) + (Square - width) / 2, SquareY(row) - LetterDY, letter);
    });
}

}  // namespace

SizeI GridPictureSize(const PuzzleRecord& p) {
    // A 15 x 15 grid gives 8 + 480 + 2 = 490 units, or 4.9 inches.
    const int side = 2 * Margin + p.Side() * Pitch + FrameWidth;
    return {side, side};
}

void DrawGridPicture(Dc& dc, const PuzzleRecord& p) {
    const int saved = dc.SaveDC();
    dc.SetMapMode(MapMode::LoEnglish);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(RGB(0, 0, 0));
    DrawFrame(dc, p.Side());
    DrawSquares(dc, p);
    DrawNumbers(dc, p);
    DrawLetters(dc, p);
    dc.RestoreDC(saved);
}

QByteArray GridPictureSvg(const PuzzleRecord& p, const std::string& title) {
    const SizeI size = GridPictureSize(p);
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(SvgPixelsPerInch);
    svg.setSize(QSize(size.cx, size.cy));
    svg.setViewBox(QRect(0, 0, size.cx, size.cy));
    svg.setTitle(QString::fromStdString(title));
    svg.setDescription(QStringLiteral("Crossword grid"));
    {
        // The inner block ends the painting before the buffer is read; the SVG generator completes
        // the document only then.
        QPainter painter(&svg);
        Dc dc(&painter, nullptr, SvgPixelsPerInch);
        DrawGridPicture(dc, p);
    }
    return buffer.data();
}

QImage GridPictureImage(const PuzzleRecord& p, double pixelsPerInch) {
    const SizeI size = GridPictureSize(p);
    const double scale = pixelsPerInch / 100.0;
    // Rounded up so that a partly covered last pixel is kept: 490 units at 96 pixels per inch are
    // 470.4, thus 471.
    QImage image(static_cast<int>(std::ceil(size.cx * scale)), static_cast<int>(std::ceil(size.cy * scale)),
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the drawing does not cover the margin.
    image.fill(Qt::white);
    // 150 pixels per inch become 5906 per metre, which lets a program that honours the value show
    // the picture at its true size.
    image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerInch / 0.0254)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    QPainter painter(&image);
    Dc dc(&painter, nullptr, pixelsPerInch);
    DrawGridPicture(dc, p);
    return image;
}

std::string GridPictureEps(const PuzzleRecord& p, const std::string& title) {
    // There is no painter here: the Dc's calls are recorded, then translated to PostScript in one
    // go.
    DcRecorder recorder;
    Dc dc(nullptr, &recorder);
    DrawGridPicture(dc, p);
    return EpsFromDrawing(recorder.calls, GridPictureSize(p), title);
}

}  // namespace plenk
