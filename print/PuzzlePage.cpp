#include "print/PuzzlePage.h"

#include <sstream>
#include <vector>

#include "model/WholeFile.h"
#include "model/WindowsAnsi.h"
#include "platform/FileNames.h"
#include "platform/Settings.h"
#include "platform/TextEncoding.h"
#include "res/Layout.h"

namespace plenk {

namespace {

constexpr int HeadingY = -16;
constexpr int TitleX = 1;
constexpr int BylineRight = 782;
constexpr std::size_t LongestByline = 60;
constexpr PaperGrid PageGrid{204, -50, 25, 26};

constexpr int FirstColumnX = 1;
constexpr int ColumnStep = 200;
constexpr int LastColumnX = 651;  // no column starts to the right of it
constexpr int ListTopY = -42;
constexpr int LineStep = 16;
constexpr int NumberRight = 18;
constexpr int ClueIndent = 24;
constexpr int ContinuationIndent = 32;
constexpr int WidestLine = 167;

constexpr int Swiss = VARIABLE_PITCH | FF_SWISS;
constexpr FontSpec HeadingFont{"Helv", 18, 0, 700, Swiss};
constexpr FontSpec GridNumberFont{"Helv", 10, 0, 400, Swiss};
constexpr FontSpec SectionFont{"Helv", 18, 5, 700, Swiss};
constexpr FontSpec ClueFont{"Helv", 16, 5, 400, Swiss};

// The author from the bylines file in the current folder, "a Plenwick puzzle" without one.
std::string BylineFromFile(const std::string& jobTitle) {
    const std::string key = jobTitle.substr(0, jobTitle.size() >= 4 ? jobTitle.size() - 4 : 0);
    std::istringstream in(ReadWholeFile(FindFileNoCase("", BylinesFileName), MaxBylinesBytes).Bytes.value_or(std::string()));
    std::string line;
    while (in && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Utf8FromAnsi(line.substr(0, 60));  // names and the page are UTF-8
        if (line.compare(0, key.size(), key) != 0) continue;
        return "by " + (line.size() > key.size() + 1 ? line.substr(key.size() + 1) : std::string());
    }
    return "a Plenwick puzzle";
}

// The puzzle's own author where it names one; else, solving, the bylines file's, and
// constructing, the constructor's name from the settings.
std::string Byline(const PageContext& context) {
    const std::string byline =
        !context.extras.Author.empty() ? "by " + context.extras.Author
        : context.state.SolveMode()    ? BylineFromFile(context.jobTitle)
                                       : "by " + Utf8Head(ReadSetting("Name", "Your Name"), 60);
    return Utf8Head(byline, LongestByline);
}

enum class ListEnd { Done, OutOfColumns };

// The resume number of a page whose across list is done but that has no column left to
// begin the down list in: above every square number, so the next page lists no across
// clue and begins "DOWN".
constexpr int AfterLastSquare = GridMax * GridMax + 1;

// The widths of a clue's pieces that begin and end at its blanks (or its ends), taken from
// one layout of the whole clue, so that breaking it into lines lays it out once rather than
// once for every blank. Such a width may differ from that of the piece laid out alone by a
// unit or two (a kerning against the blank, roundings); a piece whose width that close to
// the question decides it is measured alone, so the answer is always the piece's own.
class PieceWidths {
public:
    PieceWidths(const Dc& dc, const std::string& text) : dc_(dc), text_(text), extents_(text.size() + 1, Unknown) {
        std::vector<std::size_t> ends{0};
        for (std::size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1))
            if (blank > 0) ends.push_back(blank);
        ends.push_back(text.size());
        const std::vector<int> extents = dc.GetTextExtentsAt(text, ends);
        for (std::size_t i = 0; i < ends.size(); ++i) extents_[ends[i]] = extents[i];
    }

    // Whether text[from, to) is wider than `limit`, as GetTextExtent measures it.
    bool Exceeds(std::size_t from, std::size_t to, int limit) const {
        if (extents_[from] != Unknown && extents_[to] != Unknown) {
            const int estimate = extents_[to] - extents_[from];
            if (estimate > limit + Slack) return true;
            if (estimate < limit - Slack) return false;
        }
        return dc_.GetTextExtent(std::string_view(text_).substr(from, to - from)).cx > limit;
    }

private:
    static constexpr int Unknown = -1;
    // More than the kerning against a blank at either end of a piece and the roundings.
    static constexpr int Slack = 3;

    const Dc& dc_;
    const std::string& text_;
    std::vector<int> extents_;  // by byte offset; Unknown inside the pieces
};

class PuzzleSheet {
public:
    PuzzleSheet(Dc& dc, PageContext& context)
        : dc_(dc),
          context_(context),
          font_(dc, context.font),
          columnLimit_(ListTopY - LineStep * ReadPageLength()),
          laterColumnTop_(ListTopY - (context.puzzle.Side() * PageGrid.pitch / LineStep + 2) * LineStep) {}

    // The title, and the byline on page 1 or the page number on the pages that go on.
    void Heading(int page) {
        SelectedFont heading(dc_, context_.font, HeadingFont);
        dc_.TextOut(TitleX, HeadingY, HeadingTitle(context_));
        if (page > 1) {
            const RunState& state = context_.state;
            const std::string& title = state.PrintTitle.empty() ? context_.jobTitle : state.PrintTitle;
            dc_.TextOut(Width(title) + Layout.CellSize, HeadingY, "-" + std::to_string(page) + "-");
        } else {
            const std::string byline = Byline(context_);
            dc_.TextOut(BylineRight - Width(byline), HeadingY, byline);
        }
    }

    // The empty grid with its numbers, in the 2-unit pen the page has selected.
    void Grid() {
        font_.Use(GridNumberFont);
        DrawGridFrame(dc_, PageGrid, context_.puzzle, context_.extras);
        dc_.SelectObject(dc_.GetStockObject(StockObject::BlackPen));
        DrawGridSquares(dc_, context_, PageGrid, [&](int, int, int x, int y, int number) {
            if (number) dc_.TextOut(x + 2, y - 1, std::to_string(number));
        });
    }

    // The across clues from `at` on (under "ACROSS", or under the continued heading when
    // some are left). Stops rather than start a column past the last one, leaving in `at`
    // where to go on.
    ListEnd Across(ListPlace& at) {
        if (at.number == 0) Section("ACROSS");
        else if (HasPending(Dir::Across, at)) Section("ACROSS  / continued ...");
        if (Clues(Dir::Across, at) == ListEnd::OutOfColumns) return ListEnd::OutOfColumns;
        return PastLastColumn() ? ListEnd::OutOfColumns : ListEnd::Done;
    }

    // The down list from its start, one empty line below whatever this page listed before;
    // in the next column when its first clue would not fit below "DOWN" in this one.
    // `at` is left at 0 when no column was left to begin it in.
    ListEnd Down(ListPlace& at) {
        at = {};
        if (y_ != ListTopY) y_ -= LineStep;
        const std::vector<Entry> entries = EntriesOf(context_.puzzle, Dir::Down);
        if (!entries.empty() && !FitsColumn(y_ - LineStep, LinesToKeep(ClueLines(ClueOf(context_, entries.front())).size())))
            NextColumn();
        if (PastLastColumn()) return ListEnd::OutOfColumns;
        Section("DOWN");
        return Clues(Dir::Down, at);
    }

    // The down clues from `at` on, on a page of their own.
    ListEnd DownContinued(ListPlace& at) {
        Section("DOWN  / continued ...");
        return Clues(Dir::Down, at);
    }

private:
    int Width(const std::string& text) const { return dc_.GetTextExtent(text).cx; }
    bool PastLastColumn() const { return x_ > LastColumnX; }

    bool HasPending(Dir dir, const ListPlace& at) const {
        for (const Entry& e : EntriesOf(context_.puzzle, dir))
            if (Pending(e, at)) return true;
        return false;
    }

    void Section(const char* text) {
        font_.Use(SectionFont);
        dc_.TextOut(x_, y_, text);
        font_.Use(ClueFont);
        y_ -= LineStep;
    }

    void NextColumn() {
        x_ += ColumnStep;
        y_ = laterColumnTop_;
    }

    // Down one line; into the next column when this one is full.
    void NextLine() {
        y_ -= LineStep;
        if (y_ < columnLimit_) NextColumn();
    }

    // A clue of `lines` lines whose first is at `top` fits its column when its last line is
    // no lower than a two-line clue begun on the column's last line reaches.
    bool FitsColumn(int top, std::size_t lines) const {
        return top - LineStep * (static_cast<int>(lines) - 1) >= LastLineY();
    }
    int LastLineY() const { return columnLimit_ - LineStep; }

    // The lines of a clue that go to the next column together when this one cannot hold
    // them: all of them, unless they are more than a column below the grid holds; such a
    // clue begins where it is and runs on into the columns it needs.
    std::size_t LinesToKeep(std::size_t lines) const { return FitsColumn(laterColumnTop_, lines) ? lines : 1; }

    // The clues of one direction from `at` on. A clue too long for what is left of its
    // column begins the next one; with no column left the list stops, `at` naming the last
    // clue printed, or the line of the clue that goes on.
    ListEnd Clues(Dir dir, ListPlace& at) {
        const ListPlace from = at;
        for (const Entry& e : EntriesOf(context_.puzzle, dir)) {
            if (!Pending(e, from)) continue;
            const std::vector<std::string> lines = ClueLines(ClueOf(context_, e));
            const std::size_t first = FirstLineAt(e, from);
            if (!FitsColumn(y_, LinesToKeep(lines.size() - first))) NextColumn();
            if (PastLastColumn()) return ListEnd::OutOfColumns;
            const std::size_t printed = ClueLine(e.Number, lines, first);
            if (first + printed < lines.size()) {
                if (printed > 0) at = {e.Number, static_cast<int>(first + printed)};
                return ListEnd::OutOfColumns;
            }
            NextLine();
            at = {e.Number, 0};
        }
        return ListEnd::Done;
    }

    // The number, then the clue's lines from `from` on, the first at the clue's indent and
    // the rest 8 units further in, into the next column when this one is full; y is left
    // on the last line. Returns how many lines it printed: fewer than are left when no
    // column is left for them.
    std::size_t ClueLine(int number, const std::vector<std::string>& lines, std::size_t from) {
        std::size_t line = from;
        for (; line < lines.size(); ++line) {
            if (line > from) y_ -= LineStep;
            if (y_ < LastLineY()) NextColumn();
            if (PastLastColumn()) break;
            if (line == 0) {
                const std::string label = RightAligned(number, 3);
                dc_.TextOut(x_ + NumberRight - Width(label), y_, label);
            }
            dc_.TextOut(x_ + (line == 0 ? ClueIndent : ContinuationIndent), y_, lines[line]);
        }
        return line - from;
    }

    // A clue no wider than a line is one line. A wider one breaks at the last blank before
    // which it is narrower than a line (the blank goes on with the rest), or, with no such
    // blank, where the line is full; the rest goes on the same way, line after line.
    std::vector<std::string> ClueLines(const std::string& clue) const {
        if (Width(clue) <= WidestLine) return {clue};
        const PieceWidths widths(dc_, clue);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (widths.Exceeds(start, clue.size(), WidestLine)) {
            std::size_t cut = BlankBreak(clue, start, widths);
            if (cut == std::string::npos) cut = start + FittingLength(clue.substr(start));
            lines.push_back(clue.substr(start, cut - start));
            start = cut;
        }
        lines.push_back(clue.substr(start));
        return lines;
    }

    // Where the line that begins at `start` breaks: at its last blank but the first before
    // which it is narrower than a line; std::string::npos when there is none. The text
    // widens with every character, so the search stops at the first blank too far.
    static std::size_t BlankBreak(const std::string& text, std::size_t start, const PieceWidths& widths) {
        std::size_t found = std::string::npos;
        for (std::size_t cut = text.find(' ', start + 1); cut != std::string::npos; cut = text.find(' ', cut + 1)) {
            if (widths.Exceeds(start, cut, WidestLine - 1)) break;
            found = cut;
        }
        return found;
    }

    // How much of the text's beginning is narrower than a line, in whole characters of its
    // UTF-8; one character at least.
    std::size_t FittingLength(const std::string& text) const {
        std::size_t length = NextCharacterEnd(text, 0);
        while (length < text.size()) {
            const std::size_t next = NextCharacterEnd(text, length);
            if (Width(text.substr(0, next)) >= WidestLine) break;
            length = next;
        }
        return length;
    }

    // Where the character that begins at `at` ends; `at` itself at the text's end.
    static std::size_t NextCharacterEnd(const std::string& text, std::size_t at) {
        if (at >= text.size()) return at;
        std::size_t end = at + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        return end;
    }

    Dc& dc_;
    PageContext& context_;
    SelectedFont font_;
    int columnLimit_;
    int laterColumnTop_;
    int x_ = FirstColumnX;
    int y_ = ListTopY;
};

// The down list from its start, after the across list: what the next page begins with
// when it does not end on this one.
void DownFromStart(PuzzleSheet& sheet, ListPlace& resume, bool& acrossPending) {
    ListPlace down;
    const ListEnd end = sheet.Down(down);
    if (end == ListEnd::Done) {
        acrossPending = false;
        resume = {};
    } else if (down.number == 0) {
        resume = {AfterLastSquare, 0};  // no column left to begin it in
    } else {
        acrossPending = false;
        resume = down;
    }
}

// Page 1: the grid and the across list, then the down list while there are columns for it.
void FirstPage(PuzzleSheet& sheet, ListPlace& resume, bool& acrossPending) {
    sheet.Grid();
    ListPlace across;
    if (sheet.Across(across) == ListEnd::OutOfColumns) {
        resume = across;
        return;  // acrossPending stays: the next page goes on with it
    }
    DownFromStart(sheet, resume, acrossPending);
}

// A later page: whatever the pages before had no room for, as much as fits.
void LaterPage(PuzzleSheet& sheet, ListPlace& resume, bool& acrossPending) {
    if (acrossPending) {
        if (sheet.Across(resume) == ListEnd::OutOfColumns) return;
        DownFromStart(sheet, resume, acrossPending);
        return;
    }
    if (sheet.DownContinued(resume) == ListEnd::Done) resume = {};
}

}  // namespace

void DrawPuzzlePage(Dc& dc, int page, PageContext& context, ListPlace& resume, bool& acrossPending) {
    LoEnglishPage mapping(dc);
    SelectedPen border(dc, 2);
    PuzzleSheet sheet(dc, context);
    sheet.Heading(page);
    if (page > 1) LaterPage(sheet, resume, acrossPending);
    else FirstPage(sheet, resume, acrossPending);
}

}  // namespace plenk
