// Every sample puzzle, written as .puz and .ipuz, read by parsers that others wrote: the
// npm packages puzjs (grid, numbers through its clue lists, every clue) and
// @xwordly/xword-parser (grid and numbers of both; the clues of .ipuz: it lists the clues
// of a .puz in an order of its own). Then a .puz and an .ipuz with everything today's
// crosswords carry, taken through a .plz and back, field by field as those parsers see
// them. Skipped when node, npm or the registry is not there.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "SampleFiles.h"
#include "formats/CrosswordFiles.h"
#include "model/EntryRules.h"
#include "model/PuzFileFixture.h"
#include "model/WholeFile.h"
#include "model/WindowsAnsi.h"

namespace plenk {
namespace {

using test::SamplePuzzles;
using test::ScratchFolder;

constexpr const char* Packages = "puzjs@1.0.2 @xwordly/xword-parser@1.0.5";

bool Have(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pinned packages in the build tree, installed on the first run only.
bool ReadersInstalled() {
    const std::string folder = NPM_DIR;
    const std::string parser = ReadText(folder + "/node_modules/@xwordly/xword-parser/package.json");
    const std::string puzjs = ReadText(folder + "/node_modules/puzjs/package.json");
    if (parser.find("\"version\": \"1.0.5\"") != std::string::npos && puzjs.find("\"version\": \"1.0.2\"") != std::string::npos)
        return true;
    const std::string install = "mkdir -p '" + folder + "' && timeout 600 npm install --prefix '" + folder +
                                "' --no-audit --no-fund --no-save --loglevel=error " + Packages + " > '" + folder +
                                "/install.log' 2>&1";
    return std::system(install.c_str()) == 0;
}

struct Expected {
    QJsonArray Grid, Numbers;
    QJsonObject Across, Down;
};

Expected ExpectedOf(const PuzzleRecord& p) {
    Expected e;
    const SquareNumbers numbers = NumberSquares(p);
    for (int y = 1; y <= p.Size; ++y) {
        QString row;
        QJsonArray rowNumbers;
        for (int x = 1; x <= p.Size; ++x) {
            row += p.IsBlack(x, y) ? QChar('#') : QChar(p.Sol(x, y));
            rowNumbers.append(numbers[x - 1][y - 1]);
        }
        e.Grid.append(row);
        e.Numbers.append(rowNumbers);
    }
    for (const Entry& entry : Entries(p)) {
        QJsonObject& list = entry.Direction == Dir::Across ? e.Across : e.Down;
        list.insert(QString::number(entry.Number), QString::fromStdString(Utf8FromAnsi(ClueOfEntry(p, entry))));
    }
    return e;
}

enum class Check { GridAndNumbers, Everything };

// puzjs gives no numbers of its own: its clue lists, keyed by number, carry them.
void ExpectSeen(const QJsonObject& seen, const Expected& e, Check check, bool numbersInCells) {
    ASSERT_FALSE(seen.contains("error")) << seen.value("error").toString().toStdString();
    EXPECT_EQ(seen.value("grid").toArray(), e.Grid);
    if (numbersInCells) {
        EXPECT_EQ(seen.value("numbers").toArray(), e.Numbers);
    }
    if (check == Check::Everything) {
        EXPECT_EQ(seen.value("across").toObject(), e.Across);
        EXPECT_EQ(seen.value("down").toObject(), e.Down);
    }
}

#define SKIP_WITHOUT_READERS()                                                                                   \
    do {                                                                                                        \
        if (!Have("node") || !Have("npm")) GTEST_SKIP() << "node or npm is not installed";                     \
        if (!ReadersInstalled())                                                                                \
            GTEST_SKIP() << "the npm packages could not be installed; see " << NPM_DIR << "/install.log";      \
    } while (false)

// What the parsers saw in each file, by the file's name.
QJsonObject ReadWithOthers(const ScratchFolder& folder, const std::vector<std::string>& names) {
    std::string files;
    for (const std::string& name : names) files += " '" + (folder / name) + "'";
    const std::string report = folder / "report.json";
    const std::string run = "node '" + std::string(READERS_SCRIPT) + "' '" + NPM_DIR + "' '" + report + "'" + files;
    EXPECT_EQ(std::system(run.c_str()), 0);
    return QJsonDocument::fromJson(QByteArray::fromStdString(ReadText(report))).object();
}

TEST(IndependentReaders, ReadEverySampleAsItWasWritten) {
    SKIP_WITHOUT_READERS();

    ScratchFolder folder("readers");
    std::map<std::string, Expected> expected;
    for (const auto& sample : SamplePuzzles()) {
        const PuzzleImport puzzle = ImportPuzzle(sample.string());
        ASSERT_TRUE(puzzle.Ok()) << puzzle.Problem;
        for (const auto& [format, extension] : {std::pair{PuzzleFormat::Puz, ".puz"}, std::pair{PuzzleFormat::Ipuz, ".ipuz"}}) {
            const std::string name = sample.stem().string() + extension;
            ASSERT_TRUE(WriteWholeFile(folder / name, ExportPuzzle(puzzle, format).Bytes));
        }
        expected[sample.stem().string()] = ExpectedOf(puzzle.Record);
    }
    ASSERT_EQ(expected.size(), 8u);

    std::vector<std::string> names;
    for (const auto& [name, e] : expected) names.insert(names.end(), {name + ".puz", name + ".ipuz"});
    const QJsonObject seen = ReadWithOthers(folder, names);
    for (const auto& [name, e] : expected) {
        SCOPED_TRACE(name);
        const QJsonObject puz = seen.value(QString::fromStdString(name + ".puz")).toObject();
        const QJsonObject ipuz = seen.value(QString::fromStdString(name + ".ipuz")).toObject();
        {
            SCOPED_TRACE("puzjs, .puz");
            ExpectSeen(puz.value("puzjs").toObject(), e, Check::Everything, false);
        }
        {
            SCOPED_TRACE("xword-parser, .puz");
            ExpectSeen(puz.value("xword").toObject(), e, Check::GridAndNumbers, true);
        }
        {
            SCOPED_TRACE("xword-parser, .ipuz");
            ExpectSeen(ipuz.value("xword").toObject(), e, Check::Everything, true);
        }
    }
}

// A 5 x 4 .puz as today's files come: two rebus answers and the solver's rebus entry, circles
// and shading, the timer, a clue longer than 60 characters, the title, author, copyright
// and notes.
test::PuzFixture TodaysPuz() {
    test::PuzFixture f;
    f.Rows = {"CATS.", "O.E.A", "BEEST", ".RN.E"};
    f.Board = "C-TS." "-.-.-" "B----" ".--.-";
    for (const Entry& e : Entries(5, 4, [&](Square s) {
             return s.x >= 1 && s.y >= 1 && s.x <= 5 && s.y <= 4 && f.Rows[s.y - 1][s.x - 1] != '.';
         }))
        f.Clues.push_back(EntryName(e.Number, e.Direction));
    f.Clues[0] = "A caf\xE9 pet that purrs, sits on every warm keyboard and ignores its owners";
    f.Title = "Today's \x93whole\x94 puzzle";
    f.Author = "A. Setter";
    f.Copyright = "\xA9 2027";
    f.Notes = "The circled squares spell a word.";
    f.Sections = {
        {"GRBS", std::string("\0\0\0\x01\0" "\0\0\0\0\0" "\0\0\x02\0\0" "\0\0\0\0\0", 20)},
        {"RTBL", " 0:STAR; 1:EEL;"},
        {"LTIM", "754,1"},
        {"GEXT", std::string("\x80\0\x88\0\0" "\0\0\0\0\0" "\0\x08\0\0\0" "\0\0\0\0\x80", 20)},
        {"RUSR", std::string("\0\0\0ST\0\0" "\0\0\0\0\0" "\0\0\0\0\0" "\0\0\0\0\0", 22)},
    };
    return f;
}

// A 4 x 5 .ipuz, written by hand, with a hole inside the grid and one at its corner, a rebus
// answer and the solver's rebus entry, a circle, a highlight and a coloured shade, a long
// clue in UTF-8, the title, author, copyright and notes.
constexpr std::string_view TodaysIpuz = R"({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/crossword#1"],
  "title": "Today's whole puzzle \u2014 ipuz",
  "author": "B. Maker",
  "copyright": "\u00a9 2027",
  "notes": "The shaded squares are a bonus.",
  "dimensions": {"width": 4, "height": 5},
  "block": "#",
  "empty": 0,
  "puzzle": [[{"cell": 1, "style": {"shapebg": "circle"}}, 2, 3, null],
             [4, {"cell": 0, "style": {"highlight": true}}, 0, 5],
             [0, "#", 6, 0],
             [null, 7, 0, 0],
             [8, 0, {"cell": 0, "style": {"color": "#ffc0cb"}}, 0]],
  "solution": [["C", "A", "T", null], ["O", "W", "E", "SUN"], ["B", "#", "A", "T"], [null, "R", "E", "D"],
               ["S", "T", "A", "R"]],
  "saved": [["C", "", "", null], ["", "", "", "SU"], ["", "#", "", ""], [null, "", "", ""], ["", "", "", ""]],
  "clues": {
    "Across": [[1, "Pet of \u0141\u00f3d\u017a, which purrs, sits on every warm keyboard and ignores its owners"],
               [4, "Is in debt"], [6, "Where it's found"], [7, "Colour"], [8, "Shining light"]],
    "Down": [[1, "Corn's core"], [2, "Word of sympathy"], [3, "Drinks, then more"], [5, "Column four"],
             [7, "Row four, column two"]]
  }
})";

std::string Json(const QJsonValue& v) {
    return QJsonDocument(v.isObject() ? v.toObject() : QJsonObject{{"value", v}}).toJson().toStdString();
}

// Each file to a .plz, as the program's Open or plenkconv makes it, and that back again.
void ThroughPlz(const ScratchFolder& folder, const std::string& from, const std::string& plz, const std::string& to,
                PuzzleFormat format) {
    const PuzzleImport in = ImportPuzzle(folder / from);
    ASSERT_TRUE(in.Ok()) << in.Problem;
    EXPECT_TRUE(in.Report.Empty()) << in.Report.Describe();
    ASSERT_TRUE(WriteWholeFile(folder / plz, ExportPuzzle(in, PuzzleFormat::Plz).Bytes));
    const PuzzleImport back = ImportPuzzle(folder / plz);
    ASSERT_TRUE(back.Ok()) << back.Problem;
    const PuzzleExport out = ExportPuzzle(back, format);
    ASSERT_EQ(out.Outcome, ReadOutcome::Read) << out.Problem;
    EXPECT_TRUE(out.Notes.Empty()) << out.Notes.Describe();
    ASSERT_TRUE(WriteWholeFile(folder / to, out.Bytes));
}

TEST(IndependentReaders, SeeEveryFieldComeBackThroughAPlz) {
    SKIP_WITHOUT_READERS();
    ScratchFolder folder("readers_whole");
    const PuzBytes puz = TodaysPuz().Bytes();
    std::ofstream(folder / "in.puz", std::ios::binary).write(reinterpret_cast<const char*>(puz.data()),
                                                            static_cast<std::streamsize>(puz.size()));
    std::ofstream(folder / "in.ipuz", std::ios::binary) << TodaysIpuz;
    ThroughPlz(folder, "in.puz", "puz.plz", "out.puz", PuzzleFormat::Puz);
    ThroughPlz(folder, "in.ipuz", "ipuz.plz", "out.ipuz", PuzzleFormat::Ipuz);
    EXPECT_TRUE(ReadText(folder / "out.puz") == ReadText(folder / "in.puz")) << "the .puz comes back byte for byte";

    const QJsonObject seen = ReadWithOthers(folder, {"in.puz", "out.puz", "in.ipuz", "out.ipuz"});
    const auto parser = [&](const char* file, const char* name) { return seen.value(file).toObject().value(name); };
    for (const auto& [in, out, name] : {std::tuple{"in.puz", "out.puz", "puzjs"}, std::tuple{"in.puz", "out.puz", "xword"},
                                        std::tuple{"in.ipuz", "out.ipuz", "xword"}, std::tuple{"in.ipuz", "out.ipuz", "ipuz"}}) {
        SCOPED_TRACE(std::string(name) + " reading " + in + " and " + out);
        const QJsonObject before = parser(in, name).toObject(), after = parser(out, name).toObject();
        ASSERT_FALSE(before.contains("error")) << Json(before);
        for (auto field = before.begin(); field != before.end(); ++field)
            EXPECT_EQ(after.value(field.key()), field.value()) << field.key().toStdString() << ": " << Json(field.value())
                                                               << "came back as " << Json(after.value(field.key()));
        EXPECT_EQ(after.keys(), before.keys());
    }

    // What they saw is what the files hold.
    const QJsonObject puzjs = parser("in.puz", "puzjs").toObject();
    EXPECT_EQ(puzjs.value("grid").toArray(), (QJsonArray{"CAT[STAR]#", "O#E#A", "BE[EEL]ST", "#RN#E"}));
    EXPECT_EQ(puzjs.value("circles").toArray(), (QJsonArray{0, 2, 19})) << Json(puzjs);
    EXPECT_EQ(puzjs.value("shades").toArray(), (QJsonArray{2, 11})) << Json(puzjs);
    EXPECT_EQ(puzjs.value("across").toObject().value("1").toString(),
              "A caf\u00e9 pet that purrs, sits on every warm keyboard and ignores its owners");
    EXPECT_EQ(puzjs.value("author").toString(), "A. Setter");
    EXPECT_EQ(puzjs.value("copyright").toString(), "\u00a9 2027");
    EXPECT_EQ(puzjs.value("notes").toString(), "The circled squares spell a word.");
    EXPECT_EQ(parser("in.puz", "xword").toObject().value("seconds").toInt(), 754);

    const QJsonObject xword = parser("in.ipuz", "xword").toObject();
    EXPECT_EQ(xword.value("title").toString(), "Today's whole puzzle \u2014 ipuz");
    EXPECT_EQ(xword.value("across").toObject().value("1").toString(),
              "Pet of \u0141\u00f3d\u017a, which purrs, sits on every warm keyboard and ignores its owners");
    const QJsonArray cells = parser("in.ipuz", "ipuz").toObject().value("cells").toArray();
    const auto cell = [&](int x, int y) { return cells.at(y - 1).toArray().at(x - 1).toObject(); };
    EXPECT_EQ(cell(4, 1).value("type").toString(), "null");
    EXPECT_EQ(cell(1, 4).value("type").toString(), "null");
    EXPECT_EQ(cell(4, 2).value("solution").toString(), "SUN");
    EXPECT_EQ(cell(1, 1).value("style").toObject(), (QJsonObject{{"shapebg", "circle"}}));
    EXPECT_EQ(cell(2, 2).value("style").toObject(), (QJsonObject{{"highlight", true}}));
    EXPECT_EQ(cell(3, 5).value("style").toObject(), (QJsonObject{{"color", "#ffc0cb"}}));
    EXPECT_EQ(parser("in.ipuz", "ipuz").toObject().value("saved").toArray().at(1).toArray().at(3).toString(), "SU");
}

}  // namespace
}  // namespace plenk
