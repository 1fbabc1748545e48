// plenkfill: fills a puzzle's grid from the command line, as the Fill command does.
//
//   plenkfill [--words FILE]... [--only] [--min-score N] [--seconds N] [--seed N] IN OUT
//
// IN and OUT are .plz, .puz or .ipuz files, each of the format its extension names. Prints
// "filled in T s, score S, N words" and exits 0; prints why and exits 1 when it finds no
// fill; exits 2 on a bad option or a file it cannot read or write. The word list is each
// FILE in the order given, a word taking the score of the first that names it, then
// plenkapp.wds beside the program, unless --only says the FILEs alone. The time limit
// counts the whole run, the loading of the word lists included.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"
#include "fill/Filler.h"
#include "fill/LoadWords.h"
#include "fill/WordChoice.h"
#include "fill/WordListFile.h"
#include "formats/CrosswordFiles.h"
#include "model/WholeFile.h"

namespace {

using namespace plenk;

constexpr int ExitFilled = 0;
constexpr int ExitNoFill = 1;
constexpr int ExitBadInput = 2;
constexpr double LongestLimit = 1e6;  // seconds: beyond any use, and far from overflowing the clock

struct Arguments {
    std::vector<std::string> Words;
    bool Only = false;
    std::uint64_t MinScore = 0;
    double Seconds = 10;
    std::uint64_t Seed = 1;
    std::string In;
    std::string Out;
};

ValueProblem ReadSeconds(const std::string& text, double& seconds) {
    double value = 0;
    if (auto problem = ReadNumber(text, value)) return problem;
    if (!(value > 0 && value <= LongestLimit)) return "'" + text + "' is not above 0 and at most 1000000";
    seconds = value;
    return std::nullopt;
}

ValueProblem ReadMinScore(const std::string& text, std::uint64_t& score) {
    std::uint64_t value = 0;
    if (auto problem = ReadNumber(text, value)) return problem;
    if (value > static_cast<std::uint64_t>(MaxWordScore)) return "'" + text + "' is not a score from 0 to 100";
    score = value;
    return std::nullopt;
}

CommandLine Options(Arguments& a) {
    CommandLine line("plenkfill", "Fills every empty square of the puzzle IN with words of the list and writes it to OUT.");
    line.Option("words", "FILE",
                "a list of one WORD;SCORE (0 to 100) or WORD (50) a line; again for\n"
                "more lists, each over the next: a word takes the first one's score",
                [&a](const std::string& v) -> ValueProblem {
                    a.Words.push_back(v);
                    return std::nullopt;
                })
        .Flag("only", "the --words lists alone, without the built-in list",
              [&a]() -> ValueProblem {
                  a.Only = true;
                  return std::nullopt;
              })
        .Option("min-score", "N", "use no word scoring below N (0 to 100; 0)",
                [&a](const std::string& v) { return ReadMinScore(v, a.MinScore); })
        .Option("seconds", "N", "stop after N seconds from the start,\nthe loading of the word lists included (10)",
                [&a](const std::string& v) { return ReadSeconds(v, a.Seconds); })
        .Option("seed", "N", "start the search from seed N (1): the same seed, the same fill",
                [&a](const std::string& v) { return ReadNumber(v, a.Seed); })
        .Operands({"IN", "OUT"})
        .Notes("IN and OUT are .plz, .puz or .ipuz files, as their extensions say.\n"
               "Exits 0 when it wrote OUT, 1 when there is no fill, 2 on a bad option or file.");
    return line;
}

// The named lists in their order, then the compiled one unless they are to stand alone.
WordChoice ChoiceOf(const Arguments& a) {
    WordChoice choice;
    for (const std::string& file : a.Words) choice.Lists.push_back({file, true});
    if (!a.Only) choice.Lists.push_back({BuiltInListName, true});
    choice.MinScore = static_cast<int>(a.MinScore);
    return choice;
}

// The words of the lists chosen, the compiled one beside the program (the program
// itself, not a link to it). Says what it skipped.
std::optional<WordIndex> ReadWords(const Arguments& a) {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    LoadedWords loaded = LoadWords(ChoiceOf(a), (folder / WordListFileName).string());
    if (!loaded.Words) {
        std::fprintf(stderr, "plenkfill: %s\n", loaded.Problem.c_str());
        return std::nullopt;
    }
    for (const ListReport& list : loaded.Lists)
        if (list.Lines.Skipped > 0)
            std::fprintf(stderr, "plenkfill: %s: %d lines are not words and were skipped, the first at line %d\n",
                         list.Path.c_str(), list.Lines.Skipped, list.Lines.FirstSkippedLine);
    return std::move(loaded.Words);
}

int Fail(const std::string& problem) {
    std::fprintf(stderr, "plenkfill: %s\n", problem.c_str());
    return ExitBadInput;
}

using Clock = std::chrono::steady_clock;

// The time limit counts the whole run, from the start: word lists still loading when the
// time is up end the run there, as a search that found no fill in time ends it.
class LoadingDeadline {
public:
    explicit LoadingDeadline(Clock::time_point deadline) : watch_([this, deadline] { Watch(deadline); }) {}
    ~LoadingDeadline() {
        {
            const std::lock_guard lock(mutex_);
            loaded_ = true;
        }
        done_.notify_one();
        watch_.join();
    }
    LoadingDeadline(const LoadingDeadline&) = delete;
    LoadingDeadline& operator=(const LoadingDeadline&) = delete;

private:
    void Watch(Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        if (done_.wait_until(lock, deadline, [this] { return loaded_; })) return;
        std::printf("No fill found within the time limit: the word list was still loading.\n");
        std::fflush(stdout);
        std::_Exit(ExitNoFill);  // nothing has been written yet
    }

    std::mutex mutex_;
    std::condition_variable done_;
    bool loaded_ = false;
    std::thread watch_;
};

int FillPuzzle(const CommandLine& line, Arguments& arguments, const std::vector<std::string>& operands,
               Clock::time_point start) {
    if (arguments.Only && arguments.Words.empty()) return line.UsageError("--only needs a list named with --words");
    arguments.In = operands[0];
    arguments.Out = operands[1];
    const auto outFormat = FormatOfPath(arguments.Out);
    if (!FormatOfPath(arguments.In)) return line.UsageError(arguments.In + ": not a .plz, .puz or .ipuz file name");
    if (!outFormat) return line.UsageError(arguments.Out + ": not a .plz, .puz or .ipuz file name");

    const auto deadline = start + std::chrono::milliseconds(static_cast<long long>(arguments.Seconds * 1000));
    PuzzleImport puzzle = ImportPuzzle(arguments.In);
    if (!puzzle.Ok()) return Fail(arguments.In + ": " + puzzle.Problem);
    const auto words = [&] {
        const LoadingDeadline loading(deadline);
        return ReadWords(arguments);
    }();
    if (!words) return ExitBadInput;

    FillOptions options;
    options.TimeLimit =
        std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    options.Seed = arguments.Seed;
    const FillResult result = Fill(puzzle.Record, *words, options);
    if (result.Status != FillStatus::Filled) {
        std::printf("%s\n", result.Reason.c_str());
        return ExitNoFill;
    }
    PlaceFill(result, puzzle.Record);
    const PuzzleExport exported = ExportPuzzle(puzzle, *outFormat);
    if (exported.Outcome != ReadOutcome::Read) return Fail(arguments.Out + ": " + exported.Problem);
    if (const FileOutcome written = WriteWholeFile(arguments.Out, exported.Bytes); !written)
        return Fail("cannot write " + arguments.Out + ": " + written.Problem);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("filled in %.2f s, score %d, %d words\n", seconds, result.Score, result.Entries);
    return ExitFilled;
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    Arguments arguments;
    const CommandLine line = Options(arguments);
    return line.Guarded([&] {
        const CommandLine::Parsed parsed = line.Parse(argc, argv);
        if (parsed.Exit) return *parsed.Exit;
        return FillPuzzle(line, arguments, parsed.Operands, start);
    });
}
