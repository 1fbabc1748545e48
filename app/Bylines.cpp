#include "app/Bylines.h"

#include <QFileInfo>

#include "app/PuzzleFiles.h"
#include "model/WholeFile.h"
#include "platform/FileNames.h"
#include "platform/TextEncoding.h"

namespace plenk {

namespace {

// Only the first 79 characters of a line are read.
constexpr std::size_t ReadLength = 79;

// The line end the text uses already; CR LF, as the file's own format has it, in a text
// without one.
std::string LineEndOf(std::string_view text) {
    const auto newline = text.find('\n');
    if (newline == std::string_view::npos) return "\r\n";
    return newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

// Upper case letter by letter, so that the name keeps its length for the lookup.
QString UpperName(const QString& name) {
    QString upper = name;
    for (QChar& c : upper) c = c.toUpper();
    return upper;
}

// A line break inside the author would start a line of its own.
QString OnOneLine(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20) c = u' ';
    return text;
}

}  // namespace

std::string WithByline(std::string_view bylines, const QString& name, const QString& author) {
    const std::string lineEnd = LineEndOf(bylines);
    const std::string byline = ToAnsi(UpperName(name)) + " " + ToAnsi(OnOneLine(author)) + lineEnd;
    for (std::size_t start = 0; start < bylines.size();) {
        const auto newline = bylines.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? bylines.size() : newline;
        std::string_view line = bylines.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        switch (MatchByline(FromAnsi(line.substr(0, ReadLength)), name)) {
        case BylineMatch::Own: return std::string(bylines);
        case BylineMatch::Start:
            return std::string(bylines.substr(0, start)) + byline + std::string(bylines.substr(start));
        case BylineMatch::None: break;
        }
        start = end + 1;
    }
    std::string added(bylines);
    if (!added.empty() && added.back() != '\n') added += lineEnd;
    return added + byline;
}

FileOutcome AddByline(const std::string& puzzlePath, const std::string& author) {
    const QFileInfo puzzle(QString::fromStdString(puzzlePath));
    const std::string file = FindFileNoCase(puzzle.absolutePath().toStdString(), BylinesFileName);
    const FileContent bylines = ReadWholeFile(file, MaxBylinesBytes);
    // A file there that cannot be read is not written over.
    if (!bylines.Bytes && QFileInfo(QString::fromStdString(file)).exists()) return {bylines.Problem};
    const std::string text = bylines.Bytes.value_or(std::string());
    const std::string updated = WithByline(text, puzzle.completeBaseName(), QString::fromStdString(author));
    if (updated == text) return {};
    return WriteWholeFile(file, updated);
}

}  // namespace plenk
