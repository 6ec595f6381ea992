#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

/// Remembers a number for each word, so that the stemmer and the dictionary's tree, which are
/// several times slower than this hash table, see a spelling only once. A word stands in its slot,
/// so a lookup costs one cache line; the few that are too long for that are not remembered.
class WordCache {
public:
    /// Replaces `numbers` by those of `words`, none of which is empty. `compute(word)` is asked, in
    /// order, for each that is not remembered.
    template <typename Compute>
    void lookUp(std::span<const std::string_view> words, std::vector<int>& numbers,
                Compute compute) {
        if (slots.empty()) grow();

        // A large table lives in main memory. Asking for all the slots first overlaps the waits.
        hashes.clear();
        for (const std::string_view word : words) {
            hashes.push_back(hashOf(word));
            prefetch(slotAt(hashes.back()));
        }

        numbers.clear();
        for (std::size_t k = 0; k < words.size(); ++k) {
            Slot& slot = slotFor(words[k], hashes[k]);
            numbers.push_back(slot.size != 0 ? slot.number : compute(words[k]));
            if (slot.size == 0) remember(slot, words[k], numbers.back());
        }
    }

private:
    struct alignas(32) Slot {
        static constexpr std::size_t capacity = 27;
        std::string_view word() const { return {bytes.data(), size}; }

        int number = 0;
        unsigned char size = 0;  ///< 0 while the slot is free.
        std::array<char, capacity> bytes{};
    };

    static std::size_t hashOf(std::string_view word) { return std::hash<std::string_view>()(word); }

    static void prefetch([[maybe_unused]] const Slot& slot) {
#ifdef __GNUC__
        __builtin_prefetch(&slot);
#endif
    }

    Slot& slotAt(std::size_t place) {
        return slots[place & (slots.size() - 1)];
    }

    /// The slot that holds `word`, or the free one where it belongs.
    Slot& slotFor(std::string_view word, std::size_t hash) {
        for (std::size_t place = hash;; ++place) {
            Slot& slot = slotAt(place);
            if (slot.size == 0 || slot.word() == word) return slot;
        }
    }

    void remember(Slot& slot, std::string_view word, int number) {
        if (word.size() > Slot::capacity) return;
        slot.number = number;
        slot.size = static_cast<unsigned char>(word.copy(slot.bytes.data(), word.size()));
        if (2 * ++used >= slots.size()) grow();
    }

    void grow() {
        std::vector<Slot> old(slots.empty() ? 1024 : 2 * slots.size());
        old.swap(slots);
        for (const Slot& slot : old) {
            if (slot.size != 0) slotFor(slot.word(), hashOf(slot.word())) = slot;
        }
    }

    std::vector<Slot> slots;  ///< A power of two of them, at most half in use.
    std::size_t used = 0;
    std::vector<std::size_t> hashes;
};
