#include "model/PuzFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>

#include "model/PuzLayout.h"
#include "model/PuzLock.h"
#include "model/PuzzleRecord.h"
#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

using namespace puz;

// Reads NUL-terminated strings one after another; nothing past the end of the bytes.
class StringCursor {
public:
    StringCursor(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    std::optional<std::string> Next() {
        if (at_ > bytes_.size()) return std::nullopt;
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(at_);
        const auto nul = std::find(begin, bytes_.end(), std::uint8_t{0});
        if (nul == bytes_.end()) return std::nullopt;
        at_ = static_cast<std::size_t>(nul - bytes_.begin()) + 1;
        return std::string(begin, nul);
    }
    std::size_t At() const { return at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
};

bool ChecksumsHold(std::span<const std::uint8_t> file, std::span<const std::uint8_t> solution,
                   std::span<const std::uint8_t> board, const PuzStrings& strings, bool withNotes) {
    const Checksums sums = ChecksumsOf(file.subspan(CibOffset, CibSize), solution, board, strings, withNotes);
    const auto masked = Masked(sums);
    return ShortAt(file, 0x00) == sums.file && ShortAt(file, 0x0E) == sums.cib &&
           std::equal(masked.begin(), masked.end(), file.begin() + 0x10);
}

// "1.2c", "1.3", "2.0": the text is UTF-8 from version 2 on.
struct PuzVersion {
    int Major = 1;
    int Minor = 0;
};

PuzVersion VersionAt(std::span<const std::uint8_t> file) {
    PuzVersion v;
    if (std::isdigit(file[VersionOffset])) v.Major = file[VersionOffset] - '0';
    if (file[VersionOffset + 1] == '.' && std::isdigit(file[VersionOffset + 2])) v.Minor = file[VersionOffset + 2] - '0';
    return v;
}

// One extra section whose checksum held: a four-letter name and its data.
struct ExtraSection {
    std::string Name;
    std::span<const std::uint8_t> Data;
};

class ExtraSections {
public:
    ExtraSections(std::span<const std::uint8_t> file, std::size_t at, std::vector<std::string>& notes)
        : file_(file), at_(at), notes_(notes) {}

    std::optional<ExtraSection> Next() {
        while (at_ < file_.size()) {
            if (file_.size() - at_ < 8) return Damaged("a cut-off section at the end");
            const std::string name(file_.begin() + static_cast<std::ptrdiff_t>(at_),
                                   file_.begin() + static_cast<std::ptrdiff_t>(at_ + 4));
            const std::size_t length = ShortAt(file_, at_ + 4);
            const std::uint16_t checksum = ShortAt(file_, at_ + 6);
            const std::size_t start = at_ + 8;
            if (file_.size() - start < length + 1) return Damaged("the cut-off " + Printable(name) + " section");
            at_ = start + length + 1;  // the data's NUL
            const auto data = file_.subspan(start, length);
            if (PuzChecksum(data, 0) != checksum) {
                notes_.push_back("the damaged " + Printable(name) + " section");
                continue;
            }
            return ExtraSection{name, data};
        }
        return std::nullopt;
    }

private:
    std::optional<ExtraSection> Damaged(const std::string& what) {
        notes_.push_back(what);
        at_ = file_.size();
        return std::nullopt;
    }
    static std::string Printable(std::string name) {
        for (char& c : name)
            if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
        return name;
    }

    std::span<const std::uint8_t> file_;
    std::size_t at_;
    std::vector<std::string>& notes_;
};

// " 1:ABC; 2:XYZ;" into key 1 -> "ABC", key 2 -> "XYZ".
std::map<int, std::string> RebusTable(std::span<const std::uint8_t> data) {
    std::map<int, std::string> table;
    const std::string text(data.begin(), data.end());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto semi = std::min(text.find(';', at), text.size());
        const std::string item = text.substr(at, semi - at);
        at = semi + 1;
        const auto colon = item.find(':');
        if (colon == std::string::npos) continue;
        try {
            table[std::stoi(item.substr(0, colon))] = item.substr(colon + 1);
        } catch (const std::exception&) {
        }
    }
    return table;
}

class PuzReader {
public:
    explicit PuzReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    CrosswordRead Read() {
        const auto magic = std::search(bytes_.begin(), bytes_.end(), Magic.begin(), Magic.end());
        if (magic == bytes_.end() || magic - bytes_.begin() < static_cast<std::ptrdiff_t>(MagicOffset))
            return Bad("not a .puz file");
        file_ = bytes_.subspan(static_cast<std::size_t>(magic - bytes_.begin()) - MagicOffset);
        if (file_.size() < HeaderSize) return Bad("the file ends inside its header");
        width_ = file_[CibOffset];
        height_ = file_[CibOffset + 1];
        if (width_ == 0 || height_ == 0) return Bad("the grid has no squares");
        const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        if (file_.size() < HeaderSize + 2 * cells) return Bad("the file ends inside the grid");
        solution_ = file_.subspan(HeaderSize, cells);
        board_ = file_.subspan(HeaderSize + cells, cells);

        StringCursor strings(file_, HeaderSize + 2 * cells);
        if (!ReadStrings(strings)) return Bad("the file ends inside its text");
        const PuzVersion version = VersionAt(file_);
        const bool notesSummed = version.Major > 1 || version.Minor >= 3;
        if (!ChecksumsHold(file_, solution_, board_, strings_, notesSummed))
            return Bad("its checksums do not match: the file is damaged");
        utf8_ = version.Major >= 2;
        if (ShortAt(file_, PuzzleTypeOffset) == DiagramlessPuzzle)
            return CrosswordRead::Failed(ReadOutcome::CannotHold,
                                         "it is a diagramless puzzle; a puzzle here is a plain crossword");

        if (ShortAt(file_, ScrambledTagOffset) != 0 && !UnlockSolution()) return result_;
        result_.Puzzle.Resize(width_, height_);
        TakeGrid();
        TakeExtras(strings.At());
        if (!TakeClues()) return result_;
        TakeText();
        return result_;
    }

private:
    CrosswordRead Bad(std::string why) { return CrosswordRead::Failed(ReadOutcome::BadFile, std::move(why)); }

    // A locked solution is unlocked by trying every key, the checksum of the real solution
    // confirming it, as solving programs do. The checksums of the file are those of the
    // scrambled solution, as it lies in the file.
    bool UnlockSolution() {
        if (solution_.size() > static_cast<std::size_t>(GridMax * GridMax)) {
            result_ = CrosswordRead::Failed(ReadOutcome::CannotHold, "it is a locked puzzle larger than 23 x 23");
            return false;
        }
        std::string solution(solution_.begin(), solution_.end());
        const auto unlocked = Unlock(ColumnLetters(solution, width_, height_), ShortAt(file_, LockChecksumOffset));
        if (!unlocked) {
            result_ = Bad("it is locked, and no key unlocks it");
            return false;
        }
        PutColumnLetters(solution, width_, height_, *unlocked);
        unlocked_.assign(solution.begin(), solution.end());
        solution_ = unlocked_;
        return true;
    }

    bool ReadStrings(StringCursor& strings) {
        for (std::string* text : {&strings_.Title, &strings_.Author, &strings_.Copyright}) {
            auto next = strings.Next();
            if (!next) return false;
            *text = std::move(*next);
        }
        for (int i = ShortAt(file_, CibOffset + 2); i > 0; --i) {
            auto clue = strings.Next();
            if (!clue) return false;
            strings_.Clues.push_back(std::move(*clue));
        }
        auto notes = strings.Next();
        if (!notes) return false;
        strings_.Notes = std::move(*notes);
        return true;
    }

    std::string Text(const std::string& raw) const { return utf8_ ? raw : Utf8FromAnsi(raw); }
    // A letter of the grids is one byte, which UTF-8 cannot make a letter beyond ASCII of:
    // Windows ANSI in every version.
    static std::string Letter(std::uint8_t byte) { return Utf8FromAnsi(std::string(1, static_cast<char>(byte))); }

    void TakeGrid() {
        Crossword& c = result_.Puzzle;
        for (int row = 1; row <= height_; ++row)
            for (int col = 1; col <= width_; ++col) {
                const std::size_t i = static_cast<std::size_t>(row - 1) * width_ + (col - 1);
                CrosswordSquare& square = c.At(col, row);
                if (solution_[i] == '.') {
                    square.Kind = SquareKind::Block;
                    continue;
                }
                square.Answer = Letter(solution_[i]);
                const std::uint8_t guess = board_[i];
                if (!IsBoardMark(static_cast<char>(guess))) square.Guess = Letter(guess);
            }
    }

    void TakeExtras(std::size_t at) {
        const std::size_t cells = solution_.size();
        std::span<const std::uint8_t> rebusSquares, rebusTable, userRebus;
        ExtraSections sections(file_, at, result_.Notes);
        while (const auto section = sections.Next()) {
            const auto& [name, data] = *section;
            if (name == "GRBS" && data.size() == cells) rebusSquares = data;
            else if (name == "RTBL") rebusTable = data;
            else if (name == "RUSR") userRebus = data;
            else if (name == "GEXT" && data.size() == cells) TakeMarks(data);
            else if (name == "LTIM") TakeTimer(data);
            else if (name != "GRBS" && name != "GEXT") result_.Notes.push_back("the unknown " + name + " section");
            else result_.Notes.push_back("the " + name + " section of the wrong size");
        }
        if (!rebusSquares.empty()) TakeRebus(rebusSquares, RebusTable(rebusTable));
        if (!userRebus.empty()) TakeUserRebus(userRebus);
    }

    void TakeMarks(std::span<const std::uint8_t> flags) {
        for (std::size_t i = 0; i < flags.size(); ++i) {
            CrosswordSquare& square = result_.Puzzle.Squares[i];
            square.Circled = (flags[i] & GextCircled) != 0;
            square.Shade = (flags[i] & GextShaded) ? std::optional<std::uint32_t>(HighlightShade) : std::nullopt;
        }
    }

    // "elapsed,stopped": the seconds, then 1 for a timer that stands and 0 for one running.
    void TakeTimer(std::span<const std::uint8_t> data) {
        std::uint32_t seconds = 0;
        for (const std::uint8_t c : data) {
            if (!std::isdigit(c)) break;
            seconds = std::min<std::uint64_t>(std::uint64_t{seconds} * 10 + (c - '0'), UINT32_MAX);
        }
        result_.Puzzle.SolvingSeconds = seconds;
    }

    // A square whose byte is n holds the table's answer with key n - 1.
    void TakeRebus(std::span<const std::uint8_t> squares, const std::map<int, std::string>& table) {
        for (std::size_t i = 0; i < squares.size(); ++i) {
            if (squares[i] == 0) continue;
            const auto answer = table.find(squares[i] - 1);
            CrosswordSquare& square = result_.Puzzle.Squares[i];
            if (answer != table.end() && !answer->second.empty() && square.Kind == SquareKind::White)
                square.Answer = Text(answer->second);
        }
    }

    void TakeUserRebus(std::span<const std::uint8_t> data) {
        StringCursor entries(data, 0);
        for (CrosswordSquare& square : result_.Puzzle.Squares) {
            auto entry = entries.Next();
            if (!entry) break;
            if (!entry->empty() && square.Kind == SquareKind::White) square.Guess = Text(*entry);
        }
    }

    // The file lists one clue per entry, in entry order; its numbers follow from the grid.
    bool TakeClues() {
        const auto entries = Entries(result_.Puzzle);
        if (entries.size() != strings_.Clues.size()) {
            result_ = Bad("it has " + std::to_string(strings_.Clues.size()) + " clues for the " +
                          std::to_string(entries.size()) + " entries of its grid");
            return false;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            result_.Puzzle.Clues.push_back({entries[i].Number, entries[i].Direction, Text(strings_.Clues[i])});
            CrosswordSquare& first = result_.Puzzle.At(entries[i].First.x, entries[i].First.y);
            first.Number = entries[i].Number;
        }
        return true;
    }

    void TakeText() {
        Crossword& c = result_.Puzzle;
        c.Title = Text(strings_.Title);
        c.Author = Text(strings_.Author);
        c.Copyright = Text(strings_.Copyright);
        c.Notes = Text(strings_.Notes);
    }

    std::span<const std::uint8_t> bytes_, file_, solution_, board_;
    std::vector<std::uint8_t> unlocked_;  // the solution of a locked file, unlocked
    int width_ = 0;
    int height_ = 0;
    bool utf8_ = false;
    PuzStrings strings_;
    CrosswordRead result_;
};

}  // namespace

std::uint16_t PuzChecksum(std::span<const std::uint8_t> region, std::uint16_t seed) {
    std::uint16_t sum = seed;
    for (const std::uint8_t byte : region) {
        sum = static_cast<std::uint16_t>((sum & 1) ? (sum >> 1) | 0x8000 : sum >> 1);
        sum = static_cast<std::uint16_t>(sum + byte);
    }
    return sum;
}

CrosswordRead ReadPuzFile(std::span<const std::uint8_t> bytes) { return PuzReader(bytes).Read(); }

}  // namespace plenk
