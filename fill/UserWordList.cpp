#include "fill/UserWordList.h"

#include <charconv>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fill/WordListFile.h"
#include "model/WholeFile.h"

namespace plenk {

namespace {

struct UserWord {
    std::string Word;
    int Score = PlainWordScore;
};

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<int> ParseScore(std::string_view text) {
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (score < MinWordScore || score > MaxWordScore) return std::nullopt;
    return score;
}

std::optional<UserWord> ParseLine(std::string_view line) {
    const auto semicolon = line.rfind(';');
    const auto word = NormalWord(Trim(line.substr(0, semicolon)));
    if (!word) return std::nullopt;
    if (semicolon == std::string_view::npos) return UserWord{*word, PlainWordScore};
    const auto score = ParseScore(Trim(line.substr(semicolon + 1)));
    if (!score) return std::nullopt;
    return UserWord{*word, *score};
}

// Every word of the user's list with its last score, grouped by length.
using UserGroups = std::vector<std::unordered_map<std::string, int>>;

bool Stopped(StopFlag stop) { return stop && stop->load(std::memory_order_relaxed); }

UserGroups ReadUserWords(std::istream& in, UserListReport& report, StopFlag stop) {
    UserGroups groups(MaxWordLength + 1);
    std::string line;
    for (int lineNo = 1; !Stopped(stop) && std::getline(in, line); ++lineNo) {
        if (Trim(line).empty()) continue;
        const auto word = ParseLine(line);
        if (!word) {
            if (report.Skipped++ == 0) report.FirstSkippedLine = lineNo;
            continue;
        }
        groups[word->Word.size()][word->Word] = word->Score;
    }
    return groups;
}

// Rescores the words of one length the list has; returns the ones it lacks.
std::vector<UserWord> RescoreKnown(WordList& list, int length, const std::unordered_map<std::string, int>& user,
                                   UserListReport& report) {
    std::unordered_map<std::string_view, int> known;
    known.reserve(list.Count(length));
    for (int i = 0; i < list.Count(length); ++i) known.emplace(list.Word(length, i), i);
    std::vector<UserWord> unknown;
    for (const auto& [word, score] : user) {
        const auto found = known.find(word);
        if (found == known.end()) {
            unknown.push_back({word, score});
            continue;
        }
        list.Rescore(length, found->second, score);
        ++report.Rescored;
    }
    return unknown;
}

void MergeGroups(const UserGroups& groups, WordList& list, UserListReport& report, StopFlag stop) {
    for (int length = MinWordLength; length <= MaxWordLength && !Stopped(stop); ++length) {
        if (groups[length].empty()) continue;
        for (const UserWord& word : RescoreKnown(list, length, groups[length], report)) {
            list.Append(word.Word, word.Score);
            ++report.Added;
        }
        list.SortByScore(length);
    }
}

}  // namespace

void MergeWords(const WordList& from, WordList& into, StopFlag stop) {
    UserGroups groups(MaxWordLength + 1);
    for (int length = MinWordLength; length <= MaxWordLength; ++length)
        for (int i = 0; i < from.Count(length); ++i) groups[length].emplace(from.Word(length, i), from.Score(length, i));
    UserListReport report;
    MergeGroups(groups, into, report, stop);
}

UserListReport MergeUserWords(std::istream& in, WordList& list, StopFlag stop) {
    UserListReport report;
    MergeGroups(ReadUserWords(in, report, stop), list, report, stop);
    return report;
}

std::optional<UserListReport> MergeUserListFile(const std::string& path, WordList& list, std::string* problem,
                                                StopFlag stop) {
    FileContent content = ReadWholeFile(path, MaxWordListBytes);
    if (!content.Bytes) {
        if (problem) *problem = content.Problem;
        return std::nullopt;
    }
    std::istringstream in(std::move(*content.Bytes));
    return MergeUserWords(in, list, stop);
}

bool ScoreInUserListFile(const std::string& path, const std::string& word, int score) {
    // A list that is there but cannot be read (a FIFO, one larger than any) is not written over.
    const FileContent content = ReadWholeFile(path, MaxWordListBytes);
    if (!content.Bytes && std::filesystem::exists(path)) return false;
    std::string text;
    bool placed = false;
    std::string lineEnd = "\n";
    std::istringstream in(content.Bytes.value_or(std::string()));
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) lineEnd = "\r\n";
        const auto parsed = ParseLine(Trim(line));
        if (parsed && parsed->Word == word) {
            if (placed) continue;  // a later line for it would win over the new score
            line = word + ";" + std::to_string(score) + (line.ends_with('\r') ? "\r" : "");
            placed = true;
        }
        text += line + "\n";
    }
    if (!placed) text += word + ";" + std::to_string(score) + lineEnd;
    return static_cast<bool>(WriteWholeFile(path, text));
}

}  // namespace plenk
