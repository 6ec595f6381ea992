#pragma once

// The transliteration tables, which generate_tables.py writes during the build. They are constant,
// index included, so any number of threads may read them without a lock.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::size_t maxTransliterationLength = 15;
inline constexpr std::size_t unidecodeIndexSize = 503;

/// For each 256 code points, their entries or null. An entry is 0 for none, else an offset into
/// `unidecodeTexts` above four bits of length.
extern const std::uint32_t* const unidecodeIndex[unidecodeIndexSize];
extern const char unidecodeTexts[];

/// The ASCII text for a character outside ASCII, which is empty for one that is dropped.
inline std::optional<std::string_view> findTransliteration(char32_t codePoint) {
    const std::size_t block = codePoint / 256;
    if (block >= unidecodeIndexSize || unidecodeIndex[block] == nullptr) return std::nullopt;
    const std::uint32_t entry = unidecodeIndex[block][codePoint % 256];
    if (entry == 0) return std::nullopt;
    return std::string_view(unidecodeTexts + (entry >> 4), entry & 0xF);
}
