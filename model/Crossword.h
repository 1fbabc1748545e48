#pragma once
// A crossword as the exchange formats describe it, before it becomes a puzzle record: any
// width and height, null squares, answers of more than one letter, circles and shading,
// and text in UTF-8. The readers of .puz and .ipuz fill it; the writers take it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Entry.h"

namespace plenk {

enum class SquareKind { White, Block, Null };  // Null: no square at all, a hole in the shape

// The grey of a square that its file shades without naming a colour (a .puz file's flag,
// an .ipuz file's "highlight").
inline constexpr std::uint32_t HighlightShade = 0xC0C0C0;

struct CrosswordSquare {
    SquareKind Kind = SquareKind::White;
    std::string Answer;  // UTF-8; more than one character is a rebus; empty: not given
    std::string Guess;   // the solver's entry, UTF-8; empty for none
    int Number = 0;      // the number the source prints in the square; 0 for none
    bool Circled = false;
    std::optional<std::uint32_t> Shade;  // 0xRRGGBB behind the letter
    bool operator==(const CrosswordSquare&) const = default;
};

struct CrosswordClue {
    int Number = 0;
    Dir Direction = Dir::Across;
    std::string Text;  // UTF-8, in the crossword's TextForm
    bool operator==(const CrosswordClue&) const = default;
};

// How the source writes its text: .ipuz allows a few HTML tags and entities in it.
enum class TextForm { Plain, Markup };

struct Crossword {
    int Width = 0;
    int Height = 0;
    std::vector<CrosswordSquare> Squares;  // row by row from the top, Width * Height
    std::vector<CrosswordClue> Clues;      // as the source lists them
    TextForm Form = TextForm::Plain;
    std::string Title, Author, Copyright, Notes;  // UTF-8, in the crossword's TextForm
    std::uint32_t SolvingSeconds = 0;             // the solver's time so far
    bool operator==(const Crossword&) const = default;

    void Resize(int width, int height);
    bool Inside(int col, int row) const { return col >= 1 && row >= 1 && col <= Width && row <= Height; }
    CrosswordSquare& At(int col, int row) { return Squares[Index(col, row)]; }
    const CrosswordSquare& At(int col, int row) const { return Squares[Index(col, row)]; }
    bool IsWhite(int col, int row) const { return Inside(col, row) && At(col, row).Kind == SquareKind::White; }

private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(col - 1);
    }
};

// What reading a file, or taking a record apart, came to.
enum class ReadOutcome {
    Read,        // Puzzle holds it
    BadFile,     // not a file of the format, or a damaged one
    CannotHold,  // a sound file that asks for more than the program can hold
};

struct CrosswordRead {
    ReadOutcome Outcome = ReadOutcome::Read;
    Crossword Puzzle;
    std::string Problem;             // why, on one line, when not read
    std::vector<std::string> Notes;  // what was left out on the way, each a short phrase
    bool Ok() const { return Outcome == ReadOutcome::Read; }
    static CrosswordRead Failed(ReadOutcome outcome, std::string problem) {
        CrosswordRead r;
        r.Outcome = outcome;
        r.Problem = std::move(problem);
        return r;
    }
};

// The entries of the crossword's grid, null squares being no squares, numbered as the
// record's are: the order in which a .puz file lists its clues.
std::vector<Entry> Entries(const Crossword& c);

}  // namespace plenk
