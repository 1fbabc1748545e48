#pragma once
// Reading back what the desktop is given: entries, their validation, the group's menu.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>

namespace plenk::test {

inline QString ReadText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The value of a key of a desktop entry, as written in the file.
inline QString Value(const QString& entry, const QString& key) {
    for (const QString& line : entry.split('\n'))
        if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    return {};
}

inline bool HasLine(const QString& text, const QString& line) { return text.split('\n').contains(line); }

// desktop-file-validate's verdict: empty when the file is valid.
inline QString ValidationErrors(const std::string& path) {
    QProcess validate;
    validate.start("desktop-file-validate", {QString::fromStdString(path)});
    if (!validate.waitForFinished()) return "desktop-file-validate did not run";
    const QString output = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
    QStringList errors;
    for (const QString& line : output.split('\n'))
        if (line.contains("error:")) errors << line;
    if (validate.exitCode() != 0) errors << "exit code " + QString::number(validate.exitCode());
    return errors.join('\n');
}

// The group is a submenu of the applications menu, named and shown by its directory entry,
// holding the items of its category.
struct MenuFile {
    QString name, directory, category;
};
inline MenuFile ReadMenu(const std::string& path) {
    QXmlStreamReader xml(ReadText(path));
    MenuFile menu;
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) open.removeLast();
        if (!xml.isStartElement()) continue;
        open << xml.name().toString();
        QString* field = open.join('/') == "Menu/Menu/Name"               ? &menu.name
                         : open.join('/') == "Menu/Menu/Directory"        ? &menu.directory
                         : open.join('/') == "Menu/Menu/Include/Category" ? &menu.category
                                                                          : nullptr;
        if (!field) continue;
        *field = xml.readElementText();  // reads past its end tag
        open.removeLast();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return menu;
}

}  // namespace plenk::test
