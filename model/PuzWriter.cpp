// Writing a .puz file: what goes in is said in model/PuzFile.h, where it goes in model/PuzLayout.h.
#include <algorithm>
#include <string>

#include "model/Markup.h"
#include "model/PuzFile.h"
#include "model/PuzLayout.h"
#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

using namespace puz;

// A square's first character in Windows ANSI, or `none`.
char FirstAnsi(const std::string& utf8, char none) {
    const std::string ansi = AnsiFromUtf8(utf8).Text;
    return ansi.empty() ? none : ansi[0];
}

// A square's byte in the grids: its first letter. In the solution a '.' would be a black
// square, in the board any mark no letter: the grid takes another, and the whole answer or
// entry goes in a section of its own.
char SolutionByte(const std::string& answer) {
    const char c = FirstAnsi(answer, 'X');
    return c == '.' ? 'X' : c;
}
char BoardByte(const std::string& guess) {
    const char c = FirstAnsi(guess, '-');
    return IsBoardMark(c) ? '-' : c;
}

// More than the square's one byte says, as it is read: a rebus answer or entry.
bool IsRebusAnswer(const std::string& answer) {
    return !answer.empty() && Utf8FromAnsi(std::string(1, SolutionByte(answer))) != answer;
}
bool IsRebusEntry(const std::string& guess) {
    const char byte = BoardByte(guess);
    return !guess.empty() && (IsBoardMark(byte) ? std::string() : Utf8FromAnsi(std::string(1, byte))) != guess;
}

bool IsAnsi(const std::string& utf8) { return Utf8FromAnsi(AnsiFromUtf8(utf8).Text) == utf8; }

void PutShort(PuzBytes& out, std::size_t at, std::uint16_t value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Append(PuzBytes& out, std::string_view s) { out.insert(out.end(), s.begin(), s.end()); }

void AppendText(PuzBytes& out, const std::string& s) {
    Append(out, s);
    out.push_back(0);
}

// The header, the grids and the strings, the sums over them last.
PuzBytes LaidOut(int width, int height, std::string_view version, const std::string& solution, const std::string& board,
                 const PuzStrings& strings) {
    PuzBytes out(HeaderSize, 0);
    std::copy(Magic.begin(), Magic.end(), out.begin() + static_cast<std::ptrdiff_t>(MagicOffset));
    std::copy(version.begin(), version.end(), out.begin() + static_cast<std::ptrdiff_t>(VersionOffset));
    out[CibOffset] = static_cast<std::uint8_t>(width);
    out[CibOffset + 1] = static_cast<std::uint8_t>(height);
    PutShort(out, CibOffset + 2, static_cast<std::uint16_t>(strings.Clues.size()));
    PutShort(out, CibOffset + 4, NormalPuzzle);
    Append(out, solution);
    Append(out, board);
    for (const std::string* text : {&strings.Title, &strings.Author, &strings.Copyright}) AppendText(out, *text);
    for (const std::string& clue : strings.Clues) AppendText(out, clue);
    AppendText(out, strings.Notes);

    const Checksums sums = ChecksumsOf({&out[CibOffset], CibSize}, BytesOf(solution), BytesOf(board), strings, true);
    PutShort(out, 0x00, sums.file);
    PutShort(out, 0x0E, sums.cib);
    const auto masked = Masked(sums);
    std::copy(masked.begin(), masked.end(), out.begin() + 0x10);
    return out;
}

// An extra section: its name, the length and checksum of its data, the data and a NUL.
void AppendSection(PuzBytes& out, std::string_view name, const std::string& data) {
    Append(out, name);
    const std::size_t at = out.size();
    out.resize(at + 4);
    PutShort(out, at, static_cast<std::uint16_t>(data.size()));
    PutShort(out, at + 2, PuzChecksum(BytesOf(data), 0));
    AppendText(out, data);
}

class PuzWriter {
public:
    PuzWriter(const Crossword& c, PuzControls controls) : c_(c), controls_(controls), utf8_(NeedsUtf8(c)) {}

    PuzBytes Write() const {
        std::string solution, board;
        for (const CrosswordSquare& square : c_.Squares) {
            const bool white = square.Kind == SquareKind::White;
            solution += white ? SolutionByte(square.Answer) : '.';
            board += white ? BoardByte(square.Guess) : '.';
        }
        PuzBytes out = LaidOut(c_.Width, c_.Height, utf8_ ? Utf8Version : AnsiVersion, solution, board, Strings());
        AppendRebus(out);
        if (c_.SolvingSeconds > 0) AppendSection(out, "LTIM", std::to_string(c_.SolvingSeconds) + ",1");
        AppendMarks(out);
        AppendUserRebus(out);
        return out;
    }

private:
    // Windows ANSI in version 1.3, which every solving program reads, unless some text has
    // characters it lacks: then UTF-8, as version 2.0 has it.
    static bool NeedsUtf8(const Crossword& c) {
        bool needs = false;
        for (const std::string* text : {&c.Title, &c.Author, &c.Copyright, &c.Notes}) needs = needs || !IsAnsi(Plain(c, *text));
        for (const CrosswordClue& clue : c.Clues) needs = needs || !IsAnsi(Plain(c, clue.Text));
        for (const CrosswordSquare& s : c.Squares) needs = needs || !IsAnsi(s.Answer) || !IsAnsi(s.Guess);
        return needs;
    }
    static std::string Plain(const Crossword& c, const std::string& text) {
        return c.Form == TextForm::Markup ? PlainFromMarkup(text) : text;
    }

    // The text as the file carries it. A NUL would end its string early and shift every
    // later one: it always goes as a blank; the other control characters (the C0 codes,
    // DEL, and in Windows ANSI the five bytes it leaves out) as PuzControls says.
    std::string Encoded(const std::string& utf8) const {
        std::string text = utf8_ ? Plain(c_, utf8) : AnsiFromUtf8(Plain(c_, utf8)).Text;
        for (char& c : text) {
            const auto byte = static_cast<unsigned char>(c);
            const bool ansiGap = !utf8_ && (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D);
            const bool control = byte < 0x20 || byte == 0x7F || ansiGap;
            if (byte == 0 || (control && controls_ == PuzControls::Blanked)) c = ' ';
        }
        return text;
    }

    // One clue per entry in the grid's entry order, each found by its number and direction.
    PuzStrings Strings() const {
        PuzStrings strings;
        for (const Entry& e : Entries(c_)) {
            const auto clue = std::find_if(c_.Clues.begin(), c_.Clues.end(), [&](const CrosswordClue& k) {
                return k.Number == e.Number && k.Direction == e.Direction;
            });
            strings.Clues.push_back(clue == c_.Clues.end() ? std::string() : Encoded(clue->Text));
        }
        strings.Title = Encoded(c_.Title);
        strings.Author = Encoded(c_.Author);
        strings.Copyright = Encoded(c_.Copyright);
        strings.Notes = Encoded(c_.Notes);
        return strings;
    }

    // GRBS gives each rebus square its answer's key in RTBL, " 0:STAR; 1:BEES;".
    void AppendRebus(PuzBytes& out) const {
        std::vector<std::string> answers;
        std::string squares(c_.Squares.size(), '\0');
        for (std::size_t i = 0; i < c_.Squares.size(); ++i) {
            const CrosswordSquare& s = c_.Squares[i];
            if (s.Kind != SquareKind::White || !IsRebusAnswer(s.Answer)) continue;
            const std::string answer = Encoded(s.Answer);
            auto key = std::find(answers.begin(), answers.end(), answer);
            if (key == answers.end()) {
                if (answers.size() == RebusKeys) continue;
                key = answers.insert(answers.end(), answer);
            }
            squares[i] = static_cast<char>(key - answers.begin() + 1);
        }
        if (answers.empty()) return;
        std::string table;
        for (std::size_t key = 0; key < answers.size(); ++key)
            table += (key < 10 ? " " : "") + std::to_string(key) + ":" + answers[key] + ";";
        AppendSection(out, "GRBS", squares);
        AppendSection(out, "RTBL", table);
    }

    void AppendMarks(PuzBytes& out) const {
        std::string marks;
        for (const CrosswordSquare& s : c_.Squares)
            marks += static_cast<char>((s.Circled ? GextCircled : 0) | (s.Shade ? GextShaded : 0));
        if (marks.find_first_not_of('\0') != std::string::npos) AppendSection(out, "GEXT", marks);
    }

    // The solver's rebus entries: a NUL-terminated string for every square, empty for one
    // without.
    void AppendUserRebus(PuzBytes& out) const {
        std::string entries;
        bool any = false;
        for (const CrosswordSquare& s : c_.Squares) {
            const bool rebus = s.Kind == SquareKind::White && IsRebusEntry(s.Guess);
            if (rebus) entries += Encoded(s.Guess);
            entries += '\0';
            any = any || rebus;
        }
        if (any) AppendSection(out, "RUSR", entries);
    }

    const Crossword& c_;
    PuzControls controls_;
    bool utf8_;
};

}  // namespace

PuzBytes WritePuzFile(const Crossword& c, PuzControls controls) { return PuzWriter(c, controls).Write(); }

}  // namespace plenk
