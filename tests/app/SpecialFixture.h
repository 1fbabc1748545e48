#pragma once
// The small filled grid that the export tests share:
//   C A T      1 Across CAT, 1 Down CAB, 2 Down TOE, 3 Across BEE
//   A # O      1 Across and 1 Down have clues in slots 1 and 2, 2 Down has none,
//   B E E      3 Across refers to slot 7.
#include "common/GridText.h"

namespace plenk::test {

inline PuzzleRecord TinyPuzzle() {
    PuzzleRecord p = GridFromText({"CAT", "A#O", "BEE"});
    p.Ref(1, 1, Dir::Across) = 1;
    p.Clue(1).Assign("Pet that purrs");
    p.Ref(1, 1, Dir::Down) = 2;
    p.Clue(2).Assign("Taxi");
    p.Ref(1, 3, Dir::Across) = 7;
    p.Clue(7).Assign("Buzzer");
    p.Clue(3).Assign("never referred to");
    return p;
}

}  // namespace plenk::test
