#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

/// A constant set of ASCII words of `Length` letters each, sorted by the compiler.
template <std::size_t Length, std::size_t Count>
class WordList {
public:
    template <std::size_t... Sizes>
    consteval explicit WordList(const char (&... words)[Sizes]) : entries{toEntry(words)...} {
        static_assert(((Sizes == Length + 1) && ...), "every entry must have the list's length");
        std::sort(entries.begin(), entries.end());
    }

    /// Whether the `Length` units at `window` spell one of the words.
    bool contains(const char16_t* window) const {
        Entry sought;
        std::copy_n(window, Length, sought.begin());
        return std::binary_search(entries.begin(), entries.end(), sought);
    }

private:
    using Entry = std::array<char16_t, Length>;

    static consteval Entry toEntry(std::string_view word) {
        Entry entry{};
        std::copy_n(word.begin(), Length, entry.begin());
        return entry;
    }

    std::array<Entry, Count> entries;
};

/// `wordList<4>("WINE", "WISE")`: an entry of another length does not compile.
template <std::size_t Length, std::size_t... Sizes>
consteval auto wordList(const char (&... words)[Sizes]) {
    return WordList<Length, sizeof...(Sizes)>(words...);
}
