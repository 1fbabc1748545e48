// plenkfill: fills a puzzle's grid from the command line, as the Fill command does.
//
//   plenkfill [--words FILE] [--seconds N] [--seed N] IN.plz OUT.plz
//
// Prints "filled in T s, score S, N words" and exits 0; prints why and exits 1 when it
// finds no fill; exits 2 on a bad option or a file it cannot read or write. The word list
// is plenkapp.wds beside the program, with FILE's words added or rescored.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fill/Filler.h"
#include "fill/LoadWords.h"
#include "fill/WordListFile.h"
#include "model/PuzzleFile.h"

namespace {

using namespace plenk;

constexpr int ExitFilled = 0;
constexpr int ExitNoFill = 1;
constexpr int ExitBadInput = 2;
constexpr double LongestLimit = 1e6;  // seconds: beyond any use, and far from overflowing the clock

struct Arguments {
    std::string Words;
    double Seconds = 10;
    std::uint64_t Seed = 1;
    std::string In;
    std::string Out;
};

void Usage() {
    std::fprintf(stderr, "usage: plenkfill [--words FILE] [--seconds N] [--seed N] IN.plz OUT.plz\n");
}

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments a;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--words" && hasValue) a.Words = argv[++i];
        else if (arg == "--seconds" && hasValue) {
            if (!ParseNumber(argv[++i], a.Seconds) || !(a.Seconds > 0 && a.Seconds <= LongestLimit)) return std::nullopt;
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(argv[++i], a.Seed)) return std::nullopt;
        } else if (arg.starts_with("-")) return std::nullopt;
        else files.push_back(arg);
    }
    if (files.size() != 2) return std::nullopt;
    a.In = files[0];
    a.Out = files[1];
    return a;
}

// The record of a puzzle file; read only, unlike the program's own reader, which also
// needs to write.
std::optional<PuzzleRecord> ReadPuzzle(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    PuzzleRecord record;
    Deserialize(bytes, record);
    if (bytes.empty() || record.Size < 1 || record.Size > GridMax) return std::nullopt;
    return record;
}

// Whole to a temporary file beside it, then renamed over it: never half a puzzle.
bool WritePuzzle(const std::string& path, const PuzzleRecord& record) {
    const std::string temporary = path + ".part";
    std::error_code error;
    if (CreatePuzzleFile(temporary, record)) {
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}

// The compiled list beside the program, with the user's words. Says what it skipped.
std::optional<WordIndex> ReadWords(const Arguments& a) {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    LoadedWords loaded = LoadWords((folder / WordListFileName).string(), a.Words);
    if (!loaded.Words) {
        std::fprintf(stderr, "plenkfill: %s\n", loaded.Problem.c_str());
        return std::nullopt;
    }
    if (loaded.User && loaded.User->Skipped > 0)
        std::fprintf(stderr, "plenkfill: %s: %d lines are not words and were skipped, the first at line %d\n",
                     a.Words.c_str(), loaded.User->Skipped, loaded.User->FirstSkippedLine);
    return std::move(loaded.Words);
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const auto arguments = ParseArguments(argc, argv);
    if (!arguments) {
        Usage();
        return ExitBadInput;
    }
    auto record = ReadPuzzle(arguments->In);
    if (!record) {
        std::fprintf(stderr, "plenkfill: %s is not a puzzle file\n", arguments->In.c_str());
        return ExitBadInput;
    }
    const auto words = ReadWords(*arguments);
    if (!words) return ExitBadInput;

    FillOptions options;
    options.TimeLimit = std::chrono::milliseconds(static_cast<long long>(arguments->Seconds * 1000));
    options.Seed = arguments->Seed;
    const FillResult result = Fill(*record, *words, options);
    if (result.Status != FillStatus::Filled) {
        std::printf("%s\n", result.Reason.c_str());
        return ExitNoFill;
    }
    PlaceFill(result, *record);
    if (!WritePuzzle(arguments->Out, *record)) {
        std::fprintf(stderr, "plenkfill: cannot write %s\n", arguments->Out.c_str());
        return ExitBadInput;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("filled in %.2f s, score %d, %d words\n", seconds, result.Score, result.Entries);
    return ExitFilled;
}
