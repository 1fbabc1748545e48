// The .ipuz reader: a file it reads is written again and reads the same, and a puzzle the
// record holds comes back the same record.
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
    if (!RecordFromCrossword(read.Puzzle, record).Held) return 0;
    const CrosswordRead out = CrosswordFromRecord(record);
    fuzz::Expect(out.Ok(), "a held record cannot be written");
    const CrosswordRead back = ReadText(WriteIpuz(out.Puzzle));
    fuzz::Expect(back.Ok(), "the record's .ipuz does not read");
    PuzzleRecord second;
    fuzz::Expect(RecordFromCrossword(back.Puzzle, second).Held, "the record's .ipuz is not held");
    fuzz::Expect(Serialize(second) == Serialize(record), "the record changed through .ipuz");
    return 0;
}
