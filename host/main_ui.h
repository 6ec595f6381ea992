#pragma once

#include <QString>

#include <cstdint>
#include <functional>

/// The run log. Any thread may write to it.
class MainUI {
public:
    enum class LogLevel { Error = 1, Warning = 2, Information = 4 };
    using LogSink = std::function<void(LogLevel, const QString&)>;

    /// A message that the sink fails to take is lost; the run is not.
    static void addLog(LogLevel level, const QString& text) noexcept;

    /// Answers the sink that it replaces. The first one is `writeToStandardError`.
    static LogSink setLogSink(LogSink sink);
    static void writeToStandardError(LogLevel level, const QString& text);

    static std::uint64_t getNearUniqueRandomID();
};

using LogLevel = MainUI::LogLevel;
