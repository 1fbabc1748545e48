#include "model/PuzzleRecord.h"

#include <algorithm>
#include <cstring>

namespace plenk {

void ClueString::Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), ClueMaxLength));
    std::copy_n(text.data(), length_, chars_.data());
}

void ClueString::SetRaw(std::uint8_t length, const char* sixtyBytes) {
    length_ = std::min<std::uint8_t>(length, ClueMaxLength);
    std::copy_n(sixtyBytes, ClueMaxLength, chars_.data());
}

void PuzzleRecord::Clear() {
    std::memset(Solution, 0, sizeof Solution);
    std::memset(Guesses, 0, sizeof Guesses);
    for (auto& column : ClueRefs)
        for (auto& refs : column) refs = {};
    for (auto& clue : Clues) clue.Clear();
}

void PuzzleRecord::ClearGuesses() {
    ForEachSquare([this](int x, int y) {
        if (Guess(x, y) != BlackSquare) Guess(x, y) = 0;
    });
}

namespace {

void PutInt16(std::uint8_t* at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(u & 0xFF);
    at[1] = static_cast<std::uint8_t>(u >> 8);
}

std::int16_t GetInt16(const std::uint8_t* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

int CellIndex(int column, int row) { return column * GridMax + row; }  // both from 0

std::int16_t SaneRef(std::int16_t ref) { return PuzzleRecord::IsSlot(ref) ? ref : 0; }

}  // namespace

RecordBytes Serialize(const PuzzleRecord& r) {
    RecordBytes out{};
    PutInt16(&out[SizeOffset], r.Size);
    for (int c = 0; c < GridMax; ++c)
        for (int w = 0; w < GridMax; ++w) {
            const int i = CellIndex(c, w);
            out[SolutionOffset + i] = r.Solution[c][w];
            out[GuessesOffset + i] = r.Guesses[c][w];
            PutInt16(&out[ClueRefsOffset + i * 4], r.ClueRefs[c][w].AcrossClue);
            PutInt16(&out[ClueRefsOffset + i * 4 + 2], r.ClueRefs[c][w].DownClue);
        }
    for (int k = 0; k < ClueSlotCount; ++k) {
        std::uint8_t* slot = &out[CluesOffset + k * ClueSlotBytes];
        slot[0] = static_cast<std::uint8_t>(r.Clues[k].Length());
        std::memcpy(slot + 1, r.Clues[k].RawChars().data(), ClueMaxLength);
    }
    return out;
}

void Deserialize(std::span<const std::uint8_t> bytes, PuzzleRecord& r) {
    RecordBytes in{};
    std::copy_n(bytes.data(), std::min<std::size_t>(bytes.size(), RecordSize), in.data());
    r.Size = GetInt16(&in[SizeOffset]);
    for (int c = 0; c < GridMax; ++c)
        for (int w = 0; w < GridMax; ++w) {
            const int i = CellIndex(c, w);
            r.Solution[c][w] = in[SolutionOffset + i];
            r.Guesses[c][w] = in[GuessesOffset + i];
            r.ClueRefs[c][w].AcrossClue = SaneRef(GetInt16(&in[ClueRefsOffset + i * 4]));
            r.ClueRefs[c][w].DownClue = SaneRef(GetInt16(&in[ClueRefsOffset + i * 4 + 2]));
        }
    for (int k = 0; k < ClueSlotCount; ++k) {
        const std::uint8_t* slot = &in[CluesOffset + k * ClueSlotBytes];
        r.Clues[k].SetRaw(slot[0], reinterpret_cast<const char*>(slot + 1));
    }
}

}  // namespace plenk
