// The .plz trailer: whatever follows a record, it is read without a fault, and what it
// takes is written again and reads back the same, with nothing more to say. The input is a
// whole .plz file: the record, then the trailer.
#include "FuzzFiles.h"
#include "model/PlzTrailer.h"

using namespace plenk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (bytes.size() <= static_cast<std::size_t>(RecordSize)) return 0;
    PuzzleRecord record;
    Deserialize(bytes, record);
    if (record.Size < 1 || record.Size > GridMax) return 0;
    const TrailerRead read = ReadTrailer(record, bytes.subspan(RecordSize));

    const std::vector<std::uint8_t> written = WriteTrailer(record, read.Extras);
    const TrailerRead again = ReadTrailer(record, written);
    fuzz::Expect(again.Notes.empty(), "a trailer written afresh has something to say when read");
    fuzz::Expect(again.Extras == read.Extras, "the extras changed on the way out and back");
    fuzz::Expect(WriteTrailer(record, again.Extras) == written, "the extras are written differently the second time");
    return 0;
}
