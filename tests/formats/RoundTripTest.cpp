// A puzzle goes out to .puz and .ipuz and comes back the same: every sample puzzle byte
// for byte, random puzzles of the kind the program holds with all their extras, and a .plz
// file's trailer, which a reader of the record alone never sees.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "SampleFiles.h"
#include "formats/CrosswordFiles.h"
#include "formats/Ipuz.h"
#include "model/EntryRules.h"
#include "model/ExtrasDifferences.h"
#include "model/PuzFile.h"
#include "model/PuzzleFile.h"
#include "model/RecordConversion.h"
#include "model/WholeFile.h"
#include "model/WindowsAnsi.h"

namespace plenk {
namespace {

using test::SamplePuzzles;
using test::ScratchFolder;

TEST(RoundTrip, EverySamplePuzzleComesBackTheSameThroughPuzAndIpuz) {
    const auto samples = SamplePuzzles();
    ASSERT_EQ(samples.size(), 8u);
    ScratchFolder folder("roundtrip");
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.filename().string());
        const PuzzleImport original = ImportPuzzle(sample.string());
        ASSERT_TRUE(original.Ok()) << original.Problem;
        EXPECT_TRUE(original.Extras.Empty()) << "a sample is a classic puzzle";
        for (const auto& [format, name] : {std::pair{PuzzleFormat::Puz, "x.puz"}, std::pair{PuzzleFormat::Ipuz, "x.ipuz"}}) {
            SCOPED_TRACE(name);
            const PuzzleExport out = ExportPuzzle(original, format);
            ASSERT_EQ(out.Outcome, ReadOutcome::Read) << out.Problem;
            EXPECT_TRUE(out.Notes.Empty()) << out.Notes.Describe();
            ASSERT_TRUE(WriteWholeFile(folder / name, out.Bytes));
            const PuzzleImport back = ImportPuzzle(folder / name);
            ASSERT_TRUE(back.Ok()) << back.Problem;
            EXPECT_EQ(Serialize(back.Record), Serialize(original.Record));
            EXPECT_TRUE(back.Report.Empty()) << back.Report.Describe();
            EXPECT_EQ(back.Extras.Title, sample.stem().string()) << "the title goes with it";
        }
    }
}

// What a format can carry of the extras: .ipuz has no solving time; .puz neither null
// squares inside the grid nor a shade's colour.
enum class Carries { AsIpuz, AsPuz };

// A puzzle as the program holds one: a W x H crossword in a record of the longer side,
// letters A-Z in every white square (or rebus answers), some of the solver's letters, each
// entry's clue in the slot of its place in walk order, the longer ones whole in the
// extras, and circles, shading, null squares and the puzzle's texts.
class RandomPuzzle {
public:
    RandomPuzzle(std::mt19937& rng, Carries carries) : rng_(rng), carries_(carries) {
        width_ = Uniform(3, GridMax);
        height_ = Uniform(3, GridMax);
        record_.Size = static_cast<std::int16_t>(std::max(width_, height_));
        for (int y = 1; y <= record_.Size; ++y)
            for (int x = 1; x <= record_.Size; ++x) Square({x, y});
        for (const Entry& e : Entries(record_))
            if (PuzzleRecord::IsSlot(e.Ordinal) && Chance(0.9)) Clue(e);
        extras_.Title = Chance(0.5) ? Text(30) : "";
        extras_.Author = Chance(0.5) ? Text(20) : "";
        extras_.Copyright = Chance(0.5) ? Text(20) : "";
        extras_.Notes = Chance(0.5) ? Text(200) : "";
        if (carries == Carries::AsPuz && Chance(0.5)) extras_.SolvingSeconds = static_cast<std::uint32_t>(Uniform(1, 100000));
    }
    const PuzzleRecord& Record() const { return record_; }
    const PuzzleExtras& Extras() const { return extras_; }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    char Letter() { return static_cast<char>(Uniform('A', 'Z')); }
    std::string Letters(int n) {
        std::string s;
        while (n-- > 0) s += Letter();
        return s;
    }

    // Any printable Windows ANSI character, or now and then one it lacks.
    std::string Text(int longest) {
        static const char* const beyond[] = {"\xC5\x81", "\xE2\x98\x95", "\xCE\xA9", "\xE4\xB8\xAD"};
        std::string text;
        for (int n = Uniform(1, longest); n > 0; --n) {
            if (Chance(0.05)) text += beyond[Uniform(0, 3)];
            else text += Utf8FromAnsi(std::string(1, static_cast<char>(Uniform(0x20, 0xFF))));
        }
        return text;
    }

    void Square(plenk::Square s) {
        SquareExtras& e = extras_.At(s);
        const bool beyond = s.x > width_ || s.y > height_;
        if (beyond || (carries_ == Carries::AsIpuz && Chance(0.03))) {
            e.Null = true;
            record_.Sol(s.x, s.y) = BlackSquare;
            return;
        }
        e.Circled = Chance(0.1);
        if (Chance(0.1)) e.Shade = carries_ == Carries::AsPuz ? HighlightShade : static_cast<std::uint32_t>(Uniform(0, 0xFFFFFF));
        if (Chance(0.18)) {
            record_.Sol(s.x, s.y) = BlackSquare;
            return;
        }
        if (Chance(0.05)) e.Rebus = Letters(Uniform(2, 5));
        record_.Sol(s.x, s.y) = e.Rebus.empty() ? static_cast<std::uint8_t>(Letter()) : RecordLetterOf(e.Rebus);
        if (Chance(0.05)) e.RebusGuess = Letters(Uniform(2, 4));
        if (!e.RebusGuess.empty()) record_.Guess(s.x, s.y) = RecordLetterOf(e.RebusGuess);
        else if (Chance(0.3)) record_.Guess(s.x, s.y) = static_cast<std::uint8_t>(Letter());
    }

    void Clue(const Entry& e) {
        const std::string whole = Text(Chance(0.2) ? 150 : 60);
        const std::string classic = ClassicClue(whole);
        record_.Clue(e.Ordinal).Assign(classic);
        record_.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        if (Utf8FromAnsi(classic) != whole) extras_.Clue(e.Ordinal) = whole;
    }

    std::mt19937& rng_;
    Carries carries_;
    int width_ = 0, height_ = 0;
    PuzzleRecord record_;
    PuzzleExtras extras_;
};

TEST(RoundTrip, RandomPuzzlesComeBackWithAllTheirExtrasThroughPuzAndIpuz) {
    std::mt19937 rng(20261215);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Carries carries = round % 2 ? Carries::AsPuz : Carries::AsIpuz;
        const RandomPuzzle original(rng, carries);
        const CrosswordRead out = CrosswordFromRecord(original.Record(), original.Extras());
        ASSERT_TRUE(out.Ok()) << out.Problem;

        CrosswordRead read;
        if (carries == Carries::AsPuz) {
            read = ReadPuzFile(WritePuzFile(out.Puzzle));
        } else {
            const std::string ipuz = WriteIpuz(out.Puzzle);
            read = ReadIpuz({reinterpret_cast<const std::uint8_t*>(ipuz.data()), ipuz.size()});
        }
        ASSERT_TRUE(read.Ok()) << read.Problem;
        PuzzleRecord record;
        PuzzleExtras extras;
        const RecordConversion conv = RecordFromCrossword(read.Puzzle, record, extras);
        ASSERT_TRUE(conv.Held) << conv.Refusal;
        EXPECT_TRUE(conv.Notes.Empty()) << conv.Notes.Describe();
        EXPECT_EQ(Serialize(record), Serialize(original.Record()));
        EXPECT_EQ(test::ExtrasDifferences(extras, original.Extras()), "");
    }
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A .plz file's first 14156 bytes are the record as a classic reader knows it; the trailer
// after them holds the rest, and is found out when such a reader has changed the grid.
TEST(RoundTrip, APlzKeepsItsExtrasBehindTheRecordAndFindsOutAStaleTrailer) {
    std::mt19937 rng(7);
    const RandomPuzzle puzzle(rng, Carries::AsIpuz);
    PuzzleImport original;
    original.Record = puzzle.Record();
    original.Extras = puzzle.Extras();
    original.Extras.At({1, 1}).Circled = true;
    original.Extras.Title = "Sunday";
    ScratchFolder folder("trailer");
    const PuzzleExport out = ExportPuzzle(original, PuzzleFormat::Plz);
    ASSERT_GT(out.Bytes.size(), static_cast<std::size_t>(RecordSize));
    ASSERT_TRUE(WriteWholeFile(folder / "x.plz", out.Bytes));

    PuzzleRecord classic;  // what a program that knows only the record reads
    ASSERT_TRUE(ReadPuzzleFile(folder / "x.plz", classic));
    EXPECT_EQ(Serialize(classic), Serialize(original.Record));
    const PuzzleImport whole = ImportPuzzle(folder / "x.plz");
    ASSERT_TRUE(whole.Ok()) << whole.Problem;
    EXPECT_EQ(test::ExtrasDifferences(whole.Extras, original.Extras), "");
    EXPECT_TRUE(whole.Report.Empty()) << whole.Report.Describe();

    // Such a program saves in place: the record changes, the trailer stays where it was.
    const std::string trailer = out.Bytes.substr(RecordSize);
    PuzzleRecord changed = classic;
    changed.Sol(1, 1) = changed.Sol(1, 1) == BlackSquare ? 'Q' : BlackSquare;
    {
        const RecordBytes bytes = Serialize(changed);
        std::fstream file(folder / "x.plz", std::ios::in | std::ios::out | std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good());
    }
    ASSERT_TRUE(ReadText(folder / "x.plz").substr(RecordSize) == trailer) << "the trailer stays as it was";
    const PuzzleImport stale = ImportPuzzle(folder / "x.plz");
    ASSERT_TRUE(stale.Ok()) << stale.Problem;
    EXPECT_EQ(Serialize(stale.Record), Serialize(changed));
    EXPECT_FALSE(stale.Extras.At({1, 1}).Circled) << "never laid on a grid it was not written for";
    EXPECT_EQ(stale.Extras.Title, original.Extras.Title);
    EXPECT_NE(stale.Report.Describe().find("the grid was changed by a program that keeps only its classic part"),
              std::string::npos)
        << stale.Report.Describe();
}

}  // namespace
}  // namespace plenk
