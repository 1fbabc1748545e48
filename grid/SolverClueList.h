#pragma once
// The solve panel's clues in the solver's view: a section headed ACROSS and one headed
// DOWN, each clue led by its entry's number and wrapped over as many lines as it takes,
// in one list or in two side by side.
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

class TClueListBox;

// The sections' clues in number order, each item keeping its entry's clue slot: both in
// `across`, or the DOWN section in `down` where there is a second list.
void FillSolverClueList(TClueListBox& across, TClueListBox* down, const PuzzleRecord& p, const PuzzleExtras& e);

}  // namespace plenk
