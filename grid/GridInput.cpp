#include "grid/GridInput.h"

#include "grid/GridGeometry.h"
#include "grid/GridPainter.h"
#include "grid/RebusEntry.h"

namespace plenk {

namespace {

constexpr unsigned char Backspace = 8;
constexpr unsigned char Enter = 13;

// The Clue window shows CurrentClue; it is there only while solving.
void ShowClue(GridHost& host, std::string clue) {
    host.Run().CurrentClue = std::move(clue);
    host.ClueChanged();
}

void ShowNoClue(GridHost& host) { ShowClue(host, " "); }

// The cursor's run back to plain and the cursor gone; the clue is the caller's business.
void DropCursor(GridHost& host) {
    RunState& state = host.Run();
    CommitRebus(host);
    if (!state.Cursor) return;
    PaintRun(host, *state.Cursor, RunLook::Plain, state.HighlightDirection);
    state.Cursor.reset();
}

void SetCursor(GridHost& host, Square s) {
    RunState& state = host.Run();
    state.Cursor = s;
    PaintRun(host, s, RunLook::Highlighted, state.Direction);
    state.HighlightDirection = state.Direction;
}

std::string Shown(GridHost& host, Square s) {
    return PresentText(host.Record(), host.Document().Extras(), host.Run(), s);
}

// What a key shows in the square, and what the square then holds: Enter what it showed,
// "+" the answer while solving and an undecided square while constructing.
std::string TextFor(GridHost& host, unsigned char key, Square s) {
    if (key == Enter) return Shown(host, s);
    if (key == '+') {
        if (host.Run().ConstructMode()) return "?";
        const std::string& rebus = host.Document().Extras().At(s).Rebus;
        if (!rebus.empty()) return rebus;
        const char answer = static_cast<char>(host.Record().Sol(s.x, s.y));
        return std::string(1, answer ? answer : ' ');
    }
    return std::string(1, static_cast<char>(UpperCase(key)));
}

// The clue slot the run through a white square refers to from its first square.
int SlotOfRun(const PuzzleRecord& p, Square s, Dir dir) {
    const Square first = FirstOfRun(p, s, dir);
    return p.Ref(first.x, first.y, dir);
}

// Backspace: the square before the cursor within the run, or the cursor square at the
// run's start.
Square StepBack(const PuzzleRecord& p, Square s, Dir dir) { return p.IsWhite(Step(s, dir, -1)) ? Step(s, dir, -1) : s; }

}  // namespace

bool InBlackSquareMode(GridHost& host) { return host.Run().ConstructMode() && host.BlackSquareTool(); }

unsigned char UpperCase(unsigned char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

bool IsEntryKey(unsigned char c) {
    return c == Backspace || c == Enter || c == ' ' || c == '+' || (c >= 'A' && c <= 'Z');
}

void ClearCursor(GridHost& host) {
    if (!host.Run().HasCursor()) return;
    DropCursor(host);
    if (host.Run().SolveMode()) ShowNoClue(host);
}

void EndOfEntry(GridHost& host) {
    RunState& state = host.Run();
    state.Cursor.reset();
    if (!state.SolveMode()) return;
    ShowNoClue(host);
    host.DropListSelection();
}

void SelectEntryAt(GridHost& host, std::optional<Square> s) {
    ClearCursor(host);
    const PuzzleRecord& p = host.Record();
    if (!s || p.IsBlack(s->x, s->y)) return;
    RunState& state = host.Run();
    int slot = SlotOfRun(p, *s, state.Direction);
    // The solver's view takes the crossing entry where the square has none the chosen way.
    if (!PuzzleRecord::IsSlot(slot) && ShowsWholeRun(state)) {
        const int crossing = SlotOfRun(p, *s, Opposite(state.Direction));
        if (PuzzleRecord::IsSlot(crossing)) {
            state.Direction = Opposite(state.Direction);
            slot = crossing;
        }
    }
    if (!PuzzleRecord::IsSlot(slot)) return;  // a run without a clue slot takes no cursor
    SetCursor(host, *s);
    ShowClue(host, WholeClue(p, host.Document().Extras(), slot));
}

void PlaceCursorAt(GridHost& host, std::optional<Square> s) {
    DropCursor(host);
    if (!s || host.Record().IsBlack(s->x, s->y)) return;
    SetCursor(host, *s);
}

void SetBlockAt(GridHost& host, std::optional<Square> s, SquareFill fill) {
    if (!s) return;
    const bool black = fill == SquareFill::Black;
    PuzzleEdit edit;
    edit.SetBlock(*s, black);
    if (host.SymmetricPainting()) {
        // Half a turn about the centre; the centre square of an odd grid is its own mirror.
        const int side = host.Record().Size;
        edit.SetBlock({side + 1 - s->x, side + 1 - s->y}, black);
    }
    host.Document().Apply(edit);
}

void TypeKey(GridHost& host, unsigned char c, Dir across) {
    RunState& state = host.Run();
    const auto cursor = state.Cursor;
    if (!cursor || !host.Record().Inside(cursor->x, cursor->y)) return;
    const bool back = c == Backspace;
    const Square s = back ? StepBack(host.Record(), *cursor, across) : *cursor;
    const std::string text = back ? Shown(host, s) : TextFor(host, c, s);
    // The cursor moves first, so that the square is drawn in the look it is left with:
    // typing goes on to the next square, Backspace stays on the square it stepped back to.
    if (host.Record().IsWhite(Step(s, across, 1))) state.Cursor = back ? s : Step(s, across, 1);
    else EndOfEntry(host);
    host.Document().Apply(StoreText(state, s, text));  // Enter and Backspace store what the square held
}

void StoreTextAndMoveOn(GridHost& host, const std::string& text, Dir across) {
    RunState& state = host.Run();
    const auto s = state.Cursor;
    if (!s || !host.Record().Inside(s->x, s->y)) return;
    if (host.Record().IsWhite(Step(*s, across, 1))) state.Cursor = Step(*s, across, 1);
    else EndOfEntry(host);
    host.Document().Apply(StoreText(state, *s, text));
}

PuzzleEdit StoreText(const RunState& state, Square s, const std::string& text) {
    PuzzleEdit edit;
    if (state.SolveMode() && state.SolverView && state.Pencil) edit.InPencil();
    const bool several = IsRebusText(text);
    const char letter = text.empty() ? ' ' : text.front();
    if (state.SolveMode()) {
        if (several) edit.SetRebusGuess(s, text);
        else edit.SetGuess(s, letter == ' ' ? 0 : static_cast<std::uint8_t>(letter));
    } else if (several) {
        edit.SetRebus(s, text);
    } else {
        edit.SetSolution(s, letter == '?' ? ' ' : letter == ' ' ? 0 : static_cast<std::uint8_t>(letter));
    }
    return edit;
}

}  // namespace plenk
