/*
 * Grows and empties the arena behind a row's values.
 */
#include "host/row_buffer.h"

#include <algorithm>

void RowBuffer::deepReset(std::size_t bytes) {
    blocks.clear();
    blockSize = bytes;
    used = 0;
}

void RowBuffer::addBlock(std::size_t bytes) {
    // Earlier blocks stay, as values handed out point into them.
    const std::size_t size = std::max(bytes + alignment, blockSize * (blocks.empty() ? 1 : 2));
    blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    blockSize = size;
    used = 0;
}
