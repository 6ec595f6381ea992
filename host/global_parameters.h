#pragma once

#include <QDir>
#include <QHash>
#include <QString>

#include <atomic>

/// What the actions of one run share. Only `runningState` may change while the run goes on.
class GlobalParameters {
public:
    enum class RunningState { Running = 2, Interrupted = 4, Failed = 5 };

    /// Any thread, and a signal handler, may end the run through this.
    std::atomic<RunningState> runningState = RunningState::Running;
    /// The run only has to tell the columns of its output.
    bool layoutOnly = false;
    /// What `ActionItem::expandString` puts for `${NAME}`.
    QHash<QString, QString> variables;

    bool isRunning() const { return runningState == RunningState::Running; }

    /// Where temporary tables go.
    QString workingDir() const { return directory; }
    void setWorkingDir(const QString& path) { directory = path; }

private:
    QString directory = QDir::tempPath();
};

using RunningState = GlobalParameters::RunningState;
