// The .plz loader: any file it accepts is written back by the program's own writer and
// loads again as the same record.
#include "FuzzFiles.h"
#include "model/EntryRules.h"
#include "model/PuzzleFile.h"

using namespace plenk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteInput("in.plz", fuzz::Text(data, size));
    PuzzleRecord record;
    if (!ReadPuzzleFile(path, record)) return 0;
    // What every view of a loaded puzzle walks over must end and stay inside the record.
    for (const Entry& e : Entries(record)) (void)EntryWord(record, e);

    const std::string copy = (fuzz::Folder() / "copy.plz").string();
    fuzz::Expect(static_cast<bool>(CreatePuzzleFile(copy, record)), "the loaded record cannot be written");
    PuzzleRecord again;
    fuzz::Expect(ReadPuzzleFile(copy, again), "the written record does not load");
    fuzz::Expect(Serialize(again) == Serialize(record), "the record changed on the way out and back");
    return 0;
}
