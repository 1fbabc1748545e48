#include "fill/FillImprover.h"

#include <algorithm>

#include "fill/FillState.h"

namespace plenk {

namespace {

constexpr int RegionDecisions = 100;  // the most a region's search may decide before it settles

// The best fill of the open squares of a state: an exhaustive search, cut short by a
// bound. Every slot scores at most its best remaining candidate, so a branch whose
// slots cannot together beat the best fill so far is not explored.
class RegionSearch {
public:
    RegionSearch(FillState& state, const WordIndex& index, FillBudget& budget, int toBeat)
        : state_(state), index_(index), budget_(budget), best_(toBeat) {}

    // The letters of the best fill better than `toBeat`; empty when there is none.
    std::vector<int> Run() {
        if (state_.Start()) Search();
        return bestLetters_;
    }

private:
    int Bound() const {
        int bound = 0;
        for (const int slot : state_.OpenSlots())
            bound += index_.Words().Score(state_.Length(slot), state_.FirstWord(slot));
        return bound;
    }

    int ChooseSlot() const {
        int best = -1;
        for (const int slot : state_.OpenSlots())
            if (state_.Count(slot) > 1 && (best < 0 || state_.Count(slot) < state_.Count(best))) best = slot;
        return best;
    }

    void Search() {
        if (Bound() <= best_) return;
        const int slot = ChooseSlot();
        if (slot < 0) {
            best_ = Bound();
            bestLetters_ = state_.Letters();
            return;
        }
        for (int word = state_.FirstWord(slot); word >= 0; word = state_.FirstWord(slot)) {
            if (++decisions_ > RegionDecisions || budget_.Spent()) return;
            const int level = state_.Level();
            if (state_.Decide(slot, word)) Search();
            state_.Backtrack(level);
            if (!state_.Exclude(slot, word, LevelSet{}) || Bound() <= best_) return;
        }
    }

    FillState& state_;
    const WordIndex& index_;
    FillBudget& budget_;
    int best_;
    std::vector<int> bestLetters_;
    int decisions_ = 0;
};

}  // namespace

FillImprover::FillImprover(const FillGrid& grid, const WordIndex& index, FillBudget& budget)
    : grid_(grid), index_(index), budget_(budget) {}

void FillImprover::Improve(std::vector<int>& letters) {
    const int slots = static_cast<int>(grid_.Slots().size());
    std::vector<SquareSet> reach(slots);
    for (int slot = 0; slot < slots; ++slot) reach[slot] = Reach(RegionAround(slot));
    // A region is tried again only when a letter it depends on has changed since: the
    // same letters would give the same answer.
    std::vector<char> untried(slots, 1);
    for (bool bettered = true; bettered && !budget_.Spent();) {
        bettered = false;
        for (const int slot : WeakestFirst(letters)) {
            if (!untried[slot]) continue;
            if (budget_.Spent()) return;
            untried[slot] = 0;
            const std::vector<int> before = letters;
            if (!Refill(RegionAround(slot), letters)) continue;
            bettered = true;
            budget_.Found(Score(letters));
            const SquareSet changed = Changed(before, letters);
            for (int other = 0; other < slots; ++other)
                if (reach[other].Meets(changed)) untried[other] = 1;
        }
    }
}

int FillImprover::Score(const std::vector<int>& letters) const {
    int total = 0;
    for (int slot = 0; slot < static_cast<int>(grid_.Slots().size()); ++slot) total += SlotScore(slot, letters);
    return total;
}

int FillImprover::SlotScore(int slot, const std::vector<int>& letters) const {
    const std::string word = grid_.Pattern(slot, letters);
    const int found = index_.Find(word);
    return found >= 0 ? index_.Words().Score(static_cast<int>(word.size()), found) : 0;
}

// The slots that have a square to fill, weakest word first.
std::vector<int> FillImprover::WeakestFirst(const std::vector<int>& letters) const {
    std::vector<int> slots;
    std::vector<int> scores(grid_.Slots().size());
    for (int slot = 0; slot < static_cast<int>(grid_.Slots().size()); ++slot) {
        const auto& squares = grid_.Slots()[slot].Squares;
        if (std::none_of(squares.begin(), squares.end(), [&](int q) { return grid_.Givens()[q] == OpenSquare; })) continue;
        scores[slot] = SlotScore(slot, letters);
        slots.push_back(slot);
    }
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return scores[a] < scores[b]; });
    return slots;
}

// The squares whose letters a refill of the region depends on: its own, and those of
// every slot through it.
FillImprover::SquareSet FillImprover::Reach(const std::vector<int>& region) const {
    SquareSet reach;
    for (const int square : region)
        for (const int slot : grid_.Squares()[square].Slots)
            if (slot >= 0)
                for (const int q : grid_.Slots()[slot].Squares) reach.Add(q);
    return reach;
}

FillImprover::SquareSet FillImprover::Changed(const std::vector<int>& before, const std::vector<int>& after) {
    SquareSet changed;
    for (std::size_t square = 0; square < before.size(); ++square)
        if (before[square] != after[square]) changed.Add(static_cast<int>(square));
    return changed;
}

// The slot's squares and those of every slot crossing it.
std::vector<int> FillImprover::RegionAround(int slot) const {
    std::vector<int> region = grid_.Slots()[slot].Squares;
    for (int position = 0; position < grid_.Slots()[slot].Length(); ++position) {
        const int crossing = grid_.Crossing(slot, position).first;
        if (crossing < 0) continue;
        const auto& squares = grid_.Slots()[crossing].Squares;
        region.insert(region.end(), squares.begin(), squares.end());
    }
    return region;
}

// Fills the region again, given letters excepted; true when that scores better.
bool FillImprover::Refill(const std::vector<int>& region, std::vector<int>& letters) {
    std::vector<int> cleared = letters;
    for (const int square : region)
        if (grid_.Givens()[square] == OpenSquare) cleared[square] = OpenSquare;
    // Only the slots the region touches change: their score is the one to beat.
    FillState state(grid_, index_, cleared);
    int before = 0;
    for (const int slot : state.OpenSlots()) before += SlotScore(slot, letters);
    RegionSearch search(state, index_, budget_, before);
    std::vector<int> better = search.Run();
    if (better.empty()) return false;
    letters = std::move(better);
    return true;
}

}  // namespace plenk
