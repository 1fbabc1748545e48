#pragma once
// The byte layout of a .puz file, which its reader and its writer share: a 52-byte header
// (the checksums at 0x00 and 0x0E and, masked, at 0x10; the version at 0x18; the width,
// height, clue count, puzzle type and scrambled tag from 0x2C), the solution and the board
// row by row, NUL-terminated strings, then the extra sections.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/PuzFile.h"

namespace plenk::puz {

constexpr std::string_view Magic{"ACROSS&DOWN\0", 12};
constexpr std::size_t MagicOffset = 0x02;
constexpr std::size_t HeaderSize = 0x34;
constexpr std::size_t CibOffset = 0x2C;  // width, height, clue count, puzzle type, scrambled tag
constexpr std::size_t CibSize = 8;
constexpr std::size_t VersionOffset = 0x18;
constexpr std::size_t LockChecksumOffset = 0x1E;  // of the real solution, in a locked file
constexpr std::size_t PuzzleTypeOffset = 0x30;
constexpr std::size_t ScrambledTagOffset = 0x32;
constexpr std::string_view AnsiVersion{"1.3\0", 4};
constexpr std::string_view Utf8Version{"2.0\0", 4};
constexpr std::uint16_t NormalPuzzle = 0x0001;
constexpr std::uint16_t DiagramlessPuzzle = 0x0401;
// The masked checksums are XORed with these letters, low bytes first, then high bytes.
constexpr char Mask[] = "ICHEATED";
constexpr std::uint8_t GextCircled = 0x80;
// A bit the format's description leaves unnamed, which solvers' programs write for a
// shaded square.
constexpr std::uint8_t GextShaded = 0x08;
// A rebus square's byte in GRBS is its key in RTBL plus one: keys 0 to 254.
constexpr std::size_t RebusKeys = 255;
// In the board, these read as a square without a letter.
constexpr bool IsBoardMark(char c) { return c == '-' || c == '.' || c == ':'; }

inline std::uint16_t ShortAt(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::span<const std::uint8_t> BytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The strings of the file as they lie in it, before any decoding.
struct PuzStrings {
    std::string Title, Author, Copyright, Notes;
    std::vector<std::string> Clues;
};

// A string counts with its NUL when it is not empty. The notes count only from version
// 1.3 on: older writers left them out of the sums.
inline std::uint16_t StringsChecksum(const PuzStrings& s, bool withNotes, std::uint16_t seed) {
    auto text = [](const std::string& t, std::uint16_t sum) {
        return t.empty() ? sum : PuzChecksum({reinterpret_cast<const std::uint8_t*>(t.c_str()), t.size() + 1}, sum);
    };
    std::uint16_t sum = text(s.Title, seed);
    sum = text(s.Author, sum);
    sum = text(s.Copyright, sum);
    for (const std::string& clue : s.Clues) sum = PuzChecksum(BytesOf(clue), sum);
    return withNotes ? text(s.Notes, sum) : sum;
}

// The sums a file carries: of the CIB, the solution, the board and the strings, each on
// its own, and of the whole puzzle.
struct Checksums {
    std::uint16_t cib, solution, board, strings, file;
};

inline Checksums ChecksumsOf(std::span<const std::uint8_t> cib, std::span<const std::uint8_t> solution,
                      std::span<const std::uint8_t> board, const PuzStrings& strings, bool withNotes) {
    Checksums sums{};
    sums.cib = PuzChecksum(cib, 0);
    sums.solution = PuzChecksum(solution, 0);
    sums.board = PuzChecksum(board, 0);
    sums.strings = StringsChecksum(strings, withNotes, 0);
    sums.file = StringsChecksum(strings, withNotes, PuzChecksum(board, PuzChecksum(solution, sums.cib)));
    return sums;
}

// The eight bytes at 0x10: the four sums masked, low bytes first, then high bytes.
inline std::array<std::uint8_t, 8> Masked(const Checksums& sums) {
    const std::uint16_t parts[4] = {sums.cib, sums.solution, sums.board, sums.strings};
    std::array<std::uint8_t, 8> out{};
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(Mask[i] ^ (parts[i] & 0xFF));
        out[i + 4] = static_cast<std::uint8_t>(Mask[i + 4] ^ (parts[i] >> 8));
    }
    return out;
}

}  // namespace plenk::puz
