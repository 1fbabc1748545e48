/*
 * Tells what fits the classic record from what needs the extras, and reads a clue back from
 * whichever holds it.
 */
#include "model/PuzzleExtras.h"

#include "model/WindowsAnsi.h"

namespace plenk {

std::uint8_t RecordLetterOf(const std::string& utf8) {
    const std::string ansi = AnsiFromUtf8(utf8).Text;
    return ansi.empty() ? 0 : static_cast<std::uint8_t>(ansi.front());
}

bool IsRebusText(const std::string& utf8) {
    int characters = 0;
    // Counts the bytes that do not continue a UTF-8 character (10xxxxxx): "é" is C3 A9 and counts
    // one, "AB" counts two and is a rebus.
    for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters > 1;
}

std::string WholeClue(const PuzzleRecord& p, const PuzzleExtras& e, int slot) {
    // Checked before either lookup, as the extras index their array with slot - 1.
    if (!PuzzleRecord::IsSlot(slot)) return {};
    if (!e.Clue(slot).empty()) return e.Clue(slot);
    return Utf8FromAnsi(p.Clue(slot).Text());
}

const PuzzleExtras& NoExtras() {
    static const PuzzleExtras none;
    return none;
}

bool PuzzleExtras::Empty() const {
    for (const auto& column : Squares)
        for (const SquareExtras& s : column)
            if (!s.Empty()) return false;
    for (const std::string& clue : Clues)
        if (!clue.empty()) return false;
    // A solving time or a kept section alone is enough to need a trailer.
    return Title.empty() && Author.empty() && Copyright.empty() && Notes.empty() && MadeFrom.empty() && SolvingSeconds == 0 && Kept.empty();
}

}  // namespace plenk
