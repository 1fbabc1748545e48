#pragma once
// The record's text is Windows ANSI (code page 1252); the crossword formats carry UTF-8.
// Plain C++: the model converts without the toolkit.
#include <cstddef>
#include <string>
#include <string_view>

namespace plenk {

// Every byte has a character: the five bytes code page 1252 leaves undefined stand for the
// control characters of the same number, so that no text is lost on the way out and back.
std::string Utf8FromAnsi(std::string_view ansi);

// What a conversion to Windows ANSI had to change.
struct AnsiConversion {
    std::string Text;
    std::size_t Replaced = 0;  // characters outside code page 1252, given their nearest or "?"
};
// A character outside the code page becomes its nearest look-alike (an accented letter its
// plain letter, a typographic dash or space the plain one) or "?"; malformed UTF-8 counts
// as replaced too.
AnsiConversion AnsiFromUtf8(std::string_view utf8);

// One code point's UTF-8 bytes.
std::string Utf8Of(char32_t c);

}  // namespace plenk
