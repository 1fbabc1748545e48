#include "print/PuzzlePage.h"

#include <sstream>

#include "app/PuzzleFiles.h"
#include "app/Services.h"
#include "grid/Layout.h"
#include "model/WholeFile.h"
#include "platform/Profile.h"
#include "platform/TextEncoding.h"

namespace plenk {

namespace {

constexpr int HeadingY = -16;
constexpr int TitleX = 1;
constexpr int BylineRight = 782;
constexpr std::size_t LongestByline = 60;
constexpr GridGeometry PageGrid{204, -50, 25, 26};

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

int ReadPageLength() {
    const int lines = GetPrivateProfileInt(SettingsSection, "PageLength", 62, SettingsPath);
    return lines >= 56 && lines <= 62 ? lines : 62;
}

// The author from the bylines file in the current folder, "a Plenwick puzzle" without one.
std::string BylineFromFile(const std::string& jobTitle) {
    const std::string key = jobTitle.substr(0, jobTitle.size() >= 4 ? jobTitle.size() - 4 : 0);
    std::istringstream in(ReadWholeFile(FindFileNoCase("", BylinesFileName)).value_or(std::string()));
    std::string line;
    while (in && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = AnsiToUtf8(line.substr(0, 60));  // names and the page are UTF-8
        if (line.compare(0, key.size(), key) != 0) continue;
        return "by " + (line.size() > key.size() + 1 ? line.substr(key.size() + 1) : std::string());
    }
    return "a Plenwick puzzle";
}

std::string Byline(const PageContext& context) {
    const std::string byline =
        context.state.SolveMode
            ? BylineFromFile(context.jobTitle)
            : "by " + Utf8Head(GetPrivateProfileString(SettingsSection, "Name", "Your Name", SettingsPath), 60);
    return Utf8Head(byline, LongestByline);
}

enum class ListEnd { Done, OutOfColumns };

class PuzzleSheet {
public:
    PuzzleSheet(Dc& dc, PageContext& context)
        : dc_(dc),
          context_(context),
          font_(dc, context.font),
          columnLimit_(ListTopY - LineStep * ReadPageLength()),
          laterColumnTop_(ListTopY - (GridSize(context.puzzle) * PageGrid.pitch / LineStep + 2) * LineStep) {}

    void Heading(int page) {
        SelectedFont heading(dc_, context_.font, HeadingFont);
        dc_.TextOut(TitleX, HeadingY, HeadingTitle(context_));
        if (page == 2) {
            const RunState& state = context_.state;
            const std::string& title = state.PrintTitle.empty() ? context_.jobTitle : state.PrintTitle;
            dc_.TextOut(Width(title) + Layout.CellSize, HeadingY, "-2-");
        } else {
            const std::string byline = Byline(context_);
            dc_.TextOut(BylineRight - Width(byline), HeadingY, byline);
        }
    }

    // The empty grid with its numbers, in the 2-unit pen the page has selected.
    void Grid() {
        font_.Use(GridNumberFont);
        DrawGridFrame(dc_, PageGrid, GridSize(context_.puzzle));
        dc_.SelectObject(dc_.GetStockObject(StockObject::BlackPen));
        DrawGridSquares(dc_, context_.puzzle, PageGrid, [&](int, int, int x, int y, int number) {
            if (number) dc_.TextOut(x + 2, y - 1, std::to_string(number));
        });
    }

    // The across clues numbered above `after` (under "ACROSS", or under the continued
    // heading when some are left). Stops rather than start a column past the last one;
    // `lastListed` then says where to go on.
    ListEnd Across(int after, int& lastListed) {
        const bool continued = after > 0;
        if (!continued) Section("ACROSS");
        bool headed = !continued;
        for (const ListedEntry& e : EntriesOf(context_.puzzle, Dir::Across)) {
            if (e.number <= after) continue;
            if (PastLastColumn()) return ListEnd::OutOfColumns;
            if (!headed) {
                Section("ACROSS  / continued ...");
                headed = true;
            }
            ClueLine(e.number, ClueOf(context_.puzzle, e, Dir::Across));
            NextLine();
            lastListed = e.number;
        }
        return PastLastColumn() ? ListEnd::OutOfColumns : ListEnd::Done;
    }

    // The down list from its start, one empty line below whatever this page listed before.
    void Down(std::int16_t& resume) {
        if (y_ != ListTopY) y_ -= LineStep;
        Section("DOWN");
        DownClues(0, resume);
    }

    // The down clues numbered above `resume`, on page 2.
    void DownContinued(std::int16_t& resume) {
        Section("DOWN  / continued ...");
        DownClues(resume, resume);
    }

private:
    int Width(const std::string& text) const { return dc_.GetTextExtent(text).cx; }
    bool PastLastColumn() const { return x_ > LastColumnX; }

    void Section(const char* text) {
        font_.Use(SectionFont);
        dc_.TextOut(x_, y_, text);
        font_.Use(ClueFont);
        y_ -= LineStep;
    }

    // Down one line; into the next column when this one is full.
    void NextLine() {
        y_ -= LineStep;
        if (y_ < columnLimit_) {
            x_ += ColumnStep;
            y_ = laterColumnTop_;
        }
    }

    // A full fourth column leaves in `resume` the last down square passed.
    void DownClues(int after, std::int16_t& resume) {
        for (const ListedEntry& e : EntriesOf(context_.puzzle, Dir::Down)) {
            if (e.number > after) {
                ClueLine(e.number, ClueOf(context_.puzzle, e, Dir::Down));
                y_ -= LineStep;
            }
            if (y_ < columnLimit_) {
                x_ += ColumnStep;
                y_ = laterColumnTop_;
                if (PastLastColumn()) {
                    resume = static_cast<std::int16_t>(e.number);
                    return;
                }
            }
        }
    }

    void ClueLine(int number, const std::string& clue) {
        const std::string label = RightAligned(number, 3);
        dc_.TextOut(x_ + NumberRight - Width(label), y_, label);
        if (Width(clue) <= WidestLine) {
            dc_.TextOut(x_ + ClueIndent, y_, clue);
            return;
        }
        if (const std::size_t cut = BlankBreak(clue); cut != std::string::npos) {
            dc_.TextOut(x_ + ClueIndent, y_, clue.substr(0, cut));
            y_ -= LineStep;
            std::string second = clue.substr(cut);
            if (Width(second) > WidestLine)
                while (!second.empty() && Width(second) >= WidestLine) second.pop_back();
            dc_.TextOut(x_ + ContinuationIndent, y_, second);
            return;
        }
        // No blank to break at: the clue breaks wherever a line is full, over as many lines
        // as it takes, so that all of it is printed.
        std::string rest = clue;
        for (int indent = ClueIndent;; indent = ContinuationIndent) {
            const std::size_t length = FittingLength(rest);
            dc_.TextOut(x_ + indent, y_, rest.substr(0, length));
            rest.erase(0, length);
            if (rest.empty()) return;
            y_ -= LineStep;
        }
    }

    // Where the clue breaks: at the last blank before which it is narrower than a line
    // (the blank stays with the second part); std::string::npos when there is none.
    std::size_t BlankBreak(const std::string& clue) const {
        for (std::size_t cut = clue.size(); cut-- > 0;)
            if (clue[cut] == ' ' && Width(clue.substr(0, cut)) < WidestLine) return cut;
        return std::string::npos;
    }

    // How much of the text's beginning is narrower than a line; one character at least.
    std::size_t FittingLength(const std::string& text) const {
        std::size_t length = text.size();
        while (length > 1 && Width(text.substr(0, length)) >= WidestLine) --length;
        return length;
    }

    Dc& dc_;
    PageContext& context_;
    SelectedFont font_;
    int columnLimit_;
    int laterColumnTop_;
    int x_ = FirstColumnX;
    int y_ = ListTopY;
};

// Page 1: the grid and the across list, then the down list while there are columns for it.
void FirstPage(PuzzleSheet& sheet, std::int16_t& resumeNumber, bool& acrossPending) {
    sheet.Grid();
    int lastAcross = 0;
    if (sheet.Across(0, lastAcross) == ListEnd::OutOfColumns) {
        resumeNumber = static_cast<std::int16_t>(lastAcross);
        return;  // acrossPending stays: page 2 goes on with it
    }
    acrossPending = false;
    sheet.Down(resumeNumber);
}

// Page 2: whatever page 1 had no room for. The job ends with it.
void SecondPage(PuzzleSheet& sheet, std::int16_t& resumeNumber, bool& acrossPending) {
    if (acrossPending) {
        int lastAcross = resumeNumber;
        if (sheet.Across(resumeNumber, lastAcross) == ListEnd::Done) {
            acrossPending = false;
            sheet.Down(resumeNumber);
        }
    } else {
        sheet.DownContinued(resumeNumber);
    }
    resumeNumber = 0;
}

}  // namespace

void DrawPuzzlePage(Dc& dc, int page, PageContext& context, std::int16_t& resumeNumber, bool& acrossPending) {
    LoEnglishPage mapping(dc);
    SelectedPen border(dc, 2);
    PuzzleSheet sheet(dc, context);
    sheet.Heading(page);
    if (page == 2) SecondPage(sheet, resumeNumber, acrossPending);
    else FirstPage(sheet, resumeNumber, acrossPending);
}

}  // namespace plenk
