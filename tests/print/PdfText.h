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

// Every word of every page with its box, in points from the paper's top-left corner.
struct PdfWord {
    int page;  // from 1
    std::string text;
    double xMin, yMin, xMax, yMax;
};
inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
    const std::string html = RunPdfToText(pdf, {"-bbox"});
    std::vector<PdfWord> words;
    int page = 0;
    auto attribute = [](const std::string& tag, const char* name) {
        const std::size_t p = tag.find(std::string(name) + "=\"");
        return std::stod(tag.substr(p + std::string(name).size() + 2));
    };
    for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
        if (html.compare(at, 6, "<page ") == 0) ++page;
        if (html.compare(at, 6, "<word ") != 0) continue;
        const std::size_t close = html.find('>', at), end = html.find("</word>", at);
        const std::string tag = html.substr(at, close - at);
        words.push_back({page, html.substr(close + 1, end - close - 1), attribute(tag, "xMin"), attribute(tag, "yMin"),
                         attribute(tag, "xMax"), attribute(tag, "yMax")});
    }
    return words;
}

}  // namespace plenk::test
