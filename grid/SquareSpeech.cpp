#include "grid/SquareSpeech.h"

#include <vector>

#include "grid/GridGeometry.h"
#include "model/EntryRules.h"

namespace plenk {

namespace {

int NumberOf(const PuzzleRecord& p, Square first) { return NumberSquares(p)[first.x - 1][first.y - 1]; }

int RunLength(const PuzzleRecord& p, Square first, Dir dir) {
    int length = 0;
    for (Square s = first; p.IsWhite(s); s = Step(s, dir, 1)) ++length;
    return length;
}

// "blank", the letters, or "undecided" for a constructor's "?".
std::string LetterName(const std::string& shown) {
    if (shown.empty() || shown == " " || shown[0] == 0) return "blank";
    if (shown == "?") return "undecided";
    return shown;
}

// What the square shows besides its letters, in the order the eye takes them in.
std::string LooksText(const SquareExtras& extra, SquareMarksRead marks) {
    std::string text;
    if (extra.Circled) text += ", circled";
    if (extra.Shade) text += ", shaded";
    if (extra.Pencil) text += ", pencilled";
    if (marks.revealed) text += ", revealed";
    if (marks.wrong) text += ", wrong";
    return text;
}

// ", starts 12 Across and 12 Down": the numbers a sighted solver finds in the corner.
std::string StartsText(const PuzzleRecord& p, Square s) {
    std::vector<std::string> started;
    for (Dir dir : {Dir::Across, Dir::Down})
        if (StartsEntry(p, s.x, s.y, dir)) started.push_back(EntryName(NumberOf(p, s), dir));
    if (started.empty()) return {};
    std::string text = ", starts " + started[0];
    if (started.size() > 1) text += " and " + started[1];
    return text;
}

}  // namespace

// The entry's place in walk order is left 0: nothing here says it.
std::optional<Entry> EntryReadThrough(const PuzzleRecord& p, Square s, Dir dir) {
    if (!p.IsWhite(s)) return std::nullopt;
    const Square first = FirstOfRun(p, s, dir);
    if (!StartsEntry(p, first.x, first.y, dir)) return std::nullopt;
    Entry e{first, dir, NumberOf(p, first), 0, 0, RunLength(p, first, dir)};
    if (const int slot = p.Ref(first.x, first.y, dir); PuzzleRecord::IsSlot(slot)) e.Slot = slot;
    return e;
}

std::optional<Entry> EntryReadAt(const PuzzleRecord& p, const RunState& state, Square s) {
    const Dir first = state.Cursor ? state.HighlightDirection : state.Direction;
    if (auto e = EntryReadThrough(p, s, first)) return e;
    return EntryReadThrough(p, s, Opposite(first));
}

std::optional<Entry> CursorEntryRead(const PuzzleRecord& p, const RunState& state) {
    if (!state.Cursor || !p.Inside(state.Cursor->x, state.Cursor->y)) return std::nullopt;
    return EntryReadThrough(p, *state.Cursor, state.HighlightDirection);
}

std::string SquareName(const PuzzleRecord& p, const PuzzleExtras& extras, const RunState& state, Square s,
                       SquareMarksRead marks) {
    if (extras.At(s).Null) return "no square";
    if (!p.IsWhite(s)) return "block";
    std::string name;
    if (const auto e = EntryReadAt(p, state, s)) {
        const int place = (e->Direction == Dir::Across ? s.x - e->First.x : s.y - e->First.y) + 1;
        name = EntryName(e->Number, e->Direction) + ", " + std::to_string(place) + " of " + std::to_string(e->Length) + ", ";
    }
    name += LetterName(PresentText(p, extras, state, s));
    return name + LooksText(extras.At(s), marks) + StartsText(p, s);
}

std::string EntryAnnouncement(const Entry& e, const std::string& clue) {
    const std::string letters = std::to_string(e.Length) + (e.Length == 1 ? " letter" : " letters");
    const bool hasClue = clue.find_first_not_of(' ') != std::string::npos;
    return EntryName(e.Number, e.Direction) + (hasClue ? ": " + clue + ", " : ", ") + letters;
}

}  // namespace plenk
