#pragma once

#include <QString>

#include <functional>

#include "runner/csv_reader.h"
#include "runner/table_source.h"

/// Gives the rows of a CSV file with a header, as text columns. A bad row stops the run. While the
/// run wants only its layout, it gives one row without values.
class CsvSource final : public TableSource {
public:
    /// Reads the header, and throws a `Failure` when that fails.
    CsvSource(const QString& path, GlobalParameters* run);

    /// Declares the first sort key; false when there is no such column.
    bool declareSortedOn(const QString& columnName);

    char init() override;
    float computeCompletion() const override { return reader.completion(); }

    /// Called before each row, if set: a flow may read for long before it writes.
    std::function<void()> onRow;

private:
    bool fill(OneRow& row) override;
    bool readRow(OneRow& row);

    CsvReader reader;
    OneRow header;
    bool gaveLayout = false;
};
