#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

/// Remembers a number for each word, so that the stemmer and the dictionary's tree, which are
/// several times slower than this hash table, see a spelling only once. A word stands in its slot,
/// so a lookup costs one cache line; the few that are too long for that are not remembered.
class WordCache {
public:
    /// The number remembered for `word`, which must not be empty, or else `compute()`.
    template <typename Compute>
    int numberOf(std::string_view word, Compute compute) {
        if (word.size() > Slot::capacity) return compute();
        if (2 * used >= slots.size()) grow();

        Slot& slot = slotFor(word);
        if (slot.size == 0) {
            slot.number = compute();
            slot.size = static_cast<unsigned char>(word.copy(slot.bytes.data(), word.size()));
            ++used;
        }
        return slot.number;
    }

private:
    struct alignas(32) Slot {
        static constexpr std::size_t capacity = 27;
        std::string_view word() const { return {bytes.data(), size}; }

        int number = 0;
        unsigned char size = 0;  ///< 0 while the slot is free.
        std::array<char, capacity> bytes{};
    };

    /// The slot that holds `word`, or the free one where it belongs.
    Slot& slotFor(std::string_view word) {
        for (std::size_t place = std::hash<std::string_view>()(word);; ++place) {
            Slot& slot = slots[place & (slots.size() - 1)];
            if (slot.size == 0 || slot.word() == word) return slot;
        }
    }

    void grow() {
        std::vector<Slot> old(slots.empty() ? 1024 : 2 * slots.size());
        old.swap(slots);
        for (const Slot& slot : old) {
            if (slot.size != 0) slotFor(slot.word()) = slot;
        }
    }

    std::vector<Slot> slots;  ///< A power of two of them, at most half in use.
    std::size_t used = 0;
};
