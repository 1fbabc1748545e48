// The settings reader: every key it finds in a file, written back, reads the same, both in
// a fresh file and in the file it came from, where the other keys keep their values.
#include <cctype>
#include <utility>
#include <vector>

#include "FuzzFiles.h"
#include "platform/Profile.h"

using namespace plenk;

namespace {

using Key = std::pair<std::string, std::string>;  // section, key

// The section and key names as a reader would meet them, from the lines of the input, and
// the program's own keys.
std::vector<Key> KeysOf(std::string_view text) {
    std::vector<Key> keys = {{"PlenkWin", "Name"}, {"PlenkWin", "UserDic"}, {"PlenkWin", "PageLength"}};
    std::string section;
    std::size_t at = 0;
    while (at < text.size() && keys.size() < 24) {
        const auto end = std::min(text.find('\n', at), text.size());
        std::string line(text.substr(at, end - at));
        at = end + 1;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        if (line[first] == '[') {
            const auto close = line.find(']', first);
            if (close != std::string::npos) section = line.substr(first + 1, close - first - 1);
            continue;
        }
        const auto eq = line.find('=');
        if (eq != std::string::npos) keys.emplace_back(section, line.substr(0, eq));
    }
    return keys;
}

bool Plain(const std::string& s) {
    for (char c : s)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

// A value in double quotes reads without them, as the settings files always have; so a
// value that itself starts and ends with a quote cannot be written back as it reads.
bool Quoted(const std::string& value) { return value.size() >= 2 && value.front() == '"' && value.back() == '"'; }

// Blanks at either end of a value are trimmed when it is read, so a value that has them
// (one that stood in quotes) cannot read back as it was written.
bool Padded(const std::string& value) {
    return !value.empty() && (std::isspace(static_cast<unsigned char>(value.front())) ||
                              std::isspace(static_cast<unsigned char>(value.back())));
}

// A value with a line break in it (a lone CR inside a line reads as part of the value) is
// written on one line, its breaks made blanks, so it cannot read back as it was.
bool WritesBack(const Key& key, const std::string& value) {
    return value != "\x01" && !Quoted(value) && !Padded(value) && Plain(value) && Plain(key.first) &&
           Plain(key.second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::string path = fuzz::WriteInput("plenkapp.ini", text);
    const std::string fresh = (fuzz::Folder() / "fresh.ini").string();
    const std::vector<Key> keys = KeysOf(text);
    std::vector<std::string> values;
    for (const auto& [section, key] : keys) values.push_back(GetPrivateProfileString(section, key, "\x01", path));
    (void)GetPrivateProfileInt("PlenkWin", "PageLength", 66, path);

    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& [section, key] = keys[i];
        if (!WritesBack(keys[i], values[i])) continue;
        std::filesystem::remove(fresh);
        fuzz::Expect(WritePrivateProfileString(section, key, values[i], fresh), "a fresh file cannot be written");
        fuzz::Expect(GetPrivateProfileString(section, key, "\x01", fresh) == values[i],
                     "a value written to a fresh file reads differently");
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& [section, key] = keys[i];
        if (!WritesBack(keys[i], values[i])) continue;
        fuzz::Expect(WritePrivateProfileString(section, key, values[i], path), "the file cannot be written");
        for (std::size_t j = 0; j < keys.size(); ++j)
            fuzz::Expect(GetPrivateProfileString(keys[j].first, keys[j].second, "\x01", path) == values[j],
                         "writing a value back changed what a key reads");
    }
    return 0;
}
