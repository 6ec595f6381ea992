#pragma once

#include <QElapsedTimer>

#include "host/action_item.h"
#include "host/main_ui.h"

/// While it lives, and standard error is a terminal, keeps a line of progress below the log.
class ProgressLine {
public:
    /// Shows the completion of `action`.
    explicit ProgressLine(const ActionItem& action);
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine();

    /// Cheap enough to call for every row.
    void update() {
        if (enabled && sinceDrawn.hasExpired(100)) draw();
    }
    /// For good, when rows are about to appear on the terminal.
    void hide();

private:
    void draw();
    void erase();

    const ActionItem& action;
    bool enabled;
    bool visible = false;
    QElapsedTimer sinceDrawn;
    MainUI::LogSink log;
};
