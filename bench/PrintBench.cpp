// A whole print job of a 23 x 23 puzzle into a PDF file, from the printout to the file on
// disk: the manuscript (every page, the grid last) and the puzzle page, each beside a bare
// QPrinter job that prints the same text and lines, in the same fonts, at the same places.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "model/EntryRules.h"
#include "model/RunState.h"
#include "platform/Dc.h"
#include "platform/MeasuredFont.h"
#include "platform/Palette.h"
#include "platform/Printer.h"
#include "print/PuzzlePrintout.h"
#include "res/Resources.h"
#include "RatioReporter.h"

namespace {

using namespace plenk;

// What the printouts are handed: a classic puzzle, with no extras.
PuzzleRecord Puzzle;
RunState State;

// A full 23 x 23 puzzle in construct mode: a black square in every seventh place, a
// letter in every white one, and a clue of 12 to 60 characters for every entry with a slot.
void MakePuzzle() {
    Puzzle = PuzzleRecord{};
    Puzzle.Size = GridMax;
    for (int x = 1; x <= GridMax; ++x)
        for (int y = 1; y <= GridMax; ++y)
            Puzzle.Sol(x, y) = (x * 3 + y * 5) % 7 == 0 ? BlackSquare : static_cast<std::uint8_t>('A' + (x * y) % 26);
    const std::string words = "Clue text of the kind a setter writes for a word in the grid ";
    for (const Entry& e : Entries(Puzzle)) {
        if (!PuzzleRecord::IsSlot(e.Ordinal)) continue;
        Puzzle.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        Puzzle.Clue(e.Ordinal).Assign(words.substr(0, 12 + (e.Ordinal * 7) % 49));
    }
    State.Mode = PuzzleMode::Construct;
}

// The program's printout, counting the pages it draws.
class CountingPrintout : public TPuzzlePrintout {
public:
    using TPuzzlePrintout::TPuzzlePrintout;
    int pages = 0;
    void PrintPage(int page, const RectI& rect) override {
        ++pages;
        TPuzzlePrintout::PrintPage(page, rect);
    }
};

void PrintJob(benchmark::State& state, PrintStyle style) {
    MakePuzzle();
    State.PrintStyle = style;
    QTemporaryDir dir;
    Printer printer;
    printer.UsePdf(dir.filePath("bench.pdf").toStdString());
    int pages = 0;
    for (auto _ : state) {
        CountingPrintout printout("BENCH.PLZ", Puzzle, NoExtras(), State);
        if (!printer.Print(nullptr, printout)) state.SkipWithError("the job failed");
        pages = printout.pages;
    }
    state.counters["pages"] = pages;
    state.counters["entries"] = CountEntries(Puzzle);
}

void BM_PrintManuscript23(benchmark::State& state) { PrintJob(state, PrintStyle::Manuscript); }
BENCHMARK(BM_PrintManuscript23)->Unit(benchmark::kMillisecond);

void BM_PrintPuzzlePage23(benchmark::State& state) { PrintJob(state, PrintStyle::PuzzlePage); }
BENCHMARK(BM_PrintPuzzlePage23)->Unit(benchmark::kMillisecond);

// The printer the program's jobs go to: a letter page, a quarter inch from each edge.
void SetUpPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    printer.setFullPage(false);
}

// What the printout draws on each page, in the printer's pixels, taken down once.
std::vector<std::vector<DeviceCall>> PagesOf(PrintStyle style) {
    MakePuzzle();
    State.PrintStyle = style;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, QString());
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    std::vector<std::vector<DeviceCall>> pages;
    TPuzzlePrintout printout("BENCH.PLZ", Puzzle, NoExtras(), State);
    Dc dc(nullptr, nullptr, printer.resolution());
    printout.SetPrintParams(&dc, SizeI{area.width(), area.height()});
    for (int page = 1; page == 1 || printout.HasNextPage(page); ++page) {
        pages.emplace_back();
        dc.KeepCalls(&pages.back());
        printout.PrintPage(page, RectI{0, 0, area.width(), area.height()});
    }
    return pages;
}

// A hand-written job: each text drawn once with drawText, each box and line with QPainter's
// own calls.
void PrintBare(QPainter& painter, const DeviceCall& call) {
    const auto [left, top, right, bottom] = call.at;
    const auto pen = [&] {
        return call.pen.style == PenStyle::Null ? QPen(Qt::NoPen) : QPen(ToQColor(call.pen.color), call.penWidth);
    };
    switch (call.kind) {
    case DeviceCall::Kind::Box:
    case DeviceCall::Kind::Ellipse:
        painter.setPen(pen());
        painter.setBrush(call.brush.null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(call.brush.color)));
        if (call.kind == DeviceCall::Kind::Box) painter.drawRect(left, top, right - left - 1, bottom - top - 1);
        else painter.drawEllipse(left, top, right - left - 1, bottom - top - 1);
        break;
    case DeviceCall::Kind::Line:
        painter.setPen(pen());
        painter.drawLine(left, top, right, bottom);
        break;
    case DeviceCall::Kind::Text:
        painter.setFont(call.font->Font());
        painter.setPen(ToQColor(call.textColor));
        painter.drawText(QPointF(left, top + call.font->Ascent()), QString::fromStdString(call.text));
        break;
    }
}

void BareJob(benchmark::State& state, PrintStyle style) {
    const std::vector<std::vector<DeviceCall>> pages = PagesOf(style);
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, dir.filePath("bare.pdf"));
        QPainter painter(&printer);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0) printer.newPage();
            for (const DeviceCall& call : pages[page]) PrintBare(painter, call);
        }
        painter.end();
    }
    state.counters["pages"] = static_cast<double>(pages.size());
}

void BM_BareManuscript23(benchmark::State& state) { BareJob(state, PrintStyle::Manuscript); }
BENCHMARK(BM_BareManuscript23)->Unit(benchmark::kMillisecond);

void BM_BarePuzzlePage23(benchmark::State& state) { BareJob(state, PrintStyle::PuzzlePage); }
BENCHMARK(BM_BarePuzzlePage23)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Processor time: the file's writing is the same for both.
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio = reporter.Ratio("BM_PrintManuscript23", "BM_BareManuscript23"))
        std::printf("manuscript, 23 x 23:          %6.2f x a bare QPrinter job of the same pages\n", *ratio);
    if (const auto ratio = reporter.Ratio("BM_PrintPuzzlePage23", "BM_BarePuzzlePage23"))
        std::printf("puzzle page, 23 x 23:         %6.2f x a bare QPrinter job of the same pages\n", *ratio);
    benchmark::Shutdown();
    return 0;
}
