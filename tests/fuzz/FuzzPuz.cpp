// The .puz reader: a file it reads is written again and reads the same, extra sections and
// all, and a puzzle the record holds comes back the same puzzle.
#include "FuzzFiles.h"
#include "model/PuzFile.h"
#include "model/RecordConversion.h"

using namespace plenk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CrosswordRead read = ReadPuzFile({data, size});
    if (!read.Ok()) return 0;
    const CrosswordRead again = ReadPuzFile(WritePuzFile(read.Puzzle));
    fuzz::Expect(again.Ok(), "what was read cannot be written and read again");
    fuzz::Expect(again.Puzzle == read.Puzzle, "the crossword changed on the way out and back");

    PuzzleRecord record;
    PuzzleExtras extras;
    if (!RecordFromCrossword(read.Puzzle, record, extras).Held) return 0;
    const CrosswordRead out = CrosswordFromRecord(record, extras);
    fuzz::Expect(out.Ok(), "a held record cannot be written");
    const CrosswordRead back = ReadPuzFile(WritePuzFile(out.Puzzle));
    fuzz::Expect(back.Ok(), "the record's .puz does not read");
    PuzzleRecord second;
    PuzzleExtras secondExtras;
    fuzz::Expect(RecordFromCrossword(back.Puzzle, second, secondExtras).Held, "the record's .puz is not held");
    fuzz::Expect(Serialize(second) == Serialize(record), "the record changed through .puz");
    fuzz::Expect(secondExtras == extras, "the extras changed through .puz");
    return 0;
}
