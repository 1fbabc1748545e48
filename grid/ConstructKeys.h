#pragma once
// The keys of construct mode on the grid, for building without the mouse. With the letter
// tool the arrows move the cursor to the next white square their way, its run following
// the arrow's axis, and Home and End go to the run's first and last square. With the
// black-square tool there is no cursor: the arrows move the square the keys paint, over
// black squares too, and Space paints it black, or white again, with its mirror while
// symmetric painting is on, as the two mouse buttons do.
#include <optional>

#include "grid/GridHost.h"

namespace plenk {

enum class ConstructKey { Left, Right, Up, Down, RunStart, RunEnd, Paint };

// `brush` is the square the keys paint in the black-square tool; none until an arrow
// first puts it on the top left square.
void PressConstructKey(GridHost& host, ConstructKey key, std::optional<Square>& brush);

}  // namespace plenk
