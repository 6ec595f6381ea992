#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/unicode.h"

bool isDigit(char32_t codePoint);
/// A currency symbol, %, ‰ or ‱.
bool isSign(char32_t codePoint);
/// Anything but a letter, a number or a sign.
bool isSeparator(char32_t codePoint);

/// The normal form of a character: one level of its decomposition without the non-spacing marks,
/// case-folded. É gives e and ﬁ gives fi.
///
/// Asking Qt allocates for each character, so the answers are kept, by pages of 256 characters as
/// the text meets them.
class NormalForms {
public:
    /// What a character does to a token.
    enum class Role : std::uint8_t {
        WordPart,   ///< It gives one code point, which is no separator.
        Mixed,      ///< It gives one separator, or several code points.
        LineBreak,  ///< It is a separator inside a token, but starts none.
        Gap,        ///< A blank, a tab or nothing at all: it ends the token.
    };

    struct Form {
        std::uint32_t offset;
        std::uint8_t size;
        Role role;
    };

    /// Reads one character and moves `cursor` past it.
    Form normalizeChar(const char16_t*& cursor, const char16_t* end) {
        const char32_t character = readCodePoint(cursor, end);
        const std::size_t page = character / pageSize;
        if (page >= pages.size() || !pages[page]) addPage(page);
        return (*pages[page])[character % pageSize];
    }

    /// Valid until the next `normalizeChar`.
    std::u32string_view codePointsOf(Form form) const {
        return {pool.data() + form.offset, form.size};
    }

private:
    static constexpr std::size_t pageSize = 256;
    using Page = std::array<Form, pageSize>;

    void addPage(std::size_t number);

    std::vector<std::unique_ptr<Page>> pages;
    std::u32string pool;
};
