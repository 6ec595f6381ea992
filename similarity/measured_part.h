#pragma once

#include <QStringView>

#include <algorithm>

/// `DamerauLeven` and `JaroWinkler` look at this many units of a string and no more.
inline constexpr int maxMeasuredLength = 256;

inline QStringView measuredPart(QStringView text) {
    return text.left(std::min<qsizetype>(text.size(), maxMeasuredLength));
}
