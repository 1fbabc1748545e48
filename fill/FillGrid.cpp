#include "fill/FillGrid.h"

#include <algorithm>
#include <cctype>

namespace plenk {

namespace {

constexpr std::uint8_t UndecidedSquare = 32;

int DirIndex(Dir d) { return d == Dir::Across ? 0 : 1; }

}  // namespace

int SquareLetter(std::uint8_t code) {
    if (code == 0 || code == UndecidedSquare) return OpenSquare;
    if (code >= 'A' && code <= 'Z') return code - 'A';
    return ForeignSquare;
}

RebusAnswers RebusAnswersOf(const PuzzleExtras& e) {
    RebusAnswers rebuses;
    for (int x = 1; x <= GridMax; ++x)
        for (int y = 1; y <= GridMax; ++y)
            if (!e.At({x, y}).Rebus.empty()) rebuses.push_back({{x, y}, e.At({x, y}).Rebus});
    return rebuses;
}

FillGrid::FillGrid(const PuzzleRecord& p, const RebusAnswers& rebuses) {
    for (auto& column : squareIndex_) column.fill(-1);
    for (auto& column : rebusSlots_) column.fill({-1, -1});
    for (const Entry& entry : Entries(p)) {
        FillSlot slot{entry, {}};
        const int slotNo = static_cast<int>(slots_.size());
        for (const Square s : EntrySquares(entry)) {
            const auto rebus = std::find_if(rebuses.begin(), rebuses.end(), [s](const auto& r) { return r.first == s; });
            if (rebus != rebuses.end()) {
                AddRebusSquares(slot, slotNo, s, rebus->second);
                continue;
            }
            const int square = SquareAt(p, s.x, s.y);
            squares_[square].Slots[DirIndex(entry.Direction)] = slotNo;
            squares_[square].Positions[DirIndex(entry.Direction)] = slot.Length();
            slot.Squares.push_back(square);
        }
        slots_.push_back(std::move(slot));
    }
}

void FillGrid::AddRebusSquares(FillSlot& slot, int slotNo, Square s, const std::string& letters) {
    const int dir = DirIndex(slot.Where.Direction);
    rebusSlots_[s.x - 1][s.y - 1][dir] = slotNo;
    for (const char letter : letters) {
        FillSquare square{s.x, s.y};
        square.Slots[dir] = slotNo;
        square.Positions[dir] = slot.Length();
        slot.Squares.push_back(static_cast<int>(squares_.size()));
        squares_.push_back(square);
        givens_.push_back(SquareLetter(static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(letter)))));
    }
}

int FillGrid::SquareAt(const PuzzleRecord& p, int col, int row) {
    int& index = squareIndex_[col - 1][row - 1];
    if (index < 0) {
        index = static_cast<int>(squares_.size());
        squares_.push_back({col, row});
        givens_.push_back(SquareLetter(p.Sol(col, row)));
    }
    return index;
}

std::pair<int, int> FillGrid::Crossing(int slot, int position) const {
    const FillSquare& square = squares_[slots_[slot].Squares[position]];
    const int other = DirIndex(slots_[slot].Where.Direction) ^ 1;
    return {square.Slots[other], square.Positions[other]};
}

int FillGrid::SlotAt(int col, int row, Dir dir) const {
    if (col < 1 || row < 1 || col > GridMax || row > GridMax) return -1;
    const int square = squareIndex_[col - 1][row - 1];
    return square < 0 ? rebusSlots_[col - 1][row - 1][DirIndex(dir)] : squares_[square].Slots[DirIndex(dir)];
}

std::string FillGrid::Name(int slot) const {
    const Entry& e = slots_[slot].Where;
    return std::to_string(e.Number) + (e.Direction == Dir::Across ? " across" : " down");
}

std::string FillGrid::Pattern(int slot, const std::vector<int>& letters) const {
    std::string pattern;
    for (const int square : slots_[slot].Squares) {
        const int letter = letters[square];
        pattern += letter == OpenSquare ? '.' : letter == ForeignSquare ? '?' : static_cast<char>('A' + letter);
    }
    return pattern;
}

}  // namespace plenk
