#pragma once
// SIGTERM and SIGHUP (a kill, a closed terminal, the system going down), answered on the
// program's own thread. The handler itself only writes the signal's number into a pipe;
// the event loop watches the pipe and calls the program back, where it may do real work.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace plenk {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // One at a time: installs the handlers, which the destructor takes away again.
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    ~TerminationSignals() override;

    // Ends the process as the signal would have ended it, had nobody answered it.
    [[noreturn]] static void EndAsSignalled(int signal);

private:
    void Deliver();

    std::function<void(int)> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace plenk
