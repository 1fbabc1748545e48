#pragma once
// What the list compiler takes from WordNet (Debian's wordnet-base): every lemma with the
// number of its senses and how often its senses were tagged in WordNet's semantic
// concordance (cntlist.rev), the base forms of the irregular inflections (the .exc files),
// and the multi-word lemmas a crossword can use as phrases.
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace plenk {

struct Lemma {
    int Senses = 0;
    int Tags = 0;            // over all its senses
    bool Usable = false;     // a phrase: at least one sense that is no taxon, Latin name or obscure person
};

struct WordNet {
    std::unordered_map<std::string, Lemma> Lemmas;         // lower case, words apart by '_'
    std::unordered_map<std::string, std::string> BaseOf;   // "geese" -> "goose"

    // The lemma, or that of the word's base form ("micturated" -> "micturate"); null for none.
    const Lemma* Find(const std::string& word) const;
};

// Nothing read (an empty WordNet) when the folder holds no data files.
WordNet ReadWordNet(const std::string& folder);

}  // namespace plenk
