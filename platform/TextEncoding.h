#pragma once
// The two encodings of text in the program. The record's text (clues) and the bylines
// file are Windows ANSI, code page 1252: Latin-1 with quotes, dashes, the euro sign and a
// few letters at 0x80-0x9F, one byte a character. Everything else, file names and paths
// above all, and every string handed to the drawing context or a dialog, is UTF-8.
#include <QString>
#include <string>
#include <string_view>

namespace plenk {

QString FromAnsi(std::string_view bytes);
// A character the code page lacks becomes its nearest one there (its letter without the
// accent, "fi" for the ligature), else "?".
std::string ToAnsi(const QString& text);
// FromAnsi as UTF-8.
std::string AnsiToUtf8(std::string_view bytes);

// The first `characters` characters of UTF-8 text, never cutting one in two.
std::string Utf8Head(std::string_view text, std::size_t characters);
// The number of characters in UTF-8 text.
std::size_t Utf8Length(std::string_view text);

}  // namespace plenk
