#pragma once
// Starting another program from a command line, without a shell: the line is split into
// the program and its arguments as the Windows loader splits it (white space separates,
// double quotes group, a backslash before a quote makes it literal).
#include <QtGlobal>
#include <string>
#include <vector>

namespace plenk {

std::vector<std::string> SplitCommandLine(const std::string& line);

class ProgramLaunch {
public:
    // Starts the program detached from this one; false when it could not be started.
    bool Start(const std::string& commandLine);
    bool HasStarted() const { return pid_ > 0; }
    // Whether the program started last is still running.
    bool Running() const;
    qint64 Pid() const { return pid_; }
    // Best effort: raises the program's window where the desktop lets another program do so.
    void BringForward() const;

private:
    qint64 pid_ = 0;
};

}  // namespace plenk
