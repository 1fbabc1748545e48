/*
 * Converts text between code page 1252 and UTF-8 by way of Unicode code points. Going out, a byte
 * becomes one code point, which is then encoded. Coming back, sequences are decoded one at a time
 * and looked up in the code page; what it lacks goes to a table of look-alikes and is counted.
 * Both directions share one table for bytes 0x80..0x9F, so they cannot drift apart.
 */
#include "model/WindowsAnsi.h"

#include <array>
#include <optional>

namespace plenk {

namespace {

// Bytes 0x80..0x9F of code page 1252; the undefined five keep their own number.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80..0x9F the code page agrees with Unicode number for number: 0xE9 stays U+00E9, while
// 0x80 becomes U+20AC.
char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : byte;
}

// The undefined bytes stand in the table under their own number, so U+0081 finds index 1 and
// returns as byte 0x81.
std::optional<unsigned char> AnsiByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// The plain letter of each character of Latin Extended-A (U+0100..U+017F); those the code
// page has itself never reach this table.
constexpr std::string_view LatinExtendedA =
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg" "GgGgHhHhIiIiIiIi" "Ii??JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo" "OoOoRrRrRrSsSsSs" "SsTtTtTtUuUuUuUu" "UuUuWwYyYZzZzZzs";

// The nearest text of a character outside the code page: empty for marks that only dress
// the letter before them, "?" when nothing comes near.
std::string_view Nearest(char32_t c) {
    // The table holds one letter per code point in order: U+0141 is offset 65, an "L". An inserted
    // or dropped letter would shift those after it.
    if (c >= 0x0100 && c <= 0x017F) return LatinExtendedA.substr(c - 0x0100, 1);
    if (c >= 0x0300 && c <= 0x036F) return "";                 // combining accents
    if ((c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F) return " ";
    if (c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF) return "";
    switch (c) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2212: return "-";
    case 0x201B: case 0x2032: return "'";
    case 0x201F: case 0x2033: return "\"";
    case 0x2024: return ".";
    case 0x2044: case 0x2215: return "/";
    default: return "?";
    }
}

// Stepping over a single byte lets the bytes after a broken lead be tried as leads themselves, so
// an intact character right behind it survives.
std::optional<char32_t> SkipMalformed(std::size_t& at) {
    ++at;
    return std::nullopt;
}

// Decodes one UTF-8 sequence at `at`; nothing for a malformed one, of which one byte is
// then skipped.
std::optional<char32_t> DecodeAt(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) extra = 1, c = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) extra = 2, c = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) extra = 3, c = lead & 0x07;
    else return SkipMalformed(at);
    // The last byte needed is at `at + extra`, so a sequence cut off by the end of the text is
    // refused before anything past the end is read.
    if (at + extra >= s.size()) return SkipMalformed(at);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(s[at + i]);
        if ((next & 0xC0) != 0x80) return SkipMalformed(at);
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by the number of continuation bytes, this refuses overlong forms: C0 AF would give
    // 0x2F, below 0x80. The stray AF is then malformed too, so the pair yields two question marks.
    constexpr char32_t Shortest[] = {0, 0x80, 0x800, 0x10000};
    if (c < Shortest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return SkipMalformed(at);
    at += extra + 1;
    return c;
}

}  // namespace

// The lead byte takes the top bits and each later byte six more: U+20AC becomes E2 82 AC.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Utf8FromAnsi(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (const char byte : ansi) out += Utf8Of(CodePointOf(static_cast<unsigned char>(byte)));
    return out;
}

AnsiConversion AnsiFromUtf8(std::string_view utf8) {
    AnsiConversion out;
    out.Text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        // DecodeAt moves `at` on by at least one byte even on failure, which is what ends this
        // loop.
        const auto c = DecodeAt(utf8, at);
        if (!c) {
            out.Text += '?';
            ++out.Replaced;
        } else if (const auto byte = AnsiByteOf(*c)) {
            out.Text += static_cast<char>(*byte);
        } else {
            // The replacement may be empty and still counts: "e" followed by U+0301 gives "e" with
            // one replacement.
            out.Text += Nearest(*c);
            ++out.Replaced;
        }
    }
    return out;
}

}  // namespace plenk
