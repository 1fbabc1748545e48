// The program on a disk that is full, a real one (SmallDisk): what was there already keeps
// its room, so the recovery copy made at the open still takes every edit and a save still
// goes into the puzzle file; what needs new room fails, and says why.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>

#include "RecoveryCopyFixture.h"
#include "SmallDisk.h"
#include "model/PuzFileFixture.h"

namespace plenk {
namespace {

class FullDiskTest : public test::RecoveryCopyFixture {
protected:
    void SetUp() override {
        RecoveryCopyFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("disk"))));
        disk = std::make_unique<test::SmallDisk>(Path("disk"), 256 * 1024);
        if (!disk->Problem().empty()) GTEST_SKIP() << disk->Problem();
    }
    void TearDown() override {
        RecoveryCopyFixture::TearDown();  // the window first: it holds a file on the disk
        disk.reset();
    }
    std::string OnDisk(const std::string& name) const { return Path("disk/" + name); }
    std::vector<std::string> Alerts() const {
        std::vector<std::string> texts;
        for (const auto& q : script.asked)
            if (q.caption == "Plenwick alert !") texts.push_back(q.text);
        return texts;
    }

    std::unique_ptr<test::SmallDisk> disk;
};

TEST_F(FullDiskTest, TheRecoveryCopyAndASaveStillTakeTheEdits) {
    ASSERT_TRUE(CreatePuzzleFile(OnDisk("grid.plz"), Empty11()));
    ConstructOpen(OnDisk("grid.plz"));
    ASSERT_TRUE(CopyThere());
    ASSERT_TRUE(disk->FillUp());
    EXPECT_EQ(CreatePuzzleFile(OnDisk("new.plz"), Empty11()).Problem, "No space left on device") << "the disk is full";

    TypeAt(6, 6, "q");
    EXPECT_TRUE(CopyGets('Q', 6, 6)) << "written again in its own room";
    TypeAt(7, 6, "z");
    window->SaveWithoutQuestions();  // as a termination signal has it
    EXPECT_EQ(LetterIn(Copy(), 7, 6), 'Z');
    EXPECT_EQ(LetterIn(puzzle, 6, 6), 0);

    window->Command(CM_SAVE);
    EXPECT_TRUE(window->SaveConfirmationShown);
    EXPECT_EQ(LetterIn(puzzle, 6, 6), 'Q');
    EXPECT_EQ(LetterIn(puzzle, 7, 6), 'Z');
    EXPECT_TRUE(Alerts().empty());
}

// Where the disk has no room for a copy when the puzzle opens, the user is told: the
// changes are then safe only once saved.
TEST_F(FullDiskTest, AConstructOpenSaysWhenThereIsNoRoomForTheCopy) {
    ASSERT_TRUE(CreatePuzzleFile(OnDisk("grid.plz"), Empty11()));
    ASSERT_TRUE(disk->FillUp());
    puzzle = OnDisk("grid.plz");
    script.ThenFile(puzzle).ThenId(IDOK);
    window->Command(CM_CONSTRUCT_OPEN);
    ASSERT_NE(window->ConstructPanel, nullptr) << "the puzzle opens all the same";
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Cannot make the recovery copy grid.plz~: No space left on device. "
                                                 "Changes are kept only when they are saved."});
    TypeAt(6, 6, "q");
    QTest::qWait(RecoveryCopy::QuietMilliseconds + 300);
    EXPECT_EQ(Alerts().size(), 1u) << "said once, not again at every change";
    window->Command(CM_SAVE);
    EXPECT_EQ(LetterIn(puzzle, 6, 6), 'Q') << "the puzzle file has its room";
}

// A crossword from elsewhere becomes a .plz beside it, which needs room: the alert says
// why there is none.
TEST_F(FullDiskTest, APuzOpenedOnAFullDiskSaysWhyItCannotBeMadeAPuzzle) {
    const PuzBytes puz = test::SmallPuz().Bytes();
    std::ofstream(OnDisk("small.puz"), std::ios::binary).write(reinterpret_cast<const char*>(puz.data()),
                                                               static_cast<std::streamsize>(puz.size()));
    ASSERT_TRUE(disk->FillUp());
    script.ThenId(IDOK);
    EXPECT_FALSE(window->SolveFile(OnDisk("small.puz")));
    EXPECT_EQ(Alerts(), std::vector<std::string>{"Cannot create the puzzle file: No space left on device."});
    EXPECT_FALSE(FileExists(OnDisk("small.plz")));
}

}  // namespace
}  // namespace plenk
