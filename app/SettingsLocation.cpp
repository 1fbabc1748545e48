#include "app/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

#include "model/WholeFile.h"
#include "platform/FileNames.h"
#include "platform/Profile.h"

namespace plenk {

namespace {

bool MayWrite(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// The folder takes new files, and the file, if there is one, may be replaced.
bool IsUsersToWrite(const std::string& folder, const std::string& file) {
    return MayWrite(folder) && (::access(file.c_str(), F_OK) != 0 || MayWrite(file));
}

bool MakeUserCopy(const std::string& from, const std::string& copy) {
    const QString folder = QFileInfo(QString::fromStdString(copy)).path();
    if (!QDir().mkpath(folder)) return false;
    return static_cast<bool>(WriteWholeFile(copy, ReadWholeFile(from, MaxSettingsBytes).Bytes.value_or(std::string())));
}

}  // namespace

std::string FindSettingsPath(const std::string& programDir, const std::string& configHome) {
    const std::string programFile = FindFileNoCase(programDir, SettingsFileName);
    if (IsUsersToWrite(programDir, programFile)) return programFile;
    const std::string userFile = configHome + "/plenkapp/" + SettingsFileName;
    if (IsRegularFile(userFile) || MakeUserCopy(programFile, userFile)) return userFile;
    return programFile;
}

std::string UserConfigHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg).toStdString();
    return (QDir::homePath() + "/.config").toStdString();
}

}  // namespace plenk
