#pragma once
// .puz files built field by field from the format's public description, so that a test can
// make any version, a damaged checksum, a locked solution or extra sections. The grid is
// written as text, one string per row: '.' a black square, anything else that answer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/PuzFile.h"

namespace plenk::test {

struct PuzSection {
    std::string Name;  // four letters
    std::string Data;
    bool Damaged = false;  // a checksum that does not match the data
};

struct PuzFixture {
    std::string Version = "1.3";
    std::vector<std::string> Rows;
    std::string Board;  // the solver's letters; empty for a blank board
    std::string Title = "Fixture", Author = "A. Setter", Copyright, Notes;
    std::vector<std::string> Clues;  // one per entry, numbered order, across before down
    std::uint16_t PuzzleType = 0x0001;  // 0x0401 for a diagramless puzzle
    std::uint16_t ScrambledTag = 0;
    // The solution locked under this key (0 to 9999), as the format's description gives the
    // lock; the scrambled tag is then 4 unless set otherwise.
    std::optional<int> LockKey;
    bool NotesSummed = true;  // older writers (before 1.3) left the notes out of the sums
    std::vector<PuzSection> Sections;
    std::string Preamble;     // bytes some writers put before the header

    PuzBytes Bytes() const {
        const int width = static_cast<int>(Rows.at(0).size());
        const int height = static_cast<int>(Rows.size());
        std::string solution, board = Board;
        for (const std::string& row : Rows) solution += row;
        if (board.empty())
            for (char c : solution) board += c == '.' ? '.' : '-';
        std::uint16_t lockChecksum = 0, tag = ScrambledTag;
        if (LockKey) {
            const std::string letters = ColumnOrder(solution, width, height);
            lockChecksum = PuzChecksum(Span(letters), 0);
            PutInColumnOrder(solution, width, height, Scrambled(letters, *LockKey));
            if (tag == 0) tag = 4;
        }

        PuzBytes b(Preamble.begin(), Preamble.end());
        const std::size_t base = b.size();
        b.resize(base + 0x34, 0);
        const std::string magic = "ACROSS&DOWN";
        std::copy(magic.begin(), magic.end(), b.begin() + static_cast<long>(base + 0x02));
        std::copy(Version.begin(), Version.end(), b.begin() + static_cast<long>(base + 0x18));
        PutShort(b, base + 0x1E, lockChecksum);
        b[base + 0x2C] = static_cast<std::uint8_t>(width);
        b[base + 0x2D] = static_cast<std::uint8_t>(height);
        PutShort(b, base + 0x2E, static_cast<std::uint16_t>(Clues.size()));
        PutShort(b, base + 0x30, PuzzleType);
        PutShort(b, base + 0x32, tag);
        Append(b, solution);
        Append(b, board);
        for (const std::string* text : {&Title, &Author, &Copyright}) AppendText(b, *text);
        for (const std::string& clue : Clues) AppendText(b, clue);
        AppendText(b, Notes);
        for (const PuzSection& s : Sections) {
            Append(b, s.Name);
            const std::size_t at = b.size();
            b.resize(at + 4);
            PutShort(b, at, static_cast<std::uint16_t>(s.Data.size()));
            const std::uint16_t sum = PuzChecksum(Span(s.Data), 0);
            PutShort(b, at + 2, static_cast<std::uint16_t>(s.Damaged ? sum ^ 0x0101 : sum));
            AppendText(b, s.Data);
        }

        // The sums are those of the solution as the file holds it, locked or not.
        const std::uint16_t cib = PuzChecksum({&b[base + 0x2C], 8}, 0);
        const std::uint16_t text = TextSum(0);
        const std::uint16_t whole = TextSum(PuzChecksum(Span(board), PuzChecksum(Span(solution), cib)));
        PutShort(b, base + 0x00, whole);
        PutShort(b, base + 0x0E, cib);
        const std::uint16_t parts[4] = {cib, PuzChecksum(Span(solution), 0), PuzChecksum(Span(board), 0), text};
        const char mask[] = "ICHEATED";
        for (int i = 0; i < 4; ++i) {
            b[base + 0x10 + i] = static_cast<std::uint8_t>(mask[i] ^ (parts[i] & 0xFF));
            b[base + 0x14 + i] = static_cast<std::uint8_t>(mask[i + 4] ^ (parts[i] >> 8));
        }
        return b;
    }

    // The lock: the letters taken column by column, black squares left out; then for each
    // digit of the key in turn, every letter shifted on through the alphabet by the key's
    // digits in turn (the first letter by the first digit, the fifth by the first again),
    // the string turned left by that digit, and its two halves interleaved, a letter of
    // the second half first, the odd letter out last.
    static std::string Scrambled(std::string letters, int key) {
        const int digits[4] = {key / 1000 % 10, key / 100 % 10, key / 10 % 10, key % 10};
        for (const int digit : digits) {
            for (std::size_t i = 0; i < letters.size(); ++i)
                letters[i] = static_cast<char>('A' + (letters[i] - 'A' + digits[i % 4]) % 26);
            const std::size_t by = static_cast<std::size_t>(digit) % letters.size();
            letters = letters.substr(by) + letters.substr(0, by);
            const std::size_t half = letters.size() / 2;
            std::string mixed;
            for (std::size_t i = 0; i < half; ++i) mixed += std::string{letters[half + i], letters[i]};
            if (letters.size() % 2) mixed += letters.back();
            letters = mixed;
        }
        return letters;
    }

private:
    static std::string ColumnOrder(const std::string& solution, int width, int height) {
        std::string letters;
        for (int col = 0; col < width; ++col)
            for (int row = 0; row < height; ++row)
                if (solution[row * width + col] != '.') letters += solution[row * width + col];
        return letters;
    }
    static void PutInColumnOrder(std::string& solution, int width, int height, const std::string& letters) {
        std::size_t next = 0;
        for (int col = 0; col < width; ++col)
            for (int row = 0; row < height; ++row)
                if (solution[row * width + col] != '.') solution[row * width + col] = letters[next++];
    }
    static std::span<const std::uint8_t> Span(const std::string& s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }
    static void PutShort(PuzBytes& b, std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    static void Append(PuzBytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }
    static void AppendText(PuzBytes& b, const std::string& s) {
        Append(b, s);
        b.push_back(0);
    }
    static std::uint16_t WithNul(const std::string& s, std::uint16_t sum) {
        return s.empty() ? sum : PuzChecksum({reinterpret_cast<const std::uint8_t*>(s.c_str()), s.size() + 1}, sum);
    }
    std::uint16_t TextSum(std::uint16_t sum) const {
        sum = WithNul(Title, sum);
        sum = WithNul(Author, sum);
        sum = WithNul(Copyright, sum);
        for (const std::string& clue : Clues) sum = PuzChecksum(Span(clue), sum);
        return NotesSummed ? WithNul(Notes, sum) : sum;
    }
};

// A 3 x 3 with one black square; its entries are 1 Across CAT, 1 Down COB, 2 Down TEE
// and 3 Across BEE:
//   C A T
//   O . E
//   B E E
inline PuzFixture SmallPuz() {
    PuzFixture f;
    f.Rows = {"CAT", "O.E", "BEE"};
    f.Clues = {"Pet that purrs", "Ear of corn", "Golf pegs", "Buzzer"};
    return f;
}

}  // namespace plenk::test
