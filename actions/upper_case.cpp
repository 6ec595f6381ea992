/*
 * Upper-cases ASCII in a single loop over a reused buffer, and starts again through Qt in pieces
 * at the first unit outside ASCII.
 */
#include "actions/upper_case.h"

#include <QString>

#include <span>

#include "host/unicode.h"

QStringView UpperCaser::operator()(QStringView text) {
    // Not shrunk for a shorter text, so the result ends at out, not at the buffer's end.
    if (std::ssize(buffer) < text.size()) buffer.resize(text.size());
    char16_t* out = buffer.data();
    for (const char16_t unit : std::span(text.utf16(), text.size())) {
        if (unit >= 0x80) return beyondAscii(text);
        *out++ = 'a' <= unit && unit <= 'z' ? unit - ('a' - 'A') : unit;
    }
    return {buffer.data(), out};
}

// No mapping looks at its neighbours, so Qt may have the text in short pieces. A lone surrogate
// ends its piece.
QStringView UpperCaser::beyondAscii(QStringView text) {
    constexpr int pieceSize = 64;
    buffer.clear();
    const char16_t* const end = text.utf16() + text.size();
    for (const char16_t* cursor = text.utf16(); cursor != end;) {
        const char16_t* const start = cursor;
        // A pair read at unit 63 makes a piece of 65 units, as the limit is tested between
        // characters.
        while (cursor != end && cursor - start < pieceSize) {
            if (QChar::isSurrogate(readCodePoint(cursor, end))) break;
        }
        const QString piece = QStringView(start, cursor).toString().toUpper();
        buffer.append(QStringView(piece).utf16(), piece.size());
    }
    return buffer;
}
