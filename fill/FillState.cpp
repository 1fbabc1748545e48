#include "fill/FillState.h"

#include <algorithm>
#include <bit>

namespace plenk {

namespace {

constexpr std::uint32_t AllLetters = (std::uint32_t{1} << LetterCount) - 1;
constexpr int FewCandidates = 64;  // up to this many are read word by word

template <class Visit>
void ForEachLetter(std::uint32_t letters, Visit visit) {
    for (; letters; letters &= letters - 1) visit(std::countr_zero(letters));
}

}  // namespace

FillState::FillState(const FillGrid& grid, const WordIndex& index, const std::vector<int>& letters)
    : grid_(grid), index_(index), letters_(letters), slots_(grid.Slots().size()),
      masks_(letters.size(), 0), squareStamps_(letters.size(), 0), queued_(grid.Slots().size(), 0) {
    for (std::size_t square = 0; square < letters_.size(); ++square)
        if (letters_[square] == OpenSquare) masks_[square] = AllLetters;
    SetUpSlots();
    for (const int slot : openSlots_) SetUpDomain(slot);
}

void FillState::SetUpSlots() {
    std::size_t offset = 0;
    std::size_t summaryOffset = 0;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        SlotState& s = slots_[slot];
        const FillSlot& shape = grid_.Slots()[slot];
        s.Length = shape.Length();
        s.Open = std::any_of(shape.Squares.begin(), shape.Squares.end(),
                             [&](int square) { return letters_[square] == OpenSquare; });
        if (!s.Open) continue;
        s.Found.assign(static_cast<std::size_t>(s.Length) * LetterCount, 0);
        openSlots_.push_back(static_cast<int>(slot));
        if (openByLength_.size() <= static_cast<std::size_t>(s.Length)) openByLength_.resize(s.Length + 1);
        openByLength_[s.Length].push_back(static_cast<int>(slot));
        s.Offset = offset;
        offset += index_.Blocks(s.Length);
        s.SummaryOffset = summaryOffset;
        s.SummaryWords = bits::SummaryWordsFor(index_.Blocks(s.Length));
        summaryOffset += s.SummaryWords;
    }
    domains_.assign(offset, 0);
    summaries_.assign(summaryOffset, 0);
    for (const int slot : openSlots_) {
        SlotState& s = slots_[slot];
        const FillSlot& shape = grid_.Slots()[slot];
        for (int position = 0; position < s.Length; ++position) {
            const int square = shape.Squares[position];
            if (letters_[square] != OpenSquare) continue;
            const auto [other, otherPosition] = grid_.Crossing(slot, position);
            const bool crossed = other >= 0 && slots_[other].Open;
            s.Links.push_back({position, square, crossed ? other : -1, otherPosition});
        }
        for (const int other : openSlots_)
            if (other != slot && slots_[other].Length == s.Length) s.SameLength.push_back(other);
    }
}

// Every word of the slot's length that agrees with its given letters.
void FillState::SetUpDomain(int slot) {
    SlotState& s = slots_[slot];
    const int blocks = index_.Blocks(s.Length);
    bits::Block* domain = Domain(slot);
    std::copy_n(index_.All(s.Length), blocks, domain);
    const FillSlot& shape = grid_.Slots()[slot];
    for (int position = 0; position < s.Length; ++position) {
        const int letter = letters_[shape.Squares[position]];
        if (letter == OpenSquare) continue;
        if (letter == ForeignSquare) std::fill_n(domain, blocks, 0);
        else
            for (int i = 0; i < blocks; ++i) domain[i] &= index_.WithLetter(s.Length, position, letter)[i];
    }
    Summarise(slot);
}

// The summary and the count, from the blocks.
void FillState::Summarise(int slot) {
    SlotState& s = slots_[slot];
    const bits::Block* domain = Domain(slot);
    std::fill_n(Summary(slot), s.SummaryWords, 0);
    s.Count = 0;
    for (int i = 0; i < index_.Blocks(s.Length); ++i) {
        if (!domain[i]) continue;
        bits::Set(Summary(slot), i);
        s.Count += std::popcount(domain[i]);
    }
}

// A complete entry keeps its word to itself, and no open slot takes a word inside it or
// around it.
void FillState::RemoveGivenWords() {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].Open) continue;
        const int length = slots_[slot].Length;
        const std::string given = grid_.Pattern(static_cast<int>(slot), letters_);
        if (given.find('?') != std::string::npos) continue;  // no word holds what it holds
        givenWords_.push_back(given);  // no open slot's word may hold it: see HoldsGivenWord
        TakeWordsInside(static_cast<int>(slot), given, LevelSet{});
        const int word = index_.Find(given);
        if (word < 0) continue;
        for (const int other : openSlots_)
            if (slots_[other].Length == length && Has(other, word)) {
                bits::Reset(Domain(other), word);
                Summarise(other);
            }
    }
}

// Whether the word, in the slot, holds a complete entry's word at a place where the fill
// chooses a letter. Where every letter of that place is given, the word is there already as
// the constructor wrote it, and no choice of the fill's.
bool FillState::HoldsGivenWord(int slot, std::string_view word) const {
    const std::vector<int>& squares = grid_.Slots()[slot].Squares;
    for (const std::string& given : givenWords_) {
        if (given.size() >= word.size()) continue;
        for (auto at = word.find(given); at != std::string_view::npos; at = word.find(given, at + 1))
            for (std::size_t j = at; j < at + given.size(); ++j)
                if (letters_[squares[j]] == OpenSquare) return true;
    }
    return false;
}

// Takes every word standing inside `word` (the letters of `slot`) from the open slots of
// its length. False at a dead end.
bool FillState::TakeWordsInside(int slot, std::string_view word, const LevelSet& because) {
    const int length = static_cast<int>(word.size());
    for (int inner = MinWordLength; inner < length && inner < static_cast<int>(openByLength_.size()); ++inner) {
        if (openByLength_[inner].empty()) continue;
        for (int offset = 0; offset + inner <= length; ++offset) {
            const int found = index_.Find(word.substr(offset, inner));
            if (found < 0) continue;
            for (const int other : openByLength_[inner])
                if (other != slot && !Remove(other, found, because)) return false;
        }
    }
    return true;
}

bool FillState::Start() {
    RemoveGivenWords();
    for (const int slot : openSlots_) {
        if (slots_[slot].Count == 0) return Fail(slot, LevelSet{});
        Enqueue(slot);
    }
    return Propagate();
}

int FillState::NextWord(int slot, int from) const {
    const bits::Block* domain = Domain(slot);
    const int first = from / bits::BlockBits;
    if (first < index_.Blocks(slots_[slot].Length)) {
        const bits::Block rest = domain[first] & (~bits::Block{0} << (from % bits::BlockBits));
        if (rest) return first * bits::BlockBits + std::countr_zero(rest);
    }
    const int block = bits::NextBlock(Summary(slot), slots_[slot].SummaryWords, first + 1);
    return block < 0 ? -1 : block * bits::BlockBits + std::countr_zero(domain[block]);
}

int FillState::CountWithLetter(int slot, int position, int letter) const {
    const bits::Block* domain = Domain(slot);
    const bits::Block* words = index_.WithLetter(slots_[slot].Length, position, letter);
    int count = 0;
    ForEachBlock(slot, [&](int i) { count += std::popcount(domain[i] & words[i]); });
    return count;
}

bool FillState::IsFilled() const {
    return std::all_of(openSlots_.begin(), openSlots_.end(), [&](int slot) { return slots_[slot].Count == 1; });
}

std::vector<int> FillState::Letters() const {
    std::vector<int> letters = letters_;
    for (const int slot : openSlots_) {
        if (slots_[slot].Count != 1) continue;
        const int word = FirstWord(slot);
        const FillSlot& shape = grid_.Slots()[slot];
        for (int position = 0; position < shape.Length(); ++position)
            letters[shape.Squares[position]] = index_.LetterOf(shape.Length(), word, position);
    }
    return letters;
}

bool FillState::Decide(int slot, int word) {
    marks_.push_back({slotTrail_.size(), squareTrail_.size(), bitsTrail_.size(), summaryTrail_.size()});
    Save(slot);
    SlotState& s = slots_[slot];
    bits::Block* domain = Domain(slot);
    ForEachBlock(slot, [&](int i) { domain[i] = 0; });
    std::fill_n(Summary(slot), s.SummaryWords, 0);
    bits::Set(domain, word);
    bits::Set(Summary(slot), word / bits::BlockBits);
    s.Count = 1;
    s.Why = LevelSet{};  // whatever follows from the slot now follows from this decision alone
    s.Why.Add(Level());
    Enqueue(slot);
    return Propagate();
}

bool FillState::Exclude(int slot, int word, const LevelSet& because) {
    return Remove(slot, word, because) && Propagate();
}

void FillState::Backtrack(int level) {
    while (Level() > level) {
        const Mark mark = marks_.back();
        marks_.pop_back();
        for (std::size_t i = slotTrail_.size(); i-- > mark.Slots;) {
            const SlotSave& saved = slotTrail_[i];
            SlotState& s = slots_[saved.Slot];
            std::copy_n(summaryTrail_.begin() + saved.SummaryAt, s.SummaryWords, Summary(saved.Slot));
            bits::Block* domain = Domain(saved.Slot);
            std::size_t at = saved.BitsAt;
            ForEachBlock(saved.Slot, [&](int block) { domain[block] = bitsTrail_[at++]; });
            s.Count = saved.Count;
            s.Stamp = saved.Stamp;
            s.Why = saved.Why;
        }
        for (std::size_t i = squareTrail_.size(); i-- > mark.Squares;) {
            masks_[squareTrail_[i].Square] = squareTrail_[i].Mask;
            squareStamps_[squareTrail_[i].Square] = squareTrail_[i].Stamp;
        }
        slotTrail_.resize(mark.Slots);
        squareTrail_.resize(mark.Squares);
        bitsTrail_.resize(mark.Bits);
        summaryTrail_.resize(mark.Summaries);
    }
}

void FillState::Save(int slot) {
    SlotState& s = slots_[slot];
    if (s.Stamp == Level()) return;
    slotTrail_.push_back({slot, s.Count, s.Stamp, s.Why, bitsTrail_.size(), summaryTrail_.size()});
    summaryTrail_.insert(summaryTrail_.end(), Summary(slot), Summary(slot) + s.SummaryWords);
    const bits::Block* domain = Domain(slot);
    ForEachBlock(slot, [&](int block) { bitsTrail_.push_back(domain[block]); });
    s.Stamp = Level();
}

void FillState::SaveSquare(int square) {
    if (squareStamps_[square] == Level()) return;
    squareTrail_.push_back({square, masks_[square], squareStamps_[square]});
    squareStamps_[square] = Level();
}

void FillState::Enqueue(int slot) {
    if (queued_[slot]) return;
    queued_[slot] = 1;
    queue_.push_back(slot);
}

bool FillState::Fail(int slot, const LevelSet& why) {
    conflictSlot_ = slot;
    conflict_ = why;
    for (const int queued : queue_) queued_[queued] = 0;
    queue_.clear();
    return false;
}

bool FillState::Propagate() {
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        const int slot = queue_[next];
        queued_[slot] = 0;
        if (!Revise(slot)) return false;
    }
    queue_.clear();
    return true;
}

// Passes the slot's candidates on to its crossings: each crossing square keeps only the
// letters some candidate has there, and the crossing slot only the words that fit them.
bool FillState::Revise(int slot) {
    if (slots_[slot].Count == 1 && !TakeFromOthers(slot)) return false;
    SupportedLetters(slot, supported_);
    for (const Link& link : slots_[slot].Links) {
        if (link.Other < 0) continue;
        const std::uint32_t before = masks_[link.Square];
        const std::uint32_t after = before & supported_[link.Position];
        if (after == before) continue;
        SaveSquare(link.Square);
        masks_[link.Square] = after;
        if (!Narrow(link.Other, link.OtherPosition, before & ~after, slots_[slot].Why)) return false;
    }
    return true;
}

// A slot down to one word: no other slot may have it, nor a word inside it; and the word
// may hold no complete entry's.
bool FillState::TakeFromOthers(int slot) {
    const int word = FirstWord(slot);
    const std::string_view letters = index_.Words().Word(slots_[slot].Length, word);
    if (HoldsGivenWord(slot, letters)) return Remove(slot, word, slots_[slot].Why);
    if (!TakeWordsInside(slot, letters, slots_[slot].Why)) return false;
    for (const int other : slots_[slot].SameLength) {
        if (!Has(other, word)) continue;
        if (slots_[other].Count == 1) {
            LevelSet why = slots_[slot].Why;
            why |= slots_[other].Why;
            return Fail(other, why);
        }
        if (!Remove(other, word, slots_[slot].Why)) return false;
    }
    return true;
}

bool FillState::Remove(int slot, int word, const LevelSet& because) {
    if (!Has(slot, word)) return true;
    Save(slot);
    SlotState& s = slots_[slot];
    bits::Block* domain = Domain(slot);
    bits::Reset(domain, word);
    if (!domain[word / bits::BlockBits]) ClearBlock(slot, word / bits::BlockBits);
    s.Why |= because;
    if (--s.Count == 0) return Fail(slot, s.Why);
    Enqueue(slot);
    return true;
}

bool FillState::Narrow(int slot, int position, std::uint32_t removedLetters, const LevelSet& because) {
    Save(slot);
    SlotState& s = slots_[slot];
    const bits::Block* removed[LetterCount];
    int sets = 0;
    ForEachLetter(removedLetters, [&](int letter) { removed[sets++] = index_.WithLetter(s.Length, position, letter); });
    bits::Block* domain = Domain(slot);
    int count = 0;
    ForEachBlock(slot, [&](int i) {
        bits::Block gone = 0;
        for (int k = 0; k < sets; ++k) gone |= removed[k][i];
        if ((domain[i] &= ~gone) == 0) ClearBlock(slot, i);
        count += std::popcount(domain[i]);
    });
    if (count == s.Count) return true;
    s.Count = count;
    s.Why |= because;
    if (count == 0) return Fail(slot, s.Why);
    Enqueue(slot);
    return true;
}

// For each linked position of the slot, the letters its candidates have there. A few
// candidates are read word by word; many are tested a letter at a time, starting where
// the letter was last found, where it mostly still is.
void FillState::SupportedLetters(int slot, std::vector<std::uint32_t>& supported) {
    SlotState& s = slots_[slot];
    supported.assign(s.Length, 0);
    const bits::Block* domain = Domain(slot);
    if (s.Count <= FewCandidates) {
        for (int word = FirstWord(slot); word >= 0; word = NextWord(slot, word + 1)) {
            const std::string_view letters = index_.Words().Word(s.Length, word);
            for (const Link& link : s.Links)
                supported[link.Position] |= std::uint32_t{1} << (letters[link.Position] - 'A');
        }
        return;
    }
    for (const Link& link : s.Links) {
        if (link.Other < 0) continue;
        ForEachLetter(masks_[link.Square], [&](int letter) {
            const bits::Block* words = index_.WithLetter(s.Length, link.Position, letter);
            int& found = s.Found[link.Position * LetterCount + letter];
            if (!(domain[found] & words[found])) found = FirstBlockMeeting(slot, words);
            if (found < 0) found = 0;
            else supported[link.Position] |= std::uint32_t{1} << letter;
        });
    }
}

// The first block where the slot's candidates meet `words`, or -1.
int FillState::FirstBlockMeeting(int slot, const bits::Block* words) const {
    const bits::Block* domain = Domain(slot);
    const SlotState& s = slots_[slot];
    for (int i = bits::NextBlock(Summary(slot), s.SummaryWords, 0); i >= 0;
         i = bits::NextBlock(Summary(slot), s.SummaryWords, i + 1))
        if (domain[i] & words[i]) return i;
    return -1;
}

}  // namespace plenk
