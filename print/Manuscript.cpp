#include "print/Manuscript.h"

#include "app/Services.h"
#include "platform/Profile.h"
#include "platform/TextEncoding.h"

namespace plenk {

namespace {

constexpr int HeadingY = -40;
constexpr int ListTopY = -72;  // the first line below the heading
constexpr int SingleStep = 16;
constexpr int DoubleStep = 32;
constexpr int PageLabelX = 550;
constexpr int ClueTextIndent = 44;
constexpr std::size_t LongestLine = 40;
// The resume number once the down list is done: above every square number any grid can
// have, so that the next page lists nothing and draws the grid.
constexpr int AfterLastSquare = GridMax * GridMax + 1;

constexpr FontSpec BodyFont{"Courier New", 18, 0, 400, FIXED_PITCH | FF_MODERN};
constexpr FontSpec NumberFont{"Helv", 13, 0, 400, VARIABLE_PITCH | FF_SWISS};
constexpr FontSpec LetterFont{"Helv", 20, 0, 400, VARIABLE_PITCH | FF_SWISS};

std::string Setting(const char* key, const char* fallback) {
    return Utf8Head(GetPrivateProfileString(SettingsSection, key, fallback, SettingsPath), 60);
}

int ReadLowestLine() {
    const int lines = GetPrivateProfileInt(SettingsSection, "PageLength", 62, SettingsPath);
    return lines >= 56 && lines <= 62 ? -1000 + 32 * (62 - lines) : -1000;
}

// Where the columns of the page go: clues at the left and answers at the right, or the
// other way round.
struct Columns {
    bool answersLeft;
    int margin;
    int clueX;
    int answerX;
};

Columns ReadColumns() {
    const bool cluesLeft = GetPrivateProfileInt(SettingsSection, "CluesOnLeft", 1, SettingsPath) == 1;
    return cluesLeft ? Columns{false, 40, 40, 550} : Columns{true, 80, 335, 80};
}

// A clue too long for one line, broken at the last blank among its first 41 characters;
// the blank goes. One without such a blank breaks after its 40th character.
// Characters are counted, not the bytes of their UTF-8.
std::pair<std::string, std::string> SplitClue(const std::string& clue) {
    const std::string head = Utf8Head(clue, LongestLine);
    const std::size_t blank = clue.find_last_of(' ', head.size());
    if (blank == std::string::npos) return {head, clue.substr(head.size())};
    return {clue.substr(0, blank), clue.substr(blank + 1)};
}

int LetterOffset(char letter) {
    switch (letter) {
    case 'W': return 8;
    case 'I': return 15;
    case 'M': return 10;
    default: return 11;
    }
}

enum class ListEnd { Done, PageFull };

class ManuscriptSheet {
public:
    ManuscriptSheet(Dc& dc, PageContext& context)
        : dc_(dc), context_(context), columns_(ReadColumns()), lowestLine_(ReadLowestLine()) {}

    void Heading(int page) {
        dc_.TextOut(columns_.margin, HeadingY, HeadingTitle(context_));
        dc_.TextOut(PageLabelX, HeadingY, "Page " + RightAligned(page, 2));
        y_ = ListTopY;
    }

    void AddressBlock() {
        dc_.TextOut(columns_.margin, y_, Setting("Name", "Your Name"));
        dc_.TextOut(columns_.margin, y_ - SingleStep, Setting("Add1", "Address"));
        dc_.TextOut(columns_.margin, y_ - 2 * SingleStep, Setting("Add2", "Address"));
        y_ -= 2 * SingleStep + 48;
    }

    // The clues of one direction numbered above `resume`, under the heading when the list
    // starts on this page. A full page leaves in `resume` the number it stopped at.
    ListEnd List(Dir dir, std::int16_t& resume) {
        if (resume == 0) {
            dc_.TextOut(columns_.clueX, y_, dir == Dir::Across ? "ACROSS" : "DOWN");
            y_ -= DoubleStep;
        }
        const PuzzleRecord& puzzle = context_.puzzle;
        for (const ListedEntry& e : EntriesOf(puzzle, dir)) {
            if (e.number > resume) {
                ClueLine(e.number, ClueOf(puzzle, e, dir), AnswerOf(puzzle, e, dir));
                ++linesPrinted_[dir == Dir::Down];
            }
            if (y_ < lowestLine_) {
                resume = static_cast<std::int16_t>(e.number);
                return ListEnd::PageFull;
            }
        }
        return ListEnd::Done;
    }

    int DownLinesPrinted() const { return linesPrinted_[1]; }

    // The numbered grid, with the letters in construct mode, where the last page has room.
    void Grid() {
        const int size = GridSize(context_.puzzle);
        const GridGeometry grid = CentredGrid(size);
        {
            SelectedPen border(dc_, 2);
            DrawGridFrame(dc_, grid, size);
        }
        dc_.SelectObject(dc_.GetStockObject(StockObject::BlackPen));
        DrawGridSquares(dc_, context_.puzzle, grid, [&](int col, int row, int x, int y, int number) {
            if (number) {
                SelectedFont font(dc_, context_.font, NumberFont);
                dc_.TextOut(x + 2, y - 1, std::to_string(number));
            }
            const char letter = static_cast<char>(context_.puzzle.Sol(col, row));
            if (context_.state.ConstructMode && letter != 0) {
                SelectedFont font(dc_, context_.font, LetterFont);
                dc_.TextOut(x + LetterOffset(letter), y - 12, std::string(1, letter));
            }
        });
    }

private:
    void ClueLine(int number, const std::string& clue, const std::string& answer) {
        dc_.TextOut(columns_.clueX, y_, RightAligned(number, 3));
        const int textX = columns_.clueX + ClueTextIndent;
        int answerY = y_;
        if (Utf8Length(clue) <= LongestLine) {
            dc_.TextOut(textX, y_, clue);
            y_ -= DoubleStep;
        } else {
            const auto [first, rest] = SplitClue(clue);
            dc_.TextOut(textX, y_, first);
            dc_.TextOut(textX, y_ - DoubleStep, rest);
            // An answer at the right stands level with the clue's end.
            if (!columns_.answersLeft) answerY = y_ - DoubleStep;
            y_ -= 2 * DoubleStep;
        }
        if (context_.state.ConstructMode) dc_.TextOut(columns_.answerX, answerY, answer);
    }

    Dc& dc_;
    PageContext& context_;
    Columns columns_;
    int lowestLine_;
    int y_ = ListTopY;
    int linesPrinted_[2] = {0, 0};  // across, down
};

}  // namespace

void DrawManuscriptPage(Dc& dc, int page, PageContext& context, std::int16_t& resumeNumber, bool& acrossPending) {
    LoEnglishPage mapping(dc);
    ManuscriptSheet sheet(dc, context);
    SelectedFont body(dc, context.font, BodyFont);

    sheet.Heading(page);
    if (page == 1) sheet.AddressBlock();
    if (acrossPending && sheet.List(Dir::Across, resumeNumber) == ListEnd::Done) {
        acrossPending = false;
        resumeNumber = 0;
    }
    if (acrossPending) return;

    const ListEnd down = sheet.List(Dir::Down, resumeNumber);
    if (sheet.DownLinesPrinted() == 0) {
        sheet.Grid();
        resumeNumber = 0;
    } else if (down == ListEnd::Done) {
        resumeNumber = AfterLastSquare;
    }
}

}  // namespace plenk
