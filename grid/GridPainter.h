#pragma once
// Every drawing on the grid: the full repaint of the main window, the highlight of the run
// being typed, the peek at missing letters and the crosses over mistakes. All but PaintGrid
// draw straight into the host's grid window; its next full repaint removes the peek letters and
// the crosses, and restores everything else as it was. Drawing only reads the record and
// the run state.
#include <span>
#include <vector>

#include "grid/GridGeometry.h"
#include "grid/GridHost.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"
#include "platform/Gdi.h"
#include "platform/Palette.h"

namespace plenk {

class Dc;

inline constexpr Rgb FrameColour = palette::LightTeal;
inline constexpr Rgb LetterColour = palette::Navy;
inline constexpr Rgb HighlightColour = palette::Yellow;
inline constexpr Rgb CursorColour = palette::Amber;
inline constexpr Rgb PencilColour = palette::DarkGray;
inline constexpr Rgb White = palette::White;
inline constexpr Rgb PeekColour = palette::Gray;
inline constexpr Rgb MistakeColour = palette::Red;
inline constexpr Rgb CircleColour = palette::Gray;
// A rebus square's letters shrink to fit, but not below what can be read.
inline constexpr int SmallestRebusHeight = 7;
// Show Fillability: an entry no word fits, one that few fit, a letter they force.
inline constexpr Rgb DeadEntryColour = palette::Rose;
inline constexpr Rgb TightEntryColour = palette::Apricot;
inline constexpr Rgb ForcedLetterColour = palette::Silver;

// Plain, in the highlighted run, or the cursor's own square in the solver's view.
enum class RunLook { Plain, Highlighted, Cursor };

// While solving in the solver's view the whole entry being typed is highlighted, the
// cursor's square in a colour of its own; the classic highlight runs from the cursor to
// the end of its run.
bool ShowsWholeRun(const RunState& state);

// The whole grid from the record, its extras, the mode and the cursor, onto the paint
// context.
void PaintGrid(Dc& dc, const PuzzleRecord& p, const RunState& state, const PuzzleExtras& e);
// The same for a record without extras.
void PaintGrid(Dc& dc, const PuzzleRecord& p, const RunState& state);

// The run from square `start` to the next black square or the edge, stepping in `dir`:
// yellow to show the cursor's run, plain to remove it. In the solver's view the run is
// the whole entry through `start`, the cursor's square, and `start` is in the cursor's
// colour while highlighted.
void PaintRun(GridHost& host, Square start, RunLook look, Dir dir);

// Squares drawn at once as the full repaint draws them: for squares whose colour the
// record just changed.
void PaintSquaresNow(GridHost& host, std::span<const Square> squares);

// The answer letters of the white squares the solver left empty, gray when `show`,
// white on white (that is, gone) when not.
void ShowMissingLetters(GridHost& host, bool show);

// A red cross over every white square whose guess differs from the solution.
void MarkMistakes(GridHost& host);
// The same cross over each of `squares`, until the next full repaint.
void CrossOutSquares(GridHost& host, std::span<const Square> squares);

// One typed square: its interior and what it shows (a blank drawn as a space), white as
// typing leaves it, or yellow when Backspace brings the cursor back onto it.
void PaintTypedSquare(GridHost& host, Square s, RunLook look);
// How a square looks: highlighted from the cursor to the end of its run, plain elsewhere;
// in the solver's view highlighted over the cursor's whole entry, the cursor's square in
// its own look.
RunLook LookOf(const PuzzleRecord& p, const RunState& state, Square s);

// What the document says changed, drawn straight into the grid's window: a letter, a
// circle or a shade in the look the cursor gives its square, black and white squares as
// the full repaint draws them (the whole grid again in the solver's view, whose numbers
// follow them, and for a null square), a check's crosses; anything more, the whole grid
// at its next paint.
void ShowChange(GridHost& host, const DocumentChange& change);

}  // namespace plenk
