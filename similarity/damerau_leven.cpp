/*
 * Fills the edit distance table one row at a time in three reused rows, and scales the distance
 * into a similarity from 0 to 1.
 */
#include "similarity/damerau_leven.h"

#include <cstdlib>
#include <numeric>
#include <utility>

int DamerauLeven::distance(QStringView a, QStringView b, int max) {
    a = measuredPart(a);
    b = measuredPart(b);
    if (std::abs(a.length() - b.length()) >= max) return max;

    int* older = rows[0].data();
    int* previous = rows[1].data();
    int* current = rows[2].data();
    std::iota(previous, previous + b.size() + 1, 0);
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int k = 1; k <= b.size(); ++k) {
            if (a[i - 1] == b[k - 1]) {
                current[k] = previous[k - 1];
                continue;
            }
            current[k] = 1 + std::min({previous[k], current[k - 1], previous[k - 1]});
            // `older` lies two rows up, before both swapped units. From `ab` to `ba` single edits
            // cost 2, but the swap costs 1 + older[0] = 1.
            if (i >= 2 && k >= 2 && a[i - 1] == b[k - 2] && a[i - 2] == b[k - 1]) {
                current[k] = std::min(current[k], 1 + older[k - 2]);
            }
        }
        // The row just filled becomes `previous`, so the result is read there, even if `a` is
        // empty and the first row is the answer.
        std::swap(older, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

double DamerauLeven::similarity(QStringView a, QStringView b) {
    const int longerLength = std::max(measuredPart(a).length(), measuredPart(b).length());
    return similarityAt(distance(a, b, distanceCap(longerLength)), longerLength);
}

double DamerauLeven::similarityAt(int distance, int longerLength) {
    // A longer length of 10 gives a cap of 5, so a distance of 2 gives 0.6.
    const int cap = distanceCap(longerLength);
    return 1.0 - static_cast<double>(std::min(distance, cap)) / cap;
}
