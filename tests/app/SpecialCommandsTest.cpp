#include "construct/SpecialCommands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <fstream>
#include <iterator>
#include <map>

#include "AppFixture.h"
#include "DialogKeys.h"
#include "FullDisk.h"
#include "SpecialFixture.h"
#include "formats/CrosswordFiles.h"
#include "model/GridAnalysis.h"
#include "model/PuzFile.h"
#include "platform/Profile.h"
#include "res/SpecialDialogs.h"

namespace plenk {
namespace {

using test::GridFromText;
using namespace std::string_literals;

// The tiny 3 x 3 grid's picture is 106 units of 0.01 inch a side (3 squares of 32, the
// frame and the margins): 106 pixels at 100 dots an inch, 76.32 points.
constexpr int PictureSide = 106;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A .puz file as the one reader takes it.
CrosswordRead ReadPuz(const std::string& bytes) {
    return ReadPuzFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

std::vector<std::string> ClueTexts(const Crossword& c) {
    std::vector<std::string> texts;
    for (const CrosswordClue& clue : c.Clues) texts.push_back(clue.Text);
    return texts;
}

bool IsDark(QRgb pixel) { return qGray(pixel) < 80; }
bool IsLight(QRgb pixel) { return qGray(pixel) > 200; }

// The tiny grid's picture as `image` shows it at `scale` pixels to a unit: the black middle
// square, a blank corner of a white square, and the ink of the letter C.
void ExpectTinyGridLook(const QImage& image, double scale) {
    auto at = [&](double x, double y) { return image.pixel(int(x * scale), int(y * scale)); };
    EXPECT_TRUE(IsDark(at(52, 52))) << "the black square";
    EXPECT_TRUE(IsLight(at(39, 7))) << "top left of the square without a number";
    int ink = 0;
    for (double y = 16; y < 34; y += 1 / scale)
        for (double x = 7; x < 34; x += 1 / scale) ink += IsDark(at(x, y));
    EXPECT_GT(ink, 20 * scale * scale) << "the letter C";
}

class SpecialCommandsTest : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        document.Open(test::TinyPuzzle());
        State.Mode = PuzzleMode::Construct;
        puzzlePath = MakePuzzleFile("tiny.plz", Puzzle);
        State.PuzzleFile = puzzlePath;
        window->Paths.PuzzlePath = puzzlePath;
        window->ShowCaption(puzzlePath);
        WritePrivateProfileString(SettingsSection, "Name", "A. Setter", SettingsPath);
    }

    std::string Caption() const { return window->windowTitle().toStdString(); }
    void ExpectCurrentPuzzle(const std::string& path) const {
        EXPECT_EQ(State.PuzzleFile, path);
        EXPECT_EQ(window->Paths.PuzzlePath, path);
        EXPECT_EQ(Caption(), "Plenwick Demo - " + path);
    }
    // The lines the dialog of the next question shows, and its name.
    void ReadFindings(std::vector<std::string>& lines) {
        script.Then({IDOK, std::nullopt, [&lines](TemplateDialog& d) {
                         QListWidget* list = d.ListItem(FindingsList);
                         ASSERT_NE(list, nullptr);
                         for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
                     }});
    }

    // Save As into `name`, a .puz or .ipuz copy of the tiny puzzle, whose 2 Down has no
    // clue: the question about it answered with OK.
    void SaveCopyAs(const std::string& name) {
        script.ThenFile(Path(name)).ThenId(IDOK);
        SaveAsCommand(*window);
    }

    std::string puzzlePath;
};

// ---- Save As ----

TEST_F(SpecialCommandsTest, SaveAsPlzWritesTheRecordAndMakesItTheCurrentPuzzle) {
    MarkChanged();
    document.Apply(PuzzleEdit().SetCircle({1, 1}, true).SetInfo(PuzzleInfo::Author, "A. Setter"));
    script.ThenFile(Path("copy.plz"));
    SaveAsCommand(*window);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Save puzzle as");
    EXPECT_EQ(script.asked[0].dialogName, "Puzzle Save As");
    EXPECT_EQ(script.asked[0].text, puzzlePath);  // the dialog starts at the current puzzle

    const auto copy = ReadPuzzleContent(Path("copy.plz"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(Serialize(copy->Record), Serialize(Puzzle));
    EXPECT_EQ(copy->Extras, document.Extras()) << "the circle and the author go with it";
    EXPECT_TRUE(copy->Extras.At({1, 1}).Circled);
    ExpectCurrentPuzzle(Path("copy.plz"));
    EXPECT_FALSE(document.Changed());
}

TEST_F(SpecialCommandsTest, SaveAsPuzExportsAndLeavesTheCurrentPuzzle) {
    MarkChanged();
    SaveCopyAs("tiny.puz");
    EXPECT_EQ(script.asked.size(), 2u) << "the file, and whether to go on without the clue of 2 Down";

    const CrosswordRead puz = ReadPuz(ReadText(Path("tiny.puz")));
    ASSERT_TRUE(puz.Ok()) << puz.Problem;
    EXPECT_EQ(puz.Puzzle.Title, "TINY");
    EXPECT_EQ(puz.Puzzle.Author, "A. Setter");
    PuzzleRecord grid;
    PuzzleExtras extras;
    ASSERT_TRUE(RecordFromCrossword(puz.Puzzle, grid, extras).Held);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) EXPECT_EQ(grid.Sol(x, y), Puzzle.Sol(x, y)) << x << "," << y;
    EXPECT_EQ(ClueTexts(puz.Puzzle), (std::vector<std::string>{"Pet that purrs", "Taxi", "", "Buzzer"}));
    ExpectCurrentPuzzle(puzzlePath);
    EXPECT_TRUE(document.Changed());  // the puzzle itself is still unsaved
}

// Whatever the case of its extension; the solver gets a blank board, as from a .puz file,
// and the copy reads back into the same grid and clues.
TEST_F(SpecialCommandsTest, SaveAsIpuzExportsAndLeavesTheCurrentPuzzle) {
    Rewrite([](PuzzleRecord& p) { p.Guess(1, 1) = 'X'; });  // letters a solver once typed go with no copy
    const PuzzleRecord kept = Puzzle;
    for (const char* name : {"tiny.ipuz", "Other.IPUZ"}) {
        MarkChanged();
        script.asked.clear();
        SaveCopyAs(name);
        EXPECT_EQ(script.asked.size(), 2u) << name;

        const PuzzleImport copy = ImportPuzzle(Path(name));
        ASSERT_TRUE(copy.Ok()) << name << ": " << copy.Problem;
        EXPECT_EQ(copy.Title(), std::string(name) == "tiny.ipuz" ? "TINY" : "OTHER");
        EXPECT_EQ(copy.Author(), "A. Setter");
        EXPECT_EQ(copy.Record.Size, 3);
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) {
                EXPECT_EQ(copy.Record.Sol(x, y), kept.Sol(x, y)) << x << "," << y;
                EXPECT_EQ(copy.Record.Guess(x, y), 0) << x << "," << y;
            }
        std::vector<std::string> clues;
        for (const Entry& e : Entries(copy.Record)) clues.push_back(ClueOfEntry(copy.Record, e));
        EXPECT_EQ(clues, (std::vector<std::string>{"Pet that purrs", "Taxi", "", "Buzzer"}));
        EXPECT_TRUE(copy.Report.Empty()) << copy.Report.Describe();
        ExpectCurrentPuzzle(puzzlePath);
        EXPECT_TRUE(document.Changed());  // the puzzle itself is still unsaved
        EXPECT_EQ(Serialize(Puzzle), Serialize(kept));
    }
}

// The .ipuz format's text is UTF-8: the record's Windows ANSI clues, the title made from
// the file's name and the author from the settings arrive as the characters they are.
TEST_F(SpecialCommandsTest, IpuzFilesCarryTheTextAsItsCharacters) {
    WritePrivateProfileString(SettingsSection, "Name", "Zo\u00EB Br\u00FBl\u00E9", SettingsPath);
    Rewrite([&](PuzzleRecord& p) { p.Clue(1).Assign("\x93Pet\x94 \x96 it <purrs> & more"); });
    SaveCopyAs("caf\u00E9.ipuz");
    const PuzzleImport copy = ImportPuzzle(Path("caf\u00E9.ipuz"));
    ASSERT_TRUE(copy.Ok()) << copy.Problem;
    EXPECT_EQ(copy.Title(), "CAF\u00C9");
    EXPECT_EQ(copy.Author(), "Zo\u00EB Br\u00FBl\u00E9");
    EXPECT_EQ(copy.Record.Clue(copy.Record.Ref(1, 1, Dir::Across)).Str(), "\x93Pet\x94 \x96 it <purrs> & more");
    EXPECT_TRUE(copy.Report.Empty()) << copy.Report.Describe();
}

// With the settings of a fresh installation the .puz file names the author the
// printouts name: the placeholder that shows the user where their name goes.
TEST_F(SpecialCommandsTest, APuzFromAFreshInstallationHasAnAuthor) {
    QFile::remove(QString::fromStdString(SettingsPath));
    ASSERT_TRUE(QFile::copy(PLENK_SHIPPED_SETTINGS, QString::fromStdString(SettingsPath)));
    SaveCopyAs("tiny.puz");
    const CrosswordRead puz = ReadPuz(ReadText(Path("tiny.puz")));
    ASSERT_TRUE(puz.Ok()) << puz.Problem;
    EXPECT_EQ(puz.Puzzle.Author, "Your Name");
}

// A clue with a NUL in it, as a damaged file may hold: the solver's copy still reads with
// every clue in its place.
TEST_F(SpecialCommandsTest, SaveAsPuzCarriesADamagedClueAsBlanks) {
    Rewrite([&](PuzzleRecord& p) { p.Clue(1).Assign(std::string("Pet\0that\x01purrs", 14)); });
    SaveCopyAs("tiny.puz");
    const CrosswordRead puz = ReadPuz(ReadText(Path("tiny.puz")));
    ASSERT_TRUE(puz.Ok()) << "the checksums hold: " << puz.Problem;
    EXPECT_EQ(ClueTexts(puz.Puzzle), (std::vector<std::string>{"Pet that purrs", "Taxi", "", "Buzzer"}));
}

TEST_F(SpecialCommandsTest, SaveAsAsksBeforeReplacingAFile) {
    const struct { const char* name; const char* caption; int answer; bool replaced; } cases[] = {
        {"old.plz", "Puzzle already exists", IDNO, false},
        {"old.plz", "Puzzle already exists", IDYES, true},
        {"old.puz", "File already exists", IDNO, false},
        {"old.puz", "File already exists", IDYES, true},
        {"old.ipuz", "File already exists", IDNO, false},
        {"old.ipuz", "File already exists", IDYES, true},
    };
    for (const auto& c : cases) {
        std::ofstream(Path(c.name), std::ios::binary) << "old contents";
        script.asked.clear();
        const bool copy = std::string(c.name) != "old.plz";
        script.ThenFile(Path(c.name));
        if (copy) script.ThenId(IDOK);  // the copy goes without the clue of 2 Down
        script.ThenId(c.answer);
        SaveAsCommand(*window);
        ASSERT_EQ(script.asked.size(), 2u + copy) << c.name;
        EXPECT_EQ(script.asked.back().text, "Do you want to overwrite?");
        EXPECT_EQ(script.asked.back().caption, c.caption);
        EXPECT_EQ(ReadText(Path(c.name)) != "old contents", c.replaced) << c.name << " " << c.answer;
        EXPECT_EQ(State.PuzzleFile, c.replaced && std::string(c.name) == "old.plz" ? Path(c.name) : puzzlePath);
        State.PuzzleFile = puzzlePath;
        window->Paths.PuzzlePath = puzzlePath;
    }
}

TEST_F(SpecialCommandsTest, SaveAsRefusesOtherNamesAndUnfinishedGridsForPuzAndIpuz) {
    const struct { const char* name; std::vector<std::string> rows; const char* message; } cases[] = {
        {"notes.txt", {"CAT", "A#O", "BEE"}, "Not a valid PLZ, PUZ or IPUZ puzzle."},
        {"unfinished.puz", {"CAT", "A#O", "B?E"},
         "Every white square needs a letter before the puzzle can be saved as .puz."},
        {"unfinished.ipuz", {"CAT", "A#O", "B?E"},
         "Every white square needs a letter before the puzzle can be saved as .ipuz."},
        {"empty.ipuz", {"CA.", "A#O", "BEE"},
         "Every white square needs a letter before the puzzle can be saved as .ipuz."},
    };
    for (const auto& c : cases) {
        document.Open(GridFromText(c.rows));
        script.asked.clear();
        script.ThenFile(Path(c.name));
        SaveAsCommand(*window);
        ASSERT_EQ(script.asked.size(), 2u) << c.name;
        EXPECT_EQ(script.asked[1].caption, "Plenwick alert !");
        EXPECT_EQ(script.asked[1].text, c.message);
        EXPECT_FALSE(FileExists(Path(c.name)));
        ExpectCurrentPuzzle(puzzlePath);
    }
}

// ---- Exports ----

TEST_F(SpecialCommandsTest, ExportMetafileWritesAnSvgOfEverySquare) {
    script.ThenFile(Path("grid.svg"));
    ExportMetafileCommand(*window);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Export metafile");
    EXPECT_EQ(script.asked[0].text, Path("tiny.svg"));  // offered beside the puzzle

    const QByteArray svg = QByteArray::fromStdString(ReadText(Path("grid.svg")));
    QXmlStreamReader xml(svg);
    std::vector<QString> fills{QString()};
    std::map<QString, int> squares;  // fill colour -> squares of that colour
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attr = xml.attributes();
            fills.push_back(attr.hasAttribute("fill") ? attr.value("fill").toString() : fills.back());
            if (xml.name() == u"rect" && attr.value("width") == u"33" && attr.value("height") == u"33")
                ++squares[fills.back()];
            if (xml.name() == u"text") {
                texts << xml.readElementText();  // reads past the element's end
                fills.pop_back();
            }
        } else if (xml.isEndElement()) {
            fills.pop_back();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(squares["#000000"], 1);
    EXPECT_EQ(squares["#ffffff"], 8);
    texts.sort();
    EXPECT_EQ(texts.join(' ').toStdString(), "1 2 3 A A B C E E O T");

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, PictureSide, PictureSide));
    QImage image(PictureSide * 2, PictureSide * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    ExpectTinyGridLook(image, 2);
}

TEST_F(SpecialCommandsTest, AnExportNamedWithoutExtensionGetsItsOwn) {
    script.ThenFile(Path("picture.plz"));  // what the dialog makes of "picture"
    ExportMetafileCommand(*window);
    EXPECT_TRUE(FileExists(Path("picture.svg")));
    EXPECT_FALSE(FileExists(Path("picture.plz")));
    script.ThenFile(std::nullopt);
    ExportEpsCommand(*window);
    EXPECT_FALSE(FileExists(Path("tiny.eps")));
}

TEST_F(SpecialCommandsTest, ExportEpsWritesAPlaceablePicture) {
    script.ThenFile(Path("grid.eps"));
    ExportEpsCommand(*window);
    EXPECT_EQ(script.asked.at(0).caption, "Export EPS");
    const std::string eps = ReadText(Path("grid.eps"));
    EXPECT_EQ(eps.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    EXPECT_NE(eps.find("\n%%BoundingBox: 0 0 77 77\n"), std::string::npos);
    EXPECT_NE(eps.find("\n%%HiResBoundingBox: 0 0 76.32 76.32\n"), std::string::npos);
    EXPECT_NE(eps.find("\n%%EOF"), std::string::npos);
}

TEST_F(SpecialCommandsTest, GhostscriptRendersTheEpsAtItsSize) {
    const QString gs = QStandardPaths::findExecutable("gs");
    if (gs.isEmpty()) GTEST_SKIP() << "Ghostscript is not installed";
    script.ThenFile(Path("grid.eps"));
    ExportEpsCommand(*window);
    QProcess render;
    render.start(gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=png16m", "-r200",
                      "-sOutputFile=" + QString::fromStdString(Path("grid.png")), QString::fromStdString(Path("grid.eps"))});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage image(QString::fromStdString(Path("grid.png")));
    EXPECT_EQ(image.size(), QSize(2 * PictureSide, 2 * PictureSide));
    ExpectTinyGridLook(image, 2);
}

TEST_F(SpecialCommandsTest, ExportClipperPutsThePictureAndTheCluesOnTheClipboard) {
    QApplication::clipboard()->clear();
    script.ThenId(IDOK);  // copied without the clue of 2 Down
    ExportClipperCommand(*window);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Puzzle not finished");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), QSize(159, 159));  // 150 dots an inch
    ExpectTinyGridLook(image, 1.5);
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_EQ(data->text().toStdString(), "ACROSS\n1. Pet that purrs\n3. Buzzer\n\nDOWN\n1. Taxi\n2. \n");
}

// The clues are Windows ANSI, and so are a .puz file's strings: the title made from a UTF-8
// file name and the author from the settings are converted, the clues go as they are; the
// clipboard gets the characters the clue's bytes stand for.
TEST_F(SpecialCommandsTest, PuzFilesAndTheClipboardCarryTheCluesCharacters) {
    WritePrivateProfileString(SettingsSection, "Name", "Zo\u00EB Br\u00FBl\u00E9", SettingsPath);
    Rewrite([&](PuzzleRecord& p) { p.Clue(1).Assign("\x93Pet\x94 \x96 it purrs"); });
    SaveCopyAs("caf\u00E9.puz");
    const std::string bytes = ReadText(Path("caf\u00E9.puz"));
    for (const std::string& ansi : {"CAF\xC9"s, "Zo\xEB Br\xFBl\xE9"s, "\x93Pet\x94 \x96 it purrs"s})
        EXPECT_NE(bytes.find(ansi + '\0'), std::string::npos) << "a string of the file, in Windows ANSI";
    const CrosswordRead puz = ReadPuz(bytes);
    ASSERT_TRUE(puz.Ok()) << puz.Problem;
    EXPECT_EQ(puz.Puzzle.Title, "CAF\u00C9");
    EXPECT_EQ(puz.Puzzle.Author, "Zo\u00EB Br\u00FBl\u00E9");
    EXPECT_EQ(puz.Puzzle.Clues.at(0).Text, "\u201CPet\u201D \u2013 it purrs");

    script.ThenId(IDOK);
    ExportClipperCommand(*window);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().section('\n', 1, 1).toStdString(), "1. \u201CPet\u201D \u2013 it purrs");
}

// ---- What goes out ----

// Each way out counts what the puzzle lacks of what it carries and asks before it goes on,
// Cancel on Enter: Cancel writes nothing and leaves the clipboard as it was; OK goes on.
// The copies for solvers and the clipboard carry the clues, the pictures and the clipboard
// the letters.
TEST_F(SpecialCommandsTest, EachWayOutAsksAboutWhatThePuzzleLacksAndCancelWritesNothing) {
    Rewrite([](PuzzleRecord& p) { p.Clue(7).Clear(); });  // 3 Across, beside 2 Down
    const std::string unclued = "2 entries have no clue: 3 Across, 2 Down.";
    const std::string unlettered = "1 square has no letter.";
    using Command = void (*)(ConstructHost&);
    const struct { bool emptySquare; Command command; const char* file; std::string said; } cases[] = {
        {false, SaveAsCommand, "copy.puz", unclued + "\n\nSave it as .puz all the same?"},
        {false, SaveAsCommand, "copy.ipuz", unclued + "\n\nSave it as .ipuz all the same?"},
        {false, ExportClipperCommand, nullptr, unclued + "\n\nCopy it all the same?"},
        {true, ExportMetafileCommand, "grid.svg", unlettered + "\n\nExport it all the same?"},
        {true, ExportEpsCommand, "grid.eps", unlettered + "\n\nExport it all the same?"},
        {true, ExportClipperCommand, nullptr, unclued + " " + unlettered + "\n\nCopy it all the same?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        Rewrite([&](PuzzleRecord& p) { p.Sol(2, 3) = c.emptySquare ? 0 : 'E'; });
        const bool saveAs = c.command == SaveAsCommand;
        for (const int answer : {IDCANCEL, IDOK}) {
            QApplication::clipboard()->setText("left alone");
            script.asked.clear();
            if (saveAs) script.ThenFile(Path(c.file));
            script.ThenId(answer);
            if (c.file && !saveAs && answer == IDOK) script.ThenFile(Path(c.file));  // the exports ask first
            c.command(*window);
            const std::size_t question = saveAs ? 1 : 0;
            ASSERT_GT(script.asked.size(), question);
            EXPECT_EQ(script.asked[question].caption, "Puzzle not finished");
            EXPECT_EQ(script.asked[question].text, c.said);
            EXPECT_EQ(script.asked[question].flags, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
            EXPECT_EQ(script.asked.size(), answer == IDOK && c.file && !saveAs ? 2u : question + 1);
            if (c.file) EXPECT_EQ(FileExists(Path(c.file)), answer == IDOK) << c.file;
            else EXPECT_EQ(QApplication::clipboard()->text() == "left alone", answer == IDCANCEL);
            ExpectCurrentPuzzle(puzzlePath);
            if (c.file) std::remove(Path(c.file).c_str());
        }
    }
    EXPECT_EQ(script.unanswered, 0);
}

// ---- Full disk ----

// Every file a command writes whole, each as a new file and over an old one the user
// agreed to replace, on a disk too full for it: the command says so, with the system's
// reason (here that of the file size limit that stands for the full disk), an old file
// keeps its contents, and no new file, empty or cut short, is left behind.
TEST_F(SpecialCommandsTest, AFullDiskLeavesEveryFileAsItWas) {
    const struct { const char* name; void (*command)(ConstructHost&); const char* message; } cases[] = {
        {"copy.plz", SaveAsCommand, "Cannot create the puzzle file: File too large."},
        {"copy.puz", SaveAsCommand, "Cannot write the file: File too large."},
        {"copy.ipuz", SaveAsCommand, "Cannot write the file: File too large."},
        {"grid.svg", ExportMetafileCommand, "Cannot write the file: File too large."},
        {"grid.eps", ExportEpsCommand, "Cannot write the file: File too large."},
    };
    const std::string before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
    for (const auto& c : cases) {
        for (const bool replacing : {false, true}) {
            if (replacing) std::ofstream(Path(c.name), std::ios::binary) << "old contents";
            script.asked.clear();
            script.ThenFile(Path(c.name));
            if (c.command == SaveAsCommand && !std::string(c.name).ends_with(".plz")) script.ThenId(IDOK);  // 2 Down
            if (replacing) script.ThenId(IDYES);
            {
                test::FullDisk full(5);
                c.command(*window);
            }
            ASSERT_FALSE(script.asked.empty()) << c.name;
            EXPECT_EQ(script.asked.back().caption, "Plenwick alert !") << c.name;
            EXPECT_EQ(script.asked.back().text, c.message) << c.name;
            if (replacing) EXPECT_EQ(ReadText(Path(c.name)), "old contents") << c.name;
            else EXPECT_FALSE(FileExists(Path(c.name))) << c.name;
            ExpectCurrentPuzzle(puzzlePath);
            std::remove(Path(c.name).c_str());
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString(), before)
        << "no temporary file is left";
}

// ---- Find Dupe and Analyze ----

TEST_F(SpecialCommandsTest, FindDupeListsTheDuplicatesOrSaysThereAreNone) {
    FindDupeCommand(*window);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].text, "No duplicate entries.");
    EXPECT_EQ(script.asked[0].caption, "Find Dupe");

    document.Open(GridFromText({"CATS#", "A####", "T####", "#####", "CAT##"}));
    std::vector<std::string> lines;
    ReadFindings(lines);
    FindDupeCommand(*window);
    EXPECT_EQ(script.asked.back().dialogName, "Dupe_dlg");
    EXPECT_EQ(lines, (std::vector<std::string>{"CAT: 1 Down, 2 Across", "CAT (1 Down) in CATS (1 Across)",
                                               "CAT (2 Across) in CATS (1 Across)"}));
}

TEST_F(SpecialCommandsTest, AnalyzeShowsTheFiguresOfTheGrid) {
    std::vector<std::string> lines;
    ReadFindings(lines);
    AnalyzeCommand(*window);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].dialogName, "Analyze_dlg");
    EXPECT_EQ(script.asked[0].caption, "Analyze");
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Words: 4");
    EXPECT_EQ(lines[1], "Black squares: 1 of at most 1");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Unchecked squares: 4"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Symmetric pattern: yes"), lines.end());
    EXPECT_EQ(lines.back(), "Letters missing: DFGHIJKLMNPQRSUVWXYZ");
}

// Where the ink of a painted row begins after a blank stretch: the left edges of its words.
std::vector<int> InkStarts(const QImage& image, QRect row) {
    row &= image.rect();
    std::vector<int> starts;
    int blank = 100;
    for (int x = row.left(); x <= row.right(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && !ink; ++y) ink = qGray(image.pixel(x, y)) < 128;
        if (ink && blank >= 3) starts.push_back(x);
        blank = ink ? 0 : blank + 1;
    }
    return starts;
}

// The letter counts stand in columns: in every row each letter and each count begins where
// it begins in the first row, however wide the letters before it.
TEST_F(SpecialCommandsTest, AnalyzeShowsTheLetterCountsInColumns) {
    std::vector<std::vector<int>> rows;
    script.Then({IDOK, std::nullopt, [&rows](TemplateDialog& d) {
                     QListWidget* list = d.ListItem(FindingsList);
                     test::ShowActive(d);
                     EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "every line fits the list's width";
                     list->scrollToBottom();
                     const QImage image = list->viewport()->grab().toImage();
                     const auto counts = list->findItems("Letter counts:", Qt::MatchExactly);
                     ASSERT_EQ(counts.size(), 1);
                     for (int i = list->row(counts.front()) + 1; i < list->count() - 1; ++i)
                         rows.push_back(InkStarts(image, list->visualItemRect(list->item(i))));
                 }});
    AnalyzeCommand(*window);
    ASSERT_EQ(rows.size(), 4u);  // A-G, H-N, O-U, V-Z
    ASSERT_EQ(rows[0].size(), 14u) << "seven letters and seven counts";
    for (std::size_t r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), r < 3 ? 14u : 10u) << "row " << r;
        for (std::size_t i = 0; i < rows[r].size(); ++i)
            EXPECT_NEAR(rows[r][i], rows[0][i], 3) << "row " << r << ", word " << i;
    }
}

}  // namespace
}  // namespace plenk
