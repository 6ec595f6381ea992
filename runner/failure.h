#pragma once

#include <QString>

enum class ExitStatus { Success = 0, RunFailed = 1, BadUsage = 2, Interrupted = 130 };

/// Thrown to end the runner. It never passes through an action.
struct Failure {
    ExitStatus status;
    QString message;  ///< Empty when the log has told the reason.
};
