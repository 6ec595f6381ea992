/*
 * Sends tables in memory through a flow and turns the rows that come out into a table again.
 * `MemorySource` converts its texts once, in the constructor, and `init` rewinds it for a run;
 * `Rig::execute` pulls rows from the last action until there are none. The text `missing` stands
 * for a null value on the way in and on the way out.
 */
#include "tests/support/rig.h"

#include <QDir>

#include <algorithm>

#include "host/string_bytes.h"

MemorySource::MemorySource(const Table& table, GlobalParameters* run) : TableSource(run) {
    // The table needs at least its header row, which fixes the number of columns.
    layout.setNumberOfColumns(static_cast<int>(table.front().size()));
    for (int column = 0; column < layout.columnCount; ++column) {
        const QStringList parts = table.front()[column].split(':');
        layout.setColName(column, parts.front());
        if (parts.size() == 1) continue;
        layout.setMetaType(column, MetaInfo(parts[1] == "F" ? MetaInfo::Float : MetaInfo::Key));
    }

    OneRow row = layout;
    for (auto texts = table.begin() + 1; texts != table.end(); ++texts) {
        for (int column = 0; column < row.columnCount; ++column) {
            row.setColAsString(column, texts->at(column), buffer);
            // Comes after the conversion, so that null replaces the marker text just stored.
            if (texts->at(column) == missing) row.setCol(column, nullptr);
        }
        // Copies the cells, since the next line of the table overwrites the same `row`.
        rows.push_back(row.values);
    }
}

char MemorySource::init() {
    getOutputRowForOutputPin(0)->copyFrom(layout);
    next = 0;
    return 0;
}

float MemorySource::computeCompletion() const {
    return static_cast<float>(next) / static_cast<float>(rows.size());
}

bool MemorySource::fill(OneRow& row) {
    if (beforeRow) beforeRow(next);
    if (next == rows.size()) return false;
    std::ranges::copy(rows[next++], row.getAllColForWrite());
    return true;
}

// The sink holds `this`, so the object must stay in place while it is installed. `previous` is the
// last member: the three lists exist before a message can arrive.
LogCapture::LogCapture()
    : previous(MainUI::setLogSink([this](LogLevel level, const QString& text) {
          if (level == LogLevel::Error) errors.push_back(text);
          if (level == LogLevel::Warning) warnings.push_back(text);
          if (level == LogLevel::Information) information.push_back(text);
      })) {}

// Captures that overlap must end in reverse order, as local variables do, or an outdated sink is
// put back.
LogCapture::~LogCapture() {
    MainUI::setLogSink(previous);
}

// `flow` and `input` both refer to `run`, which is declared before them and so is built first and
// destroyed last.
Rig::Rig(const QString& actions, const Table& table)
    : flow(("<Flow>" + actions + "</Flow>").toUtf8(), "flow", run), input(table, &run) {
    run.setWorkingDir(folder.path());
}

Table Rig::execute() {
    Table table;
    const FlowRun running(flow, input);
    while (const OneRow* const row = running.last().pullRow()) {
        if (table.empty()) table.push_back(namesOf(*row));
        table.push_back(valuesOf(*row));
    }
    return table;
}

QStringList Rig::filesLeft() const {
    return QDir(run.workingDir()).entryList(QDir::Files | QDir::Hidden);
}

Row valuesOf(const OneRow& row) {
    Row values;
    QString number;
    for (int column = 0; column < row.columnCount; ++column) {
        // Null is no value, while an empty text is a value; a test with `isEmpty` would mix them
        // up.
        const QStringView text = row.col(column, number);
        values.push_back(text.isNull() ? missing : text.toString());
    }
    return values;
}

Row namesOf(const OneRow& row) {
    const QVector<QString> names = row.getColNamesDeep();
    return {names.begin(), names.end()};
}

Row columnOf(const Table& table, const QString& name) {
    // For an unknown name this is the header's width, and `at` below throws on the first row of
    // that width.
    const auto column = std::ranges::find(table.at(0), name) - table.at(0).begin();
    Row values;
    for (std::size_t k = 1; k < table.size(); ++k) values.push_back(table[k].at(column));
    return values;
}
