// The .ipuz reader: a file it reads is written again and reads the same, and a puzzle the
// record holds comes back the same puzzle.
#include "FuzzFiles.h"
#include "formats/Ipuz.h"
#include "model/RecordConversion.h"

using namespace plenk;

namespace {

CrosswordRead ReadText(const std::string& json) {
    return ReadIpuz({reinterpret_cast<const std::uint8_t*>(json.data()), json.size()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CrosswordRead read = ReadIpuz({data, size});
    if (!read.Ok()) return 0;
    const CrosswordRead again = ReadText(WriteIpuz(read.Puzzle));
    fuzz::Expect(again.Ok(), "what was read cannot be written and read again");
    fuzz::Expect(again.Puzzle == read.Puzzle, "the crossword changed on the way out and back");

    PuzzleRecord record;
    PuzzleExtras extras;
    if (!RecordFromCrossword(read.Puzzle, record, extras).Held) return 0;
    const CrosswordRead out = CrosswordFromRecord(record, extras);
    fuzz::Expect(out.Ok(), "a held record cannot be written");
    const CrosswordRead back = ReadText(WriteIpuz(out.Puzzle));
    fuzz::Expect(back.Ok(), "the record's .ipuz does not read");
    // Null rows and columns at the grid's edges are no part of its shape: the record stands
    // for the same crossword, though it may now start at another corner.
    PuzzleRecord second;
    PuzzleExtras secondExtras;
    fuzz::Expect(RecordFromCrossword(back.Puzzle, second, secondExtras).Held, "the record's .ipuz is not held");
    const CrosswordRead secondOut = CrosswordFromRecord(second, secondExtras);
    fuzz::Expect(secondOut.Ok() && secondOut.Puzzle == out.Puzzle, "the crossword changed through .ipuz");
    return 0;
}
