#include "fill/WordListFile.h"

#include <cstdint>
#include <string_view>

#include "model/WholeFile.h"

namespace plenk {

namespace {

constexpr std::string_view Magic = "PLENKWDS";
constexpr int CountBytes = 4;

std::uint32_t ReadCount(std::string_view at) {
    std::uint32_t count = 0;
    for (int i = CountBytes - 1; i >= 0; --i) count = count << 8 | static_cast<std::uint8_t>(at[i]);
    return count;
}

void WriteCount(std::string& out, std::uint32_t count) {
    for (int i = 0; i < CountBytes; ++i) out += static_cast<char>(count >> (8 * i) & 0xFF);
}

bool IsUpperWord(std::string_view word) {
    for (const char c : word)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// One length's records; false when they break the file's rules.
bool ReadGroup(std::string_view records, int length, WordList& list) {
    list.Reserve(length, static_cast<int>(records.size() / (length + 1)));
    int previousScore = MaxWordScore;
    for (std::size_t at = 0; at < records.size(); at += length + 1) {
        const std::string_view word = records.substr(at, length);
        const int score = static_cast<std::uint8_t>(records[at + length]);
        if (!IsUpperWord(word) || score > previousScore) return false;
        list.Append(word, score);
        previousScore = score;
    }
    return true;
}

bool ParseWordList(std::string_view bytes, WordList& list) {
    if (bytes.substr(0, Magic.size()) != Magic) return false;
    std::size_t at = Magic.size();
    int previousLength = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 1 + CountBytes) return false;
        const int length = static_cast<std::uint8_t>(bytes[at]);
        const std::uint64_t count = ReadCount(bytes.substr(at + 1));
        at += 1 + CountBytes;
        const std::uint64_t size = count * (length + 1);
        if (length <= previousLength || length < MinWordLength || length > MaxWordLength) return false;
        if (size > bytes.size() - at) return false;
        if (!ReadGroup(bytes.substr(at, size), length, list)) return false;
        at += size;
        previousLength = length;
    }
    return true;
}

}  // namespace

bool ReadWordListFile(const std::string& path, WordList& list, std::string* problem) {
    const FileContent content = ReadWholeFile(path, MaxWordListBytes);
    WordList read;
    const bool parsed = content.Bytes && ParseWordList(*content.Bytes, read);
    if (!parsed) {
        if (problem) *problem = content.Bytes ? "it is not a compiled word list" : content.Problem;
        return false;
    }
    list = std::move(read);
    return true;
}

bool WriteWordListFile(const std::string& path, const WordList& list) {
    std::string out(Magic);
    for (int length = MinWordLength; length <= MaxWordLength; ++length) {
        if (list.Count(length) == 0) continue;
        out += static_cast<char>(length);
        WriteCount(out, static_cast<std::uint32_t>(list.Count(length)));
        for (int i = 0; i < list.Count(length); ++i) {
            out += list.Word(length, i);
            out += static_cast<char>(list.Score(length, i));
        }
    }
    return static_cast<bool>(WriteWholeFile(path, out));
}

}  // namespace plenk
