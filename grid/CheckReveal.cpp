#include "grid/CheckReveal.h"

#include <algorithm>

#include "grid/GridPainter.h"

namespace plenk {

namespace {

bool HasAnswer(const PuzzleRecord& p, Square s) {
    const std::uint8_t answer = p.Sol(s.x, s.y);
    return answer != 0 && answer != ' ' && answer != BlackSquare;
}

std::vector<Square> WhiteSquares(const PuzzleRecord& p) {
    std::vector<Square> squares;
    p.ForEachSquare([&](int x, int y) {
        if (p.IsWhite(x, y)) squares.push_back({x, y});
    });
    return squares;
}

// Whether the cursor's highlight covers the square: from the cursor to the entry's end.
bool Highlighted(std::optional<Square> cursor, Square s, const std::vector<Square>& entry) {
    const auto from = std::find(entry.begin(), entry.end(), cursor ? *cursor : Square{});
    return std::find(from, entry.end(), s) != entry.end();
}

// Each square of `squares` without its answer gets it, is marked and drawn again in the
// look the highlight gives it.
void Reveal(GridHost& host, const std::vector<Square>& squares, const std::vector<Square>& entry) {
    PuzzleRecord& p = host.Record();
    const auto cursor = CursorSquare(p, host.Run());
    for (const Square& s : squares) {
        if (!HasAnswer(p, s) || p.Guess(s.x, s.y) == p.Sol(s.x, s.y)) continue;
        MarkRevealed(p, host.Run(), s);
        p.Guess(s.x, s.y) = p.Sol(s.x, s.y);
        host.Run().Changed = true;
        PaintTypedSquare(host, s, static_cast<char>(p.Sol(s.x, s.y)),
                         Highlighted(cursor, s, entry) ? RunLook::Highlighted : RunLook::Plain);
    }
}

}  // namespace

std::vector<Square> WrongLetters(const PuzzleRecord& p, const std::vector<Square>& squares) {
    std::vector<Square> wrong;
    for (const Square& s : squares)
        if (p.HasGuess(s.x, s.y) && p.Guess(s.x, s.y) != p.Sol(s.x, s.y)) wrong.push_back(s);
    return wrong;
}

void CheckSquares(GridHost& host, CheckScope scope) {
    const PuzzleRecord& p = host.Record();
    std::vector<Square> squares;
    if (scope == CheckScope::Puzzle) {
        squares = WhiteSquares(p);
    } else if (const auto entry = CursorEntry(p, host.Run())) {
        squares = scope == CheckScope::Word ? EntrySquares(p, *entry)
                                            : std::vector<Square>{*CursorSquare(p, host.Run())};
    }
    const std::vector<Square> wrong = WrongLetters(p, squares);
    if (!wrong.empty()) CrossOutSquares(host, wrong);
}

void RevealLetter(GridHost& host) {
    const auto entry = CursorEntry(host.Record(), host.Run());
    if (!entry) return;
    Reveal(host, {*CursorSquare(host.Record(), host.Run())}, EntrySquares(host.Record(), *entry));
}

void RevealWord(GridHost& host) {
    const auto entry = CursorEntry(host.Record(), host.Run());
    if (!entry) return;
    const std::vector<Square> squares = EntrySquares(host.Record(), *entry);
    Reveal(host, squares, squares);
}

void MarkRevealed(const PuzzleRecord& p, RunState& state, Square s) {
    if (HasAnswer(p, s) && p.Guess(s.x, s.y) != p.Sol(s.x, s.y)) state.Revealed[s.x - 1][s.y - 1] = true;
}

int RevealedCount(const RunState& state) {
    int count = 0;
    for (const auto& column : state.Revealed)
        count += static_cast<int>(std::count(std::begin(column), std::end(column), true));
    return count;
}

void ForgetRevealed(RunState& state) {
    for (auto& column : state.Revealed) std::fill(std::begin(column), std::end(column), false);
}

std::string RevealedNote(int count) {
    if (count == 0) return "No letter was revealed.";
    if (count == 1) return "1 letter was revealed.";
    return std::to_string(count) + " letters were revealed.";
}

}  // namespace plenk
