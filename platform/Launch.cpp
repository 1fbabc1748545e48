#include "platform/Launch.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <csignal>
#include <fstream>

namespace plenk {

std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            word += '"';
            inWord = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool ProgramLaunch::Start(const std::string& commandLine) {
    const auto words = SplitCommandLine(commandLine);
    if (words.empty()) return false;
    QStringList arguments;
    for (std::size_t i = 1; i < words.size(); ++i) arguments << QString::fromStdString(words[i]);
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(words[0]), arguments, QString(), &pid)) return false;
    pid_ = pid;
    return true;
}

bool ProgramLaunch::Running() const {
    if (pid_ <= 0 || ::kill(static_cast<pid_t>(pid_), 0) != 0) return false;
    // A finished program that nobody has reaped yet is not running.
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string pid, name, state;
    return !(stat >> pid >> name >> state) || state != "Z";
}

void ProgramLaunch::BringForward() const {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (tool.isEmpty() || !Running()) return;
    QProcess::startDetached(tool, {QStringLiteral("search"), QStringLiteral("--pid"), QString::number(pid_),
                                   QStringLiteral("windowactivate")});
}

}  // namespace plenk
