#include "construct/WordSource.h"

#include <QDir>
#include <algorithm>
#include <filesystem>

#include "construct/LoadWordsDialog.h"
#include "fill/LoadWords.h"
#include "fill/WordListFile.h"
#include "platform/Alert.h"
#include "platform/FileNames.h"
#include "platform/Profile.h"
#include "platform/Settings.h"

namespace plenk {

namespace {

std::string Read(const char* key, const std::string& settingsPath) {
    return GetPrivateProfileString(SettingsSection, key, "", settingsPath);
}

bool Has(const char* key, const std::string& settingsPath) {
    const std::string missing = "\x01";  // no value a file holds on one line
    return GetPrivateProfileString(SettingsSection, key, missing, settingsPath) != missing;
}

}  // namespace

WordSource::WordSource(std::string programFolder) : folder_(std::move(programFolder)) {}

std::string WordSource::BuiltInPath() const { return FindFileNoCase(folder_, WordListFileName); }

std::shared_ptr<const WordIndex> WordSource::Words(QWidget* window) {
    const WordChoice choice = WordChoiceFromSettings(SettingsPath);
    if (words_ && choice == choice_) return words_;
    words_.reset();
    LoadedWords loaded = TLoadWordsDialog(window).Run(choice, BuiltInPath());
    if (loaded.Stopped) return nullptr;
    if (!loaded.Words) {
        ReportError(loaded.Problem);
        return nullptr;
    }
    for (const ListReport& list : loaded.Lists)
        if (list.Lines.Skipped > 0)
            ReportError(SkippedLinesMessage(list.Path, list.Lines.Skipped, list.Lines.FirstSkippedLine));
    words_ = std::make_shared<const WordIndex>(std::move(*loaded.Words));
    choice_ = choice;
    return words_;
}

WordChoice WordChoiceFromSettings(const std::string& settingsPath) {
    WordChoice choice;
    const std::string own = Read(OwnListKey, settingsPath);
    const std::string ownPath = own.empty() ? "" : UserListPath(own, settingsPath);
    if (Has(ListsKey, settingsPath)) {
        for (ListChoice list : ParseListChoices(Read(ListsKey, settingsPath))) {
            if (!list.BuiltIn()) list.Path = UserListPath(list.Path, settingsPath);
            choice.Lists.push_back(std::move(list));
        }
    } else {
        choice.Lists.push_back({BuiltInListName, true});
    }
    const bool ownListed = std::any_of(choice.Lists.begin(), choice.Lists.end(),
                                       [&](const ListChoice& l) { return l.Path == ownPath; });
    if (!ownPath.empty() && !ownListed) choice.Lists.insert(choice.Lists.begin(), {ownPath, true});
    choice.MinScore =
        std::clamp(GetPrivateProfileInt(SettingsSection, MinScoreKey, 0, settingsPath), MinWordScore, MaxWordScore);
    choice.Never = ParseNeverWords(Read(NeverKey, settingsPath));
    return choice;
}

bool WriteWordChoice(const WordChoice& choice, const std::string& settingsPath) {
    return WritePrivateProfileString(SettingsSection, ListsKey, ListChoicesText(choice.Lists), settingsPath) &&
           WritePrivateProfileString(SettingsSection, MinScoreKey, std::to_string(choice.MinScore), settingsPath) &&
           WritePrivateProfileString(SettingsSection, NeverKey, NeverWordsText(choice.Never), settingsPath);
}

std::string OwnListPath(const std::string& settingsPath) {
    std::string own = Read(OwnListKey, settingsPath);
    if (own.empty()) {
        own = DefaultOwnList;
        WritePrivateProfileString(SettingsSection, OwnListKey, own, settingsPath);
    }
    return UserListPath(own, settingsPath);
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
