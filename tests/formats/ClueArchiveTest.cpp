// The index of the user's own clues: a folder of puzzles in all three formats, what it
// skips and counts, how it follows the files as they change, and its bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "formats/ClueArchive.h"
#include "tests/AnotherUser.h"
#include "tests/common/ClueFolder.h"
#include "tests/formats/SampleFiles.h"

namespace plenk {

// For the failures' messages.
void PrintTo(const PuzzleClue& c, std::ostream* out) { *out << c.Answer << ": " << c.Clue; }
void PrintTo(const ArchivedClue& c, std::ostream* out) {
    *out << c.Clue << " (";
    for (const std::string& p : c.Puzzles) *out << p << " ";
    *out << ")";
}

namespace {

namespace fs = std::filesystem;

using test::LongBeeClue;
using test::WriteBytes;
using test::WriteGarden;
using test::WriteMeadow;

class ClueArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { test::WriteClueFolder(folder.Path()); }
    std::vector<std::string> Folders() const { return {folder.Path().string()}; }

    test::ScratchFolder folder{"archive"};
};

TEST_F(ClueArchiveTest, EachFormatGivesTheCluesOfItsCompleteEntries) {
    const auto read = [&](const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return CluesOfPuzzle(name, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    };
    EXPECT_EQ(read("garden.plz"), (std::vector<PuzzleClue>{
                                      {"CAT", "Pet that purrs"}, {"CAB", "Taxi"}, {"TOE", "Foot digit"}, {"BEE", LongBeeClue}}));
    EXPECT_EQ(read("old/meadow.puz"), (std::vector<PuzzleClue>{
                                          {"CAT", "Pet that purrs"}, {"COW", "Dairy animal"}, {"TAB", "Bar bill"}, {"WEB", "Spider's work"}}));
    EXPECT_EQ(read("orchard.ipuz"), (std::vector<PuzzleClue>{
                                        {"CAT", "Feline friend & pet"}, {"CUB", "Young bear"}, {"BEE", "Buzzer"}}))
        << "a clue of blanks is none";
    EXPECT_EQ(read("notes.txt"), std::nullopt);

    // A grid with a square not yet filled keeps the clues of its complete entries only.
    PuzzleRecord unfinished = test::GridFromText({"CAT", "A#O", "B.E"});
    unfinished.Ref(1, 1, Dir::Across) = 1;
    unfinished.Clue(1).Assign("Pet");
    unfinished.Ref(1, 3, Dir::Across) = 2;
    unfinished.Clue(2).Assign("Buzzer");
    const RecordBytes bytes = Serialize(unfinished);
    EXPECT_EQ(CluesOfPuzzle("u.plz", bytes), (std::vector<PuzzleClue>{{"CAT", "Pet"}}));
}

// The same clue in two puzzles comes once, with both names, before the clues of one.
TEST_F(ClueArchiveTest, AnAnswersCluesComeFromEveryPuzzleOfTheFolders) {
    ClueArchive archive;
    EXPECT_EQ(archive.Update(Folders()), (ArchiveCounts{3, 0, false}));
    EXPECT_EQ(archive.CluesFor("CAT"), (std::vector<ArchivedClue>{{"Pet that purrs", {"garden", "meadow"}},
                                                                   {"Feline friend & pet", {"orchard"}}}));
    EXPECT_EQ(archive.CluesFor("BEE"), (std::vector<ArchivedClue>{{"Buzzer", {"orchard"}}, {LongBeeClue, {"garden"}}}))
        << "the shorter first";
    EXPECT_EQ(archive.CluesFor("CAT", folder / "garden.plz"),
              (std::vector<ArchivedClue>{{"Pet that purrs", {"meadow"}}, {"Feline friend & pet", {"orchard"}}}))
        << "none from the puzzle being clued";
    EXPECT_TRUE(archive.CluesFor("DOG").empty());
    EXPECT_TRUE(archive.CluesFor("cat").empty()) << "looked up by letters in upper case";
}

// Too large, not a puzzle of its format, or not to be read: skipped and counted. A FIFO
// bearing a puzzle's name is no file and is never opened.
TEST_F(ClueArchiveTest, FilesThatCannotBeReadAreSkippedAndCounted) {
    WriteBytes(folder / "broken.puz", "ACROSS&DOWN but nothing after");
    WriteBytes(folder / "huge.ipuz", std::string(200000, ' '));
    WriteGarden(folder / "secret.plz");
    ASSERT_EQ(::chmod((folder / "secret.plz").c_str(), 0), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe.plz").c_str(), 0644), 0);
    ClueArchive::Limits limits;
    limits.FileBytes = 100000;
    ClueArchive archive(limits);
    ArchiveCounts counts;
    {
        test::AnotherUser nobody;  // root reads any file
        counts = archive.Update(Folders());
    }
    EXPECT_EQ(counts, (ArchiveCounts{3, 3, false}));
    EXPECT_EQ(archive.CluesFor("CAT").front().Puzzles, (std::vector<std::string>{"garden", "meadow"}));
}

TEST_F(ClueArchiveTest, AnUpdateReadsWhatChangedAndDropsWhatWent) {
    ClueArchive archive;
    archive.Update(Folders());
    WriteGarden(folder / "garden.plz", "Mouser");
    fs::last_write_time(folder / "garden.plz", fs::last_write_time(folder / "garden.plz") + std::chrono::seconds(2));
    fs::remove(folder / "old/meadow.puz");
    WriteMeadow(folder / "spring.puz");
    EXPECT_EQ(archive.Update(Folders()), (ArchiveCounts{3, 0, false}));
    EXPECT_EQ(archive.CluesFor("CAT"), (std::vector<ArchivedClue>{{"Mouser", {"garden"}},
                                                                   {"Pet that purrs", {"spring"}},
                                                                   {"Feline friend & pet", {"orchard"}}}));
    EXPECT_TRUE(archive.CluesFor("COW").front().Puzzles == std::vector<std::string>{"spring"});

    // Folders no longer named take their puzzles with them.
    EXPECT_EQ(archive.Update({(folder.Path() / "old").string()}), (ArchiveCounts{0, 0, false}));
    EXPECT_TRUE(archive.CluesFor("CAT").empty());
}

// A puzzle just saved is read again on its own; one that has gone is dropped; a file
// outside the folders stays out.
TEST_F(ClueArchiveTest, ARefreshReadsOnePuzzleAgain) {
    ClueArchive archive;
    archive.Update(Folders());
    WriteGarden(folder / "garden.plz", "Whiskered pet");
    archive.Refresh(folder / "garden.plz");
    EXPECT_EQ(archive.CluesFor("CAT").front(), (ArchivedClue{"Whiskered pet", {"garden"}}));

    fs::remove(folder / "orchard.ipuz");
    archive.Refresh(folder / "orchard.ipuz");
    EXPECT_TRUE(archive.CluesFor("CUB").empty());

    test::ScratchFolder elsewhere("elsewhere");
    WriteMeadow(elsewhere / "away.puz");
    archive.Refresh(elsewhere / "away.puz");
    EXPECT_EQ(archive.Counts(), (ArchiveCounts{2, 0, false}));

    WriteMeadow(folder / "new.puz");
    archive.Refresh(folder / "new.puz");
    EXPECT_EQ(archive.CluesFor("WEB").front().Puzzles, (std::vector<std::string>{"meadow", "new"}));
}

// A folder too deep or too full is searched only so far, and the counts say it was cut.
TEST_F(ClueArchiveTest, TheSearchStopsAtItsDepthAndNumberOfFiles) {
    ClueArchive::Limits shallow;
    shallow.Depth = 0;
    ClueArchive top(shallow);
    EXPECT_EQ(top.Update(Folders()), (ArchiveCounts{2, 0, false}));
    EXPECT_TRUE(top.CluesFor("COW").empty()) << "old/ lies below the depth";

    ClueArchive::Limits few;
    few.Files = 2;
    ClueArchive two(few);
    const ArchiveCounts counts = two.Update(Folders());
    EXPECT_EQ(counts.Puzzles, 2);
    EXPECT_TRUE(counts.Cut);

    ClueArchive none;
    EXPECT_EQ(none.Update({(folder.Path() / "missing").string(), ""}), (ArchiveCounts{0, 0, false}));
}

// The same 1,000 clues looked up while a thread updates the index over and over.
TEST_F(ClueArchiveTest, LookupsAndUpdatesMayRunAtOnce) {
    ClueArchive archive;
    archive.Update(Folders());
    std::atomic<bool> stop = false;
    std::thread updates([&] {
        for (int i = 0; i < 20; ++i) {
            WriteGarden(folder / "garden.plz", i % 2 ? "Mouser" : "Pet that purrs");
            fs::last_write_time(folder / "garden.plz", fs::file_time_type::clock::now() + std::chrono::seconds(i));
            archive.Update(Folders(), &stop);
        }
    });
    int found = 0;
    for (int i = 0; i < 1000; ++i) found += archive.CluesFor("COW").size();
    updates.join();
    EXPECT_EQ(found, 1000) << "meadow's clue, whatever the updates did to garden";
    EXPECT_EQ(archive.Counts(), (ArchiveCounts{3, 0, false}));
}

}  // namespace
}  // namespace plenk
