#include "platform/TextEncoding.h"

#include <QList>
#include <algorithm>
#include <array>

namespace plenk {

namespace {

// The characters of 0x80-0x9F. The five bytes the code page leaves out stand for the
// control characters of the same number, as Windows reads them, so that every byte of a
// clue comes back unchanged when it is not edited.
constexpr std::array<char16_t, 32> HighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char Unknown = '?';

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

char16_t CharOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
}

// The byte of a code point, or 0 when the code page lacks it (a NUL is never asked for).
char ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    const auto at = std::find(HighControls.begin(), HighControls.end(), c);
    return at == HighControls.end() ? 0 : static_cast<char>(0x80 + (at - HighControls.begin()));
}

// The nearest text in the code page: the compatibility decomposition without its
// accents, when all of what is left is there.
std::string Nearest(char32_t c) {
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    std::string nearest;
    for (const char32_t part : decomposed.toUcs4()) {
        if (QChar::category(part) == QChar::Mark_NonSpacing) continue;
        const char byte = ByteOf(part);
        if (!byte) return std::string(1, Unknown);
        nearest += byte;
    }
    return nearest.empty() ? std::string(1, Unknown) : nearest;
}

}  // namespace

QString FromAnsi(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[static_cast<qsizetype>(i)] = QChar(CharOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

std::string ToAnsi(const QString& text) {
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        if (const char byte = ByteOf(c); byte || c == 0) bytes += byte;
        else bytes += Nearest(c);
    }
    return bytes;
}

std::string AnsiToUtf8(std::string_view bytes) { return FromAnsi(bytes).toStdString(); }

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
