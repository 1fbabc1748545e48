// wdsc: compiles the program's word list, plenkapp.wds, from Debian's SCOWL lists and
// WordNet's phrases.
//
//   wdsc SCOWL_FOLDER WORDNET_FOLDER BLOCKLIST OUTPUT.wds
//
// SCOWL sorts English words into lists by spelling, kind and size class, named like
// `american-words.35`; the size class runs from 10 (the commonest words) to 95 (words
// almost nobody uses). wdsc reads the English and American words, capitalised words,
// proper names and contractions of size 70 and below: SCOWL's own "large" size, words
// found in most dictionaries. Size 80 adds the oddities of word games, which make poor
// crossword fill, and 60 and below leave too few short words for a dense grid to fill.
//
// A crossword ignores apostrophes, so a word keeps A-Z only after they are dropped:
// "o'clock" is entered OCLOCK, "O'Hara" OHARA, "don't" DONT. A possessive is no entry,
// though: SCOWL lists "ability's" beside "ability", and ABILITYS is not a word, so a word
// ending in "'s" or "s'" is left out (with it go the few contractions spelt the same way,
// "he's" and "that's"; "it's" and "let's" are words as ITS and LETS anyway). Words are
// kept in upper case, 3 to 23 letters.
//
// Scores are on the 0-100 scale of constructors' own lists, where 50 is a plain
// acceptable word. A word starts from its size class, 87 for the commonest down to 39 at
// size 70. WordNet then tells a word people use from an oddity of the size-70 list: a word
// WordNet has (itself or its base form: MICTURATED is MICTURATE's) gains up to 10 by how
// often its senses were tagged in WordNet's semantic concordance; a word of size 50 or
// more that WordNet lacks loses 15 (LURDAN, TAZZA, REREMOUSE), and a proper name it lacks
// 5 more (SCUTARI).
//
// WordNet's multi-word lemmas are the phrases (ICE CREAM, OPEN SESAME, ALL THE WAY), kept
// in letters only (ICECREAM), without the names of taxa (a sense with a "genus_" or
// "family_" lemma, and the like), the Latin names of species, and people whose senses were
// never tagged. A phrase scores by its rarest word's size class, 5 below a word of that
// class (a word SCOWL lacks counting as size 80), with the same gain for tagged senses,
// and 5 less when none was tagged.
//
// SCOWL lists slurs and obscenities as words like any other. The blocklist names them,
// and a blocked word and its inflections are left out (fill/Blocklist.h), so that no Fill
// or Find Word offers one; a phrase goes when it is blocked or any of its words is. A
// user's own list can still name them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fill/Blocklist.h"
#include "fill/WordList.h"
#include "fill/WordListFile.h"
#include "model/PathParts.h"
#include "tools/WordNet.h"

namespace {

using namespace plenk;

constexpr int LargestSizeClass = 70;
constexpr int UnlistedSizeClass = 80;  // a phrase's word that SCOWL does not take
constexpr int ShortestWord = 3;
constexpr int UncommonSizeClass = 50;  // from here on, a word WordNet lacks is an oddity
constexpr int LeastScore = 1;          // a word the list takes scores at least this

bool IsTakenList(const std::string& kind) {
    for (const char* spelling : {"english", "american"})
        for (const char* sort : {"words", "upper", "proper-names", "contractions"})
            if (kind == std::string(spelling) + "-" + sort) return true;
    return false;
}

// The size class of a list to be read, or 0 for a list that is not.
int SizeClassOf(const std::filesystem::path& file) {
    const PathParts name = SplitPath(file.string(), Slash);
    if (name.Extension.empty() || !IsTakenList(name.Stem)) return 0;
    try {
        const int size = std::stoi(name.Extension.substr(1));
        return size <= LargestSizeClass ? size : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool IsNameList(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.find("-upper.") != std::string::npos || name.find("-proper-names.") != std::string::npos;
}

// "ability's", "Jones's", "boys'": the owner's word is listed on its own.
bool IsPossessive(std::string_view line) { return line.ends_with("'s") || line.ends_with("s'"); }

// The word in capitals without its apostrophes, of any length; nothing for what is not
// letters alone. Words shorter than an entry are kept for the phrases: OF in DOCTOROFLAW.
std::optional<std::string> Letters(std::string_view text) {
    std::string word;
    for (const char c : text) {
        if (c == '\'') continue;
        if (!std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127) return std::nullopt;
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (word.empty()) return std::nullopt;
    return word;
}

struct ScowlWord {
    int SizeClass = 0;        // its smallest
    bool NameOnly = true;     // in the lists of names and capitalised words alone
    std::string Spelling;     // as the first list that gave it wrote it, for WordNet
};
using ScowlWords = std::unordered_map<std::string, ScowlWord>;

void ReadList(const std::filesystem::path& file, int sizeClass, ScowlWords& words) {
    std::ifstream in(file);
    const bool names = IsNameList(file);
    std::string line;
    while (std::getline(in, line)) {
        if (IsPossessive(line)) continue;
        const auto word = Letters(line);
        if (!word) continue;
        const auto [at, added] = words.emplace(*word, ScowlWord{sizeClass, names, line});
        at->second.SizeClass = std::min(at->second.SizeClass, sizeClass);
        at->second.NameOnly = at->second.NameOnly && names;
    }
}

int ClassScore(int sizeClass) { return static_cast<int>(std::lround(95 - 0.8 * sizeClass)); }

// Up to 10 for senses tagged often in WordNet's concordance: 2 for one tag, 10 from 31 on.
int TagGain(int tags) { return std::min(10, static_cast<int>(std::lround(2 * std::log2(1 + tags)))); }

int Clamped(int score) { return std::clamp(score, LeastScore, MaxWordScore); }

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int WordScore(const ScowlWord& w, const WordNet& wordNet) {
    int score = ClassScore(w.SizeClass);
    std::string lemma = Lower(w.Spelling);
    std::erase(lemma, '\'');
    if (const Lemma* known = wordNet.Find(lemma)) return Clamped(score + TagGain(known->Tags));
    if (w.SizeClass >= UncommonSizeClass) score -= 15;
    if (w.NameOnly) score -= 5;
    return Clamped(score);
}

// "ice_cream" -> {"ice", "cream"}; "jack-in-the-box" -> {"jack", "in", "the", "box"}.
std::vector<std::string> PhraseWords(const std::string& lemma) {
    std::vector<std::string> words(1);
    for (const char c : lemma) {
        if (c == '_' || c == '-') words.emplace_back();
        else words.back() += c;
    }
    return words;
}

// The phrase's letters, or nothing when a word of it is not letters alone ("4-H", "A.D.").
std::optional<std::string> PhraseLetters(const std::vector<std::string>& words) {
    std::string letters;
    for (const std::string& word : words) {
        const auto normal = Letters(word);
        if (!normal) return std::nullopt;
        letters += *normal;
    }
    if (static_cast<int>(letters.size()) < ShortestWord || static_cast<int>(letters.size()) > MaxWordLength)
        return std::nullopt;
    return letters;
}

struct Phrases {
    std::unordered_map<std::string, int> Scores;  // letters -> score
    int Blocked = 0;
};

Phrases ReadPhrases(const WordNet& wordNet, const ScowlWords& scowl, const Blocklist& blocklist) {
    Phrases phrases;
    for (const auto& [lemma, sense] : wordNet.Lemmas) {
        if (lemma.find_first_of("_-") == std::string::npos || !sense.Usable) continue;
        const std::vector<std::string> words = PhraseWords(lemma);
        const auto letters = PhraseLetters(words);
        if (!letters) continue;
        int rarest = 0;
        bool blocked = blocklist.Blocks(*letters);
        for (const std::string& word : words) {
            const auto normal = Letters(word);
            const auto found = scowl.find(*normal);
            rarest = std::max(rarest, found == scowl.end() ? UnlistedSizeClass : found->second.SizeClass);
            blocked = blocked || (normal && blocklist.Blocks(*normal));
        }
        if (blocked) {
            ++phrases.Blocked;
            continue;
        }
        // A phrase never tagged is no plain word's equal, whatever its words.
        const int score = sense.Tags > 0 ? Clamped(ClassScore(rarest) - 5 + TagGain(sense.Tags))
                                         : Clamped(std::min(ClassScore(rarest) - 10, PlainWordScore));
        int& kept = phrases.Scores[*letters];
        kept = std::max(kept, score);
    }
    return phrases;
}

std::optional<Blocklist> ReadBlocklistFile(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "wdsc: cannot read the blocklist %s\n", path);
        return std::nullopt;
    }
    BlocklistFile file = ReadBlocklist(in);
    if (!file.Words) std::fprintf(stderr, "wdsc: %s:%d: not one word\n", path, file.BadLine);
    return std::move(file.Words);
}

int LeaveOutBlocked(ScowlWords& words, const Blocklist& blocklist) {
    return static_cast<int>(std::erase_if(words, [&](const auto& word) { return blocklist.Blocks(word.first); }));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: wdsc SCOWL_FOLDER WORDNET_FOLDER BLOCKLIST OUTPUT.wds\n");
        return 2;
    }
    const auto blocklist = ReadBlocklistFile(argv[3]);
    if (!blocklist) return 1;
    ScowlWords words;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(argv[1], error))
        if (const int sizeClass = SizeClassOf(file.path())) ReadList(file.path(), sizeClass, words);
    if (error || words.empty()) {
        std::fprintf(stderr, "wdsc: no SCOWL lists in %s\n", argv[1]);
        return 1;
    }
    const WordNet wordNet = ReadWordNet(argv[2]);
    if (wordNet.Lemmas.empty()) {
        std::fprintf(stderr, "wdsc: no WordNet data in %s\n", argv[2]);
        return 1;
    }
    const int blocked = LeaveOutBlocked(words, *blocklist);
    std::unordered_map<std::string, int> scores;
    for (const auto& [word, w] : words)
        if (static_cast<int>(word.size()) >= ShortestWord && word.size() <= MaxWordLength)
            scores.emplace(word, WordScore(w, wordNet));
    const Phrases phrases = ReadPhrases(wordNet, words, *blocklist);
    int phrasesAdded = 0;
    for (const auto& [letters, score] : phrases.Scores) {
        const auto [at, added] = scores.emplace(letters, score);
        if (added) ++phrasesAdded;
        else at->second = std::max(at->second, score);  // ALLRIGHT: the word and the phrase
    }
    WordList list;
    for (const auto& [word, score] : scores) list.Append(word, score);
    for (int length = MinWordLength; length <= MaxWordLength; ++length) list.SortByScore(length);
    if (!WriteWordListFile(argv[4], list)) {
        std::fprintf(stderr, "wdsc: cannot write %s\n", argv[4]);
        return 1;
    }
    std::printf("wdsc: %d words, %d of them phrases; %d blocked words and %d blocked phrases left out\n",
                list.TotalCount(), phrasesAdded, blocked, phrases.Blocked);
    return 0;
}
