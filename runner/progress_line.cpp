/*
 * Draws a percentage on standard error and puts itself before the log sink, so that the line is
 * erased ahead of each message and the former sink returns at the end.
 */
#include "runner/progress_line.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

ProgressLine::ProgressLine(const ActionItem& action)
    : action(action), enabled(::isatty(STDERR_FILENO) != 0) {
    log = MainUI::setLogSink([this](LogLevel level, const QString& text) {
        erase();
        log(level, text);
    });
    sinceDrawn.start();
}

ProgressLine::~ProgressLine() {
    erase();
    MainUI::setLogSink(std::move(log));
}

void ProgressLine::hide() {
    erase();
    enabled = false;
}

void ProgressLine::erase() {
    if (std::exchange(visible, false)) std::fputs("\r\033[K", stderr);
}

void ProgressLine::draw() {
    // Restarted even if the completion turns out unknown, so that it is not asked again for every
    // row.
    sinceDrawn.restart();
    const float completion = action.completion();
    if (completion < 0) return;
    std::fprintf(stderr, "\r%3d %%\r", static_cast<int>(completion * 100));
    visible = true;
}
