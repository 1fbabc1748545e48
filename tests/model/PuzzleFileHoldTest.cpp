// The hold on a puzzle file: one writer among the instances of the program, a lock that
// goes with the process however it ends, and no write over a change made by another
// program without the caller's say.
#include "model/PuzzleFileHold.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AnotherUser.h"

namespace plenk {
namespace {

namespace fs = std::filesystem;
using End = PuzzleFileHold::WriteEnd;
using Check = PuzzleFileHold::Check;

PuzzleRecord WithLetter(char letter) {
    PuzzleRecord r;
    r.Size = 11;
    r.Guess(1, 1) = static_cast<std::uint8_t>(letter);
    return r;
}

class PuzzleFileHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plenk-hold-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "p.plz").string();
        ASSERT_TRUE(CreatePuzzleFile(path, WithLetter('A')));
    }
    void TearDown() override { fs::remove_all(dir); }

    static char LetterIn(const std::string& file) {
        PuzzleRecord r;
        EXPECT_TRUE(ReadPuzzleFile(file, r));
        return static_cast<char>(r.Guess(1, 1));
    }
    // The puzzle opened as an instance of the program opens it, holding nothing before.
    PuzzleFileOpen Open() const { return PuzzleFileHold::Open(path, PuzzleFileHold()); }

    fs::path dir;
    std::string path;
};

// Two opens of one file, as two instances make them: the first writes it, the second is
// told and writes nothing until the first has let go; then it writes, but only over what
// it read, or with the caller's say.
TEST_F(PuzzleFileHoldTest, TheFirstToOpenAFileIsItsOnlyWriter) {
    PuzzleFileOpen first = Open();
    ASSERT_TRUE(first.Content);
    EXPECT_FALSE(first.OpenElsewhere);
    EXPECT_FALSE(first.Hold.WrittenElsewhere());
    PuzzleFileOpen second = Open();
    ASSERT_TRUE(second.Content) << "the file is read all the same";
    EXPECT_TRUE(second.OpenElsewhere);
    EXPECT_TRUE(second.Hold.WrittenElsewhere());
    EXPECT_TRUE(PuzzleFileHold::OpenElsewhere(path, PuzzleFileHold()));
    EXPECT_FALSE(PuzzleFileHold::OpenElsewhere(path, first.Hold)) << "its own lock keeps no instance out";

    EXPECT_EQ(second.Hold.WritePuzzle(path, WithLetter('T'), NoExtras(), Check::Overwrite).End, End::OpenElsewhere);
    EXPECT_EQ(first.Hold.WritePuzzle(path, WithLetter('S'), NoExtras(), Check::ChangedElsewhere).End, End::Written);
    EXPECT_EQ(LetterIn(path), 'S') << "the first's letter kept";

    first.Hold = PuzzleFileHold();  // the first instance closes the puzzle
    EXPECT_EQ(second.Hold.WritePuzzle(path, WithLetter('T'), NoExtras(), Check::ChangedElsewhere).End, End::ChangedElsewhere)
        << "the file is no longer the one the second read";
    EXPECT_EQ(LetterIn(path), 'S');
    EXPECT_FALSE(second.Hold.WrittenElsewhere()) << "the lock is the second's now";
    EXPECT_EQ(second.Hold.WritePuzzle(path, WithLetter('T'), NoExtras(), Check::Overwrite).End, End::Written);
    EXPECT_EQ(LetterIn(path), 'T');
    EXPECT_TRUE(Open().OpenElsewhere) << "a third instance is told of the second";
}

// Opened again by the same instance (Solve on the puzzle on screen, Revert), the file
// keeps its one lock: the new hold shares it, and it outlives the old one.
TEST_F(PuzzleFileHoldTest, OpeningItsOwnFileAgainKeepsTheLock) {
    PuzzleFileOpen first = Open();
    PuzzleFileOpen again = PuzzleFileHold::Open(path, first.Hold);
    EXPECT_FALSE(again.OpenElsewhere);
    first.Hold = std::move(again.Hold);
    EXPECT_TRUE(Open().OpenElsewhere) << "still locked";
    EXPECT_EQ(first.Hold.WritePuzzle(path, WithLetter('B'), NoExtras(), Check::ChangedElsewhere).End, End::Written);
}

// Every way another program can change the file between this instance's read and its
// write: its record rewritten, the file replaced whole (as editors and converters
// write), grown, or only touched. Each is found; Overwrite writes all the same, and the
// file written is the one held from then on, so the next write goes through.
TEST_F(PuzzleFileHoldTest, AChangeByAnotherProgramIsFoundBeforeAWrite) {
    const struct {
        const char* what;
        void (*change)(const std::string& path);
    } cases[] = {
        {"record rewritten", [](const std::string& p) { ASSERT_TRUE(WritePuzzleFile(p, WithLetter('X'), NoExtras())); }},
        {"replaced whole", [](const std::string& p) { ASSERT_TRUE(CreatePuzzleFile(p, WithLetter('X'))); }},
        {"grown", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "trailer"; }},
        {"touched", [](const std::string& p) {
             const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleFileOpen opened = Open();
        ASSERT_TRUE(opened.Content);
        c.change(path);
        EXPECT_EQ(opened.Hold.WritePuzzle(path, WithLetter('M'), NoExtras(), Check::ChangedElsewhere).End, End::ChangedElsewhere);
        EXPECT_NE(LetterIn(path), 'M') << "nothing written";
        EXPECT_EQ(opened.Hold.WritePuzzle(path, WithLetter('M'), NoExtras(), Check::Overwrite).End, End::Written);
        EXPECT_EQ(LetterIn(path), 'M');
        EXPECT_EQ(opened.Hold.WritePuzzle(path, WithLetter('N'), NoExtras(), Check::ChangedElsewhere).End, End::Written)
            << "its own write is no change by another";
        EXPECT_TRUE(Open().OpenElsewhere) << "the file written is the one locked";
    }
}

// The lock is the system's, on the open file: an instance killed outright leaves none.
TEST_F(PuzzleFileHoldTest, AnInstanceKilledOutrightLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const PuzzleFileOpen held = Open();
        const char locked = held.OpenElsewhere ? 'n' : 'y';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &locked, 1);
        for (;;) ::pause();
    }
    char locked = 0;
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    EXPECT_EQ(locked, 'y');
    EXPECT_TRUE(Open().OpenElsewhere) << "held by the other process";
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(Open().OpenElsewhere) << "nothing stale";
    ::close(ready[0]);
    ::close(ready[1]);
}

// A puzzle the user may only read (an installed sample, a file on read-only media) opens,
// without a lock other instances would see, and a write says why it cannot be.
TEST_F(PuzzleFileHoldTest, APuzzleTheUserMayOnlyReadOpensAndItsWriteSaysWhy) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    test::AnotherUser nobody;  // root may write any file: the test reads as another user
    if (::access(path.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write any file";
    PuzzleFileOpen opened = Open();
    ASSERT_TRUE(opened.Content);
    EXPECT_EQ(opened.Content->Record.Guess(1, 1), 'A');
    const PuzzleFileHold::Write write = opened.Hold.WritePuzzle(path, WithLetter('W'), NoExtras(), Check::ChangedElsewhere);
    EXPECT_EQ(write.End, End::Failed);
    EXPECT_EQ(write.Problem, "Permission denied");
}

// No puzzle file is that large: a sparse one of 4 GB (no room on the disk) is not read.
TEST_F(PuzzleFileHoldTest, AFileLargerThanAnyPuzzleIsNotOpened) {
    std::ofstream(path, std::ios::binary | std::ios::app).close();
    fs::resize_file(path, std::uintmax_t{4} << 30);
    EXPECT_FALSE(Open().Content);
    PuzzleRecord r;
    EXPECT_FALSE(ReadPuzzleFile(path, r));
    fs::resize_file(path, MaxPuzzleFileBytes);
    EXPECT_TRUE(Open().Content) << "one of the largest size still is";
}

}  // namespace
}  // namespace plenk
