// The clue editor's suggestions. The first index of a folder of 1,000 puzzles (a third
// each .plz, .puz and .ipuz, made from the samples) beside reading the same files whole;
// loading WordNet beside reading its index files whole; and a move of the editor to the
// next entry with its suggestions shown, beside the same move over a grid whose answers
// find none; and a lookup alone, beside one that finds nothing. Each pair's ratio is
// printed after the runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/PuzzleWindow.h"
#include "construct/AutoclueWindow.h"
#include "construct/ClueSuggestions.h"
#include "construct/EntryClueList.h"
#include "fill/WordNetSenses.h"
#include "formats/ClueArchive.h"
#include "formats/CrosswordFiles.h"
#include "model/EntryRules.h"
#include "model/PuzzleFile.h"
#include "model/WholeFile.h"
#include "platform/Settings.h"
#include "platform/SystemMetrics.h"
#include "res/Resources.h"
#include "RatioReporter.h"

namespace {

using namespace plenk;
namespace fs = std::filesystem;

constexpr int PuzzleCount = 1000;

std::string Folder;  // of the 1,000 puzzles
TPuzzleWindow* Window = nullptr;
PuzzleDocument* Document = nullptr;

std::vector<std::string> Samples() {
    std::vector<std::string> samples;
    for (const auto& entry : fs::directory_iterator(PLENK_SAMPLES_DIR))
        if (entry.path().extension() == ".plz") samples.push_back(entry.path().string());
    std::sort(samples.begin(), samples.end());
    return samples;
}

// Each sample's clues in 25 wordings, so that an answer's clue comes from many puzzles in
// several texts, as a constructor's archive has it.
void WritePuzzles(const std::string& folder) {
    const std::vector<std::string> samples = Samples();
    const PuzzleFormat formats[] = {PuzzleFormat::Plz, PuzzleFormat::Puz, PuzzleFormat::Ipuz};
    const char* extensions[] = {".plz", ".puz", ".ipuz"};
    for (int i = 0; i < PuzzleCount; ++i) {
        PuzzleImport puzzle = ImportPuzzle(samples[i % samples.size()]);
        for (ClueString& clue : puzzle.Record.Clues)
            if (!clue.Empty()) clue.Assign(clue.Str().substr(0, 54) + " #" + std::to_string(i % 25));
        const PuzzleExport out = ExportPuzzle(puzzle, formats[i % 3]);
        std::ofstream(folder + "/p" + std::to_string(i) + extensions[i % 3], std::ios::binary) << out.Bytes;
    }
}

void BM_IndexAFolderOf1000Puzzles(benchmark::State& state) {
    for (auto _ : state) {
        ClueArchive archive;
        benchmark::DoNotOptimize(archive.Update({Folder}));
    }
    ClueArchive archive;
    state.counters["puzzles"] = archive.Update({Folder}).Puzzles;
}
BENCHMARK(BM_IndexAFolderOf1000Puzzles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadTheSameFilesWhole(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& entry : fs::directory_iterator(Folder)) benchmark::DoNotOptimize(ReadWholeFile(entry.path().string(), MaxPuzzleFileBytes));
}
BENCHMARK(BM_ReadTheSameFilesWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadWordNet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WordNetSenses::Load(PLENK_WORDNET_DIR));
    state.counters["words"] = static_cast<double>(WordNetSenses::Load(PLENK_WORDNET_DIR).Size());
}
BENCHMARK(BM_LoadWordNet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadWordNetsIndexFilesWhole(benchmark::State& state) {
    for (auto _ : state)
        for (const char* c : {"noun", "verb", "adj", "adv"})
            benchmark::DoNotOptimize(ReadWholeFile(std::string(PLENK_WORDNET_DIR) + "/index." + c, 64 * 1024 * 1024));
}
BENCHMARK(BM_ReadWordNetsIndexFilesWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

// The editor on `record`, moving on entry by entry and round again from the first, each
// move painted.
void MoveOn(benchmark::State& state, const PuzzleRecord& record) {
    Document->Open(record);
    Document->Run().Mode = PuzzleMode::Construct;
    auto* editor = new TAutoclueWindow(*Window, "Autoclue", 0);
    editor->MakeWindow();
    Window->Suggestions().WaitUntilIdle();
    QApplication::processEvents();
    const int entries = CountEntries(record);
    for (auto _ : state) {
        if (editor->Walk().ClueSlot == entries) emit editor->ClueList()->Chosen(1);
        else editor->ButtonClicked(NextButton);
        editor->repaint();  // as it appears: the lists drawn afresh
    }
    editor->close();
    QApplication::processEvents();
}

PuzzleRecord Meadow() {
    PuzzleRecord meadow;
    ReadPuzzleFile(std::string(PLENK_SAMPLES_DIR) + "/meadow.plz", meadow);
    return meadow;
}

void BM_MoveToAnEntryWithItsSuggestions(benchmark::State& state) { MoveOn(state, Meadow()); }
BENCHMARK(BM_MoveToAnEntryWithItsSuggestions)->Unit(benchmark::kMillisecond)->UseRealTime();

// Meadow with every letter turned into a Q or a Z: no answer finds anything.
PuzzleRecord Nonsense() {
    PuzzleRecord nonsense = Meadow();
    nonsense.ForEachSquare([&](int x, int y) {
        if (!nonsense.IsBlack(x, y)) nonsense.Sol(x, y) = (x + y) % 2 ? 'Q' : 'Z';
    });
    return nonsense;
}

void BM_MoveToAnEntryWithoutSuggestions(benchmark::State& state) { MoveOn(state, Nonsense()); }
BENCHMARK(BM_MoveToAnEntryWithoutSuggestions)->Unit(benchmark::kMillisecond)->UseRealTime();

// A lookup alone, each of meadow's answers in turn, and the same for answers that find
// nothing.
void LookUp(benchmark::State& state, const PuzzleRecord& record) {
    std::vector<std::string> answers;
    for (const Entry& e : Entries(record)) answers.push_back(EntryWord(record, e));
    ClueSuggestions& suggestions = Window->Suggestions();
    suggestions.Prepare({Folder});
    suggestions.WaitUntilIdle();
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const Suggestions s = suggestions.For(answers[i++ % answers.size()], {});
        found += s.Own.size() + s.WordNet.size();
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(i);
}

void BM_LookUpAnAnswer(benchmark::State& state) { LookUp(state, Meadow()); }
BENCHMARK(BM_LookUpAnAnswer)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LookUpAnAnswerThatFindsNothing(benchmark::State& state) { LookUp(state, Nonsense()); }
BENCHMARK(BM_LookUpAnAnswerThatFindsNothing)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Wall time, since reading files is part of what is measured.
void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& ours, const std::string& baseline,
                const char* of) {
    const auto time = reporter.Time(ours);
    const auto ratio = reporter.Ratio(ours, baseline);
    if (time && ratio) std::printf("%-30s %9.3f ms, %6.2f x %s\n", what, *time * 1000, *ratio, of);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    plenk::InstallResources();
    plenk::PinSystemMetrics(plenk::PinnedMetrics{1024, 768, 706, 20, 20, 17, 1024});
    QTemporaryDir dir;
    Folder = dir.filePath("puzzles").toStdString();
    fs::create_directories(Folder);
    WritePuzzles(Folder);
    SettingsPath = dir.filePath("plenkapp.ini").toStdString();
    std::ofstream(SettingsPath) << "[PlenkWin]\nClueFolders=" << Folder << "\n";

    plenk::PuzzleDocument document;
    plenk::TPuzzleWindow window("Plenwick Demo", document);
    Document = &document;
    Window = &window;
    window.resize(1024, 706);
    window.show();
    window.PuzzleOpen = true;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "first index of 1,000 puzzles:", "BM_IndexAFolderOf1000Puzzles", "BM_ReadTheSameFilesWhole",
                        "reading them whole");
    PrintRatio(reporter, "loading WordNet:", "BM_LoadWordNet", "BM_ReadWordNetsIndexFilesWhole",
                        "reading its index files whole");
    PrintRatio(reporter, "a lookup:", "BM_LookUpAnAnswer", "BM_LookUpAnAnswerThatFindsNothing",
                        "one that finds nothing");
    PrintRatio(reporter, "a move with its suggestions:", "BM_MoveToAnEntryWithItsSuggestions",
                        "BM_MoveToAnEntryWithoutSuggestions", "a move that finds none");
    benchmark::Shutdown();
    return 0;
}
