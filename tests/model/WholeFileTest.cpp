#include "model/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "FullDisk.h"
#include "Fifo.h"

namespace plenk {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plenk-whole-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }
    static fs::perms Permissions(const std::string& path) { return fs::status(path).permissions(); }
    fs::path dir;
};

TEST_F(WholeFileTest, CreatesAndReplacesFilesWithTheirPermissionsAndLinks) {
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteWholeFile(Path("new.txt"), "first"));
    EXPECT_EQ(Read(Path("new.txt")), "first");
    EXPECT_EQ(Permissions(Path("new.txt")), fs::perms(0644)) << "a new file as the umask has it";

    fs::permissions(Path("new.txt"), fs::perms(0640));
    ASSERT_TRUE(WriteWholeFile(Path("new.txt"), std::string("second\0with a NUL", 17)));
    EXPECT_EQ(Read(Path("new.txt")), std::string("second\0with a NUL", 17));
    EXPECT_EQ(Permissions(Path("new.txt")), fs::perms(0640)) << "a replaced file keeps its permissions";

    fs::create_symlink(Path("new.txt"), Path("link.txt"));
    ASSERT_TRUE(WriteWholeFile(Path("link.txt"), "through the link"));
    EXPECT_TRUE(fs::is_symlink(Path("link.txt"))) << "the link stays a link";
    EXPECT_EQ(Read(Path("new.txt")), "through the link");
    EXPECT_EQ(Names(), (std::set<std::string>{"link.txt", "new.txt"})) << "no temporary is left";
    ::umask(mask);
}

// A disk that fills up half way, a folder that is gone, and names that stand for
// something other than a regular file: nothing is written, and what was there stays.
TEST_F(WholeFileTest, AFailedWriteLeavesEverythingAsItWas) {
    ASSERT_TRUE(WriteWholeFile(Path("old.txt"), "old contents"));
    {
        test::FullDisk full(8);
        EXPECT_FALSE(WriteWholeFile(Path("old.txt"), "new contents, longer than the disk has room for"));
        EXPECT_FALSE(WriteWholeFile(Path("new.txt"), "new contents, longer than the disk has room for"));
    }
    EXPECT_EQ(Read(Path("old.txt")), "old contents");
    EXPECT_FALSE(WriteWholeFile(Path("gone/new.txt"), "x"));

    fs::create_directory(Path("folder"));
    ASSERT_TRUE(test::MakeFifo(Path("fifo")));
    fs::create_symlink("/dev/null", Path("device"));
    for (const char* name : {"folder", "fifo", "device"}) EXPECT_FALSE(WriteWholeFile(Path(name), "x")) << name;
    EXPECT_TRUE(fs::is_fifo(Path("fifo")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Names(), (std::set<std::string>{"device", "fifo", "folder", "old.txt"})) << "no temporary is left";

    if (::geteuid() != 0) {  // the superuser may write any file
        fs::permissions(Path("old.txt"), fs::perms::owner_read);
        EXPECT_FALSE(WriteWholeFile(Path("old.txt"), "x")) << "a read-only file stays";
        EXPECT_EQ(Read(Path("old.txt")), "old contents");
    }
}

TEST_F(WholeFileTest, OnlyRegularFilesAreReadOrOpened) {
    ASSERT_TRUE(WriteWholeFile(Path("file.txt"), "text"));
    EXPECT_EQ(ReadWholeFile(Path("file.txt")), std::optional<std::string>("text"));
    EXPECT_EQ(ReadWholeFile(Path("missing.txt")), std::nullopt);
    ASSERT_TRUE(test::MakeFifo(Path("fifo")));
    fs::create_directory(Path("folder"));
    for (const char* name : {"fifo", "folder"}) {
        const auto read = [&] { EXPECT_EQ(ReadWholeFile(Path(name)), std::nullopt) << name; };
        const auto open = [&] { EXPECT_EQ(OpenRegularFile(Path(name), O_RDWR), -1) << name; };
        EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("fifo"), read)) << name;
        EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("fifo"), open)) << name;
    }
    EXPECT_EQ(ReadWholeFile("/dev/zero"), std::nullopt) << "a device is never read";
}

}  // namespace
}  // namespace plenk
