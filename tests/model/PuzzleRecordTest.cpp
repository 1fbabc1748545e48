/*
 * Pins the 14156-byte image of a puzzle record and how files holding it are read and written. The
 * layout tests go through Serialize and Deserialize in memory, with offsets worked out by hand, so
 * that a field moved in both directions at once is still noticed. Then come the walk over the
 * squares and the two ways of clearing. The file tests work in a directory of their own: they
 * create, read, save in place and rename, and look at the raw bytes as well as the record, since
 * what follows the record in a file has rules of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include "model/PlzTrailer.h"
#include "model/PuzzleFile.h"
#include "model/PuzzleRecord.h"

namespace plenk {
namespace {

namespace fs = std::filesystem;

// Reads two bytes low byte first, whatever the byte order of the machine: both widen to int before
// the shift, so 0x02 and 0x01 give 0x0102.
std::int16_t Int16At(const RecordBytes& b, int offset) {
    return static_cast<std::int16_t>(b[offset] | (b[offset + 1] << 8));
}

// Squares are stored column by column: (x, y) lies at index (x - 1) * 23 + (y - 1), so (2, 1) is
// at 23 and (23, 23) at 528. Changing an expected offset here means that existing files would be
// read differently.
TEST(PuzzleRecordLayout, FieldsLieAtTheirHandComputedOffsets) {
    PuzzleRecord r;
    r.Size = 0x0115;  // both bytes distinct, to see the byte order
    r.Sol(2, 1) = 'Q';
    r.Sol(1, 2) = 'Z';
    r.Sol(23, 23) = BlackSquare;
    r.Guess(1, 1) = 'A';
    r.Guess(23, 23) = 'Y';
    r.Refs(1, 1).AcrossClue = 5;
    r.Refs(1, 1).DownClue = 0x0102;
    r.Refs(23, 23).DownClue = 180;
    r.Clue(5).Assign("Hot drink");
    r.Clue(180).Assign("Last");

    const RecordBytes b = Serialize(r);
    // 2 bytes of size, 529 of solution, 529 of guesses, 529 * 4 of clue references and 180 * 61 of
    // clue slots make 14156.
    ASSERT_EQ(b.size(), 14156u);
    struct Expect { int offset; int value; const char* what; };
    // A clue slot is a length byte and 60 characters, the first slot at 3176. Slot 5 therefore
    // starts at 3176 + 4 * 61 = 3420 and its text one byte later.
    const Expect bytes[] = {
        {0, 0x15, "Size low byte first"},
        {1, 0x01, "Size high byte"},
        {2 + 23, 'Q', "Solution (2, 1): one column on"},
        {3, 'Z', "Solution (1, 2): one row on"},
        {2 + 528, BlackSquare, "Solution (23, 23): last cell"},
        {531, 'A', "Guesses (1, 1)"},
        {531 + 528, 'Y', "Guesses (23, 23)"},
        {3420, 9, "slot 5's length byte"},
        {3421, 'H', "slot 5's first character"},
        {3176 + 179 * 61, 4, "slot 180's length byte"},
        {14155, 0, "last byte of the record"},
    };
    for (const auto& e : bytes) EXPECT_EQ(b[e.offset], e.value) << e.what;
    EXPECT_EQ(Int16At(b, 1060), 5) << "AcrossClue (1, 1)";
    EXPECT_EQ(Int16At(b, 1062), 0x0102) << "DownClue (1, 1) two bytes on";
    // 1060 + 2112 + 2 = 3174: the last two bytes before the clue slots begin at 3176.
    EXPECT_EQ(Int16At(b, 1060 + 528 * 4 + 2), 180) << "DownClue (23, 23)";
}

TEST(PuzzleRecordLayout, RoundTripsEveryField) {
    PuzzleRecord r;
    r.Size = 15;
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int x = 1; x <= 23; ++x)
        for (int y = 1; y <= 23; ++y) {
            r.Sol(x, y) = static_cast<std::uint8_t>(rng());
            r.Guess(x, y) = static_cast<std::uint8_t>(rng());
            // References stay within 0 to 180, because Deserialize turns others into 0 and the
            // round trip would then not match.
            r.Refs(x, y) = {static_cast<std::int16_t>(rng() % 181), static_cast<std::int16_t>(rng() % 181)};
        }
    // Lengths run from 0 to 60, what a slot holds: slot 60 is filled to the end and slot 61 is
    // empty.
    for (int k = 1; k <= 180; ++k) r.Clue(k).Assign(std::string(k % 61, static_cast<char>('a' + k % 26)));
    PuzzleRecord back;
    Deserialize(Serialize(r), back);
    EXPECT_EQ(Serialize(back), Serialize(r));
}

// Deserialize repairs instead of refusing: a reference outside 0 to 180 becomes 0, and a length
// above 60 is cut to 60, so neither can index past its array later.
TEST(PuzzleRecordLayout, UnsafeValuesReadSafely) {
    RecordBytes b{};
    b[0] = 11;
    b[1060] = 0xB5;  // AcrossClue (1, 1) = 181: no such slot
    b[1062] = 0xFF;  // DownClue (1, 1) = -1
    b[1063] = 0xFF;
    b[3176] = 200;   // slot 1 claims 200 characters
    PuzzleRecord r;
    Deserialize(b, r);
    EXPECT_EQ(r.Refs(1, 1).AcrossClue, 0);
    EXPECT_EQ(r.Refs(1, 1).DownClue, 0);
    EXPECT_EQ(r.Clue(1).Length(), 60u);
}

// The record holds old data beforehand, which shows that the part missing from the input is zeroed
// and not merely left as it was.
TEST(PuzzleRecordLayout, ShortInputFillsTheRestWithZeros) {
    PuzzleRecord r;
    r.Sol(5, 5) = 'X';
    r.Clue(3).Assign("old");
    // Two bytes of size, then one that falls on Solution (1, 1); the input ends there.
    const std::uint8_t bytes[] = {13, 0, 'A'};
    Deserialize(bytes, r);
    EXPECT_EQ(r.Size, 13);
    EXPECT_EQ(r.Sol(1, 1), 'A');
    EXPECT_EQ(r.Sol(5, 5), 0);
    EXPECT_TRUE(r.Clue(3).Empty());
}

// Size comes from a file: whatever it holds, the squares visited and the squares that count
// as white stay inside the 23 x 23 arrays.
TEST(PuzzleRecordSquares, TheSideAndTheWalkStayInsideTheArrays) {
    struct Case { std::int16_t size; int side; };
    // A negative size counts as 0 and one above 23 as 23, so the walk visits 0 or 529 squares in
    // those cases.
    for (const Case c : {Case{15, 15}, Case{-4, 0}, Case{0, 0}, Case{23, 23}, Case{24, 23}, Case{32767, 23}}) {
        PuzzleRecord p;
        p.Size = c.size;
        EXPECT_EQ(p.Side(), c.side) << c.size;
        int visited = 0;
        p.ForEachSquare([&](int x, int y) {
            EXPECT_TRUE(x >= 1 && y >= 1 && x <= GridMax && y <= GridMax) << x << "," << y;
            ++visited;
        });
        EXPECT_EQ(visited, c.side * c.side) << c.size;
        // With side 23 this asks for column 24, which has no cell: IsWhite must test the range
        // before it looks at the solution.
        EXPECT_FALSE(p.IsWhite(c.side + 1, 1)) << "past the edge counts as black";
    }
}

// The walk moves along x first, unlike the storage order, which runs along y. A square with no
// letter still counts as white; only BlackSquare or a place outside the side does not.
TEST(PuzzleRecordSquares, TheWalkGoesRowByRowAndOnlyWhiteSquaresInsideAreWhite) {
    PuzzleRecord p;
    p.Size = 3;
    p.Sol(2, 1) = BlackSquare;
    std::vector<std::pair<int, int>> order;
    p.ForEachSquare([&](int x, int y) { order.push_back({x, y}); });
    const std::vector<std::pair<int, int>> rows = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(order, rows);
    EXPECT_TRUE(p.IsWhite(1, 1));
    EXPECT_FALSE(p.IsWhite(2, 1));
    EXPECT_TRUE(p.IsWhite(3, 3));
    // Column and row 4 have cells in the arrays, but they lie outside a side of 3 and so are not
    // white.
    for (const auto& [x, y] : {std::pair{0, 1}, {1, 0}, {4, 1}, {1, 4}}) EXPECT_FALSE(p.IsWhite(x, y)) << x << "," << y;
}

TEST(PuzzleRecordClear, ClearsCellsAndLengthsButNotTextBytesOrSize) {
    PuzzleRecord r;
    r.Size = 17;
    r.Sol(3, 4) = 'A';
    r.Guess(3, 4) = 'B';
    r.Refs(3, 4) = {1, 2};
    r.Clue(1).Assign("Some text");
    r.Clear();
    EXPECT_EQ(r.Size, 17);
    EXPECT_EQ(r.Sol(3, 4), 0);
    EXPECT_EQ(r.Guess(3, 4), 0);
    EXPECT_EQ(r.Refs(3, 4).AcrossClue, 0);
    EXPECT_TRUE(r.Clue(1).Empty());
    EXPECT_EQ(r.Clue(1).RawChars()[0], 'S') << "a cleared slot keeps its text bytes, as in the file";
}

// Only squares within the side are cleared, so the record must have its size before the call.
TEST(PuzzleRecordClear, ClearGuessesKeepsBlackSquaresInGuesses) {
    PuzzleRecord r;
    r.Size = 11;
    r.Guess(1, 1) = 'A';
    r.Guess(2, 1) = BlackSquare;
    r.Guess(12, 12) = 'Z';  // outside an 11 x 11 grid: left alone
    r.ClearGuesses();
    EXPECT_EQ(r.Guess(1, 1), 0);
    EXPECT_EQ(r.Guess(2, 1), BlackSquare);
    EXPECT_EQ(r.Guess(12, 12), 'Z');
}

// The process id in the directory's name keeps test programs running at the same time out of each
// other's files.
class PuzzleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plenk-model-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(PuzzleFileTest, CreatedSize13FileIsTheRecordAndNothingElse) {
    PuzzleRecord r;
    r.Clear();
    r.Size = 13;
    ASSERT_TRUE(CreatePuzzleFile(Path("new.plz"), r));
    std::ifstream in(Path("new.plz"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 14156u);
    EXPECT_EQ(bytes[0], 13);
    for (std::size_t i = 1; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

// The record's own bytes may change on the way, as 'x' is 120 and too long for a clue; the promise
// covers only bytes from 14156 on.
TEST_F(PuzzleFileTest, WritingLeavesBytesBeyondTheRecordAsTheyWere) {
    {
        std::ofstream out(Path("long.plz"), std::ios::binary);
        std::vector<char> bytes(20000, 'x');
        bytes[0] = 11;
        // Left as 'x', the high byte would put the size far above 23 and the read would be
        // refused.
        bytes[1] = 0;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    PuzzleRecord r;
    ASSERT_TRUE(ReadPuzzleFile(Path("long.plz"), r));
    r.Sol(1, 1) = 'K';
    ASSERT_TRUE(WritePuzzleFile(Path("long.plz"), r, NoExtras()));
    std::ifstream in(Path("long.plz"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 20000u);
    EXPECT_EQ(bytes[2], 'K');
    for (std::size_t i = 14156; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 'x') << "byte " << i;
}

// What follows the record when a puzzle is saved in place: this program's trailer is
// replaced (or cut away with nothing left to keep), and bytes it cannot read are left for
// the program that wrote them unless there is a trailer to write in their place.
TEST_F(PuzzleFileTest, ASaveInPlaceReplacesItsOwnTrailerAndKeepsWhatItCannotRead) {
    PuzzleRecord r;
    r.Clear();
    r.Size = 11;
    r.Sol(1, 1) = 'A';
    PuzzleExtras circled;
    circled.At({1, 1}).Circled = true;
    // Longer than the other trailer, so replacing it shows that the file is shortened and no tail
    // of the old one is left behind.
    PuzzleExtras titled = circled;
    titled.Title = "A title long enough to make this trailer longer than the other";
    const auto trailerOf = [&](const PuzzleExtras& e) {
        const std::vector<std::uint8_t> t = WriteTrailer(r, e);
        return std::string(t.begin(), t.end());
    };
    std::string laterVersion = trailerOf(circled);
    laterVersion[4] = 2;  // the version after this program's
    const std::string foreign(5000, 'x');
    // A trailer cut to 8 bytes is still known as this program's own and removed. One of a later
    // version is treated like foreign bytes: kept when there are no extras to write.
    const struct { const char* what; std::string tail; const PuzzleExtras* written; std::string expected; } cases[] = {
        {"own trailer, new extras", trailerOf(titled), &circled, trailerOf(circled)},
        {"own trailer, no extras", trailerOf(circled), &NoExtras(), ""},
        {"own trailer cut short, no extras", trailerOf(circled).substr(0, 8), &NoExtras(), ""},
        {"no tail, extras", "", &titled, trailerOf(titled)},
        {"foreign bytes, no extras", foreign, &NoExtras(), foreign},
        {"foreign bytes, extras", foreign, &circled, trailerOf(circled)},
        {"later version, no extras", laterVersion, &NoExtras(), laterVersion},
    };
    for (const auto& c : cases) {
        const RecordBytes bytes = Serialize(r);
        {
            std::ofstream out(Path("tail.plz"), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out << c.tail;
        }
        ASSERT_TRUE(WritePuzzleFile(Path("tail.plz"), r, *c.written)) << c.what;
        std::ifstream in(Path("tail.plz"), std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), {});
        // substr throws when its start lies past the end, so a file shorter than the record has to
        // stop the test here.
        ASSERT_GE(file.size(), static_cast<std::size_t>(RecordSize)) << c.what;
        EXPECT_TRUE(file.substr(RecordSize) == c.expected) << c.what << ": " << file.size() - RecordSize << " bytes after";
        const auto content = ReadPuzzleContent(Path("tail.plz"));
        ASSERT_TRUE(content) << c.what;
        // The cases without extras are told apart by address, and for them the comparison of the
        // tail above is the whole check.
        if (c.written != &NoExtras()) EXPECT_EQ(content->Extras, *c.written) << c.what;
    }
}

TEST_F(PuzzleFileTest, RefusedFilesLeaveTheRecordAlone) {
    PuzzleRecord r;
    r.Size = 15;
    r.Sol(1, 1) = 'M';
    const auto Unchanged = [&] { return r.Size == 15 && r.Sol(1, 1) == 'M'; };
    EXPECT_FALSE(ReadPuzzleFile(Path("missing.plz"), r));
    EXPECT_TRUE(Unchanged());
    // CreatePuzzleFile writes these sizes without objection; it is the read that accepts only 1 to
    // 23, and it must decide before it touches the caller's record.
    for (int size : {0, 24, -1, 0x7FFF}) {
        PuzzleRecord bad;
        bad.Size = static_cast<std::int16_t>(size);
        ASSERT_TRUE(CreatePuzzleFile(Path("bad.plz"), bad));
        EXPECT_FALSE(ReadPuzzleFile(Path("bad.plz"), r)) << size;
        EXPECT_TRUE(Unchanged()) << size;
    }
    // A file the user may only read is read all the same: puzzle files are opened for reading.
    PuzzleRecord good;
    good.Size = 11;
    ASSERT_TRUE(CreatePuzzleFile(Path("ro.plz"), good));
    fs::permissions(Path("ro.plz"), fs::perms::owner_read, fs::perm_options::replace);
    PuzzleRecord readOnly;
    EXPECT_TRUE(ReadPuzzleFile(Path("ro.plz"), readOnly));
    EXPECT_EQ(readOnly.Size, 11);
    EXPECT_FALSE(WritePuzzleFile(Path("missing.plz"), good, NoExtras())) << "a write never creates the file";
    EXPECT_FALSE(fs::exists(Path("missing.plz")));
}

// The rename of POSIX replaces an existing target silently, so RenameFile has to refuse one itself
// or a puzzle would be lost.
TEST_F(PuzzleFileTest, RenameRefusesAnExistingTarget) {
    PuzzleRecord r;
    r.Size = 11;
    ASSERT_TRUE(CreatePuzzleFile(Path("a.plz"), r));
    ASSERT_TRUE(CreatePuzzleFile(Path("b.PL!"), r));
    EXPECT_FALSE(RenameFile(Path("a.plz"), Path("b.PL!")));
    EXPECT_TRUE(fs::exists(Path("a.plz")));
    EXPECT_TRUE(RenameFile(Path("a.plz"), Path("a.PL!")));
    EXPECT_FALSE(fs::exists(Path("a.plz")));
}

// Whatever a file holds, loading it stays inside the record (run under the sanitizers).
TEST_F(PuzzleFileTest, MalformedFilesLoadSafely) {
    std::mt19937 rng(2024);
    PuzzleRecord r;
    for (int size = 0; size < 256; ++size) {  // every value of the size's low byte
        std::vector<char> bytes(RecordSize);
        for (auto& b : bytes) b = static_cast<char>(rng());
        bytes[0] = static_cast<char>(size);
        bytes[1] = 0;
        // One byte leaves even the size incomplete, its high byte filled with zero; 600 bytes end
        // among the guesses, which start at 531.
        for (std::size_t length : {std::size_t{1}, std::size_t{2}, std::size_t{600}, bytes.size()}) {
            // The stream is a temporary, closed at the end of this statement, so the bytes are in
            // the file before it is read.
            std::ofstream(Path("m.plz"), std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(length));
            const bool loaded = ReadPuzzleFile(Path("m.plz"), r);
            // The size alone decides whether a file loads; how much of the record is there does
            // not matter.
            EXPECT_EQ(loaded, size >= 1 && size <= 23) << size << " " << length;
            if (!loaded) continue;
            for (int x = 1; x <= 23; ++x)
                for (int y = 1; y <= 23; ++y) {
                    ASSERT_TRUE(r.Refs(x, y).AcrossClue >= 0 && r.Refs(x, y).AcrossClue <= 180);
                    ASSERT_TRUE(r.Refs(x, y).DownClue >= 0 && r.Refs(x, y).DownClue <= 180);
                }
            for (int k = 1; k <= 180; ++k) ASSERT_LE(r.Clue(k).Length(), 60u);
        }
    }
}

}  // namespace
}  // namespace plenk
