#pragma once
// The candidates of every open slot (one not yet complete) and the letters each open
// square can still take, kept consistent with each other: a slot keeps only the words
// whose letters its squares still allow, a square only the letters some candidate of each
// of its slots has there, and a slot down to one word takes that word from every other
// slot, and every word inside it from the shorter slots, and may not hold a complete
// entry's word where it chooses a letter: no entry holds a word that stands in another
// (STOP beside STOPS or TOP). Each change is recorded by decision level, so a search can go back to any level;
// each removal remembers the decisions that led to it, so a search that meets a dead end
// can jump back to the latest decision that had a part in it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fill/FillGrid.h"
#include "fill/LevelSet.h"
#include "fill/WordIndex.h"

namespace plenk {

class FillState {
public:
    // A square of an open slot, and the open slot crossing it there (-1 when none).
    struct Link {
        int Position;
        int Square;
        int Other;
        int OtherPosition;
    };

    // `letters` holds one letter per square of the grid (see FillGrid::Givens).
    FillState(const FillGrid& grid, const WordIndex& index, const std::vector<int>& letters);

    // Narrows everything to what the given letters allow. False when some slot has no word.
    bool Start();

    const std::vector<int>& OpenSlots() const { return openSlots_; }
    const std::vector<Link>& Links(int slot) const { return slots_[slot].Links; }
    int Length(int slot) const { return slots_[slot].Length; }
    int Count(int slot) const { return slots_[slot].Count; }
    bool Has(int slot, int word) const { return bits::Has(Domain(slot), word); }
    // The slot's candidates in the list's order, best score first: -1 after the last.
    int FirstWord(int slot) const { return NextWord(slot, 0); }
    int NextWord(int slot, int from) const;
    // How many candidates of `slot` have `letter` at `position`.
    int CountWithLetter(int slot, int position, int letter) const;
    // Every open slot down to one word: the grid is filled.
    bool IsFilled() const;
    // The letters of the grid: the given ones, and where a square's letter is settled, that.
    std::vector<int> Letters() const;

    int Level() const { return static_cast<int>(marks_.size()); }
    // Opens a level and leaves `slot` only `word`. False at a dead end.
    bool Decide(int slot, int word);
    // Takes `word` from `slot` at the current level, as a consequence of `because`.
    bool Exclude(int slot, int word, const LevelSet& because);
    // Undoes every level above `level`.
    void Backtrack(int level);

    // After a dead end: the slot left without a word, and the decisions that led there.
    int ConflictSlot() const { return conflictSlot_; }
    const LevelSet& ConflictLevels() const { return conflict_; }

private:
    struct SlotState {
        int Length = 0;
        bool Open = false;
        std::size_t Offset = 0;         // of its candidate set in domains_
        std::size_t SummaryOffset = 0;  // of the set's summary in summaries_
        int SummaryWords = 0;
        int Count = 0;
        int Stamp = -1;          // level of its last saved state
        LevelSet Why;            // decisions behind its removals
        std::vector<Link> Links;
        std::vector<int> SameLength;  // the other open slots of its length
        std::vector<int> Found;       // per position and letter: the block where a word with it was last found
    };
    struct SlotSave {
        int Slot, Count, Stamp;
        LevelSet Why;
        std::size_t BitsAt, SummaryAt;
    };
    struct SquareSave {
        int Square;
        std::uint32_t Mask;
        int Stamp;
    };
    struct Mark {
        std::size_t Slots, Squares, Bits, Summaries;
    };

    bits::Block* Domain(int slot) { return domains_.data() + slots_[slot].Offset; }
    const bits::Block* Domain(int slot) const { return domains_.data() + slots_[slot].Offset; }
    bits::Block* Summary(int slot) { return summaries_.data() + slots_[slot].SummaryOffset; }
    const bits::Block* Summary(int slot) const { return summaries_.data() + slots_[slot].SummaryOffset; }
    // Calls visit(i) for each block i of the slot's set that holds a word.
    template <class Visit>
    void ForEachBlock(int slot, Visit visit) const {
        bits::ForEachBlock(Summary(slot), slots_[slot].SummaryWords, visit);
    }
    void ClearBlock(int slot, int block) { bits::Reset(Summary(slot), block); }
    void SetUpSlots();
    void SetUpDomain(int slot);
    void RemoveGivenWords();
    bool HoldsGivenWord(int slot, std::string_view word) const;
    bool TakeWordsInside(int slot, std::string_view word, const LevelSet& because);
    void Save(int slot);
    void SaveSquare(int square);
    void Summarise(int slot);
    void Enqueue(int slot);
    bool Fail(int slot, const LevelSet& why);
    bool Propagate();
    bool Revise(int slot);
    bool TakeFromOthers(int slot);
    bool Remove(int slot, int word, const LevelSet& because);
    bool Narrow(int slot, int position, std::uint32_t removedLetters, const LevelSet& because);
    void SupportedLetters(int slot, std::vector<std::uint32_t>& supported);
    int FirstBlockMeeting(int slot, const bits::Block* words) const;

    const FillGrid& grid_;
    const WordIndex& index_;
    std::vector<int> letters_;  // per square: given letter, or OpenSquare
    std::vector<SlotState> slots_;
    std::vector<int> openSlots_;
    std::vector<std::vector<int>> openByLength_;  // the open slots of each length
    std::vector<std::string> givenWords_;         // the complete entries' letters
    std::vector<bits::Block> domains_;
    std::vector<bits::Block> summaries_;
    std::vector<std::uint32_t> masks_;  // per square: letters still possible
    std::vector<int> squareStamps_;

    std::vector<SlotSave> slotTrail_;
    std::vector<SquareSave> squareTrail_;
    std::vector<bits::Block> bitsTrail_;     // the blocks that held words, in order
    std::vector<bits::Block> summaryTrail_;
    std::vector<Mark> marks_;

    std::vector<int> queue_;
    std::vector<char> queued_;
    std::vector<std::uint32_t> supported_;  // scratch for Revise
    int conflictSlot_ = -1;
    LevelSet conflict_;
};

}  // namespace plenk
