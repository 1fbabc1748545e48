#include "model/EntryRules.h"

#include <algorithm>

namespace plenk {

namespace {

constexpr std::uint8_t UndecidedSquare = 32;

char SquareChar(std::uint8_t code) {
    return code == UndecidedSquare ? '?' : static_cast<char>(code);
}

// Where the walk stands, in plain ints so that stepping can never wrap a 16-bit field.
struct Place {
    int Col;
    int Row;
    Dir Direction;
};

Place PlaceOf(const EntryWalk& w) { return {w.Col, w.Row, w.Direction}; }

// Each square offers its across entry, then its down entry. False past the last square.
bool StepForward(const PuzzleRecord& p, Place& at) {
    const int n = p.Side();
    for (;;) {
        if (at.Direction == Dir::Down) {
            if (++at.Col > n) {
                at.Col = 1;
                ++at.Row;
            }
            if (at.Row > n) return false;
            at.Direction = Dir::Across;
            if (StartsAcross(p, at.Col, at.Row)) return true;
        }
        at.Direction = Dir::Down;
        if (StartsDown(p, at.Col, at.Row)) return true;
    }
}

// The mirror of StepForward: down entry, then across entry, squares backwards.
bool StepBack(const PuzzleRecord& p, Place& at) {
    const int n = p.Side();
    for (;;) {
        if (at.Direction == Dir::Across) {
            if (--at.Col < 1) {
                at.Col = n;
                --at.Row;
            }
            if (at.Row < 1) return false;
            at.Direction = Dir::Down;
            if (StartsDown(p, at.Col, at.Row)) return true;
        }
        at.Direction = Dir::Across;
        if (StartsAcross(p, at.Col, at.Row)) return true;
    }
}

// The two entries at one square share a number: only the first one met counts it.
bool NumberChangesForward(const PuzzleRecord& p, const Place& at) {
    return at.Direction == Dir::Across || !StartsAcross(p, at.Col, at.Row);
}
bool NumberChangesBack(const PuzzleRecord& p, const Place& at) {
    return at.Direction == Dir::Down || !StartsDown(p, at.Col, at.Row);
}

void StandOn(const PuzzleRecord& p, EntryWalk& w, const Place& at) {
    w.Col = static_cast<std::int16_t>(at.Col);
    w.Row = static_cast<std::int16_t>(at.Row);
    w.Direction = at.Direction;
    w.Word = EntryWord(p, at.Col, at.Row, at.Direction);
}

// Leaves the walk untouched when there is no further entry.
bool Advance(const PuzzleRecord& p, EntryWalk& w) {
    Place at = PlaceOf(w);
    if (!StepForward(p, at)) return false;
    StandOn(p, w, at);
    ++w.ClueSlot;
    if (NumberChangesForward(p, at)) ++w.EntryNo;
    return true;
}

void StandOnFirst(const PuzzleRecord& p, EntryWalk& w) {
    w = EntryWalk{};
    Advance(p, w);
}

// Read through the reference at the entry's first square, not through ClueSlot: after the
// grid has been edited the two need not agree.
bool HasClue(const PuzzleRecord& p, const EntryWalk& w) {
    const int slot = p.Ref(w.Col, w.Row, w.Direction);
    return PuzzleRecord::IsSlot(slot) && !p.Clue(slot).Empty();
}

bool HasEntries(const PuzzleRecord& p) { return CountEntries(p) > 0; }

WhiteTest WhiteOf(const PuzzleRecord& p) {
    return [&p](Square s) { return p.IsWhite(s); };
}

}  // namespace

bool StartsEntry(const PuzzleRecord& p, int col, int row, Dir dir) { return StartsEntry(WhiteOf(p), {col, row}, dir); }

bool StartsAcross(const PuzzleRecord& p, int col, int row) {
    return StartsEntry(p, col, row, Dir::Across);
}

bool StartsDown(const PuzzleRecord& p, int col, int row) {
    return StartsEntry(p, col, row, Dir::Down);
}

std::string EntryWord(const PuzzleRecord& p, int col, int row, Dir dir) {
    std::string word;
    for (Square s{col, row}; p.IsWhite(s); s = Step(s, dir, 1)) word += SquareChar(p.Sol(s.x, s.y));
    return word;
}

int CountEntries(const PuzzleRecord& p) {
    int count = 0;
    p.ForEachSquare([&](int col, int row) {
        count += StartsAcross(p, col, row) + StartsDown(p, col, row);
    });
    return count;
}

bool IsGridComplete(const PuzzleRecord& p) {
    bool complete = true;
    p.ForEachSquare([&](int col, int row) { complete = complete && p.Sol(col, row) != 0; });
    return complete;
}

std::string EntryWord(const PuzzleRecord& p, const Entry& e) { return EntryWord(p, e.First.x, e.First.y, e.Direction); }

std::string EntryWord(const PuzzleRecord& p, const PuzzleExtras& extras, const Entry& e) {
    std::string word;
    for (Square s = e.First; p.IsWhite(s); s = Step(s, e.Direction, 1)) {
        const std::string& rebus = extras.At(s).Rebus;
        word += rebus.empty() ? std::string(1, SquareChar(p.Sol(s.x, s.y))) : rebus;
    }
    return word;
}

std::vector<Entry> Entries(const PuzzleRecord& p) {
    std::vector<Entry> entries = Entries(p.Side(), p.Side(), WhiteOf(p));
    for (Entry& e : entries) e.Slot = p.Ref(e.First.x, e.First.y, e.Direction);
    return entries;
}

std::string ClueOfEntry(const PuzzleRecord& p, const Entry& e) {
    return PuzzleRecord::IsSlot(e.Slot) ? p.Clue(e.Slot).Str() : std::string();
}

SquareNumbers NumberSquares(const PuzzleRecord& p) {
    const int n = p.Side();
    SquareNumbers numbers(n, std::vector<int>(n, 0));
    for (const Entry& e : Entries(p)) numbers[e.First.x - 1][e.First.y - 1] = e.Number;
    return numbers;
}

bool WalkNext(const PuzzleRecord& p, EntryWalk& w) {
    if (!HasEntries(p)) {
        w = EntryWalk{};
        return false;
    }
    return Advance(p, w);
}

bool WalkPrevious(const PuzzleRecord& p, EntryWalk& w) {
    if (!HasEntries(p)) {
        w = EntryWalk{};
        return false;
    }
    Place at = PlaceOf(w);
    if (!StepBack(p, at)) {
        StandOnFirst(p, w);
        return false;
    }
    StandOn(p, w, at);
    --w.ClueSlot;
    if (NumberChangesBack(p, at)) --w.EntryNo;
    return true;
}

void WalkNextUnclued(const PuzzleRecord& p, EntryWalk& w) {
    if (!HasEntries(p)) {
        w = EntryWalk{};
        return;
    }
    while (Advance(p, w))
        if (!HasClue(p, w)) return;
}

bool WalkFind(const PuzzleRecord& p, EntryWalk& w, int col, int row, Dir highlight) {
    const std::string target = EntryWord(p, col, row, highlight);
    w = EntryWalk{};
    while (Advance(p, w))
        if (w.Word == target) return true;
    return false;
}

bool WalkTo(const PuzzleRecord& p, EntryWalk& w, int ordinal) {
    w = EntryWalk{};
    while (w.ClueSlot < ordinal)
        if (!Advance(p, w)) return false;
    return w.OnEntry();
}

}  // namespace plenk
