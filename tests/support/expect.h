#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/rig.h"

/// Any UTF-16, also with U+0000, a leading U+FEFF or a lone surrogate.
inline QString operator""_q(const char16_t* units, std::size_t size) {
    return QStringView(units, static_cast<qsizetype>(size)).toString();
}

/// A table of one column.
inline Table tableOf(const QString& name, const Row& values) {
    Table table{{name}};
    for (const QString& value : values) table.push_back({value});
    return table;
}

/// The output of a flow that must succeed.
inline Table outputOf(const QString& actions, const Table& input) {
    const LogCapture log;
    Rig rig(actions, input);
    Table output = rig.execute();
    EXPECT_EQ(log.errors, Row());
    EXPECT_TRUE(rig.run.isRunning());
    return output;
}

/// Expects the last action to stop the run with just this message, and to leave no file.
inline void expectStop(Rig&& rig, const QString& message) {
    const LogCapture log;
    rig.execute();
    EXPECT_EQ(log.errors, Row{message});
    EXPECT_EQ(rig.run.runningState, RunningState::Failed);
    EXPECT_EQ(rig.action().errorFlag, 1);
    EXPECT_EQ(rig.filesLeft(), QStringList());
}
