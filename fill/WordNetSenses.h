#pragma once
// WordNet's senses of a word, read from its data files (Debian's wordnet-base): each sense
// with its part of speech, the words that share it and its definition. Only the four index
// files are read when it loads (some 6 MB, into a compact table of about 4 MB); a lookup
// then reads just the lines of the senses it finds. Words are found by their letters, as a
// crossword spells them: ICECREAM finds "ice cream" and "icecream".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plenk {

enum class WordClass : std::uint8_t { Noun, Verb, Adjective, Adverb };

// "noun", "verb", "adjective", "adverb".
const char* WordClassName(WordClass c);

struct WordSense {
    WordClass Class = WordClass::Noun;
    std::vector<std::string> Words;  // the words of the sense as WordNet writes them, "ice cream"
    std::string Definition;          // its gloss without the examples that follow it
    bool operator==(const WordSense&) const = default;
};

// One line of a data file, one sense: false for a line that is none (the licence at the
// top of each file, a damaged line). The list compiler reads them too.
struct DataLine {
    std::uint32_t Offset = 0;
    int LexFile = 0;                    // the lexicographer file: 18 is noun.person
    std::vector<std::string> Words;     // as written, "ice_cream", markers such as "(a)" taken off
    std::vector<std::string> Pointers;  // the pointers' symbols, "@" for a hypernym, "@i" for an instance's
    std::string Gloss;
};
bool ParseDataLine(std::string_view line, DataLine& out);

// A gloss without its examples: the parts between semicolons that are quotations go.
// "put into a place; \"Put it here\"" is "put into a place".
std::string DefinitionOfGloss(std::string_view gloss);

class WordNetSenses {
public:
    WordNetSenses() = default;
    // Reads the index files in `folder`; without any, an empty table that finds nothing.
    static WordNetSenses Load(const std::string& folder);

    bool Empty() const { return rows_.empty(); }
    // The words the table knows by their letters.
    std::size_t Size() const { return rows_.size(); }
    // Every sense of the words spelt `letters` (A to Z, upper case): nouns, verbs,
    // adjectives and adverbs in turn, each word's senses in WordNet's order (the most
    // frequent first), each sense once. Reads the data files; a line that cannot be read
    // is left out.
    std::vector<WordSense> Senses(std::string_view letters) const;
    // The words an inflected form spelt `letters` comes from, as WordNet's own rules take
    // endings off and its lists of irregular forms say: LILTS is LILT, GEESE is GOOSE,
    // SANG is SING. Only words the table knows, never `letters` itself.
    std::vector<std::string> BaseForms(std::string_view letters) const;

private:
    struct Row {
        std::uint32_t KeyAt;
        std::uint32_t FirstSense;
        std::uint16_t KeyLength;
        std::uint16_t SenseCount;
    };
    std::string_view Key(const Row& row) const { return std::string_view(keys_).substr(row.KeyAt, row.KeyLength); }
    const Row* Find(std::string_view letters) const;

    std::string folder_;
    std::string keys_;                   // every key, back to back
    std::vector<Row> rows_;              // by key
    std::vector<std::uint32_t> senses_;  // each its class in the top two bits and its data file offset
    std::vector<std::pair<std::string, std::string>> irregular_;  // inflected form, base form; by form
};

}  // namespace plenk
