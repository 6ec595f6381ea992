#pragma once

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

/// A number written out, without allocating and whatever the locale.
class Decimal {
public:
    static Decimal integer(std::int64_t number) { return Decimal(number); }

    /// The fewest digits that read back as `number`, without an exponent.
    static Decimal shortest(double number) { return Decimal(number, std::chars_format::fixed); }

    static Decimal fixed(double number, int decimals) {
        return Decimal(number, std::chars_format::fixed, std::clamp(decimals, 0, maxDecimals));
    }

    /// Six significant digits, as a stream writes by default: 0.93, 1e-07.
    static Decimal general(double number) { return Decimal(number, std::chars_format::general, 6); }

    QLatin1String text() const { return QLatin1String(characters.data(), size); }

private:
    // A double has at most 309 digits before the point, or 324 places after it.
    static constexpr int maxDecimals = 324;

    template <typename... Arguments>
    explicit Decimal(Arguments... arguments) {
        char* const first = characters.data();
        size = static_cast<int>(std::to_chars(first, first + characters.size(), arguments...).ptr -
                                first);
    }

    std::array<char, 312 + maxDecimals> characters;
    int size;
};
