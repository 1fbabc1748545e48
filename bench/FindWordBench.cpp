// Find Word's list for a three-letter entry of empty squares (about a thousand words of
// the built-in list), from the query to the list painted, beside the query alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "app/PuzzleWindow.h"
#include "construct/FindWordWindow.h"
#include "construct/WordSource.h"
#include "fill/FindWords.h"
#include "platform/SystemMetrics.h"
#include "res/Resources.h"
#include "RatioReporter.h"

namespace {

using namespace plenk;

PuzzleDocument* Document = nullptr;
TFindWordWindow* FindWord = nullptr;
std::shared_ptr<const WordIndex> Words;
std::size_t Listed = 0;

// A 15 x 15 grid all black but three empty squares at the top left: 1 Across.
PuzzleRecord ThreeLetterEntry() {
    PuzzleRecord p;
    p.Size = 15;
    for (int x = 1; x <= p.Size; ++x)
        for (int y = 1; y <= p.Size; ++y) p.Sol(x, y) = y == 1 && x <= 3 ? 0 : BlackSquare;
    return p;
}

void BM_FindWordQuery(benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) found = FindWords(Document->Record(), *Words, 1, 1, Dir::Across, CrossingCheck::None).size();
    state.counters["words"] = static_cast<double>(found);
}
BENCHMARK(BM_FindWordQuery);

// The window looks again (as when the cursor comes to the entry) and paints its list.
void BM_FindWordList(benchmark::State& state) {
    for (auto _ : state) {
        FindWord->Open(Words);
        QCoreApplication::sendPostedEvents();
    }
    Listed = FindWord->Matches().size();
    state.counters["words"] = static_cast<double>(Listed);
}
BENCHMARK(BM_FindWordList);

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallResources();
    PinSystemMetrics(PinnedMetrics{1024, 768, 706, 20, 20, 17, 1024});
    PuzzleDocument document;
    TPuzzleWindow window("Plenwick Demo", document);
    Document = &document;
    window.resize(1024, 706);
    window.show();
    document.Open(ThreeLetterEntry());
    window.PuzzleOpen = true;
    window.Run().Mode = PuzzleMode::Construct;
    window.Run().Cursor = Square{1, 1};
    window.Run().HighlightDirection = Dir::Across;
    WordSource source(PLENK_BIN_DIR);
    Words = source.Words(&window);
    if (!Words) return 1;
    TFindWordWindow findWord(&window, window, source);
    FindWord = &findWord;
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto list = reporter.Time("BM_FindWordList"))
        std::printf("Find Word's list of %zu words shown: %.3f ms", Listed, *list * 1e3);
    if (const auto ratio = reporter.Ratio("BM_FindWordList", "BM_FindWordQuery"))
        std::printf(", %.1f x the query alone", *ratio);
    std::printf("\n");
    benchmark::Shutdown();
    return 0;
}
