/*
 * Checks reading and writing of settings files in the Windows INI style, and the Delay function.
 * Each profile test works on one file in its own temporary folder, prepared with Write or by the
 * profile functions themselves, and compares either the values read or the raw bytes left behind.
 * Names are matched without regard to case, and a rewrite must leave unrelated lines as they were.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fifo.h"
#include "platform/Delay.h"
#include "platform/Profile.h"

#include <chrono>

namespace plenk {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    std::string Path() const { return dir.filePath("settings.ini").toStdString(); }
    // Binary mode keeps \r\n and a byte-order mark exactly as given. The temporary stream closes
    // at the end of the statement, so the text is on disk before the next read.
    void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(Path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    QTemporaryDir dir;
};

TEST_F(ProfileTest, MissingFileOrKeyGivesTheDefault) {
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Name", "Your Name", Path()), "Your Name");
    EXPECT_EQ(GetPrivateProfileInt("PlenkWin", "PageLength", 62, Path()), 62);
    Write("[PlenkWin]\nName=Ann\n");
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Add1", "Address", Path()), "Address");
    EXPECT_EQ(GetPrivateProfileString("Other", "Name", "none", Path()), "none");
}

TEST_F(ProfileTest, SectionAndKeyNamesMatchWithoutRegardToCase) {
    Write("[Plenkwin]\r\nNAME=Ann Smith\r\n");
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Name", "", Path()), "Ann Smith");
}

TEST_F(ProfileTest, IntegersReadAsWindowsReadThem) {
    Write("[S]\nEmpty=\nWord=abc\nNum=57\nLead=12x\nNeg=-3\n");
    // The default, 62, is for a missing key alone. A key that is present without a leading number
    // reads as 0, and "12x" reads as 12 because reading stops at the first non-digit.
    const struct { const char* key; int expected; } cases[] = {
        {"Empty", 0}, {"Word", 0}, {"Num", 57}, {"Lead", 12}, {"Neg", -3}, {"Missing", 62}};
    for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileInt("S", c.key, 62, Path()), c.expected) << c.key;
}

TEST_F(ProfileTest, WritesCreateFileSectionAndKeyAndReplaceInPlace) {
    ASSERT_TRUE(WritePrivateProfileString("Plenkwin", "CluesOnLeft", "1", Path()));
    EXPECT_EQ(Read(), "[Plenkwin]\nCluesOnLeft=1\n");
    ASSERT_TRUE(WritePrivateProfileString("PlenkWin", "PageLength", "", Path()));
    // A replaced line stays in its place but takes the new spelling of the key, while the section
    // header keeps the spelling it was first written with.
    ASSERT_TRUE(WritePrivateProfileString("PLENKWIN", "cluesonleft", "0", Path()));
    ASSERT_TRUE(WritePrivateProfileString("Other", "Key", "v", Path()));
    EXPECT_EQ(Read(), "[Plenkwin]\ncluesonleft=0\nPageLength=\n\n[Other]\nKey=v\n");
    // A missing file is created, but a missing folder is not, so the write reports failure.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", dir.filePath("missing/dir/x.ini").toStdString()));
}

// Files as other editors leave them: a byte-order mark first, Windows line ends, and a
// section that appears twice, of which only the first counts for reading and writing.
TEST_F(ProfileTest, FilesFromOtherEditorsAreReadAndRewrittenAsTheyAre) {
    Write("\xEF\xBB\xBF[PlenkWin]\r\nName=First\r\n\r\n[Other]\r\nX=1\r\n\r\n[PLENKWIN]\r\nName=Second\r\nUserDic=dict\r\n");
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Name", "", Path()), "First");
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "UserDic", "none", Path()), "none") << "not from the second section";
    EXPECT_EQ(GetPrivateProfileString("Other", "X", "", Path()), "1");
    // UserDic is absent from the first section, so it is added there, after Name and before the
    // blank line, with the file's own \r\n. The later section of the same name must not change.
    ASSERT_TRUE(WritePrivateProfileString("Plenkwin", "UserDic", "mine", Path()));
    ASSERT_TRUE(WritePrivateProfileString("Plenkwin", "Name", "Ann", Path()));
    EXPECT_EQ(Read(), "\xEF\xBB\xBF[PlenkWin]\r\nName=Ann\r\nUserDic=mine\r\n\r\n[Other]\r\nX=1\r\n\r\n"
                      "[PLENKWIN]\r\nName=Second\r\nUserDic=dict\r\n");
    EXPECT_EQ(GetPrivateProfileString("PlenkWin", "UserDic", "", Path()), "mine");
}

// A value with line breaks in it, written before other keys: every key stays in its section.
TEST_F(ProfileTest, AValueStaysOnItsLine) {
    // Each line break becomes one space, and \r\n counts as one break. Otherwise "[Other]" would
    // start a section, and CluesOnLeft, written next, could end up in it.
    ASSERT_TRUE(WritePrivateProfileString("Plenkwin", "Name", "Ann\nSmith\r\n[Other]\rX=2", Path()));
    ASSERT_TRUE(WritePrivateProfileString("Plenkwin", "CluesOnLeft", "0", Path()));
    EXPECT_EQ(Read(), "[Plenkwin]\nName=Ann Smith [Other] X=2\nCluesOnLeft=0\n");
    EXPECT_EQ(GetPrivateProfileInt("PlenkWin", "CluesOnLeft", 5, Path()), 0);
    EXPECT_EQ(GetPrivateProfileString("Other", "X", "none", Path()), "none");
}

TEST_F(ProfileTest, AFifoInPlaceOfTheFileIsNeitherReadNorReplaced) {
    ASSERT_TRUE(test::MakeFifo(Path()));
    const auto read = [&] { EXPECT_EQ(GetPrivateProfileString("PlenkWin", "Name", "Your Name", Path()), "Your Name"); };
    const auto write = [&] { EXPECT_FALSE(WritePrivateProfileString("PlenkWin", "Name", "Ann", Path())); };
    // Opening a FIFO normally waits for the other end, so a plain open could hang the program
    // here; both calls have to return at once, the read with its default and the write with false.
    EXPECT_TRUE(test::ReturnsWithoutWaiting(Path(), read));
    EXPECT_TRUE(test::ReturnsWithoutWaiting(Path(), write));
    EXPECT_TRUE(std::filesystem::is_fifo(Path()));
}

TEST(Delay, WaitsAtLeastTheTimeAndSaysTrue) {
    // The steady clock is not moved by changes to the system time, so the measured span is real.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Delay(30));
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace plenk
