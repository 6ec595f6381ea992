#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

/// An arena for the values of one row. What it hands out stays valid until the next reset, and a
/// run of similar rows allocates nothing after the first few.
class RowBuffer {
public:
    /// The first block, of at least `bytes`, is made on first use.
    explicit RowBuffer(std::size_t bytes) : blockSize(bytes) {}
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;

    /// Room for `bytes`, aligned for any value. Throws `std::bad_alloc` when there is none.
    void* alloc(std::size_t bytes) {
        if (used + bytes >= blockSize || blocks.empty()) addBlock(bytes);
        void* const room = blocks.back().get() + used;
        used += (bytes + alignment - 1) / alignment * alignment;
        return room;
    }

    /// A copy of `number` in the arena.
    template <typename Number>
    const Number* store(Number number) {
        return new (alloc(sizeof number)) Number(number);
    }

    /// Forgets every value and keeps the largest block.
    void reset() {
        if (blocks.size() > 1) blocks.erase(blocks.begin(), blocks.end() - 1);
        used = 0;
    }

    /// Frees all memory; the next block will hold at least `bytes`.
    void deepReset(std::size_t bytes);

private:
    static constexpr std::size_t alignment = 8;

    void addBlock(std::size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t blockSize;  ///< Of the last block, which is the largest.
    std::size_t used = 0;
};
