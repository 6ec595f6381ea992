/*
 * Reads and writes the values of a row by each column's type, converting between text, `double`
 * and 32-bit key. Reading a number goes through `colAsDouble`; writing makes the value in the
 * caller's `RowBuffer` and leaves just its pointer in the row. A value written this way therefore
 * ends with the next reset of that buffer.
 */
#include "host/one_row.h"

#include <algorithm>
#include <limits>

#include "host/decimal.h"
#include "host/string_bytes.h"

namespace {

double parseNumber(QStringView text, bool* ok) {
    // `fromRawData` wraps the units without copying them, which is enough for the length of this
    // call.
    return QString::fromRawData(text.data(), static_cast<int>(text.size())).toDouble(ok);
}

bool fitsKey(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The later cast cuts off the fraction, so 2147483647.5 still fits and 2147483648 does not.
    // NaN fails both comparisons.
    return number > Limits::min() - 1.0 && number < Limits::max() + 1.0;
}

}  // namespace

void OneRow::setNumberOfColumns(int count) {
    values.resize(count);
    names.resize(count);
    types.resize(count);
    columnCount = count;
    // A later key only orders the ties of the earlier ones, so the first key on a lost column
    // takes all that follow with it. Keys on columns 0, 5 and 1 shrink to the one on 0 when
    // `count` is 3.
    sortKeys.erase(
        std::ranges::find_if(sortKeys, [=](SortInfo key) { return key.column >= count; }),
        sortKeys.end());
}

void OneRow::setColName(const QVector<QString>& newNames) {
    std::copy_n(newNames.begin(), std::min(newNames.size(), columnCount), names.begin());
}

QStringView OneRow::col(int column, QString& buffer) const {
    if (types[column].isText()) return textOf(values[column]);

    bool present = false;
    const double number = colAsDouble(column, &present);
    if (!present) return {};
    // The view refers into `buffer`, so it ends when the caller changes that string.
    buffer = Decimal::shortest(number).text();
    return buffer;
}

int OneRow::col(int column, const char16_t** units) const {
    const QStringView text = types[column].isText() ? textOf(values[column]) : QStringView();
    *units = text.utf16();
    return static_cast<int>(text.size());
}

double OneRow::colAsDouble(int column, bool* ok) const {
    const Value value = values[column];
    if (types[column].isText()) return parseNumber(textOf(value), ok);

    *ok = value != nullptr;
    if (value == nullptr) return 0;
    return types[column].code == MetaInfo::Float ? *static_cast<const double*>(value)
                                                 : *static_cast<const std::int32_t*>(value);
}

void OneRow::setColAsString(int column, QStringView text, RowBuffer& buffer) {
    if (types[column].isText()) return setCol(column, bytesFromQString(buffer, text));

    bool ok = false;
    const double number = parseNumber(text, &ok);
    if (!ok) return setCol(column, nullptr);
    setColAsDouble(column, number, buffer);
}

void OneRow::setColAsDouble(int column, double number, RowBuffer& buffer) {
    if (types[column].isText()) {
        setCol(column, bytesFromQString(buffer, Decimal::shortest(number).text()));
    } else if (types[column].code == MetaInfo::Float) {
        setCol(column, buffer.store(number));
    } else {
        // The fraction is dropped: 2.9 is stored as 2.
        setCol(column, fitsKey(number) ? buffer.store(static_cast<std::int32_t>(number)) : nullptr);
    }
}

void OneRow::setColAsKey(int column, std::int32_t number, RowBuffer& buffer) {
    // A `double` holds every 32-bit integer exactly, so the detour loses nothing.
    setColAsDouble(column, number, buffer);
}
