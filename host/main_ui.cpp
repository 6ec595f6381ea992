/*
 * Passes log messages to one replaceable sink under a mutex, and draws random 64-bit numbers from
 * the system's generator.
 */
#include "host/main_ui.h"

#include <QRandomGenerator>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

std::mutex logMutex;
MainUI::LogSink logSink = MainUI::writeToStandardError;

}  // namespace

void MainUI::addLog(LogLevel level, const QString& text) noexcept {
    try {
        // The lock is held while the sink runs, so messages arrive one at a time. A sink must not
        // call `addLog` or `setLogSink` itself: the mutex is not recursive.
        const std::scoped_lock lock(logMutex);
        logSink(level, text);
    } catch (...) {
        std::fputs("A message could not be logged.\n", stderr);
    }
}

MainUI::LogSink MainUI::setLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void MainUI::writeToStandardError(LogLevel /*level*/, const QString& text) {
    QByteArray line = text.toUtf8();
    if (!line.endsWith('\n')) line += '\n';
    std::fwrite(line.constData(), 1, line.size(), stderr);
}

std::uint64_t MainUI::getNearUniqueRandomID() {
    return QRandomGenerator::system()->generate64();
}
