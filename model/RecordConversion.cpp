#include "model/RecordConversion.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "model/EntryRules.h"
#include "model/Markup.h"
#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

constexpr std::string_view CutMark = "...";

std::string Where(int col, int row) { return "row " + std::to_string(row) + ", column " + std::to_string(col); }

std::string Count(std::size_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::size_t CodePoints(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The grid's own letters are upper case.
std::string UpperCase(std::string utf8) {
    for (char& c : utf8)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return utf8;
}

// The record has room for one character a square, and the code of a black square cannot
// be a letter.
std::uint8_t SquareLetter(const std::string& ansi) {
    const auto code = static_cast<std::uint8_t>(UpperCase(ansi.substr(0, 1))[0]);
    return code == BlackSquare ? 'U' : code;
}

// A clue's text on one line: line breaks and other control characters as blanks.
std::string OnOneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    return text;
}

class RecordBuilder {
public:
    RecordBuilder(const Crossword& c, PuzzleRecord& record, PuzzleExtras& extras) : c_(c), r_(record), e_(extras) {}

    RecordConversion Build() {
        r_ = PuzzleRecord{};
        e_ = PuzzleExtras{};
        for (auto check : {&RecordBuilder::ShapeProblem, &RecordBuilder::FillGrid, &RecordBuilder::NumberingProblem,
                           &RecordBuilder::FillClues}) {
            if (auto why = (this->*check)()) {
                result_.Refusal = std::move(*why);
                return result_;
            }
        }
        FillInfo();
        result_.Held = true;
        return result_;
    }

private:
    using Problem = std::optional<std::string>;

    Problem ShapeProblem() {
        if (c_.Width < 1 || c_.Height < 1) return "the grid has no squares";
        if (std::max(c_.Width, c_.Height) > GridMax)
            return "the grid is " + std::to_string(c_.Width) + " x " + std::to_string(c_.Height) +
                   " squares; at most 23 squares a side fit";
        return std::nullopt;
    }

    // The crossword in the top left corner of a square grid, the squares beyond its shape
    // null; a null square is black to a reader of the record alone.
    Problem FillGrid() {
        r_.Size = static_cast<std::int16_t>(std::max(c_.Width, c_.Height));
        for (int row = 1; row <= r_.Size; ++row)
            for (int col = 1; col <= r_.Size; ++col) {
                SquareExtras& extra = e_.At({col, row});
                if (!c_.Inside(col, row) || c_.At(col, row).Kind == SquareKind::Null) {
                    r_.Sol(col, row) = BlackSquare;
                    extra.Null = true;
                    continue;
                }
                const CrosswordSquare& s = c_.At(col, row);
                extra.Circled = s.Circled;
                extra.Shade = s.Shade;
                if (s.Kind == SquareKind::Block) {
                    r_.Sol(col, row) = BlackSquare;
                    continue;
                }
                if (auto why = FillWhite(s, col, row)) return why;
            }
        return std::nullopt;
    }

    Problem FillWhite(const CrosswordSquare& s, int col, int row) {
        SquareExtras& extra = e_.At({col, row});
        const std::string answer = UpperCase(s.Answer);
        const std::string letter = Letters(answer);
        if (letter.empty()) return "the puzzle gives no answer at " + Where(col, row);
        if (static_cast<std::uint8_t>(letter[0]) <= ' ' || letter[0] == 0x7F)
            return "the answer at " + Where(col, row) + " is not a letter";
        r_.Sol(col, row) = SquareLetter(letter);
        if (CodePoints(answer) > 1) extra.Rebus = answer;
        const std::string guess = UpperCase(s.Guess);
        if (const std::string typed = Letters(guess); !typed.empty() && static_cast<std::uint8_t>(typed[0]) > ' ') {
            r_.Guess(col, row) = SquareLetter(typed);
            if (CodePoints(guess) > 1) extra.RebusGuess = guess;
        }
        return std::nullopt;
    }

    // The record's letters of an answer or entry: a single character in Windows ANSI, as
    // near as it comes; of a longer one only its first, the extras keeping the whole.
    std::string Letters(const std::string& utf8) {
        if (CodePoints(utf8) > 1) return AnsiFromUtf8(utf8).Text;
        AnsiConversion ansi = AnsiFromUtf8(utf8);
        result_.Notes.CharactersReplaced += ansi.Replaced;
        return std::move(ansi.Text);
    }

    // The numbers the source prints must be the record's own: a clue goes by its number.
    Problem NumberingProblem() {
        const bool numbered = std::any_of(c_.Squares.begin(), c_.Squares.end(),
                                          [](const CrosswordSquare& s) { return s.Number != 0; });
        if (!numbered) return std::nullopt;
        const SquareNumbers ours = NumberSquares(r_);
        for (int row = 1; row <= c_.Height; ++row)
            for (int col = 1; col <= c_.Width; ++col) {
                const int theirs = c_.At(col, row).Number;
                const int mine = ours[col - 1][row - 1];
                if (theirs != mine)
                    return "its numbering disagrees with the grid's at " + Where(col, row) + " (" +
                           (theirs ? std::to_string(theirs) : "none") + " in the file, " +
                           (mine ? std::to_string(mine) : "none") + " by the grid)";
            }
        return std::nullopt;
    }

    Problem FillClues() {
        std::map<std::pair<int, Dir>, Entry> entries;
        for (const Entry& e : Entries(r_)) entries[{e.Number, e.Direction}] = e;
        std::set<std::pair<int, Dir>> seen;
        std::optional<Entry> beyondSlots;
        int clued = 0;
        for (const CrosswordClue& clue : c_.Clues) {
            const std::pair key{clue.Number, clue.Direction};
            const auto entry = entries.find(key);
            if (entry == entries.end())
                return "its clue " + EntryName(clue.Number, clue.Direction) + " has no entry in the grid";
            if (!seen.insert(key).second) return "it has two clues for " + EntryName(clue.Number, clue.Direction);
            const std::string text = OnOneLine(Plain(clue.Text));
            if (text.empty()) continue;
            ++clued;
            const Entry& e = entry->second;
            if (!PuzzleRecord::IsSlot(e.Ordinal)) {
                if (!beyondSlots) beyondSlots = e;
                continue;
            }
            PutClue(e, text);
        }
        if (clued > ClueSlotCount) return "more than 180 entries with clues (" + std::to_string(clued) + ")";
        if (beyondSlots)
            return "its entry " + EntryName(beyondSlots->Number, beyondSlots->Direction) +
                   " has a clue but lies beyond the 180 entries that can have one";
        return std::nullopt;
    }

    // The slot takes the clue's classic form; the extras the whole where that is not all of it.
    void PutClue(const Entry& e, const std::string& text) {
        const std::string classic = ClassicClue(text);
        r_.Clue(e.Ordinal).Assign(classic);
        r_.Ref(e.First.x, e.First.y, e.Direction) = static_cast<std::int16_t>(e.Ordinal);
        if (Utf8FromAnsi(classic) != text) e_.Clue(e.Ordinal) = text;
    }

    void FillInfo() {
        e_.Title = Plain(c_.Title);
        e_.Author = Plain(c_.Author);
        e_.Copyright = Plain(c_.Copyright);
        e_.Notes = Plain(c_.Notes);
        e_.SolvingSeconds = c_.SolvingSeconds;
    }

    std::string Plain(const std::string& source) {
        if (c_.Form != TextForm::Markup) return source;
        result_.Notes.MarkupCleared += HasTags(source);
        return PlainFromMarkup(source);
    }

    const Crossword& c_;
    PuzzleRecord& r_;
    PuzzleExtras& e_;
    RecordConversion result_;
};

bool NullLine(const PuzzleExtras& e, int side, int at, Dir along) {
    for (int i = 1; i <= side; ++i)
        if (!e.At(along == Dir::Across ? Square{i, at} : Square{at, i}).Null) return false;
    return true;
}

}  // namespace

std::string ConversionNotes::Describe() const {
    std::vector<std::string> parts;
    for (const std::string& what : LeftOut) parts.push_back(what + " left out");
    parts.insert(parts.end(), Remarks.begin(), Remarks.end());
    if (MarkupCleared) parts.push_back("markup in " + Count(MarkupCleared, "text", "texts") + " made plain");
    if (CharactersReplaced)
        parts.push_back(Count(CharactersReplaced, "character", "characters") + " outside Windows ANSI replaced");
    std::string line;
    for (const std::string& part : parts) line += (line.empty() ? "" : "; ") + part;
    return line;
}

void ConversionNotes::Add(const ConversionNotes& more) {
    MarkupCleared += more.MarkupCleared;
    CharactersReplaced += more.CharactersReplaced;
    LeftOut.insert(LeftOut.end(), more.LeftOut.begin(), more.LeftOut.end());
    Remarks.insert(Remarks.end(), more.Remarks.begin(), more.Remarks.end());
}

std::string CutClue(const std::string& ansi) {
    const std::size_t room = ClueMaxLength - CutMark.size();
    if (ansi.size() <= static_cast<std::size_t>(ClueMaxLength)) return ansi;
    std::size_t end = room;
    // Back to the last space that the cut leaves before it; a clue of one long word is cut
    // inside it.
    if (ansi[room] != ' ') {
        const auto space = ansi.rfind(' ', room);
        if (space != std::string::npos && space > 0) end = space;
    }
    while (end > 0 && ansi[end - 1] == ' ') --end;
    return ansi.substr(0, end) + std::string(CutMark);
}

std::string ClassicClue(const std::string& utf8) { return CutClue(AnsiFromUtf8(utf8).Text); }

RecordConversion RecordFromCrossword(const Crossword& c, PuzzleRecord& record, PuzzleExtras& extras) {
    return RecordBuilder(c, record, extras).Build();
}

bool IsReadyForPuz(const PuzzleRecord& p) {
    bool ready = true;
    p.ForEachSquare([&](int x, int y) {
        ready = ready && (p.IsBlack(x, y) || (p.Sol(x, y) >= 'A' && p.Sol(x, y) <= 'Z'));
    });
    return ready;
}

GridShape ShapeOf(const PuzzleRecord& p, const PuzzleExtras& e) {
    const int side = p.Side();
    int top = 1, bottom = side, left = 1, right = side;
    while (top <= bottom && NullLine(e, side, top, Dir::Across)) ++top;
    while (bottom >= top && NullLine(e, side, bottom, Dir::Across)) --bottom;
    if (top > bottom) return {};
    while (NullLine(e, side, left, Dir::Down)) ++left;
    while (NullLine(e, side, right, Dir::Down)) --right;
    return {left, top, right - left + 1, bottom - top + 1};
}

CrosswordRead CrosswordFromRecord(const PuzzleRecord& p, const PuzzleExtras& e) {
    if (p.Size < 1 || p.Size > GridMax)
        return CrosswordRead::Failed(ReadOutcome::BadFile, "its size " + std::to_string(p.Size) + " is not 1 to 23");
    const GridShape shape = ShapeOf(p, e);
    if (shape.Width == 0) return CrosswordRead::Failed(ReadOutcome::CannotHold, "the grid has no squares");
    CrosswordRead result;
    Crossword& c = result.Puzzle;
    c.Resize(shape.Width, shape.Height);
    const auto at = [&](Square s) -> CrosswordSquare& { return c.At(s.x - shape.Left + 1, s.y - shape.Top + 1); };
    for (int row = 1; row <= shape.Height; ++row)
        for (int col = 1; col <= shape.Width; ++col) {
            const Square s{col + shape.Left - 1, row + shape.Top - 1};
            const SquareExtras& extra = e.At(s);
            CrosswordSquare& square = at(s);
            if (extra.Null) {
                square.Kind = SquareKind::Null;
                continue;
            }
            square.Circled = extra.Circled;
            square.Shade = extra.Shade;
            if (p.IsBlack(s.x, s.y)) {
                square.Kind = SquareKind::Block;
                continue;
            }
            const std::uint8_t letter = p.Sol(s.x, s.y);
            if (letter == 0 || letter == ' ')
                return CrosswordRead::Failed(ReadOutcome::CannotHold,
                                             "the grid is not finished: " + Where(col, row) + " has no letter");
            square.Answer = extra.Rebus.empty() ? Utf8FromAnsi(std::string(1, static_cast<char>(letter))) : extra.Rebus;
            if (!extra.RebusGuess.empty()) square.Guess = extra.RebusGuess;
            else if (p.HasGuess(s.x, s.y) && p.Guess(s.x, s.y) != BlackSquare)
                square.Guess = Utf8FromAnsi(std::string(1, static_cast<char>(p.Guess(s.x, s.y))));
        }
    for (const Entry& entry : Entries(p)) {
        at(entry.First).Number = entry.Number;
        const std::string whole = PuzzleRecord::IsSlot(entry.Slot) ? e.Clue(entry.Slot) : std::string();
        const std::string text = whole.empty() ? Utf8FromAnsi(ClueOfEntry(p, entry)) : whole;
        c.Clues.push_back({entry.Number, entry.Direction, text});
    }
    c.Title = e.Title;
    c.Author = e.Author;
    c.Copyright = e.Copyright;
    c.Notes = e.Notes;
    c.SolvingSeconds = e.SolvingSeconds;
    return result;
}

}  // namespace plenk
