#pragma once
// The compiled word list, plenkapp.wds, beside the program: "PLENKWDS", then for each
// length that has words, shortest first, one byte for the length, the number of words as
// four bytes little-endian, and that many records of the word's letters and a score
// byte, in the list's order. No separators: a group's records all have one length.
#include <cstdint>
#include <string>

#include "fill/WordList.h"

namespace plenk {

inline constexpr char WordListFileName[] = "plenkapp.wds";
// No word list is larger, compiled or a user's own: the largest lists constructors keep
// have about a million words, some 15 bytes each. A larger file is refused unread.
inline constexpr std::uint64_t MaxWordListBytes = 32 * 1024 * 1024;

// Replaces `list` with the file's words. False, with `list` left as it was, when the file
// cannot be read or is not such a file (a wrong letter, score or order included); then
// `problem`, when given, says why.
bool ReadWordListFile(const std::string& path, WordList& list, std::string* problem = nullptr);
// Writes the file whole to a temporary name beside `path`, synced, then renames it into
// place (WriteWholeFile).
bool WriteWordListFile(const std::string& path, const WordList& list);

}  // namespace plenk
