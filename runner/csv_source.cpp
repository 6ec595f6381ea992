/*
 * Feeds a flow from a CSV file: the constructor takes the column names from the first record,
 * `init` copies that header to the output pin, and `fill` then gives one row a call. A failure to
 * read a row becomes a log line and a failed run, while the constructor lets its failures through.
 */
#include "runner/csv_source.h"

#include <algorithm>
#include <utility>

#include "host/main_ui.h"
#include "host/string_bytes.h"
#include "runner/failure.h"

CsvSource::CsvSource(const QString& path, GlobalParameters* run) : TableSource(run), reader(path) {
    const std::vector<Value>& names = reader.readRecord();
    if (names.empty()) reader.reject("the header row is missing");
    header.setNumberOfColumns(static_cast<int>(names.size()));
    for (int column = 0; column < header.columnCount; ++column) {
        header.setColName(column, textOf(names[column]).toString());
    }
}

bool CsvSource::declareSortedOn(const QString& columnName) {
    const int column = header.getIndexOfColumn(columnName);
    if (column >= 0) header.setSortInfos({{column, 'A'}});
    return column >= 0;
}

char CsvSource::init() {
    getOutputRowForOutputPin(0)->copyFrom(header);
    gaveLayout = false;
    return 0;
}

bool CsvSource::fill(OneRow& row) {
    // The first call after `init` finds false and gives the one row; the next finds true and ends.
    if (!mustComputeFull()) return !std::exchange(gaveLayout, true);

    // The caller may be an action, so nothing is thrown.
    try {
        return readRow(row);
    } catch (const Failure& failure) {
        if (failure.status == ExitStatus::Interrupted) return false;
        MainUI::addLog(LogLevel::Error, "quelmar-run: " + failure.message);
    } catch (const std::bad_alloc&) {
        MainUI::addLog(LogLevel::Error, QStringLiteral("quelmar-run: out of memory"));
    }
    // Without this, the false below would look like the normal end of the file.
    globalParameters->runningState = RunningState::Failed;
    return false;
}

bool CsvSource::readRow(OneRow& row) {
    if (onRow) onRow();
    const std::vector<Value>& fields = reader.readRecord();
    if (fields.empty()) return false;
    // Must come before the copy, which could otherwise write past the row. A blank line counts as
    // one field.
    if (std::ssize(fields) != row.columnCount) {
        reader.reject(QString("the header has %1 fields and this row has %2")
                          .arg(row.columnCount)
                          .arg(fields.size()));
    }
    std::ranges::copy(fields, row.getAllColForWrite());
    return true;
}
