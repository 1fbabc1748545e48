#pragma once
// A locked .puz file: its solution scrambled under a key of four digits, with the format's
// checksum of the real solution in its header, so that a key can be confirmed. The lock
// takes the solution's letters column by column, black squares left out, and for each
// digit of the key in turn shifts every letter on through the alphabet (the first letter
// by the key's first digit, the second by its second, round again after the fourth),
// turns the string left by that digit, and interleaves its second half with its first.
// Unlocking undoes those steps, the last first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plenk {

// The letters of a solution laid out row by row ('.' a black square), column by column.
std::string ColumnLetters(std::string_view solution, int width, int height);
// Puts them back in the same order over the white squares.
void PutColumnLetters(std::string& solution, int width, int height, std::string_view letters);

// The letters scrambled under `key` (0 to 9999) as they were; nothing unless every one is
// a letter A-Z, as a lock leaves them.
std::optional<std::string> Unscramble(std::string_view letters, int key);

// The letters unlocked by the key, of all 10,000, whose unscrambled letters have the
// checksum; nothing when no key has. A checksum of 16 bits lets a wrong key through now and
// then (about one locked puzzle in ten has two keys that pass it): of several, the one whose
// letters come nearest to the letters of words is taken, as those of the solution do.
std::optional<std::string> Unlock(std::string_view letters, std::uint16_t checksum);

}  // namespace plenk
