#pragma once

// Reading UTF-16 and converting it to and from UTF-8. Qt's own conversions allocate for each text
// and drop a leading U+FEFF; these treat every character alike, U+0000 included.

#include <QChar>
#include <QStringView>

#include <string>
#include <string_view>

/// Reads one character and moves `cursor` past it. A lone surrogate is read as itself.
inline char32_t readCodePoint(const char16_t*& cursor, const char16_t* end) {
    const char16_t unit = *cursor++;
    if (QChar::isHighSurrogate(unit) && cursor != end && QChar::isLowSurrogate(*cursor)) {
        return QChar::surrogateToUcs4(unit, *cursor++);
    }
    return unit;
}

/// Writes one to four bytes and answers their end.
inline char* writeUtf8(char32_t codePoint, char* out) {
    const auto put = [&out](char32_t bits) { *out++ = static_cast<char>(bits); };
    const auto putTail = [&](int shift) { put(0x80 | (codePoint >> shift & 0x3F)); };
    if (codePoint < 0x80) {
        put(codePoint);
        return out;
    }
    if (codePoint < 0x800) {
        put(0xC0 | codePoint >> 6);
    } else if (codePoint < 0x10000) {
        put(0xE0 | codePoint >> 12);
        putTail(6);
    } else {
        put(0xF0 | codePoint >> 18);
        putTail(12);
        putTail(6);
    }
    putTail(0);
    return out;
}

inline constexpr std::size_t maxUtf8BytesPerUnit = 3;

/// Writes `text` as well-formed UTF-8, a lone surrogate as U+FFFD, and answers the end.
char* encodeUtf8(QStringView text, char* out);

/// Replaces the content of `bytes` in the same way, reusing its room.
const std::string& assignUtf8(std::string& bytes, QStringView text);

/// Writes at most one unit for each byte and answers their end, or null for malformed UTF-8.
char16_t* decodeUtf8(std::string_view bytes, char16_t* out);
