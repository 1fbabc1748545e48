#include "grid/GridInput.h"

#include <memory>

#include "app/PuzzleWindow.h"
#include "construct/ConstructPanel.h"
#include "grid/ClueWindow.h"
#include "grid/GridGeometry.h"
#include "grid/GridPainter.h"
#include "grid/SolvePanel.h"
#include "model/RunState.h"
#include "platform/Dc.h"
#include "res/Layout.h"

namespace plenk {

namespace {

constexpr unsigned char Backspace = 8;
constexpr unsigned char Enter = 13;

TConstructPanel* Panel() { return MainWindow()->ConstructPanel; }

// Symmetric painting is the panel's default, and so it is without a panel.
bool SymmetryOnNow() { return !Panel() || Panel()->SymmetryOn; }

// The Clue window shows CurrentClue; it is there only while solving.
void ShowClue(const ClueString& clue) {
    State.CurrentClue = clue;
    if (TClueWindow* window = MainWindow()->ClueWindow) window->Invalidate();
}

void ShowNoClue() { ShowClue(ClueString(" ")); }

void RemoveListSelection() {
    if (TSolvePanel* panel = MainWindow()->SolvePanel) panel->ClearSelection();
}

// The cursor's run back to plain and the cursor gone; the clue is the caller's business.
void DropCursor() {
    if (!State.HasCursor()) return;
    PaintRun(State.CursorX, State.CursorY, RunLook::Plain, State.HighlightDirection);
    State.CursorX = 0;
    State.CursorY = 0;
}

void SetCursor(int px, int py) {
    State.CursorX = static_cast<std::int16_t>(px);
    State.CursorY = static_cast<std::int16_t>(py);
    PaintRun(px, py, RunLook::Highlighted, State.Direction);
    State.HighlightDirection = State.Direction;
}

Square Step(Square s, Dir dir, int by) {
    return dir == Dir::Across ? Square{s.x + by, s.y} : Square{s.x, s.y + by};
}

bool IsWhite(Square s) { return Puzzle.IsWhite(s.x, s.y); }

// Moves the cursor point by whole squares.
void ShiftCursor(Dir dir, int squares) {
    std::int16_t& along = dir == Dir::Across ? State.CursorX : State.CursorY;
    along = static_cast<std::int16_t>(along + squares * Layout.CellSize);
}

Square FirstOfRun(Square s, Dir dir) {
    while (IsWhite(Step(s, dir, -1))) s = Step(s, dir, -1);
    return s;
}

void PaintBlock(Dc& dc, Square s, SquareFill fill) {
    dc.SelectObject(dc.GetStockObject(fill == SquareFill::Black ? StockObject::BlackBrush : StockObject::WhiteBrush));
    const int left = SquareLeft(s.x), top = SquareTop(s.y);
    dc.Rectangle(left, top, left + Layout.CellSize + 1, top + Layout.CellSize + 1);
}

void StoreBlock(Square s, SquareFill fill) {
    Puzzle.Sol(s.x, s.y) = fill == SquareFill::Black ? BlackSquare : 0;
    Puzzle.Refs(s.x, s.y) = ClueRef{};
}

// What a key shows in the square, and what the square then holds.
char LetterFor(unsigned char key, Square s) {
    if (key == Enter) return PresentContent(s);
    if (key == '+') {
        if (State.ConstructMode) return '?';
        const char answer = static_cast<char>(Puzzle.Sol(s.x, s.y));
        return answer ? answer : ' ';
    }
    return static_cast<char>(UpperCase(key));
}

void StoreLetter(Square s, char letter) {
    if (State.SolveMode) {
        Puzzle.Guess(s.x, s.y) = letter == ' ' ? 0 : static_cast<std::uint8_t>(letter);
        return;
    }
    Puzzle.Sol(s.x, s.y) = letter == '?' ? ' ' : letter == ' ' ? 0 : static_cast<std::uint8_t>(letter);
}

// Backspace: the square before the cursor within the run, or the cursor square at the
// run's start. The cursor point ends one square before it, since typing always advances
// the cursor afterwards.
Square StepBack(Square s, Dir dir) {
    if (IsWhite(Step(s, dir, -1))) {
        s = Step(s, dir, -1);
        ShiftCursor(dir, -1);
    }
    ShiftCursor(dir, -1);
    return s;
}

}  // namespace

bool InBlackSquareMode() { return State.ConstructMode && Panel() && Panel()->BlackSquareMode; }

unsigned char UpperCase(unsigned char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

bool IsEntryKey(unsigned char c) {
    return c == Backspace || c == Enter || c == ' ' || c == '+' || (c >= 'A' && c <= 'Z');
}

void ClearCursor() {
    if (!State.HasCursor()) return;
    DropCursor();
    if (State.SolveMode) ShowNoClue();
}

void EndOfEntry() {
    State.CursorX = 0;
    State.CursorY = 0;
    if (!State.SolveMode) return;
    ShowNoClue();
    RemoveListSelection();
}

void SelectEntryAt(int px, int py) {
    ClearCursor();
    const auto s = SquareAt(px, py);
    if (!s || Puzzle.IsBlack(s->x, s->y)) return;
    const Square first = FirstOfRun(*s, State.Direction);
    const int slot = Puzzle.Ref(first.x, first.y, State.Direction);
    if (!PuzzleRecord::IsSlot(slot)) return;  // a run without a clue slot takes no cursor
    SetCursor(px, py);
    ShowClue(Puzzle.Clue(slot));
}

void PlaceCursorAt(int px, int py) {
    DropCursor();
    const auto s = SquareAt(px, py);
    if (!s || Puzzle.IsBlack(s->x, s->y)) return;
    SetCursor(px, py);
}

void SetBlockAt(int px, int py, SquareFill fill) {
    const auto s = SquareAt(px, py);
    if (!s) return;
    {
        auto dc = MainWindow()->Client().GetDC();
        PaintBlock(**dc, *s, fill);
        StoreBlock(*s, fill);
        if (SymmetryOnNow()) {
            // Half a turn about the centre; the centre square of an odd grid is its own mirror.
            const Square mirror{Puzzle.Size + 1 - s->x, Puzzle.Size + 1 - s->y};
            PaintBlock(**dc, mirror, fill);
            StoreBlock(mirror, fill);
        }
    }
    State.Changed = true;
}

void TypeKey(unsigned char c, Dir across) {
    const auto cursor = SquareAt(State.CursorX, State.CursorY);
    if (!cursor) return;
    const bool back = c == Backspace;
    const Square s = back ? StepBack(*cursor, across) : *cursor;
    const char letter = back ? PresentContent(s) : LetterFor(c, s);
    PaintTypedSquare(s, letter, back ? RunLook::Highlighted : RunLook::Plain);
    StoreLetter(s, letter);  // Enter and Backspace store what the square held
    State.Changed = true;
    if (IsWhite(Step(s, across, 1))) ShiftCursor(across, 1);
    else EndOfEntry();
}

}  // namespace plenk
