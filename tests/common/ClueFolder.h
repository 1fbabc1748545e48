#pragma once
// A folder of the constructor's earlier puzzles, one in each format the program reads: a
// .plz whose long clue is in its trailer, a .puz in a folder below, and an .ipuz written by
// hand with a clue in markup. Each is a 3 x 3 whose 1 Across is CAT.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/GridText.h"
#include "model/PlzTrailer.h"
#include "model/PuzFile.h"
#include "model/RecordConversion.h"
#include "tests/model/CrosswordText.h"

namespace plenk::test {

inline const std::string LongBeeClue =
    "An insect that makes honey and lives in a hive with thousands of others of its kind";

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// garden.plz: CAT / A#O / BEE (Taxi, Foot digit), its 3 Across clue longer than the
// record holds.
inline void WriteGarden(const std::string& path, const std::string& catClue = "Pet that purrs") {
    PuzzleRecord p = GridFromText({"CAT", "A#O", "BEE"});
    const struct { int x, y; Dir dir; std::string clue; } clues[] = {
        {1, 1, Dir::Across, catClue}, {1, 1, Dir::Down, "Taxi"}, {3, 1, Dir::Down, "Foot digit"},
        {1, 3, Dir::Across, ClassicClue(LongBeeClue)}};
    int slot = 0;
    for (const auto& c : clues) {
        p.Ref(c.x, c.y, c.dir) = static_cast<std::int16_t>(++slot);
        p.Clue(slot).Assign(c.clue);
    }
    PuzzleExtras extras;
    extras.Clue(4) = LongBeeClue;
    const RecordBytes record = Serialize(p);
    const std::vector<std::uint8_t> trailer = WriteTrailer(p, extras);
    WriteBytes(path, std::string(record.begin(), record.end()) + std::string(trailer.begin(), trailer.end()));
}

// meadow.puz: CAT / O#A / WEB (Dairy animal, Bar bill, Spider's work).
inline void WriteMeadow(const std::string& path) {
    Crossword c = CrosswordFromRows({"CAT", "O#A", "WEB"});
    const char* texts[] = {"Pet that purrs", "Dairy animal", "Bar bill", "Spider's work"};
    for (std::size_t i = 0; i < c.Clues.size(); ++i) c.Clues[i].Text = texts[i];
    const PuzBytes bytes = WritePuzFile(c);
    WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

// orchard.ipuz: CAT / U#E / BEE, a clue in markup and one of blanks.
inline constexpr const char* Orchard = R"({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/crossword#1"],
  "dimensions": {"width": 3, "height": 3},
  "puzzle": [[1, 0, 2], [0, "#", 0], [3, 0, 0]],
  "solution": [["C", "A", "T"], ["U", "#", "E"], ["B", "E", "E"]],
  "clues": {
    "Across": [[1, "<i>Feline</i> friend &amp; pet"], [3, "Buzzer"]],
    "Down": [[1, "Young bear"], [2, "  "]]
  }
})";

// The three in `folder`, meadow in its folder "old"; a text file beside them too.
inline void WriteClueFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "old");
    WriteGarden((folder / "garden.plz").string());
    WriteMeadow((folder / "old/meadow.puz").string());
    WriteBytes((folder / "orchard.ipuz").string(), Orchard);
    WriteBytes((folder / "notes.txt").string(), "no puzzle, and not looked at");
}

}  // namespace plenk::test
