#include "model/GridTally.h"

#include "model/Answers.h"

namespace plenk {

GridTally::Stand GridTally::StandOf(const PuzzleRecord& p, const PuzzleExtras& e, Square s) {
    if (!p.IsWhite(s)) return Stand::None;
    if (!p.HasGuess(s.x, s.y)) return Stand::Empty;
    return IsRightGuess(p, e, s) ? Stand::Right : Stand::Wrong;
}

void GridTally::Count(Stand stand, int by) {
    if (stand == Stand::Empty) empty_ += by;
    else if (stand == Stand::Wrong) wrong_ += by;
}

void GridTally::Recount(const PuzzleRecord& p, const PuzzleExtras& e) {
    empty_ = wrong_ = 0;
    for (int x = 1; x <= GridMax; ++x)
        for (int y = 1; y <= GridMax; ++y) {
            Stand& stand = stands_[x - 1][y - 1];
            stand = StandOf(p, e, {x, y});
            Count(stand, 1);
        }
}

void GridTally::Update(const PuzzleRecord& p, const PuzzleExtras& e, Square s) {
    if (s.x < 1 || s.y < 1 || s.x > GridMax || s.y > GridMax) return;
    Stand& stand = stands_[s.x - 1][s.y - 1];
    Count(stand, -1);
    stand = StandOf(p, e, s);
    Count(stand, 1);
}

}  // namespace plenk
