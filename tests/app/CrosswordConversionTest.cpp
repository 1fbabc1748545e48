// .puz and .ipuz files opened through Puzzle > Solve and Construct > Open, and named to
// the program: each becomes the .plz beside it, which then opens as any puzzle does.
#include "app/CrosswordConversion.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AnotherUser.h"
#include "AppFixture.h"
#include "DialogKeys.h"
#include "construct/ConstructPanel.h"
#include "formats/CrosswordFiles.h"
#include "grid/BylineWindow.h"
#include "grid/GridGeometry.h"
#include "grid/SolvePanel.h"
#include "model/PuzFile.h"
#include "model/PuzFileFixture.h"
#include "model/RecordConversion.h"
#include "model/WholeFile.h"
#include "platform/FileDialog.h"
#include "res/CommandIds.h"
#include "res/Layout.h"

namespace plenk {
namespace {

// The 3 x 3 of the .puz fixture (CAT / O#E / BEE), written by hand from the .ipuz format's
// description, with `extra` members added to it.
std::string TinyIpuz(const std::string& extra = "", const std::string& firstClue = "Pet that purrs") {
    // The two pieces must fit the JSON around them: extra lands between two members, so any text
    // passed in has to end with a comma, and firstClue goes inside quotes unescaped, so it may
    // hold no quote or backslash. In the puzzle rows 1 to 3 are clue numbers, 0 is a white square
    // without one and "#" is black.
    return R"({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/crossword#1"],
  "title": "Tiny",
  "author": "B. Maker",
  "dimensions": {"width": 3, "height": 3},
  "puzzle": [[1, 0, 2], [0, "#", 0], [3, 0, 0]],
  "solution": [["C", "A", "T"], ["O", "#", "E"], ["B", "E", "E"]],)" +
           extra + R"(
  "clues": {"Across": [[1, ")" + firstClue + R"("], [3, "Buzzer"]],
            "Down": [[1, "Ear of corn"], [2, "Golf pegs"]]}
})";
}

// Binary mode keeps "\r\n" as two characters, which the bylines checks compare exactly. A file
// that cannot be opened gives an empty string, so a missing file fails such a check instead of
// stopping the test.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the texts in the order shown, so a comparison with the result checks the sorting of the
// list as well as its contents.
QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

class CrosswordConversionTest : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Write("small.puz", test::SmallPuz().Bytes());
        Write("tiny.ipuz", TinyIpuz());
        PuzzleRecord other;
        other.Size = 11;
        MakePuzzleFile("other.plz", other);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    void Write(const std::string& name, const PuzBytes& bytes) const {
        Write(name, std::string(bytes.begin(), bytes.end()));
    }
    bool Exists(const std::string& name) const { return QFile::exists(QString::fromStdString(Path(name))); }
    std::string Caption() const { return window->windowTitle().toStdString(); }
    // The messages shown, in order, leaving out the file dialogs.
    // A .plz as the conversion of `from` leaves it: the record, and the name of its source.
    void MakeConvertedPlz(const std::string& name, const PuzzleRecord& record, const std::string& from) const {
        PuzzleImport puzzle;
        puzzle.Record = record;
        puzzle.Extras.MadeFrom = from;
        ASSERT_TRUE(WriteWholeFile(Path(name), ExportPuzzle(puzzle, PuzzleFormat::Plz).Bytes));
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const Question& q : script.asked)
            if (q.kind == Question::Kind::MessageBox) texts.push_back(q.text);
        return texts;
    }
    void ExpectNothingOpened() const {
        EXPECT_FALSE(window->PuzzleOpen);
        EXPECT_EQ(Caption(), "Plenwick Demo");
    }
    void ExpectTheSmallGrid() const {
        EXPECT_EQ(Puzzle.Size, 3);
        EXPECT_EQ(Puzzle.Sol(1, 1), 'C');
        EXPECT_EQ(Puzzle.Sol(2, 2), BlackSquare);
        EXPECT_EQ(Puzzle.Sol(3, 3), 'E');
    }
    // The command's file dialog, worked with the keys as a user works it.
    void ThenDialog(std::function<void(FileDialog&)> work) {
        script.Then({IDCANCEL, std::nullopt, [work](TemplateDialog& d) {
                         test::ShowActive(d);
                         work(static_cast<FileDialog&>(d));
                     }});
    }
    void ThenTyped(const std::string& name) {
        ThenDialog([name](FileDialog& d) {
            QLineEdit* field = d.EditItem(FileDialog::NameField);
            field->selectAll();
            QTest::keyClicks(field, QString::fromStdString(name));
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
};

// The program's own puzzles are listed first; the second kind lists the crossword files,
// and the one chosen opens in the command's mode through the .plz made beside it, with
// its author in the bylines file.
TEST_F(CrosswordConversionTest, TheOpenDialogsListCrosswordFilesAndOpenTheOneChosen) {
    const struct { int command; const char* caption; bool solving; } cases[] = {
        {CM_SOLVE, "Solve puzzle", true},
        {CM_CONSTRUCT_OPEN, "Construct open puzzle", false},
    };
    for (const auto& c : cases) {
        QFile::remove(QString::fromStdString(Path("tiny.plz")));
        QFile::remove(QString::fromStdString(Path("plenk.bys")));
        QDir::setCurrent(dir.path());
        QStringList typesListed, puzzlesListed, crosswordsListed;
        std::string nameShown;
        ThenDialog([&](FileDialog& d) {
            QComboBox* types = d.ComboItem(FileDialog::FileTypeList);
            ASSERT_NE(types, nullptr);
            for (int i = 0; i < types->count(); ++i) typesListed << types->itemText(i);
            puzzlesListed = Items(*d.ListItem(FileDialog::FileList));
            QTest::keyClick(&d, Qt::Key_T, Qt::AltModifier);  // "List files of &type:"
            QTest::keyClick(&test::Focused(d), Qt::Key_Down);
            crosswordsListed = Items(*d.ListItem(FileDialog::FileList));
            nameShown = d.ItemText(FileDialog::NameField);
            QListWidget* files = d.ListItem(FileDialog::FileList);
            const auto found = files->findItems("tiny.ipuz", Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found[0]).center());
            QTest::keyClick(&test::Focused(d), Qt::Key_Return);
        });
        window->Command(c.command);
        EXPECT_EQ(script.asked.back().caption, c.caption);
        EXPECT_EQ(typesListed, (QStringList{"Puzzles (*.plz)", "Crossword files (*.puz *.ipuz)"}));
        EXPECT_EQ(puzzlesListed, QStringList{"other.plz"});
        EXPECT_EQ(crosswordsListed, (QStringList{"small.puz", "tiny.ipuz"}));
        EXPECT_EQ(nameShown, "*.puz *.ipuz");

        ASSERT_TRUE(window->PuzzleOpen) << c.caption;
        EXPECT_EQ(State.SolveMode(), c.solving);
        EXPECT_EQ(window->SolvePanel != nullptr, c.solving);
        EXPECT_EQ(window->ConstructPanel != nullptr, !c.solving);
        EXPECT_EQ(Caption(), "Plenwick Demo - Tiny - " + Path("tiny.plz")) << "the title kept in the .plz";
        EXPECT_EQ(State.PuzzleFile, Path("tiny.plz"));
        ExpectTheSmallGrid();
        PuzzleRecord onDisk;
        ASSERT_TRUE(ReadPuzzleFile(Path("tiny.plz"), onDisk));
        EXPECT_EQ(Serialize(onDisk), Serialize(Puzzle));
        EXPECT_EQ(Puzzle.Clue(Puzzle.Ref(1, 1, Dir::Down)).Str(), "Ear of corn");
        EXPECT_EQ(ReadText(Path("plenk.bys")), "TINY B. Maker\r\n");
        if (c.solving) {
            EXPECT_EQ(window->BylineWindow->Title(), "by B. Maker");
        }
        EXPECT_TRUE(Messages().empty()) << "nothing was left out";
    }
}

// A name typed in the dialog, in any case, opens its crossword file too.
TEST_F(CrosswordConversionTest, ATypedCrosswordNameOpens) {
    QDir::setCurrent(dir.path());
    for (const char* typed : {"small.puz", "SMALL.PUZ"}) {
        // Without this the second pass would find the .plz of the first and stop at the question
        // about replacing it.
        QFile::remove(QString::fromStdString(Path("small.plz")));
        ThenTyped(typed);
        window->Command(CM_SOLVE);
        // "SMALL.PUZ" must find small.puz and still name the result small.plz, after the file on
        // disk and not after what was typed.
        ASSERT_EQ(State.PuzzleFile, Path("small.plz")) << typed;
        ExpectTheSmallGrid();
        EXPECT_EQ(window->BylineWindow->Title(), "by A. Setter");
    }
    EXPECT_EQ(ReadText(Path("plenk.bys")), "SMALL A. Setter\r\n") << "the line is added once";
}

// The .plz made from the crossword holds the solver's letters: replacing it takes a Yes,
// No opens it as it is, Cancel opens nothing.
TEST_F(CrosswordConversionTest, AnExistingConversionIsReplacedOnlyAfterAYes) {
    const struct { int answer; bool opened; char letterKept; } cases[] = {
        {IDCANCEL, false, 'C'},
        {IDNO, true, 'C'},
        {IDYES, true, 0},
    };
    for (const auto& c : cases) {
        PuzzleRecord solving;
        PuzzleExtras extras;
        ASSERT_TRUE(RecordFromCrossword(ReadPuzFile(test::SmallPuz().Bytes()).Puzzle, solving, extras).Held);
        solving.Guess(1, 1) = 'C';
        MakeConvertedPlz("small.plz", solving, "small.puz");
        script.asked.clear();
        script.ThenFile(Path("small.puz")).ThenId(c.answer);
        window->Command(CM_SOLVE);
        ASSERT_EQ(script.asked.size(), 2u) << c.answer;
        const Question& asked = script.asked[1];
        EXPECT_EQ(asked.caption, "Puzzle already exists");
        EXPECT_EQ(asked.text, "small.plz is already there, with any letters solved so far. Replace it with a new "
                              "conversion of small.puz? No opens small.plz as it is.");
        EXPECT_EQ(asked.flags, unsigned{MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2}) << "Enter keeps the letters";
        EXPECT_EQ(window->PuzzleOpen, c.opened) << c.answer;
        PuzzleRecord onDisk;
        ASSERT_TRUE(ReadPuzzleFile(Path("small.plz"), onDisk));
        EXPECT_EQ(onDisk.Guess(1, 1), c.letterKept) << c.answer;
        if (c.opened) {
            EXPECT_EQ(Puzzle.Guess(1, 1), c.letterKept) << c.answer;
            EXPECT_EQ(State.PuzzleFile, Path("small.plz"));
        }
        EXPECT_EQ(ImportPuzzle(Path("small.plz")).Extras.MadeFrom, "small.puz") << "a new conversion says so again";
    }
    EXPECT_FALSE(Exists("small-1.plz"));
    EXPECT_EQ(ReadText(Path("plenk.bys")), "SMALL A. Setter\r\n") << "added by the conversion, once";
}

// A .plz of the crossword's name that was not made from it is a puzzle of its own: the
// conversion takes the next free name, without a question, and is found there next time.
TEST_F(CrosswordConversionTest, APlzOfTheSameNameNotMadeFromTheCrosswordIsNeverReplaced) {
    PuzzleRecord own;
    own.Size = 11;
    const std::string ownPath = MakePuzzleFile("Small.PLZ", own);
    const std::string ownBytes = ReadText(ownPath);
    MakeConvertedPlz("small-1.plz", own, "other.ipuz");  // made from another crossword

    script.ThenFile(Path("small.puz"));
    window->Command(CM_SOLVE);
    ASSERT_EQ(script.asked.size(), 1u) << "nothing asked";
    ASSERT_EQ(State.PuzzleFile, Path("small-2.plz"));
    ExpectTheSmallGrid();
    EXPECT_EQ(ReadText(ownPath), ownBytes);
    EXPECT_EQ(ReadText(Path("plenk.bys")), "SMALL-2 A. Setter\r\n");

    // Opened again, the crossword finds the copy made from it, and asks before replacing it.
    script.asked.clear();
    script.ThenFile(Path("small.puz")).ThenId(IDNO);
    window->Command(CM_SOLVE);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].text, "small-2.plz is already there, with any letters solved so far. Replace it with a "
                                    "new conversion of small.puz? No opens small-2.plz as it is.");
    EXPECT_EQ(State.PuzzleFile, Path("small-2.plz"));
    EXPECT_FALSE(Exists("small-3.plz"));
}

// What the record cannot hold is refused, with the reason, before any file is made; a
// file that is not there is said as for a .plz.
TEST_F(CrosswordConversionTest, ARefusedCrosswordIsSaidWithItsReason) {
    test::PuzFixture unlockable = test::SmallPuz();
    unlockable.Rows = {"CA7", "O.E", "BEE"};  // a lock leaves letters only: no key undoes this one
    unlockable.ScrambledTag = 4;
    PuzBytes damaged = test::SmallPuz().Bytes();
    damaged[0x34] ^= 0x01;  // a letter of the solution, under the checksums
    test::PuzFixture diagramless = test::SmallPuz();
    diagramless.PuzzleType = 0x0401;
    Write("unlockable.puz", unlockable.Bytes());
    Write("damaged.puz", damaged);
    Write("diagramless.puz", diagramless.Bytes());
    Write("giant.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 24, "height": 2},
      "puzzle": [[1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
                 [2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]})");
    Write("barred.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
      "puzzle": [[{"cell": 1, "style": {"barred": "B"}}, 2], [3, 0]], "solution": [["A", "B"], ["C", "D"]]})");
    Write("renumbered.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
      "puzzle": [[1, 3], [2, 0]], "solution": [["A", "B"], ["C", "D"]]})");
    const struct { const char* name; const char* message; } cases[] = {
        {"unlockable.puz", "Cannot open unlockable.puz: it is locked, and no key unlocks it."},
        {"damaged.puz", "Cannot open damaged.puz: its checksums do not match: the file is damaged."},
        {"diagramless.puz", "Cannot open diagramless.puz: it is a diagramless puzzle; a puzzle here is a plain "
                            "crossword."},
        {"giant.ipuz", "Cannot open giant.ipuz: the grid is 24 x 2 squares; at most 23 squares a side fit."},
        {"barred.ipuz", "Cannot open barred.ipuz: it is a barred grid; a puzzle here is a plain crossword."},
        {"renumbered.ipuz", "Cannot open renumbered.ipuz: its numbering disagrees with the grid's at row 1, "
                            "column 2 (3 in the file, 2 by the grid)."},
        {"missing.puz", "Puzzle bad or not found."},
    };
    for (const auto& c : cases) {
        script.asked.clear();
        script.ThenFile(Path(c.name));
        window->Command(CM_SOLVE);
        ASSERT_EQ(script.asked.size(), 2u) << c.name;
        EXPECT_EQ(script.asked[1].caption, "Plenwick alert !");
        EXPECT_EQ(script.asked[1].text, c.message);
        const std::string stem = std::filesystem::path(c.name).stem().string();
        EXPECT_FALSE(Exists(stem + ".plz")) << c.name;
        ExpectNothingOpened();
    }
    EXPECT_FALSE(Exists("plenk.bys"));
}

// Today's crosswords open whole: a locked .puz unlocked, and an .ipuz of another shape with
// a hole, a rebus square, circles, shading, a long clue and its texts, all of which the
// .plz made of it keeps.
TEST_F(CrosswordConversionTest, ALockedPuzAndAnIpuzOfAnyShapeOpenWhole) {
    test::PuzFixture locked = test::SmallPuz();
    locked.LockKey = 2468;
    Write("locked.puz", locked.Bytes());
    ASSERT_TRUE(window->SolveFile(Path("locked.puz")));
    ExpectTheSmallGrid();
    EXPECT_TRUE(Messages().empty());

    const std::string longClue = "A pet that purrs, sits on every warm keyboard and ignores all of its owners";
    Write("wide.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"], "title": "Wide", "author": "B. Maker",
      "copyright": "2027", "notes": "The circled square is the key.",
      "dimensions": {"width": 4, "height": 3},
      "puzzle": [[1, {"cell": 0, "style": {"shapebg": "circle"}}, 2, null],
                 [0, "#", 0, null],
                 [3, 0, {"cell": 0, "style": {"color": "#ffc0cb"}}, null]],
      "solution": [["C", "A", "T", null], ["O", "#", "E", null], ["B", "E", "ES", null]],
      "clues": {"Across": [[1, ")" + longClue + R"("], [3, "Buzzers"]], "Down": [[1, "Ear of corn"], [2, "Golf pegs"]]}
    })");
    script.asked.clear();
    ASSERT_TRUE(window->SolveFile(Path("wide.ipuz")));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The circled square is the key."})
        << "nothing was left out, and the notes are shown as the puzzle opens";
    EXPECT_EQ(State.PuzzleFile, Path("wide.plz"));
    EXPECT_EQ(Puzzle.Size, 4);
    EXPECT_EQ(Puzzle.Sol(3, 3), 'E');
    const PuzzleImport plz = ImportPuzzle(Path("wide.plz"));
    ASSERT_TRUE(plz.Ok()) << plz.Problem;
    const PuzzleExtras& e = plz.Extras;
    EXPECT_TRUE(e.At({4, 1}).Null && e.At({4, 3}).Null && e.At({1, 4}).Null);
    EXPECT_EQ(e.At({3, 3}).Rebus, "ES");
    EXPECT_TRUE(e.At({2, 1}).Circled);
    EXPECT_EQ(e.At({3, 3}).Shade, 0xFFC0CBu);
    EXPECT_EQ(e.Clue(Puzzle.Ref(1, 1, Dir::Across)), longClue);
    EXPECT_EQ(e.Title, "Wide");
    EXPECT_EQ(e.Author, "B. Maker");
    EXPECT_EQ(e.Copyright, "2027");
    EXPECT_EQ(e.Notes, "The circled square is the key.");
    EXPECT_EQ(e.MadeFrom, "wide.ipuz");
}

// The .plz goes beside the crossword or nowhere: a folder that takes no new files is said.
TEST_F(CrosswordConversionTest, AFolderThatCannotBeWrittenIsSaid) {
    namespace fs = std::filesystem;
    const std::string shelf = Path("shelf");
    fs::create_directory(shelf);
    Write("shelf/small.puz", test::SmallPuz().Bytes());
    // The outer folder must let other users pass through it to reach the shelf. The shelf itself
    // is readable and searchable at 0555 but takes no new files, so small.puz can be read and only
    // making small.plz fails.
    fs::permissions(dir.path().toStdString(), fs::perms(0755));
    fs::permissions(shelf, fs::perms(0555));
    {
        // The object lives for this one call, so the permissions are changed back outside its
        // scope, as they were set.
        test::AnotherUser user;
        EXPECT_FALSE(window->SolveFile(shelf + "/small.puz"));
    }
    // Put back before the checks, because the files in a folder without write permission could not
    // be removed when the test's folder is cleared away.
    fs::permissions(shelf, fs::perms(0755));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot make small.plz from small.puz: the folder " + shelf +
                                                   " is not writable."});
    EXPECT_EQ(script.asked.back().caption, "Plenwick alert !");
    EXPECT_FALSE(Exists("shelf/small.plz"));
    EXPECT_FALSE(Exists("shelf/plenk.bys"));
    ExpectNothingOpened();
}

// Markup is what a .plz cannot keep: said once, when the .plz is made, and the puzzle opens
// all the same.
TEST_F(CrosswordConversionTest, WhatTheConversionLeftOutIsSaid) {
    Write("tiny.ipuz", TinyIpuz("", "A pet that <i>purrs</i>"));
    script.ThenFile(Path("tiny.ipuz")).ThenId(IDOK);
    window->Command(CM_SOLVE);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].caption, "Puzzle converted");
    EXPECT_EQ(script.asked[1].text, "tiny.plz was made from tiny.ipuz: markup in 1 text made plain.");
    EXPECT_EQ(script.asked[1].flags, unsigned{MB_OK | MB_ICONINFORMATION});
    ASSERT_TRUE(window->PuzzleOpen);
    EXPECT_EQ(Puzzle.Clue(Puzzle.Ref(1, 1, Dir::Across)).Str(), "A pet that purrs");

    test::PuzFixture small = test::SmallPuz();
    small.Copyright = "(c) 2026 A. Setter";
    small.Notes = "A note";
    Write("small.puz", small.Bytes());
    script.asked.clear();
    script.ThenFile(Path("small.puz"));
    window->Command(CM_SOLVE);
    ASSERT_EQ(State.PuzzleFile, Path("small.plz"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"A note"}) << "nothing left out: the notes kept and shown";
    EXPECT_EQ(ImportPuzzle(Path("small.plz")).Extras.Notes, "A note");
}

// The puzzle as a solver meets it: letters typed into the grid with the mouse and keys,
// then Score Puzzle.
TEST_F(CrosswordConversionTest, AConvertedPuzzleSolvesToTheCongratulations) {
    window->show();
    script.ThenFile(Path("small.puz"));
    window->Command(CM_SOLVE);
    ASSERT_TRUE(window->PuzzleOpen);
    const auto pick = [&](int x, int y, Qt::MouseButton button, const char* letters) {
        // Half a cell from the square's corner is its middle, well away from the lines between
        // squares. The left button sets the cursor across and the right one down.
        const QPoint at(SquareLeft(Puzzle, x) + Layout.CellSize / 2, SquareTop(Puzzle, y) + Layout.CellSize / 2);
        QTest::mouseClick(&window->Client(), button, {}, at);
        QTest::keyClicks(&window->Client(), letters);
    };
    // The two across words fill six of the eight white squares; the down words retype the corners
    // they cross and add the O and the E of the middle row. The letters are typed small and must
    // still match the capitals of the solution.
    pick(1, 1, Qt::LeftButton, "cat");
    pick(1, 3, Qt::LeftButton, "bee");
    pick(1, 1, Qt::RightButton, "cob");  // the other way: down
    pick(3, 1, Qt::RightButton, "tee");
    // Drops the file dialog from the record, so the one entry left is the answer to Score Puzzle.
    script.asked.clear();
    window->Command(CM_SCORE);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].dialogName, "Winner_dlg");
    EXPECT_EQ(script.asked[0].caption, "Congratulations!");
}

// What the command line names opens for solving; what cannot be opened is said, and the
// program goes on without a puzzle.
TEST_F(CrosswordConversionTest, SolveFileOpensWhatItIsGiven) {
    const struct { const char* name; const char* message; const char* opened; const char* title; } cases[] = {
        {"missing.plz", "Puzzle bad or not found.", nullptr, ""},
        {"notes.txt", "Not a valid PLZ puzzle.", nullptr, ""},
        {"missing.ipuz", "Puzzle bad or not found.", nullptr, ""},
        {"tiny.ipuz", nullptr, "tiny.plz", "Tiny - "},
        {"other.plz", nullptr, "other.plz", ""},
    };
    Write("notes.txt", "not a puzzle");
    for (const auto& c : cases) {
        script.asked.clear();
        EXPECT_EQ(window->SolveFile(Path(c.name)), c.opened != nullptr) << c.name;
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
            ExpectNothingOpened();
        } else {
            EXPECT_TRUE(script.asked.empty()) << c.name;
            EXPECT_EQ(Caption(), "Plenwick Demo - " + std::string(c.title) + Path(c.opened));
            EXPECT_TRUE(State.SolveMode());
        }
    }
}

}  // namespace
}  // namespace plenk
