#include "grid/CheckReveal.h"

#include <algorithm>

#include "grid/GridPainter.h"
#include "model/Answers.h"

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

// Each square of `squares` without its answer gets it and is marked, in one step.
void Reveal(GridHost& host, const std::vector<Square>& squares) {
    const PuzzleRecord& p = host.Record();
    const PuzzleExtras& e = host.Document().Extras();
    PuzzleEdit edit;
    bool any = false;
    for (const Square& s : squares) {
        if (!HasAnswer(p, s) || IsRightGuess(p, e, s)) continue;
        MarkRevealed(host, s);
        const std::string answer = AnswerText(p, e, s);
        if (IsRebusText(answer)) edit.SetRebusGuess(s, answer);
        else edit.SetGuess(s, p.Sol(s.x, s.y));
        any = true;
    }
    if (any) host.Document().Apply(edit);
}

}  // namespace

std::vector<Square> WrongLetters(const PuzzleRecord& p, const PuzzleExtras& e, const std::vector<Square>& squares) {
    std::vector<Square> wrong;
    for (const Square& s : squares)
        if (p.HasGuess(s.x, s.y) && !IsRightGuess(p, e, s)) wrong.push_back(s);
    return wrong;
}

void CheckSquares(GridHost& host, CheckScope scope) {
    const PuzzleRecord& p = host.Record();
    std::vector<Square> squares;
    if (scope == CheckScope::Puzzle) {
        squares = WhiteSquares(p);
    } else if (const auto entry = CursorEntry(p, host.Run())) {
        squares = scope == CheckScope::Word ? EntrySquares(*entry)
                                            : std::vector<Square>{*CursorSquare(p, host.Run())};
    }
    std::vector<Square> wrong = WrongLetters(p, host.Document().Extras(), squares);
    if (!wrong.empty()) host.Document().Apply(PuzzleEdit().Cross(std::move(wrong)));
}

void RevealLetter(GridHost& host) {
    const auto entry = CursorEntry(host.Record(), host.Run());
    if (!entry) return;
    Reveal(host, {*CursorSquare(host.Record(), host.Run())});
}

void RevealWord(GridHost& host) {
    const auto entry = CursorEntry(host.Record(), host.Run());
    if (!entry) return;
    Reveal(host, EntrySquares(*entry));
}

void MarkRevealed(GridHost& host, Square s) {
    const PuzzleRecord& p = host.Record();
    if (!HasAnswer(p, s) || IsRightGuess(p, host.Document().Extras(), s)) return;
    RunState& state = host.Run();
    state.Revealed[s.x - 1][s.y - 1] = true;
    state.RevealMarks[s.x - 1][s.y - 1] = true;
}

void MarkPeeked(GridHost& host) {
    const PuzzleRecord& p = host.Record();
    p.ForEachSquare([&](int x, int y) {
        if (p.IsWhite(x, y) && !p.HasGuess(x, y)) MarkRevealed(host, {x, y});
    });
}

int RevealedCount(const RunState& state) {
    int count = 0;
    for (const auto& column : state.Revealed)
        count += static_cast<int>(std::count(std::begin(column), std::end(column), true));
    return count;
}

void ForgetRevealed(RunState& state) {
    for (auto* marks : {&state.Revealed, &state.RevealMarks})
        for (auto& column : *marks) std::fill(std::begin(column), std::end(column), false);
}

std::string RevealedNote(int count) {
    if (count == 0) return "No letter was revealed.";
    if (count == 1) return "1 letter was revealed.";
    return std::to_string(count) + " letters were revealed.";
}

}  // namespace plenk
