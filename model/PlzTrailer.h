#pragma once
// The trailer of a .plz file: after the record's 14156 bytes, what the record cannot hold.
// A program that knows only the record reads those bytes and, saving in place, leaves the
// trailer where it is; so the trailer carries a checksum of the record's grid (its side and
// answers), and a trailer whose grid has been changed since is found out: its squares'
// data is dropped, never laid on squares it was not written for.
//
// Layout, little-endian: "PLZT", version (u16, 1), flags (u16, 0), the grid checksum (u32,
// CRC-32 of the record's bytes 0..530), the length of the sections (u32), so that a file
// cut short is found out, then the sections, each a tag of four characters, a length (u32)
// and that many bytes:
//   CIRC, NULL, PENC  squares: x, y (u8 each) per square
//   SHAD              x, y, then the colour as r, g, b (u8 each) per square
//   RBUS, RGUS        x, y (u8), a length (u16) and the UTF-8 answer, or the solver's entry
//   CLUE              the slot (u8), a length (u32) and the UTF-8 clue, per clue
//   TITL, AUTH, COPY, NOTE   the UTF-8 text
//   FROM              the UTF-8 name of the .puz or .ipuz file the puzzle was converted from
//   TIME              the solving time in seconds (u32)
// A section of any other tag is kept as it is and written again unchanged.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

// The trailer's bytes for a record and its extras; none when the extras are empty.
std::vector<std::uint8_t> WriteTrailer(const PuzzleRecord& record, const PuzzleExtras& extras);

struct TrailerRead {
    PuzzleExtras Extras;
    // What could not be taken, each a short phrase for the user: a damaged trailer, a grid
    // changed since the trailer was written, a clue another program rewrote.
    std::vector<std::string> Notes;
};

// Reads what follows the record in a file; no bytes, no trailer. Whatever the bytes, it
// never reads outside them and never fails: what it cannot use is left out and noted.
TrailerRead ReadTrailer(const PuzzleRecord& record, std::span<const std::uint8_t> bytes);

// The bytes of a trailer's head: its mark, version, flags, checksum and length.
inline constexpr std::size_t TrailerHeadSize = 16;
// Whether bytes after a record begin a trailer of this program's version or an earlier
// one, damaged or not, which it may write over; `head` is those bytes or their beginning.
bool IsOwnTrailer(std::span<const std::uint8_t> head);

// The checksum that ties a trailer to its grid.
std::uint32_t GridChecksum(const PuzzleRecord& record);

}  // namespace plenk
