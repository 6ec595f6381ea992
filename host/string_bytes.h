#pragma once

// StringBytes, the form of a text value: a length code L, then L - 1 UTF-16 units. L = 0 is no
// value. The code holds 7 bits a byte, lowest first, in up to four bytes, of which the last has its
// high bit set. Every value is placed so that its units are aligned, whatever the code's size.

#include <QLatin1String>
#include <QStringView>

#include <cstddef>
#include <cstdint>

#include "host/meta_info.h"
#include "host/row_buffer.h"

/// The most units that a length code can count.
inline constexpr std::size_t maxTextLength = (1 << 28) - 2;

inline constexpr std::uint8_t nullTextValue[] = {0x80};
inline constexpr std::uint8_t emptyTextValue[] = {0x81};

/// The text of a value. The view is null for no value, and empty but not null for the empty text.
inline QStringView textOf(Value value) {
    if (value == nullptr) return {};
    const auto* byte = static_cast<const std::uint8_t*>(value);
    qsizetype code = *byte & 0x7F;
    for (int shift = 7; *byte++ < 0x80 && shift <= 21; shift += 7) code |= (*byte & 0x7F) << shift;
    if (code <= 1) return code == 0 ? QStringView() : QStringView(u"");
    return {reinterpret_cast<const char16_t*>(byte), code - 1};
}

/// Room for a text of up to `capacity` units, with space for its length code in front.
inline char16_t* allocText(RowBuffer& buffer, std::size_t capacity) {
    constexpr std::size_t codeUnits = 2;
    return static_cast<char16_t*>(buffer.alloc((codeUnits + capacity) * sizeof(char16_t))) +
           codeUnits;
}

/// Makes a value of the units that were written from the start of `allocText`'s room up to `end`.
/// Throws `std::length_error` for more than `maxTextLength` of them.
Value sealText(char16_t* units, const char16_t* end);

/// A copy of `text`. It is never "no value": a null view gives the empty text.
Value bytesFromQString(RowBuffer& buffer, QStringView text);
Value bytesFromQString(RowBuffer& buffer, QLatin1String text);

/// `number` in decimal.
Value bytesFromInt64(RowBuffer& buffer, std::int64_t number);

/// `number` in fixed notation, whatever the locale.
Value bytesFromDouble(RowBuffer& buffer, double number, int decimals);
