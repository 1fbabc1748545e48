#include "model/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

constexpr std::pair<std::string_view, char32_t> NamedEntities[] = {
    {"amp", '&'},      {"lt", '<'},        {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
    {"nbsp", 0xA0},    {"ndash", 0x2013},  {"mdash", 0x2014},  {"hellip", 0x2026}, {"lsquo", 0x2018},
    {"rsquo", 0x2019}, {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"eacute", 0xE9},   {"egrave", 0xE8},
    {"aacute", 0xE1},  {"agrave", 0xE0},   {"iacute", 0xED},   {"oacute", 0xF3},   {"uacute", 0xFA},
    {"ntilde", 0xF1},  {"ccedil", 0xE7},   {"uuml", 0xFC},     {"ouml", 0xF6},     {"auml", 0xE4},
    {"deg", 0xB0},     {"frac12", 0xBD},   {"times", 0xD7},    {"copy", 0xA9},     {"shy", 0xAD},
};

// The character of the entity whose name (between "&" and ";") is `name`.
std::optional<char32_t> EntityValue(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned long value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty() || value == 0 ||
            value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        return static_cast<char32_t>(value);
    }
    for (const auto& [entity, value] : NamedEntities)
        if (entity == name) return value;
    return std::nullopt;
}

// Where the tag that opens at `at` closes ('>'); nothing when no tag opens there.
std::optional<std::size_t> TagEnd(std::string_view s, std::size_t at) {
    if (s[at] != '<' || at + 1 >= s.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(s[at + 1]);
    if (!std::isalpha(next) && next != '/' && next != '!') return std::nullopt;
    const auto close = s.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    return close;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// "br", "br/", "br /" and the like.
bool IsLineBreak(std::string_view tag) {
    const std::string name = Lower(tag.substr(0, tag.find_first_of(" /")));
    return name == "br";
}

}  // namespace

std::string PlainFromMarkup(std::string_view markup) {
    std::string out;
    for (std::size_t at = 0; at < markup.size();) {
        const char c = markup[at];
        if (const auto close = TagEnd(markup, at)) {
            if (IsLineBreak(markup.substr(at + 1, *close - at - 1))) out += ' ';
            at = *close + 1;
            continue;
        }
        if (c == '&') {
            const auto semi = markup.find(';', at);
            if (semi != std::string_view::npos && semi - at <= 10) {
                if (const auto value = EntityValue(markup.substr(at + 1, semi - at - 1))) {
                    out += Utf8Of(*value);
                    at = semi + 1;
                    continue;
                }
            }
        }
        out += c;
        ++at;
    }
    return out;
}

bool HasTags(std::string_view markup) {
    for (std::size_t at = 0; at < markup.size(); ++at)
        if (TagEnd(markup, at)) return true;
    return false;
}

std::string MarkupFromPlain(std::string_view plain) {
    std::string out;
    for (const char c : plain) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace plenk
