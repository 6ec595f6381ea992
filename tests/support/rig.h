#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <vector>

#include "host/main_ui.h"
#include "runner/flow.h"
#include "runner/table_source.h"

using Row = std::vector<QString>;
/// The header, then the rows.
using Table = std::vector<Row>;

/// Stands for no value in a `Table`.
inline const QString missing = "<missing>";

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.left(200).toStdString() << '"';
}

/// Gives the rows of a `Table`. A column named "x:F" or "x:K" is column x of that numeric type.
class MemorySource final : public TableSource {
public:
    MemorySource(const Table& table, GlobalParameters* run);

    char init() override;
    float computeCompletion() const override;

    OneRow layout;
    std::function<void(std::size_t)> beforeRow;  ///< Gets the row's number from 0, also at the end.

private:
    bool fill(OneRow& row) override;

    RowBuffer buffer{1000};
    std::vector<std::vector<Value>> rows;
    std::size_t next = 0;
};

/// Takes the log while it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    Row errors;
    Row warnings;
    Row information;

private:
    MainUI::LogSink previous;
};

/// A flow of the loaded plug-in's actions over tables in memory, with a working folder of its own.
struct Rig {
    /// `actions` is the XML inside `<Flow>`.
    explicit Rig(const QString& actions, const Table& table = {{}});

    /// One whole run. The result is empty when there is no row.
    Table execute();
    ActionItem& action() const { return *flow.actions().back(); }
    QStringList filesLeft() const;

    QTemporaryDir folder;
    GlobalParameters run;
    Flow flow;
    MemorySource input;
};

Row valuesOf(const OneRow& row);
Row namesOf(const OneRow& row);

/// The values in the column of this name.
Row columnOf(const Table& table, const QString& name);
