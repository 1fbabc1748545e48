// The grid's drawing against a bare QPainter loop that draws the same squares and letters:
// a full repaint of a 23 x 23 grid, and one keystroke drawn straight into the window.
//
//   bench_grid [benchmark options]
//   bench_grid --pictures=FOLDER   writes what the benchmarks draw as PNG files instead, to
//                                  compare two builds' pixels (cmp)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/PuzzleWindow.h"
#include "grid/ClueWindow.h"
#include "grid/GridGeometry.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"
#include "grid/SolvePanel.h"
#include "grid/SolverKeys.h"
#include "model/EntryRules.h"
#include "platform/Dc.h"
#include "platform/Fonts.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "platform/SystemMetrics.h"
#include "res/Layout.h"
#include "res/Resources.h"
#include "RatioReporter.h"

namespace {

using namespace plenk;

// The puzzle and the window the benchmarks draw, made in main.
PuzzleDocument* Document = nullptr;
TPuzzleWindow* Window = nullptr;

// A full 23 x 23 puzzle being solved: a black square in every fifth place, a letter in
// every white one.
PuzzleRecord FullPuzzle() {
    PuzzleRecord p;
    p.Size = GridMax;
    for (int x = 1; x <= GridMax; ++x)
        for (int y = 1; y <= GridMax; ++y) {
            const bool black = (x * 7 + y * 3) % 5 == 0;
            p.Sol(x, y) = black ? BlackSquare : static_cast<std::uint8_t>('A' + (x + y) % 26);
            p.Guess(x, y) = black ? 0 : p.Sol(x, y);
        }
    for (const Entry& e : Entries(p))  // each entry's clue slot, as the clue editor gives them
        if (PuzzleRecord::IsSlot(e.Ordinal)) p.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
    return p;
}

QImage GridImage() {
    QImage image(Layout.GridExtent + 2, Layout.GridExtent + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_PaintGrid(benchmark::State& state) {
    QImage image = GridImage();
    for (auto _ : state) {
        QPainter painter(&image);
        Dc dc(&painter);
        PaintGrid(dc, Document->Record(), Document->Run());
    }
}
BENCHMARK(BM_PaintGrid);

// What a hand-written paint would do: the same frame, outlines, fills and opaque letters.
void BM_BareGrid(benchmark::State& state) {
    QImage image = GridImage();
    const QFont font = FontFor(SystemFontDesc(), 1.0);
    const QFontMetrics fm(font);
    const int cell = Layout.CellSize;
    const QColor frame(0, 192, 192), navy(0, 0, 128);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        painter.fillRect(3, 3, Layout.GridExtent - 4, Layout.GridExtent - 4, frame);
        for (int y = 1; y <= Document->Record().Size; ++y)
            for (int x = 1; x <= Document->Record().Size; ++x) {
                const int left = SquareLeft(Document->Record(), x), top = SquareTop(Document->Record(), y);
                painter.fillRect(left, top, cell + 1, cell + 1, Qt::black);
                if (Document->Record().IsBlack(x, y)) continue;
                painter.fillRect(left + 1, top + 1, cell - 1, cell - 1, Qt::white);
                const QString letter(QChar(Document->Record().Guess(x, y)));
                const int lx = left + Layout.LetterDX, ly = top + Layout.LetterDY;
                painter.fillRect(lx, ly, fm.horizontalAdvance(letter), fm.height(), Qt::white);
                painter.setPen(navy);
                painter.drawText(lx, ly + fm.ascent(), letter);
            }
    }
}
BENCHMARK(BM_BareGrid);

// The paints that drawing asked for, into the window's store: a keystroke is done when
// its pixels are there.
void ShowPaints() { QCoreApplication::sendPostedEvents(); }

// One letter typed into the first square of the top row, through the window's context,
// until it is painted.
void BM_TypeKey(benchmark::State& state) {
    for (auto _ : state) {
        Document->Run().Cursor = Square{2, 1};
        TypeKey(*Window, 'q', Dir::Across);
        ShowPaints();
    }
    state.counters["kept calls"] = static_cast<double>(Window->Client().KeptCalls());
    Document->Run().Cursor.reset();
}
BENCHMARK(BM_TypeKey);

// What a hand-written window does for the same square and letter: asks for a paint of the
// square, and paints it, in a window of the same size.
class BareSquare : public QWidget {
public:
    BareSquare() : font_(FontFor(SystemFontDesc(), 1.0)) { setAttribute(Qt::WA_OpaquePaintEvent); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        const int cell = Layout.CellSize;
        const int left = SquareLeft(Document->Record(), 2), top = SquareTop(Document->Record(), 1);
        QPainter painter(this);
        painter.setFont(font_);
        const QFontMetrics fm(font_);
        const QString letter(QStringLiteral("Q"));
        painter.fillRect(left + 1, top + 1, cell - 1, cell - 1, Qt::white);
        const int lx = left + Layout.LetterDX, ly = top + Layout.LetterDY;
        painter.fillRect(lx, ly, fm.horizontalAdvance(letter), fm.height(), Qt::white);
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(lx, ly + fm.ascent(), letter);
    }

private:
    QFont font_;
};
BareSquare* Bare = nullptr;

void BM_BareKey(benchmark::State& state) {
    const int left = SquareLeft(Document->Record(), 2), top = SquareTop(Document->Record(), 1);
    for (auto _ : state) {
        Bare->update(left, top, Layout.CellSize + 1, Layout.CellSize + 1);
        ShowPaints();
    }
    if (Bare->paints < state.iterations()) state.SkipWithError("the square was not painted each time");
}
BENCHMARK(BM_BareKey);

// The solver's view as Preferences turns it on and off, its solve-mode windows laid out.
void ShowSolverView(bool on) {
    WritePrivateProfileString(SettingsSection, "SolverView", on ? "1" : "0", SettingsPath);
    Window->ApplySolverView();
}

// The solver's view: the same repaint with every entry's number, and the same keystroke
// with the grid laid out as the view lays it out, the typed square and the cursor's next
// drawn, the clue lists following and the grid looked over for a finish.
void BM_PaintGridSolverView(benchmark::State& state) {
    Document->Run().SolverView = true;
    BM_PaintGrid(state);
    Document->Run().SolverView = false;
}
BENCHMARK(BM_PaintGridSolverView);

void BM_TypeKeySolverView(benchmark::State& state) {
    ShowSolverView(true);
    for (auto _ : state) {
        Document->Run().Cursor = Square{2, 1};
        Window->Char('q');  // as the key arrives: typed, then followed
        ShowPaints();
    }
    Document->Run().Cursor.reset();
    ShowSolverView(false);
}
BENCHMARK(BM_TypeKeySolverView);

// The full repaint in the looks the benchmarks time and those of today's puzzles, and the
// window after drawing straight into it, as pictures.
void WritePictures(const QString& folder) {
    const auto save = [&](const QImage& image, const char* name) {
        const QString file = folder + "/" + name + ".png";
        if (!image.save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    };
    const auto repaint = [](const PuzzleRecord& p, const RunState& state, const PuzzleExtras& e) {
        QImage image = GridImage();
        QPainter painter(&image);
        Dc dc(&painter);
        PaintGrid(dc, p, state, e);
        return image;
    };
    const PuzzleRecord full = FullPuzzle();
    RunState state;
    save(repaint(full, state, NoExtras()), "classic");
    state.Cursor = Square{2, 1};
    state.HighlightDirection = Dir::Across;
    save(repaint(full, state, NoExtras()), "classic-highlight");
    state.SolverView = true;
    state.Revealed[3][0] = state.Revealed[7][4] = true;
    save(repaint(full, state, NoExtras()), "solver-view");
    PuzzleExtras extras;
    for (int i = 1; i <= GridMax; i += 3) {
        extras.At(Square{i, i}).Circled = true;
        extras.At(Square{i, GridMax + 1 - i}).Shade = 0xC0E0FF;
    }
    extras.At(Square{1, 1}).Null = extras.At(Square{2, 1}).Null = extras.At(Square{1, 2}).Null = true;
    extras.At(Square{5, 6}).Rebus = extras.At(Square{5, 6}).RebusGuess = "STEAM";
    extras.At(Square{9, 10}).RebusGuess = "OU";
    state.Cursor = Square{4, 6};
    save(repaint(full, state, extras), "extras-solver-view");
    state.SolverView = false;
    save(repaint(full, state, extras), "extras-classic");

    // Letters typed, the missing letters peeked at and the mistakes crossed, straight into
    // the window: what it shows until its next full repaint.
    Window->Client().RepaintNow();
    Document->Run().Cursor = Square{2, 1};
    for (const char c : std::string("plenwick")) TypeKey(*Window, static_cast<unsigned char>(c), Dir::Across);
    ShowMissingLetters(*Window, true);
    MarkMistakes(*Window);
    save(Window->Client().grab().toImage(), "window-drawn-into");
}

void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& ours, const std::string& bare) {
    if (const auto ratio = reporter.Ratio(ours, bare)) std::printf("%-28s %6.2f x the bare QPainter loop\n", what, *ratio);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    plenk::InstallResources();
    // A 1024 x 768 screen: squares of 29 pixels.
    plenk::PinSystemMetrics(plenk::PinnedMetrics{1024, 768, 706, 20, 20, 17, 1024});
    plenk::PuzzleDocument document;
    plenk::TPuzzleWindow window("Plenwick Demo", document);
    const QTemporaryDir settings;  // the solver's view is turned on and off in a file of its own
    plenk::SettingsPath = settings.filePath("plenkapp.ini").toStdString();
    Document = &document;
    Window = &window;
    window.resize(1024, 706);
    window.show();
    document.Open(FullPuzzle());
    window.PuzzleOpen = true;
    window.Client().RepaintNow();
    BareSquare bare;
    Bare = &bare;
    bare.resize(window.Client().size());
    bare.show();
    QCoreApplication::processEvents();  // both windows painted whole once

    for (int i = 1; i < argc; ++i)
        if (const QString arg = QString::fromLocal8Bit(argv[i]); arg.startsWith("--pictures=")) {
            WritePictures(arg.mid(11));
            return 0;
        }
    benchmark::Initialize(&argc, argv);
    // Processor time, since the wall clock also counts whatever else the machine is doing.
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "full repaint, 23 x 23:", "BM_PaintGrid", "BM_BareGrid");
    PrintRatio(reporter, "one keystroke:", "BM_TypeKey", "BM_BareKey");
    PrintRatio(reporter, "solver's view, repaint:", "BM_PaintGridSolverView", "BM_BareGrid");
    PrintRatio(reporter, "solver's view, keystroke:", "BM_TypeKeySolverView", "BM_BareKey");
    benchmark::Shutdown();
    return 0;
}
