#include "app/SettingsLocation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AnotherUser.h"
#include "model/WholeFile.h"
#include "platform/Profile.h"

namespace plenk {
namespace {

namespace fs = std::filesystem;

using test::AnotherUser;
using test::Nobody;

// An installation folder with its settings file, and the user's home for configuration.
class SettingsLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::permissions(root.path().toStdString(), fs::perms(0755));
        fs::create_directories(Program());
        fs::create_directories(Config());
        Give(Config());  // the user's own
    }
    void TearDown() override {
        for (const std::string& folder : {Program(), Config()}) fs::permissions(folder, fs::perms(0755));
    }
    std::string Program() const { return root.filePath("opt/plenkapp").toStdString(); }
    std::string Config() const { return root.filePath("home/.config").toStdString(); }
    std::string UserFile() const { return Config() + "/plenkapp/plenkapp.ini"; }
    static void Give(const std::string& path) {
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
        }
    }
    // Made unwritable for its owner too: a root installation as the user finds it.
    static void Protect(const std::string& path) { fs::permissions(path, fs::perms(0555)); }
    void Ship(const char* name, const std::string& text) const {
        std::ofstream(Program() + "/" + name, std::ios::binary) << text;
    }
    std::string Where() const {
        AnotherUser user;
        return FindSettingsPath(Program(), Config());
    }
    QTemporaryDir root;
};

TEST_F(SettingsLocationTest, TheProgramsFileWhileTheUserMayWriteIt) {
    Give(Program());
    Ship("PLENKAPP.INI", "[PlenkWin]\nCluesOnLeft=0\n");
    Give(Program() + "/PLENKAPP.INI");
    EXPECT_EQ(Where(), Program() + "/PLENKAPP.INI") << "found whatever its case";
    EXPECT_FALSE(fs::exists(UserFile()));
}

TEST_F(SettingsLocationTest, TheUsersCopyWhenTheFolderOrTheFileIsNotTheirs) {
    Ship("plenkapp.ini", "[PlenkWin]\r\nPageLength=58\r\n");
    for (const bool folderIsTheirs : {false, true}) {
        fs::remove_all(Config() + "/plenkapp");
        if (folderIsTheirs) {
            fs::permissions(Program(), fs::perms(0755));
            Give(Program());
            fs::permissions(Program() + "/plenkapp.ini", fs::perms(0444));
        } else {
            Protect(Program());
        }
        EXPECT_EQ(Where(), UserFile()) << "folder is theirs: " << folderIsTheirs;
        EXPECT_EQ(ReadWholeFile(UserFile(), MaxSettingsBytes).Bytes, std::optional<std::string>("[PlenkWin]\r\nPageLength=58\r\n"))
            << "made from the program's file";
    }
    std::ofstream(UserFile(), std::ios::binary) << "[PlenkWin]\nPageLength=61\n";
    EXPECT_EQ(Where(), UserFile());
    EXPECT_EQ(ReadWholeFile(UserFile(), MaxSettingsBytes).Bytes, std::optional<std::string>("[PlenkWin]\nPageLength=61\n"))
        << "a copy that exists is read first and never made again";
}

TEST_F(SettingsLocationTest, TheProgramsFileToReadWhenNoCopyCanBeMade) {
    Ship("plenkapp.ini", "[PlenkWin]\n");
    Protect(Program());
    Protect(Config());
    EXPECT_EQ(Where(), Program() + "/plenkapp.ini");
}

TEST(UserConfigHome, FollowsXdgConfigHomeWhenItIsAnAbsolutePath) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/somewhere/conf/");
    EXPECT_EQ(UserConfigHome(), "/somewhere/conf");
    qputenv("XDG_CONFIG_HOME", "relative/conf");
    EXPECT_EQ(UserConfigHome(), (QDir::homePath() + "/.config").toStdString());
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserConfigHome(), (QDir::homePath() + "/.config").toStdString());
    if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace plenk
