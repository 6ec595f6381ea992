/*
 * Compares two texts by the pairs of neighbouring units they share: the pairs become numbers, both
 * lists are sorted, and one walk along them counts the matches.
 */
#include "similarity/dice_coefficient.h"

#include <QString>

#include <algorithm>

#include "host/sorting.h"

double DiceCoefficient::similarity(QStringView a, QStringView b) {
    if (a == b) return 1.0;
    if (const std::size_t longer = std::max(a.size(), b.size()); longer > capacity) {
        // Holds `capacity` keys for each text and twice that for the sort's work. It only grows,
        // so later comparisons reuse it.
        keyBuffer.resize(4 * longer);
        capacity = longer;
    }

    const std::span keys1 = sortedBigrams(a, keyBuffer.data());
    const std::span keys2 = sortedBigrams(b, keyBuffer.data() + capacity);
    if (keys1.empty() || keys2.empty()) return 0.0;

    int common = 0;
    // A pair found twice in one text and once in the other counts once. `night` and `nacht` share
    // only `ht` among 4 + 4 pairs, which gives 0.25.
    for (auto x = keys1.begin(), y = keys2.begin(); x != keys1.end() && y != keys2.end();) {
        const unsigned smaller = std::min(*x, *y);
        if (*x == *y) ++common;
        if (*x == smaller) ++x;
        if (*y == smaller) ++y;
    }
    return 2.0 * common / static_cast<double>(keys1.size() + keys2.size());
}

int DiceCoefficient::bigrams(QStringView text, unsigned* keys) {
    int count = 0;
    // A text of fewer than two units gives no pairs. `ab cd` gives `cd`, then `ab`.
    for (int k = text.length() - 2; k >= 0; --k) {
        const unsigned unit = text[k].unicode();
        if (unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n') {
            --k;  // The pair that ends with the blank goes too.
        } else {
            keys[count++] = unsigned{text[k + 1].unicode()} << 16 | unit;
        }
    }
    return count;
}

std::span<const unsigned> DiceCoefficient::sortedBigrams(QStringView text, unsigned* keys) {
    const int count = bigrams(text, keys);
    unsigned* sortWork = keyBuffer.data() + 2 * capacity;
    int workSize = static_cast<int>(2 * capacity);
    sortUIntNoAllocation(keys, 0, count, &sortWork, &workSize);
    return {keys, keys + count};
}
