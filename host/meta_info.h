#pragma once

/// One value of a row. What it points at is told by its column's `MetaInfo`; null is no value.
using Value = const void*;

/// The type of a column.
struct MetaInfo {
    enum MetaTypeColumn : int {
        NumericText = '0',  ///< A number, written out as `StringBytes`.
        Float = 'F',        ///< A `double`.
        Key = 'K',          ///< A `std::int32_t`.
        Text = 'U',         ///< `StringBytes`.
    };

    constexpr explicit MetaInfo(MetaTypeColumn code = Text, int number = -1)
        : code(code), number(number) {}

    /// Whether the values are `StringBytes`, as they are for every code but two.
    constexpr bool isText() const { return code != Float && code != Key; }

    friend constexpr bool operator==(MetaInfo, MetaInfo) = default;

    MetaTypeColumn code;
    int number;  ///< Carried along with the type; nothing here depends on it.
};
