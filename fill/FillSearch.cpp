#include "fill/FillSearch.h"

#include <algorithm>

#include <cmath>

namespace plenk {

namespace {

constexpr int RestartUnit = 1000;     // dead ends in the shortest run between restarts
constexpr int CandidatesWeighed = 6;  // best-scored words compared for the room they leave
constexpr int ScoreBand = 10;         // how far below the best score a compared word may be
constexpr double Jitter = 0.5;        // random share of a word's weighing

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ...: run lengths that give every length a fair share.
int Luby(int i) {
    int size = 1, power = 0;
    while (size < i + 1) size = 2 * size + 1, ++power;
    while (size - 1 != i) {
        size = (size - 1) / 2;
        --power;
        if (i >= size) i -= size;
    }
    return 1 << power;
}

}  // namespace

FillSearch::FillSearch(FillState& state, const WordIndex& index, Random& random, FillBudget& budget)
    : state_(state), index_(index), random_(random), budget_(budget), weights_(MaxEntries, 1.0) {}

SearchEnd FillSearch::Run() {
    for (;;) {
        if (budget_.Spent()) return SearchEnd::Stopped;
        const int slot = ChooseSlot();
        if (slot < 0) return SearchEnd::Filled;
        const int word = ChooseWord(slot);
        decisions_.push_back({slot, word});
        if (state_.Decide(slot, word)) continue;
        if (!JumpBack()) return SearchEnd::NoFill;
        if (deadEnds_ >= RestartUnit * Luby(restarts_)) Restart();
    }
}

// Fewest candidates for the most trouble: the slot most likely to fail, tried first. The
// trouble counts squared, so that a slot that keeps failing soon comes first whatever
// its count.
int FillSearch::ChooseSlot() {
    int best = -1;
    double bestKey = 0;
    for (const int slot : state_.OpenSlots()) {
        const int count = state_.Count(slot);
        if (count <= 1) continue;
        const double key = count / (weights_[slot] * weights_[slot]);
        if (best < 0 || key < bestKey) best = slot, bestKey = key;
    }
    return best;
}

// Among the best-scored candidates, the one that leaves the crossings most words.
int FillSearch::ChooseWord(int slot) {
    const int length = state_.Length(slot);
    const int first = state_.FirstWord(slot);
    const int floor = index_.Words().Score(length, first) - ScoreBand;
    int best = first;
    double bestValue = -1;
    int weighed = 0;
    for (int word = first; word >= 0 && weighed < CandidatesWeighed; word = state_.NextWord(slot, word + 1), ++weighed) {
        if (index_.Words().Score(length, word) < floor) break;
        const double value = Room(slot, word) * (1 + Jitter * random_.Unit());
        if (value > bestValue) best = word, bestValue = value;
    }
    return best;
}

// The room a word leaves: the crossings' candidates that agree with it, on a log scale.
double FillSearch::Room(int slot, int word) const {
    double room = 1;
    for (const FillState::Link& link : state_.Links(slot)) {
        if (link.Other < 0) continue;
        const int letter = index_.LetterOf(state_.Length(slot), word, link.Position);
        room += std::log2(1 + state_.CountWithLetter(link.Other, link.OtherPosition, letter));
    }
    return room;
}

// From a dead end to the latest decision behind it, which is then ruled out. False when
// no decision was behind it: the grid has no fill.
bool FillSearch::JumpBack() {
    for (;;) {
        ++deadEnds_;
        weights_[state_.ConflictSlot()] += 1;
        LevelSet why = state_.ConflictLevels();
        const int level = why.Deepest();
        if (level == 0) return false;
        const Decision culprit = decisions_[level - 1];
        state_.Backtrack(level - 1);
        decisions_.resize(level - 1);
        why.Remove(level);
        if (state_.Exclude(culprit.Slot, culprit.Word, why)) return true;
    }
}

std::vector<int> FillSearch::MostTroubled(int most) const {
    std::vector<int> slots;
    for (const int slot : state_.OpenSlots())
        if (weights_[slot] > 1) slots.push_back(slot);
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return weights_[a] > weights_[b]; });
    if (static_cast<int>(slots.size()) > most) slots.resize(most);
    return slots;
}

void FillSearch::Restart() {
    state_.Backtrack(0);
    decisions_.clear();
    deadEnds_ = 0;
    ++restarts_;
}

}  // namespace plenk
