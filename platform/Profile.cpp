#include "platform/Profile.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <vector>

#include "model/NoCase.h"
#include "model/PuzzleFile.h"
#include "model/WholeFile.h"

namespace plenk {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The file as lines, with what a rewrite keeps of it: the byte-order mark that some
// editors put first, and its line ends (those of its first line).
struct ProfileText {
    bool unreadable = false;  // the file is there, but could not be read
    bool byteOrderMark = false;
    std::string lineEnd = "\n";
    std::vector<std::string> lines;

    std::string Joined() const {
        std::string text = byteOrderMark ? std::string(ByteOrderMark) : std::string();
        for (const auto& line : lines) text += line + lineEnd;
        return text;
    }
};

ProfileText ReadProfile(const std::string& path) {
    ProfileText text;
    FileContent read = ReadWholeFile(path, MaxSettingsBytes);
    text.unreadable = !read.Bytes && FileExists(path);
    std::string content = std::move(read.Bytes).value_or(std::string());
    if (content.starts_with(ByteOrderMark)) {
        text.byteOrderMark = true;
        content.erase(0, ByteOrderMark.size());
    }
    if (const auto end = content.find('\n'); end != std::string::npos && end > 0 && content[end - 1] == '\r')
        text.lineEnd = "\r\n";
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text.lines.push_back(line);
    }
    return text;
}

// "[Name]" gives Name; any other line gives nothing.
std::optional<std::string> SectionName(const std::string& line) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

// The lines of the first section of that name: from its heading up to the next heading.
// A later section of the same name is never read or written, as with Windows' own profile
// functions, whose files these are.
struct SectionSpan {
    std::size_t heading;
    std::size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines, const std::string& section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !EqualsNoCase(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end])) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

struct KeyLine {
    std::string key, value;
};

std::optional<KeyLine> SplitKey(const std::string& line) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// The line of the key within the section, if it has one.
std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, const SectionSpan& span,
                                   const std::string& key) {
    for (std::size_t i = span.heading + 1; i < span.end; ++i)
        if (auto kv = SplitKey(lines[i]); kv && EqualsNoCase(kv->key, key)) return i;
    return std::nullopt;
}

std::optional<std::string> Lookup(const std::string& section, const std::string& key,
                                  const std::string& path) {
    const ProfileText text = ReadProfile(path);
    const auto span = FindSection(text.lines, section);
    if (!span) return std::nullopt;
    const auto at = FindKey(text.lines, *span, key);
    if (!at) return std::nullopt;
    std::string v = SplitKey(text.lines[*at])->value;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

// A value is one line of the file: line breaks in it (a pasted paragraph) become blanks,
// so that no part of it can start a section or a key of its own.
std::string OneLine(const std::string& value) {
    std::string line;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
        line += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
    }
    return line;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& path) {
    return Lookup(section, key, path).value_or(fallback);
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int fallback,
                         const std::string& path) {
    const auto value = Lookup(section, key, path);
    if (!value) return fallback;
    std::size_t i = 0;
    bool negative = false;
    if (i < value->size() && ((*value)[i] == '-' || (*value)[i] == '+')) negative = (*value)[i++] == '-';
    long n = 0;
    while (i < value->size() && std::isdigit(static_cast<unsigned char>((*value)[i])) && n < 1000000000)
        n = n * 10 + ((*value)[i++] - '0');
    return static_cast<int>(negative ? -n : n);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path) {
    ProfileText text = ReadProfile(path);
    if (text.unreadable) return false;
    std::vector<std::string>& lines = text.lines;
    const std::string entry = key + "=" + OneLine(value);
    if (const auto span = FindSection(lines, section)) {
        if (const auto at = FindKey(lines, *span, key)) {
            lines[*at] = entry;
        } else {
            // After the section's last line that is not blank, so that the blank line
            // before the next section stays there.
            std::size_t after = span->end;
            while (after > span->heading + 1 && Trim(lines[after - 1]).empty()) --after;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), entry);
        }
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }
    return static_cast<bool>(WriteWholeFile(path, text.Joined()));
}

}  // namespace plenk
