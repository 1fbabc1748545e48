#include "platform/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace plenk {

namespace {

constexpr int Answered[] = {SIGTERM, SIGHUP};
int pipeEnds[2] = {-1, -1};  // read, write

void OnSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::Deliver);
    for (int signal : Answered) SetHandler(signal, OnSignal);
}

TerminationSignals::~TerminationSignals() {
    for (int signal : Answered) SetHandler(signal, SIG_DFL);
    notifier_.reset();
    for (int& end : pipeEnds) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

void TerminationSignals::Deliver() {
    unsigned char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1) onSignal_(number);
}

void TerminationSignals::EndAsSignalled(int signal) {
    SetHandler(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);  // in case the signal is blocked
}

}  // namespace plenk
