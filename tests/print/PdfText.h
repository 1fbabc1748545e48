#pragma once
// What a PDF file says, read back with poppler's pdftotext.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace plenk::test {

inline std::string RunPdfToText(const std::string& pdf, const QStringList& options) {
    QProcess process;
    process.start("pdftotext", options + QStringList{QString::fromStdString(pdf), "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf;
        return {};
    }
    return process.readAllStandardOutput().toStdString();
}

// The text of every page; pdftotext ends each page with a form feed.
inline std::vector<std::string> PdfPages(const std::string& pdf) {
    const std::string text = RunPdfToText(pdf, {"-enc", "Latin1"});
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

// The printed characters of a text, whitespace left out, in sorted order: what a page
// shows, whatever order the extraction puts its words in.
inline std::string SortedInk(const std::string& text) {
    std::string ink;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) ink += c;
    std::sort(ink.begin(), ink.end());
    return ink;
}

// Where a word stands on a page, in points from the paper's top-left corner.
struct WordBox {
    double xMin, yMin;
};
inline std::optional<WordBox> FindWord(const std::string& pdf, const std::string& word, int page = 1) {
    const QStringList options{"-bbox", "-f", QString::number(page), "-l", QString::number(page)};
    const std::string html = RunPdfToText(pdf, options);
    const std::string tail = ">" + word + "</word>";
    const std::size_t at = html.find(tail);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t open = html.rfind("<word", at);
    const std::string tag = html.substr(open, at - open);
    auto attribute = [&](const char* name) {
        const std::size_t p = tag.find(std::string(name) + "=\"");
        return std::stod(tag.substr(p + std::string(name).size() + 2));
    };
    return WordBox{attribute("xMin"), attribute("yMin")};
}

}  // namespace plenk::test
