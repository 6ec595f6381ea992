#pragma once

#include <QStringView>

#include <array>

#include "similarity/measured_part.h"

/// The restricted Damerau–Levenshtein distance over UTF-16 units: insertions, deletions,
/// substitutions and swaps of neighbours, with no unit edited twice.
///
/// A comparison allocates nothing. One object serves one caller at a time.
class DamerauLeven {
public:
    /// `max` when the lengths differ by that much or more. Otherwise the full distance, even if it
    /// exceeds `max`.
    int distance(QStringView a, QStringView b, int max);

    /// From 1 for equal strings down to 0 at a distance of half the longer length, which counts as
    /// no less than 4 and no more than 12.
    double similarity(QStringView a, QStringView b);

    static double similarityAt(int distance, int longerLength);

private:
    static int distanceCap(int longerLength) { return std::clamp(longerLength / 2, 4, 12); }

    std::array<std::array<int, maxMeasuredLength + 1>, 3> rows{};
};
