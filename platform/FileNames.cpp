#include "platform/FileNames.h"

#include <QDir>

#include "model/WholeFile.h"

namespace plenk {

std::string FileNamePart(const std::string& path) {
    auto cut = path.find_last_of("/\\");
    if (cut == std::string::npos) cut = path.find_last_of(':');
    const std::string part = cut == std::string::npos ? path : path.substr(cut + 1);
    return QString::fromStdString(part).toUpper().toStdString();  // accented letters too
}

std::string FindFileNoCase(const std::string& directory, const std::string& name) {
    const QDir dir(QString::fromStdString(directory.empty() ? "." : directory));
    const QString wanted = QString::fromStdString(name);
    const std::string exact = dir.filePath(wanted).toStdString();
    if (IsRegularFile(exact)) return exact;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const std::string path = dir.filePath(entry).toStdString();
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0 && IsRegularFile(path)) return path;
    }
    return exact;
}

}  // namespace plenk
