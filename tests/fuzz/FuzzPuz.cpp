// The .puz reader: a file it reads is written again and reads the same, and a puzzle the
// record holds comes back the same record.
#include "FuzzFiles.h"
#include "model/PuzFile.h"
#include "model/RecordConversion.h"

using namespace plenk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CrosswordRead read = ReadPuzFile({data, size});
    if (!read.Ok()) return 0;
    const CrosswordRead again = ReadPuzFile(WritePuzFile(read.Puzzle));
    fuzz::Expect(again.Ok(), "what was read cannot be written and read again");
    fuzz::Expect(again.Puzzle.Width == read.Puzzle.Width && again.Puzzle.Height == read.Puzzle.Height,
                 "the grid changed its shape");
    fuzz::Expect(again.Puzzle.Clues.size() == read.Puzzle.Clues.size(), "the clues changed in number");

    PuzzleRecord record;
    if (!RecordFromCrossword(read.Puzzle, record).Held) return 0;
    const CrosswordRead out = CrosswordFromRecord(record);
    fuzz::Expect(out.Ok(), "a held record cannot be written");
    const CrosswordRead back = ReadPuzFile(WritePuzFile(out.Puzzle));
    fuzz::Expect(back.Ok(), "the record's .puz does not read");
    PuzzleRecord second;
    fuzz::Expect(RecordFromCrossword(back.Puzzle, second).Held, "the record's .puz is not held");
    fuzz::Expect(Serialize(second) == Serialize(record), "the record changed through .puz");
    return 0;
}
