#pragma once
// Comparing names without regard to case: file names, settings keys and sections, commands.
// ASCII letters only, as the names compared are.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace plenk {

inline bool SameLetterNoCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Iterators rather than ranges: clang's fuzz build cannot take libstdc++'s ranges.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetterNoCase);
}

inline bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

inline bool ContainsNoCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetterNoCase) != text.end() ||
           part.empty();
}

}  // namespace plenk
