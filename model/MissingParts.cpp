#include "model/MissingParts.h"

#include <algorithm>

#include "model/EntryRules.h"

namespace plenk {

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

bool HasLetter(const PuzzleRecord& p, int x, int y) { return p.Sol(x, y) != 0 && p.Sol(x, y) != ' '; }

std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string EntryNames(const std::vector<Entry>& entries, std::size_t namesShown) {
    std::string names;
    const std::size_t shown = std::min(entries.size(), namesShown);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) names += ", ";
        names += EntryName(entries[i].Number, entries[i].Direction);
    }
    if (shown < entries.size()) names += " and " + std::to_string(entries.size() - shown) + " more";
    return names;
}

}  // namespace

MissingParts FindMissing(const PuzzleRecord& p, const PuzzleExtras& e, OutgoingParts parts) {
    MissingParts missing;
    if (parts.Clues) {
        const std::vector<Entry> entries = Entries(p);
        for (const Dir dir : {Dir::Across, Dir::Down})
            for (const Entry& entry : entries)
                if (entry.Direction == dir && IsBlank(WholeClue(p, e, entry.Slot))) missing.Unclued.push_back(entry);
    }
    if (parts.Answers)
        p.ForEachSquare([&](int x, int y) { missing.EmptySquares += p.IsWhite(x, y) && !HasLetter(p, x, y); });
    return missing;
}

std::string DescribeMissing(const MissingParts& missing, std::size_t namesShown) {
    std::string text;
    if (!missing.Unclued.empty())
        text = Counted(missing.Unclued.size(), "entry has no clue: ", "entries have no clue: ") +
               EntryNames(missing.Unclued, namesShown) + ".";
    if (missing.EmptySquares > 0) {
        if (!text.empty()) text += " ";
        text += Counted(static_cast<std::size_t>(missing.EmptySquares), "square has no letter.", "squares have no letter.");
    }
    return text;
}

}  // namespace plenk
