/*
 * Collects a change as data and carries nothing out. The setters add entries to a list of squares
 * or a list of texts and return the edit, so calls chain. PuzzleDocument, a friend, reads the
 * lists when the edit is applied. Order is kept within each list, but not between a square entry
 * and a text entry.
 */
#include "model/PuzzleEdit.h"

#include <utility>

namespace plenk {

PuzzleEdit& PuzzleEdit::SetGuess(Square s, std::uint8_t code) {
    squares_.push_back({SquareOp::Guess, s, code});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetSolution(Square s, std::uint8_t code) {
    squares_.push_back({SquareOp::Solution, s, code});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetBlock(Square s, bool black) {
    squares_.push_back({SquareOp::Block, s, black});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetClue(Square first, Dir dir, int slot, std::string_view text) {
    texts_.push_back({TextOp::Clue, first, dir, slot, std::string(text)});
    return *this;
}

// Replaces crosses given earlier on the same edit, where the square and text setters add to
// theirs.
PuzzleEdit& PuzzleEdit::Cross(std::vector<Square> squares) {
    crossed_ = std::move(squares);
    return *this;
}

PuzzleEdit& PuzzleEdit::SetRebus(Square s, std::string_view utf8) {
    texts_.push_back({TextOp::Rebus, s, Dir::Across, 0, std::string(utf8)});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetRebusGuess(Square s, std::string_view utf8) {
    texts_.push_back({TextOp::RebusGuess, s, Dir::Across, 0, std::string(utf8)});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetClueText(Square first, Dir dir, int slot, std::string_view utf8) {
    texts_.push_back({TextOp::ClueText, first, dir, slot, std::string(utf8)});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetCircle(Square s, bool circled) {
    squares_.push_back({SquareOp::Circle, s, circled});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetShade(Square s, std::optional<std::uint32_t> rgb) {
    // The mask keeps a colour from ever being negative, so it cannot be taken for the -1 of no
    // shade: 0xFF102030 is held as 0x102030, and black is 0.
    squares_.push_back({SquareOp::Shade, s, rgb ? static_cast<std::int32_t>(*rgb & 0xFFFFFF) : -1});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetNull(Square s, bool null) {
    squares_.push_back({SquareOp::Null, s, null});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetPencil(Square s, bool pencil) {
    squares_.push_back({SquareOp::Pencil, s, pencil});
    return *this;
}

PuzzleEdit& PuzzleEdit::SetInfo(PuzzleInfo info, std::string_view utf8) {
    // The slot carries the PuzzleInfo as its number, from 0 for Title to 3 for Notes.
    texts_.push_back({TextOp::Info, {}, Dir::Across, static_cast<int>(info), std::string(utf8)});
    return *this;
}

PuzzleEdit PuzzleEdit::Replace(const PuzzleRecord& record) {
    PuzzleEdit edit;
    // A copy of its own, so the caller's record may change afterwards; copies of the edit share
    // it.
    edit.whole_ = std::make_shared<const PuzzleRecord>(record);
    return edit;
}

PuzzleEdit PuzzleEdit::Replace(const PuzzleRecord& record, const PuzzleExtras& extras) {
    PuzzleEdit edit = Replace(record);
    edit.wholeExtras_ = std::make_shared<const PuzzleExtras>(extras);
    return edit;
}

PuzzleEdit& PuzzleEdit::Quietly() {
    quiet_ = true;
    return *this;
}

PuzzleEdit& PuzzleEdit::InPencil() {
    // One flag for the whole edit: it holds for letters set before this call too.
    pencil_ = true;
    return *this;
}

}  // namespace plenk
