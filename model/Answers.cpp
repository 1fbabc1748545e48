#include "model/Answers.h"

#include <algorithm>
#include <cctype>

namespace plenk {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

}  // namespace

bool IsRightGuess(const PuzzleRecord& p, const PuzzleExtras& e, Square s) {
    const SquareExtras& extra = e.At(s);
    if (!extra.RebusGuess.empty()) return !extra.Rebus.empty() && SameIgnoringCase(extra.RebusGuess, extra.Rebus);
    return p.Guess(s.x, s.y) == p.Sol(s.x, s.y);
}

std::string AnswerText(const PuzzleRecord& p, const PuzzleExtras& e, Square s) {
    if (!e.At(s).Rebus.empty()) return e.At(s).Rebus;
    const std::uint8_t answer = p.Sol(s.x, s.y);
    return answer == 0 ? std::string() : std::string(1, static_cast<char>(answer));
}

std::string EntryAnswer(const PuzzleRecord& p, const PuzzleExtras& e, const Entry& entry) {
    std::string answer;
    for (const Square s : EntrySquares(entry)) answer += AnswerText(p, e, s);
    return answer;
}

std::string AnswerLetters(std::string_view text) {
    std::string letters;
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return letters;
}

}  // namespace plenk
