/*
 * Writes rows as CSV in UTF-8 with LF line ends. Fields are encoded straight into `buffer`, where
 * `used` marks the filled part, and the buffer goes to the file when the next field might not fit.
 * `commit` must come last, as it flushes the remaining rows before it commits the file.
 */
#include "runner/csv_writer.h"

#include <algorithm>

#include "host/string_bytes.h"
#include "host/unicode.h"

namespace {

/// Most fields are a word or a number: ASCII with nothing to quote, which one short loop can copy.
bool tryWritePlain(QStringView text, char* out) {
    // Copies while it checks, so on false `out` holds part of the text and the caller writes again
    // from the same place. A space fails here too, yet needs no quotes later.
    for (const QChar character : text) {
        if (character <= '"' || character == ',' || character > '~') return false;
        *out++ = character.toLatin1();
    }
    return !text.isEmpty();
}

// A null text stays bare and an empty one becomes `""`, which keeps the two apart.
bool needsQuotes(QStringView text) {
    // A bare U+FEFF at the start of the file would be read as a byte order mark.
    if (text.isEmpty() || text.front() == u'\uFEFF') return !text.isNull();
    return text.contains(u',') || text.contains(u'\n') || text.contains(u'"') ||
           text.contains(u'\r');
}

char* writeQuoted(QStringView text, char* out) {
    *out++ = '"';
    // Each round copies up to and including a quote, then adds a second: `a"b` becomes `"a""b"`.
    for (qsizetype quote = 0; (quote = text.indexOf(u'"')) >= 0; text = text.mid(quote + 1)) {
        out = encodeUtf8(text.left(quote + 1), out);
        *out++ = '"';
    }
    out = encodeUtf8(text, out);
    *out++ = '"';
    return out;
}

}  // namespace

void CsvWriter::writeHeader(const OneRow& row) {
    for (int column = 0; column < row.columnCount; ++column) {
        const QString& name = row.colName(column);
        // An unset name is null and would be written bare, so it is replaced by the empty text.
        writeField(name.isEmpty() ? u"" : QStringView(name), column + 1 == row.columnCount);
    }
}

void CsvWriter::writeRow(const OneRow& row) {
    for (int column = 0; column < row.columnCount; ++column) {
        const bool isText = row.getMetaType(column).isText();
        writeField(isText ? textOf(row.values[column]) : row.col(column, number),
                   column + 1 == row.columnCount);
    }
}

void CsvWriter::commit() {
    flush();
    file.commit();
}

void CsvWriter::writeField(QStringView text, bool isLast) {
    constexpr std::size_t quotesAndDelimiter = 3;
    // Room for the worst case, so nothing below checks bounds; a doubled quote takes only two
    // bytes.
    char* out = reserve(text.size() * maxUtf8BytesPerUnit + quotesAndDelimiter);
    if (tryWritePlain(text, out)) {
        out += text.size();
    } else {
        out = needsQuotes(text) ? writeQuoted(text, out) : encodeUtf8(text, out);
    }
    *out++ = isLast ? '\n' : ',';
    used = out - buffer.data();
}

char* CsvWriter::reserve(std::size_t bytes) {
    if (used + bytes > buffer.size()) {
        flush();
        // After the flush there is nothing to keep, and only a field larger than the whole buffer
        // makes it grow.
        if (bytes > buffer.size()) buffer.resize(bytes);
    }
    return buffer.data() + used;
}

void CsvWriter::flush() {
    file.write({buffer.data(), used});
    used = 0;
}
