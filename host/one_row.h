#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

#include <cstdint>
#include <vector>

#include "host/meta_info.h"
#include "host/row_buffer.h"

/// One key by which a table is declared to be sorted.
struct SortInfo {
    int column;
    int type;  ///< A character code, such as 'A' for ascending text.
};
using SortInfos = std::vector<SortInfo>;

/// A row of a table: the columns' names and types, and a pointer to each value. The row owns no
/// value; those of an input row last until the next row is taken from the same pin.
class OneRow {
public:
    /// For reading. They change through `setNumberOfColumns` and the setters.
    std::vector<Value> values;
    int columnCount = 0;

    // The layout.
    void copyFrom(const OneRow& other) { *this = other; }
    /// Keeps the leading columns. A new column is unnamed text without a value.
    void setNumberOfColumns(int count);
    const QString& colName(int column) const { return names[column]; }
    QVector<QString> getColNamesDeep() const { return names; }
    void setColName(int column, const QString& name) { names[column] = name; }
    /// Names the leading columns.
    void setColName(const QVector<QString>& newNames);
    /// The first column of exactly this name, or -1.
    int getIndexOfColumn(const QString& name) const { return names.indexOf(name); }
    MetaInfo getMetaType(int column) const { return types[column]; }
    void setMetaType(int column, MetaInfo type) { types[column] = type; }
    const SortInfos& sortInfos() const { return sortKeys; }
    void setSortInfos(const SortInfos& keys) { sortKeys = keys; }

    // Reading values.
    /// Any value as text: no value is empty, and a number is written into `buffer` as its shortest
    /// exact decimal.
    QStringView col(int column, QString& buffer) const;
    /// The length and the units of a value in a text column; null units for no value.
    int col(int column, const char16_t** units) const;
    /// `*ok` is false for no value, and for a text that is not a number.
    double colAsDouble(int column, bool* ok) const;

    // Writing values. `setColAs...` store in the form of the column's type, and leave no value
    // where that form cannot hold what they are given.
    Value* getAllColForWrite() { return values.data(); }
    void setCol(int column, Value value) { values[column] = value; }
    void setColAsString(int column, QStringView text, RowBuffer& buffer);
    void setColAsDouble(int column, double number, RowBuffer& buffer);
    void setColAsKey(int column, std::int32_t number, RowBuffer& buffer);

private:
    QVector<QString> names;
    std::vector<MetaInfo> types;
    SortInfos sortKeys;
};
