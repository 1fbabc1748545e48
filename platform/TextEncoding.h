#pragma once
// The two encodings of text in the program. The record's text (clues) and the bylines
// file are Windows ANSI, code page 1252, one byte a character (model/WindowsAnsi.h holds
// the table). Everything else, file names and paths above all, and every string handed to
// the drawing context or a dialog, is UTF-8.
#include <QString>
#include <string>
#include <string_view>

namespace plenk {

// The record's text as Qt's, and back; a character the code page lacks becomes its
// nearest one there, else "?".
QString FromAnsi(std::string_view bytes);
std::string ToAnsi(const QString& text);

// The first `characters` characters of UTF-8 text, never cutting one in two.
std::string Utf8Head(std::string_view text, std::size_t characters);
// The number of characters in UTF-8 text.
std::size_t Utf8Length(std::string_view text);

}  // namespace plenk
