#pragma once
// Every drawing on the grid: the full repaint of the main window, the highlight of the run
// being typed, the peek at missing letters and the crosses over mistakes. All but PaintGrid
// draw straight into the main window; its next full repaint removes the peek letters and
// the crosses, and restores everything else as it was.
#include <vector>

#include "grid/GridGeometry.h"
#include "model/PuzzleRecord.h"
#include "platform/Gdi.h"
#include "platform/Palette.h"

namespace plenk {

class Dc;

inline constexpr Rgb FrameColour = palette::LightTeal;
inline constexpr Rgb LetterColour = palette::Navy;
inline constexpr Rgb HighlightColour = palette::Yellow;
inline constexpr Rgb White = palette::White;
inline constexpr Rgb PeekColour = palette::Gray;
inline constexpr Rgb MistakeColour = palette::Red;

enum class RunLook { Plain, Highlighted };

// The whole grid from the record, the mode and the cursor, onto the paint context.
void PaintGrid(Dc& dc);

// The run from the square at client point (px, py) to the next black square or the edge,
// stepping in `dir`: yellow to show the cursor's run, plain to remove it.
void PaintRun(int px, int py, RunLook look, Dir dir);

// The answer letters of the white squares the solver left empty, gray when `show`,
// white on white (that is, gone) when not.
void ShowMissingLetters(bool show);

// A red cross over every white square whose guess differs from the solution.
void MarkMistakes();
// The same cross over each of `squares`, until the next full repaint.
void CrossOutSquares(const std::vector<Square>& squares);

// One typed square: its interior and its letter, white as typing leaves it, or yellow
// when Backspace brings the cursor back onto it.
void PaintTypedSquare(Square s, char letter, RunLook look);

}  // namespace plenk
