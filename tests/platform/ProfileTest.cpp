#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "platform/Delay.h"
#include "platform/Profile.h"

#include <chrono>

namespace plenk {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    std::string Path() const { return dir.filePath("settings.ini").toStdString(); }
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
    const struct { const char* key; int expected; } cases[] = {
        {"Empty", 0}, {"Word", 0}, {"Num", 57}, {"Lead", 12}, {"Neg", -3}, {"Missing", 62}};
    for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileInt("S", c.key, 62, Path()), c.expected) << c.key;
}

TEST_F(ProfileTest, WritesCreateFileSectionAndKeyAndReplaceInPlace) {
    ASSERT_TRUE(WritePrivateProfileString("Plenkwin", "CluesOnLeft", "1", Path()));
    EXPECT_EQ(Read(), "[Plenkwin]\nCluesOnLeft=1\n");
    ASSERT_TRUE(WritePrivateProfileString("PlenkWin", "PageLength", "", Path()));
    ASSERT_TRUE(WritePrivateProfileString("PLENKWIN", "cluesonleft", "0", Path()));
    ASSERT_TRUE(WritePrivateProfileString("Other", "Key", "v", Path()));
    EXPECT_EQ(Read(), "[Plenkwin]\ncluesonleft=0\nPageLength=\n\n[Other]\nKey=v\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", dir.filePath("missing/dir/x.ini").toStdString()));
}

TEST(Delay, WaitsAtLeastTheTimeAndSaysTrue) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Delay(30));
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace plenk
