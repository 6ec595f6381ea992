/*
 * Sorts integer keys over a half-open range, alone or with their items.
 */
#include "host/sorting.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

void sortIntVoidStar(int* keys, void** items, int begin, int end) {
    using Pair = std::pair<int, void*>;
    std::vector<Pair> pairs;
    pairs.reserve(end - begin);
    for (int k = begin; k < end; ++k) pairs.emplace_back(keys[k], items[k]);
    // Only the keys are compared: keys 2, 1, 1 with items a, b, c become 1, 1, 2 with b, c, a.
    std::ranges::stable_sort(pairs, {}, &Pair::first);
    for (int k = begin; k < end; ++k) std::tie(keys[k], items[k]) = pairs[k - begin];
}

void sortUIntNoAllocation(unsigned* keys, int begin, int end, unsigned** /*work*/,
                          int* /*workSize*/) {
    std::sort(keys + begin, keys + end);
}
