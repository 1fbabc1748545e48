#include "fill/WordNetSenses.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <map>

#include "model/Answers.h"
#include "model/WholeFile.h"

namespace plenk {

namespace {

// WordNet 3.0's largest index file is under 5 MB; anything far beyond is not WordNet.
constexpr std::uint64_t MaxWordNetFileBytes = 64 * 1024 * 1024;

constexpr std::array<const char*, 4> ClassFiles = {"noun", "verb", "adj", "adv"};
constexpr int OffsetBits = 30;
constexpr std::uint32_t OffsetMask = (1u << OffsetBits) - 1;

std::uint32_t Pack(WordClass c, std::uint32_t offset) {
    return static_cast<std::uint32_t>(c) << OffsetBits | (offset & OffsetMask);
}
WordClass ClassOf(std::uint32_t packed) { return static_cast<WordClass>(packed >> OffsetBits); }
std::uint32_t OffsetOf(std::uint32_t packed) { return packed & OffsetMask; }

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        fields.push_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& value, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// "ice_cream n 1 2 @ ~ 1 1 07614500": the lemma, its class, the count of its senses, the
// pointer symbols, two counts, then the senses' offsets.
void ReadIndexLine(std::string_view line, WordClass c, std::map<std::string, std::vector<std::uint32_t>>& byKey) {
    if (line.empty() || line.front() == ' ') return;  // the licence at the top
    const std::vector<std::string_view> f = Fields(line);
    std::size_t senses = 0, pointers = 0;
    if (f.size() < 4 || !ReadNumber(f[2], senses) || !ReadNumber(f[3], pointers)) return;
    const std::size_t first = 4 + pointers + 2;
    if (f.size() < first + senses) return;
    const std::string key = AnswerLetters(f[0]);
    if (key.empty() || key.size() > 0xFFFF) return;
    std::vector<std::uint32_t>& list = byKey[key];
    for (std::size_t i = first; i < first + senses; ++i) {
        std::uint32_t offset = 0;
        if (!ReadNumber(f[i], offset) || offset > OffsetMask) continue;
        const std::uint32_t packed = Pack(c, offset);
        if (std::find(list.begin(), list.end(), packed) == list.end()) list.push_back(packed);
    }
}

std::string Spaced(std::string word) {
    std::replace(word.begin(), word.end(), '_', ' ');
    return word;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// WordNet's rules of detachment, as its morphology applies them: an ending and what takes
// its place, for every class at once (a base of the wrong class only gives more to read).
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> Endings = {{
    {"S", ""}, {"SES", "S"}, {"XES", "X"}, {"ZES", "Z"}, {"CHES", "CH"}, {"SHES", "SH"}, {"MEN", "MAN"},
    {"IES", "Y"}, {"ES", "E"}, {"ES", ""}, {"ED", "E"}, {"ED", ""}, {"ING", "E"}, {"ING", ""},
    {"ER", ""}, {"EST", ""}, {"EST", "E"},
}};

void ReadIrregular(const std::string& folder, std::vector<std::pair<std::string, std::string>>& irregular) {
    for (const char* c : ClassFiles) {
        const auto text = ReadWholeFile(folder + "/" + c + ".exc", MaxWordNetFileBytes).Bytes;
        if (!text) continue;
        std::string_view rest(*text);
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            const std::vector<std::string_view> f = Fields(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (f.size() < 2) continue;
            for (std::size_t i = 1; i < f.size(); ++i) irregular.emplace_back(AnswerLetters(f[0]), AnswerLetters(f[i]));
        }
    }
    std::sort(irregular.begin(), irregular.end());
    irregular.erase(std::unique(irregular.begin(), irregular.end()), irregular.end());
}

}  // namespace

const char* WordClassName(WordClass c) {
    switch (c) {
    case WordClass::Noun: return "noun";
    case WordClass::Verb: return "verb";
    case WordClass::Adjective: return "adjective";
    case WordClass::Adverb: return "adverb";
    }
    return "";
}

// "07614500 13 n 02 ice_cream 0 icecream 0 007 @ ... | frozen dessert ...": the offset,
// the lexicographer file, the class, the count of words in hexadecimal, each word with its
// sense number, the pointers and, for verbs, frames; the gloss after the bar.
bool ParseDataLine(std::string_view line, DataLine& out) {
    if (line.empty() || line.front() == ' ') return false;  // the licence at the top
    const std::size_t bar = line.find(" | ");
    const std::vector<std::string_view> f = Fields(line.substr(0, bar));
    std::size_t words = 0, pointers = 0;
    if (f.size() < 4 || !ReadNumber(f[0], out.Offset) || !ReadNumber(f[1], out.LexFile) || !ReadNumber(f[3], words, 16))
        return false;
    const std::size_t pointerCount = 4 + 2 * words;
    if (f.size() <= pointerCount || !ReadNumber(f[pointerCount], pointers) || f.size() < pointerCount + 1 + 4 * pointers)
        return false;
    out.Words.clear();
    for (std::size_t i = 0; i < words; ++i) {
        std::string_view word = f[4 + 2 * i];
        word = word.substr(0, word.find('('));  // an adjective's position, "big(a)"
        out.Words.emplace_back(word);
    }
    out.Pointers.clear();
    for (std::size_t i = 0; i < pointers; ++i) out.Pointers.emplace_back(f[pointerCount + 1 + 4 * i]);
    out.Gloss = bar == std::string_view::npos ? std::string() : std::string(Trimmed(line.substr(bar + 3)));
    return true;
}

std::string DefinitionOfGloss(std::string_view gloss) {
    std::string definition;
    std::size_t at = 0;
    while (at <= gloss.size()) {
        const std::size_t end = std::min(gloss.find(';', at), gloss.size());
        const std::string_view part = Trimmed(gloss.substr(at, end - at));
        if (!part.empty() && part.front() != '"') {
            if (!definition.empty()) definition += "; ";
            definition += part;
        }
        at = end + 1;
    }
    return definition;
}

WordNetSenses WordNetSenses::Load(const std::string& folder) {
    if (folder.empty()) return {};
    std::map<std::string, std::vector<std::uint32_t>> byKey;
    for (std::size_t c = 0; c < ClassFiles.size(); ++c) {
        const auto text = ReadWholeFile(folder + "/index." + ClassFiles[c], MaxWordNetFileBytes).Bytes;
        if (!text) continue;
        std::string_view rest(*text);
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            ReadIndexLine(rest.substr(0, end), static_cast<WordClass>(c), byKey);
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    WordNetSenses table;
    table.folder_ = folder;
    ReadIrregular(folder, table.irregular_);
    table.rows_.reserve(byKey.size());
    for (const auto& [key, senses] : byKey) {
        if (senses.empty()) continue;
        table.rows_.push_back({static_cast<std::uint32_t>(table.keys_.size()), static_cast<std::uint32_t>(table.senses_.size()),
                               static_cast<std::uint16_t>(key.size()),
                               static_cast<std::uint16_t>(std::min<std::size_t>(senses.size(), 0xFFFF))});
        table.keys_ += key;
        table.senses_.insert(table.senses_.end(), senses.begin(), senses.begin() + table.rows_.back().SenseCount);
    }
    return table;
}

const WordNetSenses::Row* WordNetSenses::Find(std::string_view letters) const {
    const auto row = std::lower_bound(rows_.begin(), rows_.end(), letters,
                                      [this](const Row& r, std::string_view key) { return Key(r) < key; });
    return row == rows_.end() || Key(*row) != letters ? nullptr : &*row;
}

std::vector<std::string> WordNetSenses::BaseForms(std::string_view letters) const {
    std::vector<std::string> bases;
    const auto add = [&](std::string base) {
        if (base != letters && Find(base) && std::find(bases.begin(), bases.end(), base) == bases.end())
            bases.push_back(std::move(base));
    };
    const std::string form(letters);
    for (auto it = std::lower_bound(irregular_.begin(), irregular_.end(), std::make_pair(form, std::string()));
         it != irregular_.end() && it->first == form; ++it)
        add(it->second);
    for (const auto& [ending, replacement] : Endings)
        if (letters.size() > ending.size() + 1 && letters.ends_with(ending))
            add(std::string(letters.substr(0, letters.size() - ending.size())) + std::string(replacement));
    return bases;
}

std::vector<WordSense> WordNetSenses::Senses(std::string_view letters) const {
    const Row* row = Find(letters);
    if (!row) return {};
    std::array<std::ifstream, ClassFiles.size()> files;
    std::vector<std::uint32_t> packed(senses_.begin() + row->FirstSense, senses_.begin() + row->FirstSense + row->SenseCount);
    std::stable_sort(packed.begin(), packed.end(), [](std::uint32_t a, std::uint32_t b) { return ClassOf(a) < ClassOf(b); });
    std::vector<WordSense> senses;
    for (const std::uint32_t sense : packed) {
        const auto c = static_cast<std::size_t>(ClassOf(sense));
        std::ifstream& file = files[c];
        if (!file.is_open()) file.open(folder_ + "/data." + ClassFiles[c], std::ios::binary);
        file.clear();
        file.seekg(OffsetOf(sense));
        std::string line;
        DataLine data;
        if (!std::getline(file, line) || !ParseDataLine(line, data) || data.Offset != OffsetOf(sense)) continue;
        WordSense s{ClassOf(sense), {}, DefinitionOfGloss(data.Gloss)};
        for (std::string& w : data.Words) s.Words.push_back(Spaced(std::move(w)));
        senses.push_back(std::move(s));
    }
    return senses;
}

}  // namespace plenk
