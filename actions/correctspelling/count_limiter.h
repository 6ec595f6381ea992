#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include "host/main_ui.h"

/// Keeps counts and their sums from wrapping, and warns the first time that it has to.
class CountLimiter {
public:
    /// `count`, which must be finite, cut towards zero and held within ±2147483647.
    int limit(double count) {
        constexpr int bound = std::numeric_limits<int>::max();
        if (std::abs(count) < bound + 1.0) return static_cast<int>(count);
        if (!std::exchange(warned, true)) {
            MainUI::addLog(LogLevel::Warning,
                           "Warning: CorrectSpelling: a count beyond +/-2147483647 is held at that "
                           "bound.");
        }
        return count < 0 ? -bound : bound;
    }

    int add(int a, int b) { return limit(static_cast<double>(a) + b); }

private:
    bool warned = false;
};
