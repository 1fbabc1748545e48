#include "model/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <fcntl.h>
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
// something other than a regular file: nothing is written, what was there stays, and the
// reason is said.
TEST_F(WholeFileTest, AFailedWriteLeavesEverythingAsItWasAndSaysWhy) {
    ASSERT_TRUE(WriteWholeFile(Path("old.txt"), "old contents"));
    {
        test::FullDisk full(8);
        for (const char* name : {"old.txt", "new.txt"})
            EXPECT_EQ(WriteWholeFile(Path(name), "new contents, longer than the disk has room for").Problem,
                      "File too large") << name;
    }
    EXPECT_EQ(Read(Path("old.txt")), "old contents");

    fs::create_directory(Path("folder"));
    ASSERT_TRUE(test::MakeFifo(Path("fifo")));
    fs::create_symlink("/dev/null", Path("device"));
    const struct { const char* name; const char* problem; } cases[] = {
        {"gone/new.txt", "No such file or directory"},
        {"folder", "it is a folder"},
        {"fifo", "it is a FIFO"},
        {"device", "it is a device"},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteWholeFile(Path(c.name), "x").Problem, c.problem) << c.name;
    EXPECT_TRUE(fs::is_fifo(Path("fifo")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Names(), (std::set<std::string>{"device", "fifo", "folder", "old.txt"})) << "no temporary is left";

    if (::geteuid() != 0) {  // the superuser may write any file
        fs::permissions(Path("old.txt"), fs::perms::owner_read);
        EXPECT_EQ(WriteWholeFile(Path("old.txt"), "x").Problem, "Permission denied") << "a read-only file stays";
        EXPECT_EQ(Read(Path("old.txt")), "old contents");
    }
}

// Whatever the name stands for, the read comes back at once: a FIFO is not waited on, a
// device is not read, and a file larger than the limit (here a sparse one of 4 GB, which
// takes no room on the disk but would take 4 GB of memory) is refused unread.
TEST_F(WholeFileTest, OnlyRegularFilesWithinTheLimitAreReadOrOpened) {
    ASSERT_TRUE(WriteWholeFile(Path("file.txt"), "text"));
    EXPECT_EQ(ReadWholeFile(Path("file.txt"), 4).Bytes, std::optional<std::string>("text")) << "up to the limit";
    ASSERT_TRUE(test::MakeFifo(Path("fifo")));
    fs::create_directory(Path("folder"));
    fs::create_symlink("/dev/zero", Path("zero.txt"));
    std::ofstream(Path("huge.txt")).close();
    fs::resize_file(Path("huge.txt"), std::uintmax_t{4} << 30);
    const struct { const char* name; std::uint64_t limit; std::string problem; } cases[] = {
        {"file.txt", 3, "it is 4 bytes, larger than such a file can be (at most 3)"},
        {"huge.txt", 1 << 20, "it is 4294967296 bytes, larger than such a file can be (at most 1048576)"},
        {"missing.txt", 100, "No such file or directory"},
        {"fifo", 100, "it is a FIFO"},
        {"folder", 100, "it is a folder"},
        {"zero.txt", 100, "it is a device"},
    };
    for (const auto& c : cases) {
        const auto read = [&] {
            const FileContent content = ReadWholeFile(Path(c.name), c.limit);
            EXPECT_EQ(content.Bytes, std::nullopt) << c.name;
            EXPECT_EQ(content.Problem, c.problem) << c.name;
        };
        const auto open = [&] {
            const OpenedFile opened = OpenRegularFile(Path(c.name), O_RDWR, c.limit);
            EXPECT_EQ(opened.Fd, -1) << c.name;
            EXPECT_EQ(opened.Problem, c.problem) << c.name;
        };
        EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("fifo"), read)) << c.name;
        EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("fifo"), open)) << c.name;
    }
}

}  // namespace
}  // namespace plenk
