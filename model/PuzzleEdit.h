#pragma once
// One change to the puzzle as the program asks it of the document: the squares and clues
// it sets, in order. The document carries it out, keeps what it replaced so that the step
// can be undone, and tells the views what to draw again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"
#include "model/ShortList.h"

namespace plenk {

// The texts that belong to the puzzle as a whole.
enum class PuzzleInfo : std::uint8_t { Title, Author, Copyright, Notes };

class PuzzleEdit {
public:
    // The solver's letter in a square; 0 for none.
    PuzzleEdit& SetGuess(Square s, std::uint8_t code);
    // The constructor's answer in a white square: a letter, a blank for an undecided
    // square, 0 for none.
    PuzzleEdit& SetSolution(Square s, std::uint8_t code);
    // A square made black, or white and empty; either way its clue references go.
    PuzzleEdit& SetBlock(Square s, bool black);
    // The clue of the entry that starts at `first`: its reference to `slot`, and the slot's
    // text (at most 60 characters; the slot's bytes past the text stay as they are).
    PuzzleEdit& SetClue(Square first, Dir dir, int slot, std::string_view text);
    // Squares a check found wrong: crossed out until the grid is drawn again. They change
    // nothing in the puzzle, but taking the check back takes the crosses away.
    PuzzleEdit& Cross(std::vector<Square> squares);

    // What the record cannot hold. An answer or entry of any length in UTF-8: the record
    // keeps its first letter, the puzzle's extras the whole when it is longer.
    PuzzleEdit& SetRebus(Square s, std::string_view utf8);
    PuzzleEdit& SetRebusGuess(Square s, std::string_view utf8);
    // A clue of any length in UTF-8: the record keeps its classic form (Windows ANSI, cut
    // to 60 characters), the extras the whole where that is not all of it.
    PuzzleEdit& SetClueText(Square first, Dir dir, int slot, std::string_view utf8);
    PuzzleEdit& SetCircle(Square s, bool circled);
    PuzzleEdit& SetShade(Square s, std::optional<std::uint32_t> rgb);
    PuzzleEdit& SetNull(Square s, bool null);
    PuzzleEdit& SetPencil(Square s, bool pencil);
    PuzzleEdit& SetInfo(PuzzleInfo info, std::string_view utf8);

    // The puzzle as a whole becomes `record` (and `extras`): a fill, the file read again.
    static PuzzleEdit Replace(const PuzzleRecord& record);
    static PuzzleEdit Replace(const PuzzleRecord& record, const PuzzleExtras& extras);
    // Neither a step to undo nor a change to save: what the clue editor records of its
    // walk when no clue was typed.
    PuzzleEdit& Quietly();
    // The solver's letters this edit sets go in pencil. Without it they go in ink: a
    // letter written over a pencilled one loses its pencil mark.
    PuzzleEdit& InPencil();

private:
    friend class PuzzleDocument;

    enum class SquareOp : std::uint8_t { Guess, Solution, Block, Circle, Shade, Null, Pencil };
    struct SquareSet {
        SquareOp op;
        Square at;
        std::int32_t value;  // the letter; 1 or 0 for a flag; a colour, or -1 for none
    };
    enum class TextOp : std::uint8_t { Rebus, RebusGuess, Clue, ClueText, Info };
    struct TextSet {
        TextOp op;
        Square at;  // the square, or an entry's first square
        Dir dir = Dir::Across;
        int slot = 0;  // the clue slot, or the PuzzleInfo
        std::string text;
    };

    ShortList<SquareSet, 2> squares_;  // a letter, or a square and its mirror
    std::vector<TextSet> texts_;
    std::vector<Square> crossed_;
    // Held apart: most edits are a letter or two.
    std::shared_ptr<const PuzzleRecord> whole_;
    std::shared_ptr<const PuzzleExtras> wholeExtras_;
    bool quiet_ = false;
    bool pencil_ = false;
};

}  // namespace plenk
