#include "tools/WordNet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <vector>

#include "fill/WordNetSenses.h"

namespace plenk {

namespace {

constexpr int AnimalFile = 5;   // noun.animal
constexpr int PersonFile = 18;  // noun.person
constexpr int PlantFile = 20;   // noun.plant

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The names of the ranks above a species: a synset with a lemma "genus_felis" or
// "family_felidae" names a taxon, whatever its other lemmas ("felis").
bool NamesATaxon(const std::string& lemma) {
    static const std::array<const char*, 18> ranks = {
        "genus_", "subgenus_", "family_", "subfamily_", "superfamily_", "order_", "suborder_", "superorder_",
        "infraorder_", "class_", "subclass_", "superclass_", "phylum_", "subphylum_", "division_", "kingdom_",
        "subkingdom_", "tribe_"};
    for (const char* rank : ranks)
        if (lemma.starts_with(rank)) return true;
    return false;
}

struct Synset {
    int LexFile = 0;
    std::vector<std::string> Words;  // as written, case kept
    bool Instance = false;           // a named thing: a person, a place
};

bool ParseSynset(const std::string& line, Synset& synset) {
    DataLine data;
    if (!ParseDataLine(line, data)) return false;
    synset.LexFile = data.LexFile;
    synset.Words = std::move(data.Words);
    synset.Instance = std::find(data.Pointers.begin(), data.Pointers.end(), "@i") != data.Pointers.end();
    return true;
}

// A sense a crossword can use as a phrase: not a taxon, not a Latin name of a species
// ("Felis_catus"), not a person nobody has heard of (one whose senses were never tagged).
bool UsableSense(const Synset& synset, const std::string& word, int tags) {
    for (const std::string& w : synset.Words)
        if (NamesATaxon(Lower(w))) return false;
    const bool capitalised = std::isupper(static_cast<unsigned char>(word[0]));
    if ((synset.LexFile == AnimalFile || synset.LexFile == PlantFile) && capitalised) return false;
    if (synset.LexFile == PersonFile && synset.Instance && tags == 0) return false;
    return true;
}

void ReadTags(const std::string& folder, std::unordered_map<std::string, Lemma>& lemmas) {
    std::ifstream in(folder + "/cntlist.rev");
    std::string key;
    int senseNo = 0, tags = 0;
    while (in >> key >> senseNo >> tags) lemmas[Lower(key.substr(0, key.find('%')))].Tags += tags;
}

void ReadSynsets(const std::string& folder, WordNet& wordNet) {
    for (const char* pos : {"noun", "verb", "adj", "adv"}) {
        std::ifstream in(folder + "/data." + pos);
        for (std::string line; std::getline(in, line);) {
            Synset synset;
            if (!ParseSynset(line, synset)) continue;
            for (const std::string& word : synset.Words) {
                Lemma& lemma = wordNet.Lemmas[Lower(word)];
                ++lemma.Senses;
                lemma.Usable = lemma.Usable || UsableSense(synset, word, lemma.Tags);
            }
        }
    }
}

void ReadExceptions(const std::string& folder, WordNet& wordNet) {
    for (const char* pos : {"noun", "verb", "adj", "adv"}) {
        std::ifstream in(folder + "/" + pos + ".exc");
        std::string inflected, base;
        while (in >> inflected >> base) {
            wordNet.BaseOf.emplace(inflected, base);
            in.ignore(1 << 20, '\n');  // a second base, rarely
        }
    }
}

}  // namespace

const Lemma* WordNet::Find(const std::string& word) const {
    const auto lemma = [&](const std::string& w) -> const Lemma* {
        const auto found = Lemmas.find(w);
        return found == Lemmas.end() ? nullptr : &found->second;
    };
    if (const Lemma* l = lemma(word)) return l;
    if (const auto base = BaseOf.find(word); base != BaseOf.end()) return lemma(base->second);
    // The regular endings, as WordNet's own morphology takes them off.
    static const std::array<std::pair<const char*, const char*>, 12> endings = {{
        {"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"ies", "y"},
        {"es", "e"}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""},
    }};
    for (const auto& [ending, replacement] : endings)
        if (word.size() > std::string_view(ending).size() + 2 && word.ends_with(ending))
            if (const Lemma* l = lemma(word.substr(0, word.size() - std::string_view(ending).size()) + replacement))
                return l;
    return nullptr;
}

WordNet ReadWordNet(const std::string& folder) {
    WordNet wordNet;
    ReadTags(folder, wordNet.Lemmas);
    ReadSynsets(folder, wordNet);
    ReadExceptions(folder, wordNet);
    // Lemmas only tagged (a sense key of a lemma without a synset read) are no lemmas.
    std::erase_if(wordNet.Lemmas, [](const auto& l) { return l.second.Senses == 0; });
    return wordNet;
}

}  // namespace plenk
