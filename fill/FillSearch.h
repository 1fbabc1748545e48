#pragma once
// The search for a first complete fill. Each step fills the slot with the fewest
// candidates for the trouble it has caused so far, with one of its best-scored words,
// preferring among them the word that leaves its crossings the most room. At a dead end
// it jumps back to the latest decision that had a part in it and rules that word out
// there; after a run of dead ends it starts again from the top, keeping what it has
// learnt about which slots are hard and which words can never fit.
#include <vector>

#include "fill/FillBudget.h"
#include "fill/FillState.h"
#include "fill/Random.h"

namespace plenk {

enum class SearchEnd { Filled, NoFill, Stopped };

class FillSearch {
public:
    FillSearch(FillState& state, const WordIndex& index, Random& random, FillBudget& budget);

    // From a started state. Filled leaves the state filled; NoFill means none exists.
    SearchEnd Run();
    // The slots that met the most dead ends, most first, at most `most` of them: after
    // NoFill, the entries that made the search fail.
    std::vector<int> MostTroubled(int most) const;

private:
    struct Decision {
        int Slot;
        int Word;
    };

    int ChooseSlot();
    int ChooseWord(int slot);
    double Room(int slot, int word) const;
    bool JumpBack();
    void Restart();

    FillState& state_;
    const WordIndex& index_;
    Random& random_;
    FillBudget& budget_;
    std::vector<Decision> decisions_;
    std::vector<double> weights_;  // per slot: dead ends it has been part of
    int deadEnds_ = 0;
    int restarts_ = 0;
};

}  // namespace plenk
