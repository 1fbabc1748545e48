#pragma once
// The compiled word list, plenkapp.wds, beside the program: "PLENKWDS", then for each
// length that has words, shortest first, one byte for the length, the number of words as
// four bytes little-endian, and that many records of the word's letters and a score
// byte, in the list's order. No separators: a group's records all have one length.
#include <string>

#include "fill/WordList.h"

namespace plenk {

inline constexpr char WordListFileName[] = "plenkapp.wds";

// Replaces `list` with the file's words. False, with `list` left as it was, when the file
// cannot be read or is not such a file (a wrong letter, score or order included).
bool ReadWordListFile(const std::string& path, WordList& list);
// Writes the file whole to a temporary name beside `path`, then renames it into place.
bool WriteWordListFile(const std::string& path, const WordList& list);

}  // namespace plenk
