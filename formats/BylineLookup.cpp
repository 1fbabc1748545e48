/*
 * Looks up a puzzle's author in a text file kept in the puzzle's own folder. BylineAuthor loads
 * that file, BylineLines cuts it into lines, and MatchByline sets each line against the puzzle's
 * file name without its extension. The first line that is the name's own gives the author.
 */
#include "formats/BylineLookup.h"

#include <QDir>
#include <QFileInfo>

#include "model/PuzzleFolder.h"
#include "model/WholeFile.h"
#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

constexpr std::size_t ReadLength = 79;

// The folder's bylines file, in whatever case its name is written.
std::optional<std::string> BylinesBeside(const QFileInfo& puzzle) {
    const QDir folder = puzzle.absoluteDir();
    // QDir matches name filters without regard to case unless QDir::CaseSensitive is asked for.
    for (const QString& name : folder.entryList({QString::fromLatin1(BylinesFileName)}, QDir::Files | QDir::Hidden))
        if (auto text = ReadWholeFile(folder.filePath(name).toStdString(), MaxBylinesBytes).Bytes) return text;
    return std::nullopt;
}

}  // namespace

BylineMatch MatchByline(const QString& line, const QString& name) {
    if (line.size() < name.size() || line.left(name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return BylineMatch::None;
    // For the name MON1, "MON1 Ann" is Own and "MON12 Ann" is Start.
    return line.size() == name.size() || line.at(name.size()).isSpace() ? BylineMatch::Own : BylineMatch::Start;
}

std::vector<QString> BylineLines(std::string_view bylines) {
    std::vector<QString> lines;
    for (std::size_t start = 0; start < bylines.size();) {
        const auto newline = bylines.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? bylines.size() : newline;
        std::string_view line = bylines.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Cut before the conversion, so the limit counts ANSI bytes and not UTF-8 ones.
        lines.push_back(QString::fromStdString(Utf8FromAnsi(line.substr(0, ReadLength))));
        // After a last line without a newline this lies beyond the end, which stops the loop too.
        start = end + 1;
    }
    return lines;
}

std::optional<std::string> BylineAuthor(const std::string& puzzlePath) {
    const QFileInfo puzzle(QString::fromStdString(puzzlePath));
    const QString name = puzzle.completeBaseName();
    const auto bylines = BylinesBeside(puzzle);
    if (!bylines) return std::nullopt;
    for (const QString& line : BylineLines(*bylines))
        if (MatchByline(line, name) == BylineMatch::Own) return line.mid(name.size()).trimmed().toStdString();
    return std::nullopt;
}

}  // namespace plenk
