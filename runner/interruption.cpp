/*
 * Turns signals into a flag and, while a run is registered, into a running state that lets it wind
 * down. With no run registered the handler ends the process itself. The flag is never cleared, so
 * later waits and checks see it too.
 */
#include "runner/interruption.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

#include "runner/failure.h"

namespace {

std::atomic<GlobalParameters*> currentRun = nullptr;
std::atomic<bool> interrupted = false;

void onSignal(int /*signal*/) {
    interrupted = true;
    if (GlobalParameters* const run = currentRun) {
        run->runningState = RunningState::Interrupted;
        return;
    }
    // A handler may call only async-signal-safe functions, which `write` and `_exit` are and stdio
    // is not.
    [[maybe_unused]] const auto ignored =
        ::write(STDERR_FILENO, interruptedMessage, sizeof interruptedMessage - 1);
    ::_exit(static_cast<int>(ExitStatus::Interrupted));
}

}  // namespace

void installSignalHandlers() {
    // Without SA_RESTART, so that a blocked read or write returns.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // Under nohup a hang-up stays ignored.
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) ::sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

GracefulInterruption::GracefulInterruption(GlobalParameters& run) {
    currentRun = &run;
}

GracefulInterruption::~GracefulInterruption() {
    currentRun = nullptr;
}

bool wasInterrupted() {
    return interrupted;
}
