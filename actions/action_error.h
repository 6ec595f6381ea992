#pragma once

#include <QString>

/// Thrown inside a row function to stop the run. `PluginAction` catches and reports it, so it never
/// reaches the host.
struct ActionError {
    QString message;  ///< Empty when the reason is in the log already, or needs no words.
};
