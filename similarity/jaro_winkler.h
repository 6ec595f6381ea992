#pragma once

#include <QStringView>

#include <array>

#include "similarity/measured_part.h"

/// The Jaro–Winkler similarity over UTF-16 units. The bonus for a common prefix is always given.
///
/// A comparison allocates nothing. One object serves one caller at a time.
class JaroWinkler {
public:
    static constexpr int maxPrefix = 4;

    /// From 0 to 1; 0 when either string is empty.
    double similarity(QStringView a, QStringView b);

    /// The number of leading units that agree, up to `maxPrefix`.
    static int commonPrefix(QStringView a, QStringView b);
    static double withPrefixBonus(double jaro, int prefix) {
        return (1.0 - jaro) * (prefix * 0.1) + jaro;
    }

private:
    /// Writes the units of `s1` that find a partner in `s2` at most `window` places away.
    int commonCharacters(QStringView s1, QStringView s2, int window, QChar* out);

    std::array<QChar, maxMeasuredLength> matches1;
    std::array<QChar, maxMeasuredLength> matches2;
    std::array<int, maxMeasuredLength> work{};  ///< The units of `s2`, and -1 where one is taken.
};
