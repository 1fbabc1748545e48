#pragma once
// How the solver's letters stand against the answers, kept up as squares change: how many
// white squares are still empty and how many hold a letter that is not the answer. The
// solver's view asks after every keystroke whether the grid has just been finished; a
// count answers it without comparing the whole grid again.
#include <cstdint>

#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"

namespace plenk {

class GridTally {
public:
    // Every square looked at anew.
    void Recount(const PuzzleRecord& p, const PuzzleExtras& e);
    // One square looked at again, after its letter, answer or colour changed.
    void Update(const PuzzleRecord& p, const PuzzleExtras& e, Square s);

    int EmptySquares() const { return empty_; }
    int WrongSquares() const { return wrong_; }

private:
    enum class Stand : std::uint8_t { None, Empty, Wrong, Right };  // None: black or outside the grid
    static Stand StandOf(const PuzzleRecord& p, const PuzzleExtras& e, Square s);
    void Count(Stand stand, int by);

    Stand stands_[GridMax][GridMax]{};  // [x - 1][y - 1], as the record's arrays
    int empty_ = 0;
    int wrong_ = 0;
};

}  // namespace plenk
