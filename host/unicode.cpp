/*
 * Converts between UTF-16 and UTF-8, writing into room that must already be large enough. Both
 * directions alternate between `copyAsciiStrides`, which takes whole strides of ASCII, and a loop
 * that takes about one stride character by character before the fast path is tried again. The
 * encoder replaces lone surrogates, while the decoder gives up at the first malformed sequence.
 */
#include "host/unicode.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

/// Most text is ASCII, which the compiler widens or narrows this many characters at a time.
constexpr std::ptrdiff_t stride = 8;

/// Converts the leading strides that are all ASCII, and moves `in` and `out` past them.
template <typename From, typename To>
void copyAsciiStrides(const From*& in, const From* end, To*& out) {
    constexpr std::uint64_t highBits = sizeof(From) == 1 ? 0x8080808080808080 : 0xFF80FF80FF80FF80;
    for (; end - in >= stride; in += stride, out += stride) {
        From characters[stride];
        std::uint64_t words[sizeof(From)];
        std::memcpy(characters, in, sizeof characters);
        // Eight bytes fill one word and eight UTF-16 units fill two. The test below joins the
        // first and the last word, which for bytes are the same one.
        std::memcpy(words, in, sizeof words);
        if (((words[0] | words[sizeof(From) - 1]) & highBits) != 0) return;
        std::transform(characters, characters + stride, out, [](From c) { return To(c); });
    }
}

/// Needs room for two. Greek or Cyrillic switches between the sizes at every blank, which a branch
/// would mispredict.
char* writeOneOrTwoBytes(char32_t codePoint, char* out) {
    // For U+00E9 the bytes are 0xC3 and 0xA9. For ASCII the shift and the mark are both 0, and the
    // second byte is written but not counted, so the next character overwrites it.
    const unsigned isWide = codePoint >= 0x80 ? 1 : 0;
    out[0] = static_cast<char>(codePoint >> 6 * isWide | 0xC0 * isWide);
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return out + 1 + isWide;
}

// Lies above every code point, so no decoded character can equal it.
constexpr char32_t malformed = 0xFFFFFFFF;

/// Reads a sequence of two to four bytes.
char32_t readSequence(const std::uint8_t*& in, const std::uint8_t* end) {
    // The leading one bits give the length. A stray continuation byte counts 1 and is refused, as
    // is a sequence that the end cuts off.
    const int size = std::countl_one(*in);
    if (size < 2 || size > 4 || end - in < size) return malformed;

    char32_t codePoint = *in++ & (0x7F >> size);
    for (int k = 1; k < size; ++k) {
        if ((*in & 0xC0) != 0x80) return malformed;
        codePoint = codePoint << 6 | (*in++ & 0x3F);
    }
    // The least code point that needs each size. An overlong form falls below it: 0xC0 0x80
    // decodes to 0, which is less than 0x80.
    constexpr char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = codePoint >= lowest[size] && codePoint <= QChar::LastValidCodePoint &&
                       !QChar::isSurrogate(codePoint);
    return valid ? codePoint : malformed;
}

}  // namespace

char* encodeUtf8(QStringView text, char* out) {
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        copyAsciiStrides(in, end, out);
        // A surrogate pair may carry `in` one unit past `stop`, hence `<` and not `!=`.
        for (const char16_t* const stop = in + std::min(stride, end - in); in < stop;) {
            const char32_t codePoint = readCodePoint(in, end);
            out = codePoint < 0x800
                      ? writeOneOrTwoBytes(codePoint, out)
                      : writeUtf8(QChar::isSurrogate(codePoint) ? U'\uFFFD' : codePoint, out);
        }
    }
    return out;
}

const std::string& assignUtf8(std::string& bytes, QStringView text) {
    // Room for the worst case comes first, and the second `resize` cuts it to what was written. A
    // surrogate pair needs four bytes for its two units, so three a unit are enough.
    bytes.resize(text.size() * maxUtf8BytesPerUnit);
    bytes.resize(encodeUtf8(text, bytes.data()) - bytes.data());
    return bytes;
}

char16_t* decodeUtf8(std::string_view bytes, char16_t* out) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint8_t* const end = in + bytes.size();
    while (in != end) {
        copyAsciiStrides(in, end, out);
        for (const std::uint8_t* const stop = in + std::min(stride, end - in); in < stop;) {
            const char32_t codePoint = *in < 0x80 ? *in++ : readSequence(in, end);
            if (codePoint == malformed) return nullptr;
            // Only a four-byte sequence gives two units, so the output never outgrows one unit a
            // byte.
            if (QChar::requiresSurrogates(codePoint)) {
                *out++ = QChar::highSurrogate(codePoint);
                *out++ = QChar::lowSurrogate(codePoint);
            } else {
                *out++ = static_cast<char16_t>(codePoint);
            }
        }
    }
    return out;
}
