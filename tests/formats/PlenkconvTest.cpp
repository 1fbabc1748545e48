// plenkconv as a user runs it: the line it prints, its exit code, and the files it leaves.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "OddFiles.h"
#include "SampleFiles.h"
#include "formats/CrosswordFiles.h"
#include "model/PuzFileFixture.h"
#include "model/PuzzleRecord.h"

namespace plenk {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

struct ToolRun {
    int Exit = -1;
    std::string Output;  // standard output and error together
};

// `within`: a limit in seconds, after which the run is ended (exit 137) however it waits.
ToolRun Plenkconv(const std::string& arguments, int within = 0) {
    ToolRun run;
    const std::string limit = within > 0 ? "timeout -s KILL " + std::to_string(within) + " " : "";
    FILE* pipe = popen((limit + PLENKCONV + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, n);
    const int status = pclose(pipe);
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string Meadow = std::string(PLENK_SAMPLES_DIR) + "/meadow.plz";

TEST(Plenkconv, ConvertsEveryWayAndSaysWhatItWrote) {
    ScratchFolder folder("conv_ways");
    const std::string whole = ": 15 x 15, 78 entries, 78 with clues; nothing left out\n";
    const struct {
        std::string in, out;
    } steps[] = {
        {Meadow, folder / "m.puz"},           {folder / "m.puz", folder / "m.ipuz"},
        {folder / "m.ipuz", folder / "m2.puz"}, {folder / "m2.puz", folder / "m.plz"},
        {folder / "m.plz", folder / "M.IPUZ"},  {folder / "M.IPUZ", folder / "back.PLZ"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.in + " -> " + step.out);
        const ToolRun run = Plenkconv(Quoted(step.in) + " " + Quoted(step.out));
        EXPECT_EQ(run.Exit, 0);
        EXPECT_EQ(run.Output, "plenkconv: wrote " + step.out + whole);
    }
    // The record comes back byte for byte; the title, the puzzle's name, and the author from
    // the samples' bylines went with it into .puz and .ipuz, and the trailer keeps them.
    const std::string back = ReadText(folder / "back.PLZ");
    EXPECT_TRUE(back.substr(0, RecordSize) == ReadText(Meadow)) << "the record as it was";
    const PuzzleImport again = ImportPuzzle(folder / "back.PLZ");
    ASSERT_TRUE(again.Ok()) << again.Problem;
    EXPECT_EQ(again.Extras.Title, "meadow");
    EXPECT_EQ(again.Extras.Author, ImportPuzzle(Meadow).BylineAuthor);
    EXPECT_FALSE(again.Extras.Author.empty());
    EXPECT_TRUE(ReadText(folder / "m2.puz") == ReadText(folder / "m.puz"));
    EXPECT_EQ(FilesIn(folder.Path()),
              (std::vector<std::string>{"M.IPUZ", "back.PLZ", "m.ipuz", "m.plz", "m.puz", "m2.puz"}));
}

// Today's crossword goes into a .plz whole and comes out of it whole; only the markup is
// made plain, and a .puz, which has no null squares, gets black ones.
TEST(Plenkconv, KeepsWhatTheRecordCannotHoldAndNamesWhatItChanged) {
    ScratchFolder folder("conv_notes");
    const std::string longClue = "<i>Felis catus</i>, the house cat, which purrs when it is content and fed";
    WriteText(folder / "in.ipuz", R"({
      "kind": ["http://ipuz.org/crossword#1"],
      "title": "Tiny", "author": "A. Setter", "copyright": "2027", "notes": "Three by four",
      "dimensions": {"width": 3, "height": 4},
      "puzzle": [[{"cell": 1, "style": {"shapebg": "circle"}}, 0, 2], [0, "#", 0], [3, 4, 0], [null, 5, 0]],
      "solution": [["C", "A", "T"], ["O", "#", "E"], ["BE", "E", "E"], [null, "L", "L"]],
      "clues": {"Across": [[1, ")" + longClue + R"("], [3, "Buzzer"], [5, "Ells"]],
                "Down": [[1, "Ear of corn, \u0141\u00f3d\u017a style"], [2, "Golf peg \u2013 or a shirt"],
                         [4, "Letters"]]}
    })");
    const ToolRun toPlz = Plenkconv(Quoted(folder / "in.ipuz") + " " + Quoted(folder / "out.plz"));
    EXPECT_EQ(toPlz.Exit, 0);
    EXPECT_EQ(toPlz.Output, "plenkconv: wrote " + (folder / "out.plz") +
                                ": 3 x 4, 6 entries, 6 with clues; markup in 1 text made plain\n");
    EXPECT_GT(fs::file_size(folder / "out.plz"), 14156u) << "a trailer after the record";

    const ToolRun toIpuz = Plenkconv(Quoted(folder / "out.plz") + " " + Quoted(folder / "back.ipuz"));
    EXPECT_EQ(toIpuz.Output, "plenkconv: wrote " + (folder / "back.ipuz") + ": 3 x 4, 6 entries, 6 with clues; "
                                                                             "nothing left out\n");
    const std::string ipuz = ReadText(folder / "back.ipuz");
    for (const char* kept : {"\"Felis catus, the house cat, which purrs when it is content and fed\"",
                             "\"Ear of corn, \u0141\u00f3d\u017a style\"", "\"BE\"", "\"shapebg\": \"circle\"",
                             "\"notes\": \"Three by four\"", "\"copyright\": \"2027\"", "\"author\": \"A. Setter\""})
        EXPECT_NE(ipuz.find(kept), std::string::npos) << kept << " in\n" << ipuz;
    EXPECT_NE(ipuz.find("[\n            null,\n            5,"), std::string::npos) << "the hole\n" << ipuz;

    const ToolRun toPuz = Plenkconv(Quoted(folder / "out.plz") + " " + Quoted(folder / "back.puz"));
    EXPECT_EQ(toPuz.Output, "plenkconv: wrote " + (folder / "back.puz") +
                                ": 3 x 4, 6 entries, 6 with clues; 1 null square made black\n");
}

// An .ipuz may spell out a NUL in its text; the .puz made of it still reads, with a blank
// in its place.
TEST(Plenkconv, APuzMadeFromTextWithANulStillReads) {
    ScratchFolder folder("conv_nul");
    WriteText(folder / "in.ipuz", R"({
      "kind": ["http://ipuz.org/crossword#1"], "title": "Ti\u0000ny",
      "dimensions": {"width": 3, "height": 3},
      "puzzle": [[1, 0, 2], [0, "#", 0], [3, 0, 0]],
      "solution": [["C", "A", "T"], ["O", "#", "E"], ["B", "E", "E"]],
      "clues": {"Across": [[1, "Pet\u0000that purrs"], [3, "Buzzer"]], "Down": [[1, "Ear of corn"], [2, "Golf peg"]]}
    })");
    ASSERT_EQ(Plenkconv(Quoted(folder / "in.ipuz") + " " + Quoted(folder / "out.puz")).Exit, 0);
    const ToolRun back = Plenkconv(Quoted(folder / "out.puz") + " " + Quoted(folder / "back.ipuz"));
    EXPECT_EQ(back.Exit, 0) << back.Output;
    const std::string ipuz = ReadText(folder / "back.ipuz");
    for (const char* text : {"\"Ti ny\"", "\"Pet that purrs\"", "\"Buzzer\"", "\"Golf peg\""})
        EXPECT_NE(ipuz.find(text), std::string::npos) << text << " in\n" << ipuz;
}

// Whatever IN names, the run ends at once with exit 2 and the reason, never waiting on a
// FIFO, never reading a device without end, never taking 4 GB for a puzzle of 14,156
// bytes; and never aborting. Each run is ended after 10 seconds should it wait.
TEST(Plenkconv, TakesOnlyAPuzzleFileAndSaysWhatElseItWasGiven) {
    ScratchFolder folder("conv_odd");
    const struct { const char* extension; std::uint64_t limit; } formats[] = {
        {".plz", 1 << 20}, {".puz", 1 << 20}, {".ipuz", 4 << 20}};
    for (const auto& format : formats)
        for (const test::OddFile& odd :
             test::MakeOddFiles(folder.Path(), format.extension, std::uint64_t{4} << 30, format.limit)) {
            SCOPED_TRACE(odd.path);
            const ToolRun run = Plenkconv(Quoted(odd.path) + " " + Quoted(folder / "out.plz"), 10);
            EXPECT_EQ(run.Exit, 2);
            EXPECT_EQ(run.Output, "plenkconv: " + odd.path + ": cannot be read: " + odd.reason + "\n");
        }
    EXPECT_FALSE(fs::exists(folder / "out.plz"));
}

TEST(Plenkconv, ExitsOneWhenThePuzzleCannotBeHeldAndTwoOnABadFileOrUsage) {
    ScratchFolder folder("conv_fail");
    test::PuzFixture diagramless = test::SmallPuz();
    diagramless.PuzzleType = 0x0401;
    const PuzBytes diagramlessBytes = diagramless.Bytes();
    WriteText(folder / "diagramless.puz", std::string(diagramlessBytes.begin(), diagramlessBytes.end()));
    PuzBytes damaged = test::SmallPuz().Bytes();
    damaged[0x34] = 'X';
    WriteText(folder / "damaged.puz", std::string(damaged.begin(), damaged.end()));
    WriteText(folder / "wide.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 24, "height": 1},
                                        "puzzle": [[1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]})");
    WriteText(folder / "keep.plz", "the old file");
    PuzzleRecord unfinished;  // a new 3 x 3 grid, not one letter in it yet
    unfinished.Size = 3;
    const RecordBytes unfinishedBytes = Serialize(unfinished);
    WriteText(folder / "new.plz", std::string(unfinishedBytes.begin(), unfinishedBytes.end()));

    const struct {
        const char* what;
        std::string arguments;
        int exit;
        std::string output;
    } cases[] = {
        {"diagramless", Quoted(folder / "diagramless.puz") + " " + Quoted(folder / "keep.plz"), 1,
         "plenkconv: " + (folder / "diagramless.puz") + ": it is a diagramless puzzle; a puzzle here is a plain "
                                                        "crossword\n"},
        {"too wide", Quoted(folder / "wide.ipuz") + " " + Quoted(folder / "keep.plz"), 1,
         "plenkconv: " + (folder / "wide.ipuz") + ": the grid is 24 x 1 squares; at most 23 squares a side fit\n"},
        {"unfinished", Quoted(folder / "new.plz") + " " + Quoted(folder / "new.puz"), 1,
         "plenkconv: " + (folder / "new.plz") + ": the grid is not finished: row 1, column 1 has no letter\n"},
        {"damaged", Quoted(folder / "damaged.puz") + " " + Quoted(folder / "keep.plz"), 2,
         "plenkconv: " + (folder / "damaged.puz") + ": its checksums do not match: the file is damaged\n"},
        {"missing", Quoted(folder / "none.puz") + " " + Quoted(folder / "keep.plz"), 2,
         "plenkconv: " + (folder / "none.puz") + ": cannot be read: No such file or directory\n"},
        {"no folder", Quoted(Meadow) + " " + Quoted(folder / "nowhere/x.puz"), 2,
         "plenkconv: cannot write " + (folder / "nowhere/x.puz") + ": No such file or directory\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const ToolRun run = Plenkconv(k.arguments);
        EXPECT_EQ(run.Exit, k.exit);
        EXPECT_EQ(run.Output, k.output);
    }
    // Nothing was written over, and no temporary file was left behind.
    EXPECT_EQ(ReadText(folder / "keep.plz"), "the old file");
    EXPECT_EQ(FilesIn(folder.Path()),
              (std::vector<std::string>{"damaged.puz", "diagramless.puz", "keep.plz", "new.plz", "wide.ipuz"}));

    // A usage error says what was wrong, then how the command goes.
    const struct {
        std::string arguments;
        std::string problem;
    } usages[] = {
        {"", "IN and OUT are missing"},
        {Quoted(Meadow), "OUT is missing"},
        {Quoted(Meadow) + " out.txt", "out.txt: not a .plz, .puz or .ipuz file name"},
        {"notes.txt out.plz", "notes.txt: not a .plz, .puz or .ipuz file name"},
        {Quoted(Meadow) + " a.puz extra", "'extra' is one argument too many"},
        {Quoted(folder / "keep.plz") + " " + Quoted(folder / "keep.plz"),
         folder / "keep.plz" + ": is the input itself; give the output a name of its own"},
        {Quoted(folder / "keep.plz") + " " + Quoted(folder.Path().string() + "/./keep.plz"),
         folder.Path().string() + "/./keep.plz: is the input itself; give the output a name of its own"},
    };
    for (const auto& usage : usages) {
        SCOPED_TRACE(usage.arguments);
        const ToolRun run = Plenkconv(usage.arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Output, "plenkconv: " + usage.problem + "\nusage: plenkconv IN OUT\n");
    }
}

}  // namespace
}  // namespace plenk
