#pragma once
// A user's word list long enough that loading it takes a while (a second or more, for
// the default length): made-up words of 6 to 13 letters, "WORD;50" a line, then the
// lines given. Written in a moment, so a test can make one in its own folder.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>

namespace plenk::test {

inline void WriteLongWordList(const std::string& path, std::initializer_list<const char*> lastLines,
                              int words = 1'000'000) {
    std::string text;
    text.reserve(static_cast<std::size_t>(words) * 14);
    std::uint32_t seed = 12345;
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
    for (int i = 0; i < words; ++i) {
        const int length = 6 + static_cast<int>(next() % 8);
        for (int letter = 0; letter < length; ++letter) text += static_cast<char>('A' + next() % 26);
        text += ";50\n";
    }
    for (const char* line : lastLines) text += std::string(line) + "\n";
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace plenk::test
