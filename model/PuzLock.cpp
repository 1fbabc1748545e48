#include "model/PuzLock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "model/PuzFile.h"

namespace plenk {

namespace {

constexpr int Keys = 10000;
constexpr int Letters = 26;

std::array<int, 4> Digits(int key) { return {key / 1000 % 10, key / 100 % 10, key / 10 % 10, key % 10}; }

// The lock's interleaving undone: its letters at odd places are the first half.
std::string Uninterleaved(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 1; i < s.size(); i += 2) out += s[i];
    for (std::size_t i = 0; i < s.size(); i += 2) out += s[i];
    return out;
}

// The lock's turn to the left by `by`, undone.
std::string TurnedRight(const std::string& s, int by) {
    if (s.empty()) return s;
    const std::size_t n = static_cast<std::size_t>(by) % s.size();
    return s.substr(s.size() - n) + s.substr(0, s.size() - n);
}

// How often each letter comes in English text, per thousand letters.
constexpr double LetterFrequency[Letters] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 1.5, 7.7, 40, 24,
                                             67, 75, 19, 0.95, 60, 63, 91, 28, 9.8, 24, 1.5, 20, 0.74};

// How likely the letters are as the letters of words: a wrong key's are a jumble.
double WordLikeness(const std::string& letters) {
    double likeness = 0;
    for (const char c : letters) likeness += std::log(LetterFrequency[c - 'A']);
    return likeness;
}

void ShiftBack(std::string& s, const std::array<int, 4>& digits) {
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<char>('A' + (s[i] - 'A' + Letters - digits[i % 4]) % Letters);
}

}  // namespace

std::string ColumnLetters(std::string_view solution, int width, int height) {
    std::string letters;
    for (int col = 0; col < width; ++col)
        for (int row = 0; row < height; ++row) {
            const char c = solution[static_cast<std::size_t>(row) * width + col];
            if (c != '.') letters += c;
        }
    return letters;
}

void PutColumnLetters(std::string& solution, int width, int height, std::string_view letters) {
    std::size_t next = 0;
    for (int col = 0; col < width; ++col)
        for (int row = 0; row < height; ++row) {
            char& c = solution[static_cast<std::size_t>(row) * width + col];
            if (c != '.' && next < letters.size()) c = letters[next++];
        }
}

std::optional<std::string> Unscramble(std::string_view letters, int key) {
    if (!std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return std::nullopt;
    const auto digits = Digits(key);
    std::string s(letters);
    for (int round = 3; round >= 0; --round) {
        s = TurnedRight(Uninterleaved(s), digits[static_cast<std::size_t>(round)]);
        ShiftBack(s, digits);
    }
    return s;
}

std::optional<std::string> Unlock(std::string_view letters, std::uint16_t checksum) {
    std::optional<std::string> best;
    for (int key = 0; key < Keys; ++key) {
        auto unlocked = Unscramble(letters, key);
        if (!unlocked) return std::nullopt;
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(unlocked->data()), unlocked->size());
        if (PuzChecksum(bytes, 0) != checksum) continue;
        if (!best || WordLikeness(*unlocked) > WordLikeness(*best)) best = std::move(unlocked);
    }
    return best;
}

}  // namespace plenk
