#include "construct/WordSource.h"

#include <QDir>
#include <filesystem>

#include "fill/LoadWords.h"
#include "fill/WordListFile.h"
#include "platform/Alert.h"
#include "platform/FileNames.h"
#include "platform/Settings.h"

namespace plenk {

WordSource::WordSource(std::string programFolder) : folder_(std::move(programFolder)) {}

std::shared_ptr<const WordIndex> WordSource::Words() {
    const std::string userList = ReadSetting("WordList", "");
    if (words_ && userList == userList_) return words_;
    words_.reset();
    const std::string userPath = userList.empty() ? "" : UserListPath(userList, SettingsPath);
    LoadedWords loaded = LoadWords(FindFileNoCase(folder_, WordListFileName), userPath);
    if (!loaded.Words) {
        ReportError(loaded.Problem);
        return nullptr;
    }
    if (loaded.User && loaded.User->Skipped > 0)
        ReportError(SkippedLinesMessage(userList, loaded.User->Skipped, loaded.User->FirstSkippedLine));
    words_ = std::make_shared<const WordIndex>(std::move(*loaded.Words));
    userList_ = userList;
    return words_;
}

std::string UserListPath(const std::string& value, const std::string& settingsPath) {
    namespace fs = std::filesystem;
    if (value.starts_with("~/")) return (fs::path(QDir::homePath().toStdString()) / value.substr(2)).string();
    const fs::path path(value);
    if (path.is_absolute()) return value;
    return (fs::path(settingsPath).parent_path() / path).string();
}

std::string SkippedLinesMessage(const std::string& listName, int skipped, int firstSkippedLine) {
    if (skipped == 1)
        return "Line " + std::to_string(firstSkippedLine) + " of the word list " + listName +
               " holds no word and was skipped.";
    return std::to_string(skipped) + " lines of the word list " + listName +
           " hold no word and were skipped, the first at line " + std::to_string(firstSkippedLine) + ".";
}

}  // namespace plenk
