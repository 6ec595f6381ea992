/*
 * Blanks out punctuation by whole characters.
 */
#include "host/text.h"

#include "host/unicode.h"

QString removePonctuation(QStringView text) {
    QString result;
    result.reserve(static_cast<int>(text.size()));
    const char16_t* const end = text.utf16() + text.size();
    for (const char16_t* cursor = text.utf16(); cursor != end;) {
        const char16_t* start = cursor;
        // `readCodePoint` moves `cursor` by one or two units, so a surrogate pair is kept whole or
        // becomes a single blank.
        if (QChar::isPunct(readCodePoint(cursor, end))) {
            result.append(u' ');
        } else {
            while (start != cursor) result.append(*start++);
        }
    }
    return result;
}
