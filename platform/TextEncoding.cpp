#include "platform/TextEncoding.h"

#include <algorithm>

#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

QString FromAnsi(std::string_view bytes) { return QString::fromStdString(Utf8FromAnsi(bytes)); }

std::string ToAnsi(const QString& text) { return AnsiFromUtf8(text.toStdString()).Text; }

std::string Utf8Head(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t counted = 0; end < text.size() && counted < characters; ++counted) {
        ++end;  // past the lead byte, then past its continuation bytes
        while (end < text.size() && IsContinuation(text[end])) ++end;
    }
    return std::string(text.substr(0, end));
}

std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

}  // namespace plenk
