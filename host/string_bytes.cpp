/*
 * Builds text values in a `RowBuffer`. The units are written first, and `sealText` then puts the
 * length code directly in front of them, so that a text need not be moved once its length is
 * known.
 */
#include "host/string_bytes.h"

#include <algorithm>
#include <stdexcept>

#include "host/decimal.h"

Value sealText(char16_t* units, const char16_t* end) {
    const auto length = static_cast<std::size_t>(end - units);
    // The longest text has the code 2^28 - 1, which just fills four groups of 7 bits.
    if (length > maxTextLength) throw std::length_error("the text is too long for a value");

    // A last group of 127 is avoided while a further byte can be had: L = 127 is 0x7F 0x80.
    const std::size_t code = length + 1;
    // For 200 units the code is 201, which takes two bytes: 0x49, then 0x01 with the end mark,
    // 0x81.
    int size = 1;
    while (size < 4 && code >> (7 * (size - 1)) >= 127) ++size;

    auto* const first = reinterpret_cast<std::uint8_t*>(units) - size;
    for (int k = 0; k < size; ++k) first[k] = static_cast<std::uint8_t>(code >> (7 * k) & 0x7F);
    first[size - 1] |= 0x80;
    return first;
}

Value bytesFromQString(RowBuffer& buffer, QStringView text) {
    char16_t* const units = allocText(buffer, text.size());
    return sealText(units, std::copy_n(text.utf16(), text.size(), units));
}

Value bytesFromQString(RowBuffer& buffer, QLatin1String text) {
    char16_t* const units = allocText(buffer, text.size());
    // Unsigned bytes keep Latin-1 characters from 0x80 up from being sign-extended.
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return sealText(units, std::copy_n(bytes, text.size(), units));
}

Value bytesFromInt64(RowBuffer& buffer, std::int64_t number) {
    return bytesFromQString(buffer, Decimal::integer(number).text());
}

Value bytesFromDouble(RowBuffer& buffer, double number, int decimals) {
    return bytesFromQString(buffer, Decimal::fixed(number, decimals).text());
}
