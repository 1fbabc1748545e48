#include "grid/CheckReveal.h"

#include <algorithm>

#include "grid/GridPainter.h"
#include "model/RunState.h"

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
bool Highlighted(Square s, const std::vector<Square>& entry) {
    const auto cursor = CursorSquare();
    const auto from = std::find(entry.begin(), entry.end(), cursor ? *cursor : Square{});
    return std::find(from, entry.end(), s) != entry.end();
}

// Each square of `squares` without its answer gets it, is marked and drawn again in the
// look the highlight gives it.
void Reveal(const std::vector<Square>& squares, const std::vector<Square>& entry) {
    for (const Square& s : squares) {
        if (!HasAnswer(Puzzle, s) || Puzzle.Guess(s.x, s.y) == Puzzle.Sol(s.x, s.y)) continue;
        MarkRevealed(Puzzle, s);
        Puzzle.Guess(s.x, s.y) = Puzzle.Sol(s.x, s.y);
        State.Changed = true;
        PaintTypedSquare(s, static_cast<char>(Puzzle.Sol(s.x, s.y)),
                         Highlighted(s, entry) ? RunLook::Highlighted : RunLook::Plain);
    }
}

}  // namespace

std::vector<Square> WrongLetters(const PuzzleRecord& p, const std::vector<Square>& squares) {
    std::vector<Square> wrong;
    for (const Square& s : squares) {
        const std::uint8_t guess = p.Guess(s.x, s.y);
        if (guess != 0 && guess != ' ' && guess != p.Sol(s.x, s.y)) wrong.push_back(s);
    }
    return wrong;
}

void CheckSquares(CheckScope scope) {
    std::vector<Square> squares;
    if (scope == CheckScope::Puzzle) {
        squares = WhiteSquares(Puzzle);
    } else if (const auto entry = CursorEntry()) {
        squares = scope == CheckScope::Word ? EntrySquares(Puzzle, *entry) : std::vector<Square>{*CursorSquare()};
    }
    const std::vector<Square> wrong = WrongLetters(Puzzle, squares);
    if (!wrong.empty()) CrossOutSquares(wrong);
}

void RevealLetter() {
    const auto entry = CursorEntry();
    if (!entry) return;
    Reveal({*CursorSquare()}, EntrySquares(Puzzle, *entry));
}

void RevealWord() {
    const auto entry = CursorEntry();
    if (!entry) return;
    const std::vector<Square> squares = EntrySquares(Puzzle, *entry);
    Reveal(squares, squares);
}

void MarkRevealed(const PuzzleRecord& p, Square s) {
    if (HasAnswer(p, s) && p.Guess(s.x, s.y) != p.Sol(s.x, s.y)) State.Revealed[s.x - 1][s.y - 1] = true;
}

int RevealedCount() {
    int count = 0;
    for (const auto& column : State.Revealed) count += static_cast<int>(std::count(std::begin(column), std::end(column), true));
    return count;
}

void ForgetRevealed() {
    for (auto& column : State.Revealed) std::fill(std::begin(column), std::end(column), false);
}

std::string RevealedNote(int count) {
    if (count == 0) return "No letter was revealed.";
    if (count == 1) return "1 letter was revealed.";
    return std::to_string(count) + " letters were revealed.";
}

}  // namespace plenk
