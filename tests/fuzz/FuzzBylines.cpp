// The bylines lookup: the byline it finds for a puzzle, written as the one line of a new
// bylines file, is found again the same.
#include "FuzzFiles.h"
#include "app/PuzzleFiles.h"
#include "platform/FileNames.h"
#include "platform/TextEncoding.h"

using namespace plenk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // The first line names the puzzle, the rest is the bylines file.
    const auto newline = text.find('\n');
    if (newline == std::string_view::npos) return 0;
    std::string name(text.substr(0, std::min<std::size_t>(newline, 40)));
    if (name.empty() || name.find_first_of("/\\.\r") != std::string::npos || name.find('\0') != std::string::npos) return 0;
    fuzz::WriteInput(BylinesFileName, text.substr(newline + 1));
    const std::string puzzle = (fuzz::Folder() / (name + ".plz")).string();
    const auto byline = LookUpByline(puzzle);
    if (!byline) return 0;
    // The byline comes in UTF-8 from a Windows ANSI file: 22 characters, not bytes.
    fuzz::Expect(byline->starts_with("by ") && Utf8Length(*byline) <= 3 + 22, "a byline of the wrong shape");

    const std::string author = byline->substr(3);
    if (author.find_first_of("\r\n") != std::string::npos) return 0;
    // The file is Windows ANSI, the file name UTF-8: the name goes into the line as the
    // file has it, and only a name the file can spell can be found in it.
    const QString puzzleName = QString::fromStdString(name);
    if (FromAnsi(ToAnsi(puzzleName)) != puzzleName) return 0;
    fuzz::WriteInput(BylinesFileName, ToAnsi(puzzleName) + " " + ToAnsi(QString::fromStdString(author)) + "\r\n");
    fuzz::Expect(LookUpByline(puzzle) == byline, "the byline written back is found differently");
    return 0;
}
