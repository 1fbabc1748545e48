// bench_fill: plenkfill and Qxw's batch filler side by side, on the same patterns with
// the same word list. Each program fills each pattern several times, turn about:
// plenkfill once with `--only` on the very words and scores Qxw gets (as WORD;SCORE
// lines, where Qxw has "word score"), once on its built-in list, and Qxw. A table for each
// of plenkfill's two gives, for each program, how many runs filled it, the median wall
// time of a run (a run that fails counts as the timeout), the mean score of the words of
// its fills and how many words of a fill score 30 or less. Every fill is checked:
// complete, every entry a word of the list or given, no word twice, the given letters
// kept; plenkfill's also that no entry stands inside another.
//
//   bench_fill [--runs N] [--timeout SECONDS] [--only NAME]
//   bench_fill --quality [--runs N] [--plenkfill PROGRAM --list FILE.wds]
//
// --quality runs plenkfill alone on its built-in list and gives the mean word score and
// the words of 30 or less per fill; with --plenkfill and --list, those of another build
// (an earlier one, say) and its list, to compare.
//
// Patterns: the sample puzzles with their letters taken out, then the files in
// bench/fill/patterns (rows of '#' for a black square, '.' for an empty one, a letter for
// a seed). Qxw gets the list as "word score" lines and a deck of the pattern's lights,
// each the ids of its squares, with the pattern of its seeds where it has any.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fill/WordIndex.h"
#include "fill/WordListFile.h"
#include "model/EntryRules.h"
#include "model/PuzzleFile.h"

namespace {

using namespace plenk;
namespace fs = std::filesystem;

constexpr const char* Qxw = "/usr/games/qxw";

struct Pattern {
    std::string Name;
    PuzzleRecord Grid;
};

constexpr int LowScore = 30;  // a word scoring this or less is one a constructor would replace

struct Run {
    bool Filled = false;
    double Seconds = 0;
    double MeanScore = 0;
    int LowWords = 0;     // scoring LowScore or less
    std::string Problem;  // why a fill that was written does not count
};

struct Tally {
    int Filled = 0;
    std::vector<double> Seconds;
    std::vector<double> MeanScores;
    std::vector<double> LowWords;
    std::string Problem;
};

// ---- Patterns ----

PuzzleRecord WithoutLetters(PuzzleRecord p) {
    for (int x = 1; x <= p.Size; ++x)
        for (int y = 1; y <= p.Size; ++y)
            if (!p.IsBlack(x, y)) p.Sol(x, y) = 0;
    return p;
}

std::vector<Pattern> SamplePatterns() {
    std::vector<Pattern> patterns;
    for (const auto& file : fs::directory_iterator(PLENK_SAMPLES_DIR)) {
        if (file.path().extension() != ".plz") continue;
        PuzzleRecord p;
        if (ReadPuzzleFile(file.path().string(), p)) patterns.push_back({file.path().stem().string(), WithoutLetters(p)});
    }
    std::sort(patterns.begin(), patterns.end(), [](const Pattern& a, const Pattern& b) { return a.Grid.Size < b.Grid.Size || (a.Grid.Size == b.Grid.Size && a.Name < b.Name); });
    return patterns;
}

// Rows of a pattern file; lines starting with ';' are comments.
bool ReadPatternFile(const fs::path& path, PuzzleRecord& p) {
    std::ifstream in(path);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';') rows.push_back(line);
    if (rows.empty() || rows.size() > GridMax) return false;
    p = PuzzleRecord{};
    p.Size = static_cast<std::int16_t>(rows.size());
    for (int y = 1; y <= p.Size; ++y) {
        if (rows[y - 1].size() != rows.size()) return false;
        for (int x = 1; x <= p.Size; ++x) {
            const char c = rows[y - 1][x - 1];
            p.Sol(x, y) = c == '#' ? BlackSquare : c == '.' ? 0 : static_cast<std::uint8_t>(c);
        }
    }
    return true;
}

std::vector<Pattern> DesignedPatterns() {
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(PLENK_PATTERNS_DIR))
        if (file.path().extension() == ".txt") files.push_back(file.path());
    std::sort(files.begin(), files.end());
    std::vector<Pattern> patterns;
    for (const fs::path& file : files) {
        PuzzleRecord p;
        if (ReadPatternFile(file, p)) patterns.push_back({file.stem().string(), p});
        else std::fprintf(stderr, "bench_fill: %s is not a pattern\n", file.c_str());
    }
    return patterns;
}

// ---- Checking a fill ----

struct Light {
    std::vector<std::pair<int, int>> Squares;  // (col, row)
};

std::vector<Light> Lights(const PuzzleRecord& p) {
    std::vector<Light> lights;
    for (const Entry& e : Entries(p)) {
        Light light;
        const int dx = e.Direction == Dir::Across ? 1 : 0;
        for (int x = e.First.x, y = e.First.y; x <= p.Size && y <= p.Size && !p.IsBlack(x, y); x += dx, y += 1 - dx)
            light.Squares.push_back({x, y});
        lights.push_back(light);
    }
    return lights;
}

enum class Nesting { Allowed, Refused };

// The mean score of the filled grid's entries, or the reason it is no fill of `pattern`.
Run Judge(const PuzzleRecord& pattern, const PuzzleRecord& filled, const WordIndex& words, Nesting nesting) {
    Run run;
    for (int x = 1; x <= pattern.Size; ++x)
        for (int y = 1; y <= pattern.Size; ++y) {
            if (pattern.IsBlack(x, y)) continue;
            const std::uint8_t letter = filled.Sol(x, y);
            if (letter < 'A' || letter > 'Z') run.Problem = "a square left empty";
            else if (pattern.Sol(x, y) != 0 && pattern.Sol(x, y) != letter) run.Problem = "a given letter changed";
        }
    if (!run.Problem.empty()) return run;
    std::set<std::string> seen;
    int total = 0, count = 0;
    for (const Entry& e : Entries(filled)) {
        const std::string word = EntryWord(filled, e);
        const std::string given = EntryWord(pattern, e);
        const int index = words.Find(word);
        if (index < 0 && word != given) run.Problem = word + " is not in the list";
        if (!seen.insert(word).second) run.Problem = word + " twice";
        const int score = index < 0 ? 0 : words.Words().Score(static_cast<int>(word.size()), index);
        total += score;
        run.LowWords += index >= 0 && score <= LowScore;
        ++count;
    }
    if (nesting == Nesting::Refused)
        for (const std::string& inner : seen)
            for (const std::string& outer : seen)
                if (inner.size() < outer.size() && outer.find(inner) != std::string::npos)
                    run.Problem = inner + " inside " + outer;
    run.Filled = run.Problem.empty();
    run.MeanScore = count ? static_cast<double>(total) / count : 0;
    return run;
}

// ---- Running the programs ----

// Runs the command with its output into `out`; false when it fails or outlasts the timeout.
bool RunCommand(const std::vector<std::string>& command, const std::string& out, double timeout, double& seconds) {
    std::fflush(stdout);  // or the child writes out what the table has buffered
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
        std::vector<char*> argv;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > timeout) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            seconds = timeout;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Words { QxwsList, BuiltIn };

class Bench {
public:
    Bench(const WordIndex& words, fs::path folder, double timeout, std::string plenkfill)
        : words_(words), folder_(std::move(folder)), timeout_(timeout), plenkfill_(std::move(plenkfill)) {
        WriteDictionaries();
    }

    Run Plenkfill(const Pattern& pattern, int seed, Words list) const {
        const std::string in = (folder_ / "in.plz").string(), out = (folder_ / "out.plz").string();
        fs::remove(out);
        CreatePuzzleFile(in, pattern.Grid);
        Run run;
        // The same time as Qxw has: the bench's timeout, not plenkfill's ten seconds.
        std::vector<std::string> command = {plenkfill_, "--seed", std::to_string(seed), "--seconds",
                                            std::to_string(static_cast<int>(timeout_))};
        if (list == Words::QxwsList) command.insert(command.end(), {"--only", "--words", plenkfillDictionary_});
        command.insert(command.end(), {in, out});
        const bool ok = RunCommand(command, (folder_ / "plenkfill.txt").string(), timeout_, run.Seconds);
        PuzzleRecord filled;
        if (!ok || !ReadPuzzleFile(out, filled)) return run;
        return Timed(Judge(pattern.Grid, filled, words_, nesting_), run.Seconds);
    }
    // An earlier plenkfill let entries nest.
    void AllowNesting() { nesting_ = Nesting::Allowed; }

    Run Qxw(const Pattern& pattern) const {
        const std::string deck = (folder_ / "deck.qxd").string(), out = (folder_ / "qxw.txt").string();
        WriteDeck(pattern.Grid, deck);
        Run run;
        if (!RunCommand({::Qxw, "-b", "-d", dictionary_, deck}, out, timeout_, run.Seconds)) return run;
        PuzzleRecord filled = pattern.Grid;
        if (!ReadQxwFill(out, filled)) {
            run.Problem = "Qxw's lights disagree";
            return run;
        }
        return Timed(Judge(pattern.Grid, filled, words_, Nesting::Allowed), run.Seconds);
    }

private:
    static Run Timed(Run run, double seconds) {
        run.Seconds = seconds;
        return run;
    }

    // The same words and scores for both: "word score" lines for Qxw, WORD;SCORE for plenkfill.
    void WriteDictionaries() {
        dictionary_ = (folder_ / "words.txt").string();
        plenkfillDictionary_ = (folder_ / "words-plenkfill.txt").string();
        std::ofstream qxw(dictionary_), plenkfill(plenkfillDictionary_);
        const WordList& list = words_.Words();
        for (int length = MinWordLength; length <= MaxWordLength; ++length)
            for (int i = 0; i < list.Count(length); ++i) {
                qxw << list.Word(length, i) << ' ' << list.Score(length, i) << '\n';
                plenkfill << list.Word(length, i) << ';' << list.Score(length, i) << '\n';
            }
    }

    // One line per light: the ids of its squares, then, where it has seeds, "=" and its
    // pattern with '.' for a free square. (A bare letter in place of an id would name a
    // square, not fix its letter.)
    static void WriteDeck(const PuzzleRecord& p, const std::string& path) {
        std::ofstream out(path);
        for (const Light& light : Lights(p)) {
            std::string ids, pattern;
            bool seeded = false;
            for (const auto& [x, y] : light.Squares) {
                ids += (ids.empty() ? "" : " ") + std::to_string((y - 1) * p.Size + (x - 1));
                const std::uint8_t code = p.Sol(x, y);
                seeded = seeded || code != 0;
                pattern += code ? static_cast<char>(code) : '.';
            }
            out << ids << (seeded ? " =" + pattern : "") << '\n';
        }
    }

    // Qxw answers "W<light> WORD" for each light, in the deck's order.
    static bool ReadQxwFill(const std::string& path, PuzzleRecord& p) {
        const std::vector<Light> lights = Lights(p);
        std::ifstream in(path);
        std::map<int, std::string> answers;
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 2 || line[0] != 'W') continue;
            std::istringstream fields(line.substr(1));
            int light = -1;
            std::string word;
            if (fields >> light >> word) answers[light] = word;
        }
        if (answers.size() != lights.size()) return false;
        for (const auto& [light, word] : answers) {
            if (light < 0 || light >= static_cast<int>(lights.size()) || word.size() != lights[light].Squares.size()) return false;
            for (std::size_t i = 0; i < word.size(); ++i) {
                const auto [x, y] = lights[light].Squares[i];
                std::uint8_t& square = p.Sol(x, y);
                if (square != 0 && square != static_cast<std::uint8_t>(word[i])) return false;
                square = static_cast<std::uint8_t>(word[i]);
            }
        }
        return true;
    }

    const WordIndex& words_;
    fs::path folder_;
    double timeout_;
    std::string plenkfill_;
    std::string dictionary_;
    std::string plenkfillDictionary_;
    Nesting nesting_ = Nesting::Refused;
};

// ---- The table ----

void Count(const Run& run, Tally& tally, double timeout) {
    tally.Seconds.push_back(run.Filled ? run.Seconds : timeout);
    if (!run.Filled) {
        if (!run.Problem.empty()) tally.Problem = run.Problem;
        return;
    }
    ++tally.Filled;
    tally.MeanScores.push_back(run.MeanScore);
    tally.LowWords.push_back(run.LowWords);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) sum += x;
    return v.empty() ? 0 : sum / v.size();
}

std::string Cell(const Tally& t, int runs, double timeout) {
    char text[80];
    const double median = Median(t.Seconds);
    if (t.Filled == 0) std::snprintf(text, sizeof text, "0/%d | %s | - | -", runs, median >= timeout ? "timeout" : "-");
    else
        std::snprintf(text, sizeof text, "%d/%d | %.2f | %.1f | %.1f", t.Filled, runs, median, Mean(t.MeanScores),
                      Mean(t.LowWords));
    return text;
}

void PrintTable(const char* title, const std::vector<Pattern>& patterns, const std::vector<Tally>& ours,
                const std::vector<Tally>& theirs, int runs, double timeout) {
    std::printf("\n%s\n\n", title);
    std::printf("| pattern | size | words | plenkfill filled | s | score | <=30 | Qxw filled | s | score | <=30 | time ratio |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // A time against a timeout is no ratio.
        char ratio[16] = "-";
        if (ours[i].Filled && theirs[i].Filled)
            std::snprintf(ratio, sizeof ratio, "%.2f", Median(ours[i].Seconds) / Median(theirs[i].Seconds));
        std::printf("| %s | %d | %d | %s | %s | %s |%s%s\n", patterns[i].Name.c_str(), patterns[i].Grid.Size,
                    CountEntries(patterns[i].Grid), Cell(ours[i], runs, timeout).c_str(),
                    Cell(theirs[i], runs, timeout).c_str(), ratio,
                    ours[i].Problem.empty() ? "" : (" plenkfill: " + ours[i].Problem).c_str(),
                    theirs[i].Problem.empty() ? "" : (" Qxw: " + theirs[i].Problem).c_str());
    }
}

// Over every pattern's fills: the mean word score and the words of 30 or less per fill.
void PrintQuality(const std::vector<Pattern>& patterns, const std::vector<Tally>& tallies) {
    std::printf("| pattern | filled | mean score | words <=30 per fill |\n|---|---|---|---|\n");
    std::vector<double> scores, low;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        std::printf("| %s | %d | %.1f | %.1f |\n", patterns[i].Name.c_str(), tallies[i].Filled,
                    Mean(tallies[i].MeanScores), Mean(tallies[i].LowWords));
        scores.insert(scores.end(), tallies[i].MeanScores.begin(), tallies[i].MeanScores.end());
        low.insert(low.end(), tallies[i].LowWords.begin(), tallies[i].LowWords.end());
    }
    std::printf("| all | %zu | %.1f | %.1f |\n", scores.size(), Mean(scores), Mean(low));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    double timeout = 120;
    std::string only, plenkfill = PLENK_FILL, listFile = PLENK_WORD_LIST;
    bool quality = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--quality") quality = true;
        else if (option == "--runs" && hasValue) runs = std::max(1, std::atoi(argv[++i]));
        else if (option == "--timeout" && hasValue) timeout = std::atof(argv[++i]);
        else if (option == "--only" && hasValue) only = argv[++i];
        else if (option == "--plenkfill" && hasValue) plenkfill = argv[++i];
        else if (option == "--list" && hasValue) listFile = argv[++i];
        else {
            std::fprintf(stderr, "bench_fill: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    WordList list;
    if (!ReadWordListFile(listFile, list)) {
        std::fprintf(stderr, "bench_fill: cannot read %s\n", listFile.c_str());
        return 1;
    }
    const WordIndex words(std::move(list));
    const fs::path folder = fs::temp_directory_path() / ("plenk-bench-fill-" + std::to_string(getpid()));
    fs::create_directories(folder);
    Bench bench(words, folder, timeout, plenkfill);
    if (plenkfill != PLENK_FILL) bench.AllowNesting();

    std::vector<Pattern> patterns;
    for (Pattern& p : SamplePatterns()) patterns.push_back(std::move(p));
    for (Pattern& p : DesignedPatterns()) patterns.push_back(std::move(p));
    std::erase_if(patterns, [&](const Pattern& p) { return !only.empty() && p.Name != only; });
    std::printf("%d runs each, timeout %.0f s; times are medians of wall time in seconds, scores the mean word "
                "score, <=30 the words of a fill scoring 30 or less\n",
                runs, timeout);
    std::vector<Tally> qxwList(patterns.size()), builtIn(patterns.size()), qxw(patterns.size());
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        for (int r = 0; r < runs; ++r) {
            Count(bench.Plenkfill(patterns[i], r + 1, Words::BuiltIn), builtIn[i], timeout);
            if (quality) continue;
            Count(bench.Plenkfill(patterns[i], r + 1, Words::QxwsList), qxwList[i], timeout);
            Count(bench.Qxw(patterns[i]), qxw[i], timeout);
        }
        std::fprintf(stderr, "bench_fill: %s done\n", patterns[i].Name.c_str());
    }
    if (quality) PrintQuality(patterns, builtIn);
    else {
        PrintTable("plenkfill --only on the words and scores Qxw gets:", patterns, qxwList, qxw, runs, timeout);
        PrintTable("plenkfill on its built-in list (the same words, compiled):", patterns, builtIn, qxw, runs, timeout);
    }
    fs::remove_all(folder);
    return 0;
}
