// The Print command: the print-style dialog, and real jobs of each style into PDF files,
// read back with pdftotext.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include "model/MissingParts.h"
#include "model/PuzzleExtras.h"
#include "platform/DialogTemplate.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "print/PrintCommand.h"
#include "tests/DialogKeys.h"
#include "tests/print/PdfText.h"
#include "tests/print/PrintFixture.h"

namespace plenk::test {
namespace {

// These are item ids inside the print-style dialog, handed to CheckItem and IsChecked. They are
// not PrintStyle values, so a test that needs both, like the one over the sample puzzles, pairs
// them in a table.
constexpr int Manuscript = 132, NumberedGrid = 133, SolutionGrid = 134, PuzzlePage = 135;
constexpr int PrinterName = 131, TitleEdit = 141;

// Copies of the printed files, kept beside the test program for a look at them.
std::string ReadAll(const std::string& path) {
    // Binary mode keeps each byte as stored, so the size can be compared with RecordSize. A file
    // that cannot be opened gives an empty string, not an error, and the caller's size check has
    // to catch it.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string KeptCopies() {
    // The path is worked out once, on the first call, and stays the same if the working directory
    // changes later. SetUp calls this before PrintTest::SetUp, so the directory that counts is the
    // one the test program had at that moment.
    static const std::string folder = QDir::current().absoluteFilePath("print-output").toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

class PrintCommandTest : public PrintTest {
protected:
    void SetUp() override {
        KeptCopies();
        PrintTest::SetUp();
        Puzzle = GardenPuzzle();
        printer.UsePdf();
        puzzlePath = Path("garden.plz");
        // A PDF job names its file after the puzzle in capitals, in the printer's folder:
        // garden.plz gives GARDEN.pdf. This member only says where the tests look, so a test that
        // changes puzzlePath and then calls Print or Keep must change it too.
        pdf = Path("GARDEN.pdf");
    }

    // Runs the command, choosing `style` in the dialog and leaving the title it offers; the
    // last job's file is replaced, and the box that says where the file went is answered.
    void Print(int style) {
        script.Then({IDOK, std::nullopt, [=](TemplateDialog& d) {
                         d.CheckItem(style, true);
                         d.Press(IDOK);
                     }});
        if (QFileInfo::exists(QString::fromStdString(pdf))) script.ThenId(IDYES);
        script.ThenId(IDOK);
        PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
    }

    // Call this straight after Print, since the next job of the same puzzle replaces the file.
    // QFile::copy refuses to overwrite, so without the remove a copy from an earlier run would
    // stay and look like the new one.
    void Keep(const std::string& name) const {
        const QString copy = QString::fromStdString(KeptCopies() + "/" + name);
        QFile::remove(copy);
        QFile::copy(QString::fromStdString(pdf), copy);
    }

    QWidget window;
    // Its `asked` list holds each box in the order it opened, the print dialog included. A first
    // PDF job thus leaves two entries, the dialog at 0 and the message about the file at 1.
    ModalScript script;
    Printer printer;
    // The command takes the puzzle itself from Puzzle; this path supplies the job's name and the
    // folder in which the bylines file is looked for.
    std::string puzzlePath;
    std::string pdf;
};

TEST_F(PrintCommandTest, TheDialogOpensOnManuscriptWithAnEmptyTitleEveryTime) {
    std::string printerName;
    script.Then({IDOK, std::nullopt, [&](TemplateDialog& d) {
                     printerName = d.ItemText(PrinterName);
                     EXPECT_TRUE(d.IsChecked(Manuscript));
                     EXPECT_EQ(d.ItemText(TitleEdit), "");
                     d.CheckItem(PuzzlePage, true);
                     d.SetItemText(TitleEdit, "Sunday Special");
                     d.Press(IDOK);
                 }});
    PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
    EXPECT_EQ(printerName, "PDF on " + dir.path().toStdString() + "/");
    EXPECT_EQ(State.PrintStyle, PrintStyle::PuzzlePage);
    EXPECT_EQ(State.PrintTitle, "Sunday Special");
    ASSERT_EQ(PdfPages(pdf).size(), 1u);
    EXPECT_NE(PdfPages(pdf)[0].find("Sunday Special"), std::string::npos);

    // Reopened: Manuscript and an empty title again; Cancel starts no job and keeps the
    // settings.
    QFile::remove(QString::fromStdString(pdf));
    script.Then({IDCANCEL, std::nullopt, [&](TemplateDialog& d) {
                     EXPECT_TRUE(d.IsChecked(Manuscript));
                     EXPECT_FALSE(d.IsChecked(PuzzlePage));
                     EXPECT_EQ(d.ItemText(TitleEdit), "");
                     d.CheckItem(NumberedGrid, true);
                     d.SetItemText(TitleEdit, "Changed my mind");
                 }});
    PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
    EXPECT_EQ(State.PrintStyle, PrintStyle::PuzzlePage);
    EXPECT_EQ(State.PrintTitle, "Sunday Special");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
    ASSERT_EQ(script.asked.size(), 3u) << "no print error, no other question";
    EXPECT_EQ(script.asked[1].caption, "Print to file") << "where the first job's file went";
}

// A job of the PDF printer says where its file went; a file of that name already there is
// replaced only when the user says so.
TEST_F(PrintCommandTest, APdfJobSaysWhereItsFileWentAndAsksBeforeReplacingIt) {
    Print(NumberedGrid);
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].caption, "Print to file");
    EXPECT_EQ(script.asked[1].text, "'GARDEN.PLZ' was printed to the file " + pdf + ".");
    EXPECT_EQ(script.asked[1].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(PdfPages(pdf).size(), 1u);

    std::ofstream(pdf, std::ios::binary) << "an earlier job";
    script.Then({IDOK, std::nullopt, [](TemplateDialog& d) { d.Press(IDOK); }}).ThenId(IDNO);
    const int beeps = script.beeps;
    PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
    ASSERT_EQ(script.asked.size(), 4u) << "No: no job, nothing more said";
    EXPECT_EQ(script.asked[3].caption, "Print to file");
    EXPECT_EQ(script.asked[3].text, "The file " + pdf + " already exists. Do you want to replace it?");
    EXPECT_EQ(script.asked[3].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(script.beeps, beeps + 1);
    std::ifstream kept(pdf, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier job");

    Print(SolutionGrid);
    ASSERT_EQ(script.asked.size(), 7u);
    EXPECT_EQ(script.asked[5].text, "The file " + pdf + " already exists. Do you want to replace it?");
    EXPECT_EQ(script.asked[6].text, "'GARDEN.PLZ' was printed to the file " + pdf + ".");
    EXPECT_EQ(PdfPages(pdf).size(), 1u);
    EXPECT_EQ(script.unanswered, 0);
}

// A style that prints what the puzzle lacks asks first, naming it, with Cancel on Enter:
// Cancel prints nothing, OK prints as before. The numbered grid shows neither clues nor
// answers and asks nothing.
TEST_F(PrintCommandTest, AStyleThatPrintsWhatThePuzzleLacksAsksFirst) {
    const std::vector<Entry> entries = Entries(Puzzle);
    const Entry& acrossOne = entries.front();
    const Entry& lastDown = *std::find_if(entries.rbegin(), entries.rend(), [](const Entry& e) { return e.Direction == Dir::Down; });
    for (const Entry* e : {&acrossOne, &lastDown}) Puzzle.Clue(e->Slot).Clear();
    const Square last = EntrySquares(lastDown).back();
    Puzzle.Sol(last.x, last.y) = 0;
    const std::string unclued = "2 entries have no clue: " + EntryName(acrossOne.Number, Dir::Across) + ", " +
                                EntryName(lastDown.Number, Dir::Down) + ".";
    const std::string unlettered = "1 square has no letter.";
    const struct { int style; std::string said; } cases[] = {
        {Manuscript, unclued + " " + unlettered},
        {PuzzlePage, unclued},
        {SolutionGrid, unlettered},
        {NumberedGrid, ""},
    };
    State.Mode = PuzzleMode::Construct;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        for (const int answer : {IDCANCEL, IDOK}) {
            QFile::remove(QString::fromStdString(pdf));
            script.asked.clear();
            script.Then({IDOK, std::nullopt, [&](TemplateDialog& d) {
                             d.CheckItem(c.style, true);
                             d.Press(IDOK);
                         }});
            if (!c.said.empty()) script.ThenId(answer);
            script.ThenId(IDOK);  // where the file went
            PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
            const bool printed = c.said.empty() || answer == IDOK;
            EXPECT_EQ(QFileInfo::exists(QString::fromStdString(pdf)), printed);
            ASSERT_EQ(script.asked.size(), 1u + !c.said.empty() + printed);
            if (c.said.empty()) continue;
            EXPECT_EQ(script.asked[1].caption, MissingPartsCaption);
            EXPECT_EQ(script.asked[1].text, c.said + "\n\nPrint it all the same?");
            EXPECT_EQ(script.asked[1].flags, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
        }
        script.answers.clear();
    }
}

TEST_F(PrintCommandTest, TheTitleTakesTwentyNineCharacters) {
    script.Then({IDOK, std::nullopt, [](TemplateDialog& d) {
                     QLineEdit* edit = d.EditItem(TitleEdit);
                     edit->setFocus();
                     edit->insert(QString(35, 'T'));
                     EXPECT_EQ(edit->text().size(), 29) << "no 30th character";
                     d.CheckItem(NumberedGrid, true);
                     d.Press(IDOK);
                 }});
    PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
    EXPECT_EQ(State.PrintTitle, std::string(29, 'T'));
    EXPECT_NE(PdfPages(pdf).at(0).find(std::string(29, 'T')), std::string::npos);
}

// A puzzle that names its title has the dialog offer it, cut to what the field takes; the
// user may change it or clear it for the file's name.
TEST_F(PrintCommandTest, TheDialogOffersThePuzzlesOwnTitle) {
    struct Case { std::string title; std::string typed; std::string offered; std::string heading; };
    const std::string longTitle = "A Walk Through the Kitchen Garden in June";
    const Case cases[] = {
        {"Going Green", "", "Going Green", "Going Green"},
        {"Going Green", "", "Going Green", "GARDEN"},  // cleared: the file's name
        {"Going Green", "Sunday", "Going Green", "Sunday"},
        {longTitle, "", longTitle.substr(0, 29), longTitle.substr(0, 29)},
        {"Caf\u00E9 Cr\u00E8me", "", "Caf\u00E9 Cr\u00E8me", "Caf\u00E9 Cr\u00E8me"},
    };
    bool clear = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        clear = c.heading == "GARDEN";
        Extras.Title = c.title;
        std::string offered;
        script.Then({IDOK, std::nullopt, [&](TemplateDialog& d) {
                         offered = d.ItemText(TitleEdit);
                         d.CheckItem(NumberedGrid, true);
                         if (clear) d.SetItemText(TitleEdit, "");
                         else if (!c.typed.empty()) d.SetItemText(TitleEdit, c.typed);
                         d.Press(IDOK);
                     }});
        if (QFileInfo::exists(QString::fromStdString(pdf))) script.ThenId(IDYES);
        script.ThenId(IDOK);
        PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(State.PrintTitle, clear ? "" : c.typed.empty() ? c.offered : c.typed);
        const std::string text = RunPdfToText(pdf, {"-enc", "UTF-8"});
        EXPECT_EQ(text.substr(0, c.heading.size()), c.heading) << text.substr(0, 80);
    }
    EXPECT_EQ(script.unanswered, 0);
}

TEST_F(PrintCommandTest, WithoutAPrinterNothingHappens) {
    PrintCommand(&window, nullptr, puzzlePath, Puzzle, Extras, State);
    EXPECT_TRUE(script.asked.empty());
}

TEST_F(PrintCommandTest, AManuscriptJobPrintsItsPagesWithTheGridLast) {
    State.Mode = PuzzleMode::Construct;
    SetSetting("Name", "Ann Smith");
    State.PrintStyle = PrintStyle::Manuscript;
    const std::size_t expectedPages = PrintJob().size();
    Print(Manuscript);
    Keep("print-manuscript.pdf");
    const auto pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), expectedPages);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_NE(pages[0].find("GARDEN"), std::string::npos);
    EXPECT_NE(pages[0].find("Ann Smith"), std::string::npos);
    EXPECT_NE(pages[0].find("ACROSS"), std::string::npos);
    EXPECT_NE(pages[0].find("Sea seasoning"), std::string::npos);
    EXPECT_NE(pages[0].find("SALT"), std::string::npos) << "answers in construct mode";
    EXPECT_EQ(pages[1].find("Ann Smith"), std::string::npos);
    // The last page: the heading, the numbers and the letters of the grid.
    std::string ink = "GARDENPage" + std::to_string(pages.size());
    const SquareNumbers numbers = NumberSquares(Puzzle);
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col)
            if (!Puzzle.IsBlack(col, row)) {
                if (const int n = numbers[col - 1][row - 1]) ink += std::to_string(n);
                ink += static_cast<char>(Puzzle.Sol(col, row));
            }
    EXPECT_EQ(SortedInk(pages.back()), SortedInk(ink));
    // "Page" stands 5.5 inches in, past the quarter-inch margin.
    const auto label = FindWord(pdf, "Page");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->xMin, (0.25 + 5.50) * 72, 1.0);
}

TEST_F(PrintCommandTest, AGridStylePrintsOnePage) {
    State.Mode = PuzzleMode::Construct;
    const SquareNumbers numbers = NumberSquares(Puzzle);
    struct Case { int button; const char* kept; bool letters; };
    for (const Case c : {Case{NumberedGrid, "print-numbered-grid.pdf", false}, Case{SolutionGrid, "print-solution-grid.pdf", true}}) {
        SCOPED_TRACE(c.kept);
        Print(c.button);
        Keep(c.kept);
        const auto pages = PdfPages(pdf);
        ASSERT_EQ(pages.size(), 1u);
        std::string ink = "GARDEN1";
        for (int row = 1; row <= 15; ++row)
            for (int col = 1; col <= 15; ++col) {
                if (Puzzle.IsBlack(col, row)) continue;
                if (c.letters) ink += static_cast<char>(Puzzle.Sol(col, row));
                else if (const int n = numbers[col - 1][row - 1]) ink += std::to_string(n);
            }
        EXPECT_EQ(SortedInk(pages[0]), SortedInk(ink));
    }
}

TEST_F(PrintCommandTest, APuzzlePageJobPrintsTheGridAndAllTheClues) {
    // The line starts with the puzzle's name in capitals, then a blank and the author, whom the
    // page shows after "by". The file must lie beside the puzzle before the command runs.
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "GARDEN Ann Smith\r\n";
    Print(PuzzlePage);
    Keep("print-puzzle-page.pdf");
    const auto pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"GARDEN", "by Ann Smith", "ACROSS", "DOWN", "Sea seasoning", "Home of a bird"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
    // "ACROSS" at (1, -42): a hundredth of an inch in and 0.42 inch down from the margin.
    const auto across = FindWord(pdf, "ACROSS");
    ASSERT_TRUE(across);
    // The expected places are 0.26 × 72 = 18.72 points across and 0.67 × 72 = 48.24 points down.
    // The vertical tolerance is wider.
    EXPECT_NEAR(across->xMin, (0.25 + 0.01) * 72, 1.0);
    EXPECT_NEAR(across->yMin, (0.25 + 0.42) * 72, 1.5);
}

// A puzzle of today in every style, into PDF files kept as print-themed-STYLE.pdf: each
// style prints what the record alone cannot hold: the title the dialog offers, the author,
// the answers of two letters in a square and the clues beyond sixty characters, whole.
TEST_F(PrintCommandTest, AThemedPuzzlePrintsWhatTheRecordCannotHoldInEveryStyle) {
    ThemedGarden(Puzzle, Extras);
    State.Mode = PuzzleMode::Construct;
    const std::vector<std::string> longClues = {WatercressClue(), Extras.Clue(Puzzle.Ref(1, 3, Dir::Across))};
    ASSERT_GT(longClues[1].size(), 60u);
    // A grid page's ink: the heading, then each square's number, or its letters, a rebus
    // square's all of them.
    const SquareNumbers numbers = NumberSquares(Puzzle);
    auto gridInk = [&](bool letters) {
        std::string ink = "GoingGreen1";
        Puzzle.ForEachSquare([&](int col, int row) {
            if (Puzzle.IsBlack(col, row)) return;
            const std::string& rebus = Extras.At({col, row}).Rebus;
            if (!letters) ink += numbers[col - 1][row - 1] ? std::to_string(numbers[col - 1][row - 1]) : "";
            else ink += rebus.empty() ? std::string(1, static_cast<char>(Puzzle.Sol(col, row))) : rebus;
        });
        return SortedInk(ink);
    };
    struct Case { int button; const char* kept; std::vector<std::string> shown; std::string ink; };
    const Case cases[] = {
        {Manuscript, "print-themed-manuscript.pdf", {"Rosa Fennel", "STEAM", "MOUTH", "Kettle\u2019s cloud"}, ""},
        {NumberedGrid, "print-themed-numbered-grid.pdf", {}, gridInk(false)},
        {SolutionGrid, "print-themed-solution-grid.pdf", {}, gridInk(true)},
        {PuzzlePage, "print-themed-puzzle-page.pdf", {"by Rosa Fennel", "Kettle\u2019s cloud"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        Print(c.button);
        Keep(c.kept);
        EXPECT_EQ(State.PrintTitle, "Going Green") << "the dialog offered the puzzle's title";
        const std::string text = RunPdfToText(pdf, {"-enc", "UTF-8"});
        EXPECT_EQ(text.substr(0, 11), "Going Green");
        for (const std::string& shown : c.shown) EXPECT_NE(text.find(shown), std::string::npos) << shown;
        if (!c.ink.empty()) {
            EXPECT_EQ(SortedInk(text), c.ink);
            continue;
        }
        std::map<std::string, int> printed;
        for (const PdfWord& w : PdfWords(pdf)) ++printed[w.text];
        for (const std::string& clue : longClues) {
            std::map<std::string, int> needed;
            std::string word;
            for (std::istringstream in(clue); in >> word;) ++needed[word];
            for (const auto& [w, n] : needed) EXPECT_GE(printed[w], n) << w;
        }
    }
}

// The one PDF file the job made in the puzzle's folder.
std::string OnlyPdfIn(const QDir& folder) {
    const QStringList pdfs = folder.entryList({"*.pdf"}, QDir::Files);
    // This is EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns a string. With no PDF the result is empty, and the caller has to test for that.
    EXPECT_EQ(pdfs.size(), 1) << pdfs.join(' ').toStdString();
    return pdfs.isEmpty() ? std::string() : folder.filePath(pdfs.front()).toStdString();
}

// File names are UTF-8 and so is the typed title; the clues and the bylines file are
// Windows ANSI. The printed page shows every one of them as it reads.
TEST_F(PrintCommandTest, NamesTitlesBylinesAndCluesPrintAsTheyRead) {
    const Entry first = Entries(Puzzle).front();
    Puzzle.Clue(Puzzle.Ref(first.First.x, first.First.y, first.Direction)).Assign("\x93Hi\x94 \x96 \x80\x35 Zo\xEB");
    std::ofstream(Path("plenk.bys"), std::ios::binary) << "CAF\xC9 J. M\xFCller\r\n";
    const struct { const char* file; const char* typed; std::vector<const char*> shown; } cases[] = {
        {"caf\u00E9.plz", "", {"CAF\u00C9", "by J. M\u00FCller", "\u201CHi\u201D \u2013 \u20AC5 Zo\u00EB"}},
        {"\u043A\u0440\u043E\u0441\u0441.plz", "", {"\u041A\u0420\u041E\u0421\u0421"}},
        {"garden.plz", "R\u00E4tsel \u2116 1", {"R\u00E4tsel \u2116 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        for (const QString& old : QDir(dir.path()).entryList({"*.pdf"})) QDir(dir.path()).remove(old);
        puzzlePath = Path(c.file);
        script.Then({IDOK, std::nullopt, [&](TemplateDialog& d) {
                         d.CheckItem(PuzzlePage, true);
                         TypeText(d.EditItem(TitleEdit), QString::fromUtf8(c.typed));
                         d.Press(IDOK);
                     }}).ThenId(IDOK);
        PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
        EXPECT_EQ(State.PrintTitle, c.typed);
        const std::string printed = OnlyPdfIn(QDir(dir.path()));
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(script.asked.back().caption, "Print to file");
        EXPECT_NE(script.asked.back().text.find(printed), std::string::npos) << script.asked.back().text;
        const std::string text = RunPdfToText(printed, {"-enc", "UTF-8"});
        for (const char* shown : c.shown) EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
    }
    EXPECT_EQ(script.unanswered, 0);
}

// Clues of three lines on every entry of a grid of a hundred entries, printed to PDF: every
// word of every clue is printed whole, inside the paper's printable width, and the
// manuscript's lines stay above its bottom edge.
TEST_F(PrintCommandTest, LongCluesArePrintedWholeOnThePaper) {
    Puzzle = BlockGrid(15);
    const int entries = static_cast<int>(Entries(Puzzle).size());
    ASSERT_EQ(entries, 100);
    State.Mode = PuzzleMode::Construct;
    SetSetting("PageLength", "56");
    SetSetting("CluesOnLeft", "0");
    struct Case { int style; std::string clue; const char* kept; };
    const Case cases[] = {
        {Manuscript, "Cut " + std::string(38, 'w') + " and " + std::string(12, 'y'), "print-long-manuscript.pdf"},
        {PuzzlePage, "MANGROVE SWAMP, WETLAND, BAYOU OR GROVE JUNGLE IN THE DELTA", "print-long-puzzle-page.pdf"},
    };
    constexpr double Inch = 72;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        WriteClues(Puzzle, [&](const Entry&, const std::string&) { return c.clue; });
        Print(c.style);
        Keep(c.kept);
        const auto words = PdfWords(pdf);
        ASSERT_FALSE(words.empty());
        std::map<std::string, int> printed;
        for (const PdfWord& w : words) {
            ++printed[w.text];
            EXPECT_LE(w.xMax, 8.25 * Inch) << w.text << " on page " << w.page;
            EXPECT_LE(w.yMax, c.style == Manuscript ? 10.75 * Inch : 11 * Inch) << w.text << " on page " << w.page;
        }
        std::string word;
        for (std::istringstream in(c.clue); in >> word;) EXPECT_EQ(printed[word], entries) << word;
        EXPECT_GT(words.back().page, 2);
    }
}

// Whole clues of any length, printed to PDF: a clue of 2,000 characters among clues of a
// few hundred goes on over columns and pages, and every word of every clue is on the paper
// once, inside its printable area.
TEST_F(PrintCommandTest, WholeCluesOfAnyLengthArePrintedOnceOnThePaper) {
    Puzzle = BlockGrid(15);
    State.Mode = PuzzleMode::Construct;
    std::map<std::string, int> expected;
    const std::vector<Entry> entries = Entries(Puzzle);
    for (const Entry& e : entries) {
        std::string clue;
        const int words = e.Ordinal == 7 ? 300 : 20 + e.Ordinal % 40;
        for (int i = 0; i < words; ++i) clue += (clue.empty() ? "" : " ") + std::to_string(e.Ordinal) + "w" + std::to_string(i);
        Extras.Clue(e.Ordinal) = clue;
        Puzzle.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        for (int i = 0; i < words; ++i) ++expected[std::to_string(e.Ordinal) + "w" + std::to_string(i)];
    }
    struct Case { int style; const char* kept; };
    for (const Case c : {Case{Manuscript, "print-whole-clues-manuscript.pdf"}, Case{PuzzlePage, "print-whole-clues-puzzle-page.pdf"}}) {
        SCOPED_TRACE(c.kept);
        Print(c.style);
        Keep(c.kept);
        std::map<std::string, int> printed;
        for (const PdfWord& w : PdfWords(pdf)) {
            if (w.text.find('w') != std::string::npos) ++printed[w.text];
            EXPECT_LE(w.xMax, 8.25 * 72) << w.text << " on page " << w.page;
            // The manuscript's lowest line of the longest page reaches the bottom margin.
            EXPECT_LE(w.yMax, c.style == Manuscript ? 10.75 * 72 + 0.5 : 11 * 72) << w.text << " on page " << w.page;
        }
        EXPECT_EQ(printed, expected);
    }
}

TEST_F(PrintCommandTest, PrinterSetupChoosesThePrinter) {
    script.Then({IDOK, std::nullopt, [&](TemplateDialog& d) {
                     // The PDF printer is the last row of the list, whatever other printers the
                     // machine has, so it is found from the count and not by a fixed row.
                     d.ListItem(310)->setCurrentRow(d.ListItem(310)->count() - 1);
                     d.EditItem(311)->setText(QString::fromStdString(Path("chosen.pdf")));
                     d.Press(IDOK);
                 }});
    PrinterSetupCommand(&window, printer);
    EXPECT_EQ(printer.PortName(), Path("chosen.pdf"));
    Print(NumberedGrid);
    EXPECT_EQ(PdfPages(Path("chosen.pdf")).size(), 1u);
}

// Enter presses the button that has the focus, and the default OK from anywhere else, in
// the print-style dialog and in Printer Setup. Shift+Tab from the first control goes round
// to Cancel.
TEST_F(PrintCommandTest, EnterInThePrintDialogsPressesTheFocusedButtonElseTheDefault) {
    auto print = [&](const std::vector<Qt::Key>& keys, const std::string& typed) {
        script.Then({IDCANCEL, std::nullopt, [=](TemplateDialog& d) {
                         d.CheckItem(NumberedGrid, true);
                         d.EditItem(TitleEdit)->setFocus();
                         ShowActive(d);
                         QTest::keyClicks(&Focused(d), QString::fromStdString(typed));
                         PressKeys(d, keys);
                     }});
        PrintCommand(&window, &printer, puzzlePath, Puzzle, Extras, State);
    };
    print({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, "On Cancel");  // from the title over OK to Cancel
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
    EXPECT_EQ(State.PrintTitle, "");
    print({Qt::Key_Return}, "In the title");
    EXPECT_EQ(State.PrintTitle, "In the title");
    EXPECT_EQ(PdfPages(pdf).size(), 1u);

    auto setup = [&](const std::vector<Qt::Key> keys) {
        script.Then({IDCANCEL, std::nullopt, [=, this](TemplateDialog& d) {
                         ShowActive(d);
                         QTest::keyClick(&Focused(d), Qt::Key_End);  // the list's last printer: PDF
                         QTest::keyClick(&Focused(d), Qt::Key_Tab);   // into the file's field
                         QTest::keyClicks(&Focused(d), QString::fromStdString(Path("keys.pdf")));
                         PressKeys(d, keys);
                     }});
        PrinterSetupCommand(&window, printer);
    };
    setup({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return});  // over OK to Cancel
    EXPECT_EQ(printer.PortName(), dir.path().toStdString() + "/") << "Cancel keeps the printer";
    setup({Qt::Key_Return});
    EXPECT_EQ(printer.PortName(), Path("keys.pdf"));
}

// Every sample puzzle, with its bylines file beside it, prints in every style: the file has
// as many pages as the job drew and starts with the puzzle's name. The files are kept in
// print-output/samples/ as NAME-STYLE.pdf, for a look or for comparing two builds.
TEST_F(PrintCommandTest, EverySamplePuzzlePrintsInEveryStyle) {
    const QDir samples(PLENK_SAMPLES_DIR);
    const std::string kept = KeptCopies() + "/samples";
    QDir().mkpath(QString::fromStdString(kept));
    QFile::copy(samples.filePath("plenk.bys"), QString::fromStdString(Path("plenk.bys")));
    State.Mode = PuzzleMode::Construct;
    struct Style { int button; PrintStyle style; const char* name; };
    const Style styles[] = {{Manuscript, PrintStyle::Manuscript, "manuscript"},
                            {NumberedGrid, PrintStyle::NumberedGrid, "numbered-grid"},
                            {SolutionGrid, PrintStyle::SolutionGrid, "solution-grid"},
                            {PuzzlePage, PrintStyle::PuzzlePage, "puzzle-page"}};
    for (const char* name : {"meadow", "lantern", "granite", "pebble_4", "oak_elm", "tangible", "the_kiln", "marble2"}) {
        const std::string upper = QString(name).toUpper().toStdString();
        puzzlePath = Path(std::string(name) + ".plz");
        pdf = Path(upper + ".pdf");
        const std::string bytes = ReadAll(samples.filePath(QString(name) + ".plz").toStdString());
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(RecordSize)) << name;
        Deserialize({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, Puzzle);
        for (const Style& style : styles) {
            SCOPED_TRACE(std::string(name) + " " + style.name);
            State.PrintStyle = style.style;
            const std::size_t expectedPages = PrintJob(upper + ".PLZ").size();
            Print(style.button);
            const auto pages = PdfPages(pdf);
            ASSERT_EQ(pages.size(), expectedPages);
            EXPECT_NE(pages.at(0).find(upper), std::string::npos);
            const QString copy = QString::fromStdString(kept + "/" + name + "-" + style.name + ".pdf");
            QFile::remove(copy);
            QFile::copy(QString::fromStdString(pdf), copy);
        }
    }
}

}  // namespace
}  // namespace plenk::test
