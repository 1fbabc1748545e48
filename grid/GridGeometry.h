#pragma once
// Grid squares and client pixels of the main window, both ways, and what a square shows.
// The classic frame always has room for the largest grid, a smaller grid centred in it;
// the solver's view sizes the squares to the puzzle and the window.
#include <optional>
#include <string>

#include "model/PuzzleExtras.h"

#include "model/PuzzleRecord.h"
#include "model/RunState.h"
#include "platform/Gdi.h"

namespace plenk {

// The frame of 23 x 23 squares starts this far from the client area's left and top.
inline constexpr int FrameMargin = 3;

// Where the grid stands in the window: the side of a square, the outline origin of square
// (1, 1), the frame's background behind the grid, and the cell height of the letters'
// font, 0 for the system font placed by LetterDX and LetterDY.
struct GridPlace {
    int Cell = 0;
    int Left = 0;
    int Top = 0;
    RectI Frame;
    int LetterHeight = 0;
    bool operator==(const GridPlace&) const = default;
};

// The classic place: the frame of 23 x 23 squares the screen gave at start-up.
GridPlace ClassicPlace(const PuzzleRecord& p);
// Where the grid is drawn and hit: the solver's view's place while the window has set
// one, the classic place otherwise.
GridPlace PlaceOf(const PuzzleRecord& p);
// The solver's view's place for the puzzle it shows; none goes back to the classic.
void UseSolverPlace(const std::optional<GridPlace>& place);
bool InSolverPlace();
// The side of a square where the grid is drawn now.
int SquareSide();

// The square a client point lies in. Points left of or above the grid (negative ones
// arrive while the mouse is held outside the window), in the frame's border around it,
// or beyond it, lie in none.
std::optional<Square> SquareAt(const PuzzleRecord& p, int px, int py);

// Client x (and y) of the grid's first outline line in the classic frame.
int GridOrigin(const PuzzleRecord& p);
// The outline origin of a square: its left and top outline lines.
int SquareLeft(const PuzzleRecord& p, int x);
int SquareTop(const PuzzleRecord& p, int y);

// Some letters of the system font sit better a pixel or two off the common position.
int LetterNudge(char c);

// The letter a white square shows in the current mode, 0 for none: the solver's letter
// in solve mode; the solution in construct mode, an undecided square shown as "?".
// A black square shows none.
char ShownLetter(const PuzzleRecord& p, const RunState& state, Square s);
// As ShownLetter, with a space for a square that shows nothing: what Enter and Backspace
// redraw and store again.
char PresentContent(const PuzzleRecord& p, const RunState& state, Square s);
// What the square shows in its letter's place, in UTF-8: PresentContent's letter, a
// rebus square's whole answer (constructing) or entry (solving), or the letters being
// typed into the cursor's square while it is open for a rebus.
std::string PresentText(const PuzzleRecord& p, const PuzzleExtras& e, const RunState& state, Square s);

}  // namespace plenk
