#pragma once

/// Sorts `keys[begin]` to `keys[end - 1]` ascending and moves `items` alongside. Equal keys keep
/// their order.
void sortIntVoidStar(int* keys, void** items, int begin, int end);

/// Sorts `keys[begin]` to `keys[end - 1]` ascending. The caller lends a work area of `*workSize`
/// entries, twice as many as there are keys, which the sort is free to overwrite.
void sortUIntNoAllocation(unsigned* keys, int begin, int end, unsigned** work, int* workSize);
