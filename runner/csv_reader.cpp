/*
 * Turns a CSV file into records, one for each `readRecord` call. Bytes arrive in chunks,
 * `unparsed` is the part still to parse, and libcsv calls back `onField` and `onRecordEnd`, which
 * fill `fields` and set the flags that end the loop. What a field callback throws waits in `error`
 * until `checkParser` throws it again, since exceptions must not pass through C code.
 */
#include "runner/csv_reader.h"

#include "host/string_bytes.h"
#include "host/unicode.h"
#include "runner/failure.h"

namespace {

constexpr const char* loneReturn = "a carriage return without a line feed must be quoted";

}  // namespace

CsvReader::CsvReader(const QString& path) : file(path) {
    // The strict modes make a misplaced or unclosed quote an error. CSV_REPALL_NL reports the CR
    // and the LF of a line end separately, and blank lines too. CSV_EMPTY_IS_NULL gives a bare
    // empty field a null pointer.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL | CSV_EMPTY_IS_NULL);
    csv_set_space_func(&parser, [](unsigned char) { return 0; });  // Blanks are kept.
    csv_set_blk_size(&parser, 1 << 20);
    skipByteOrderMark();
}

CsvReader::~CsvReader() {
    csv_free(&parser);
}

void CsvReader::skipByteOrderMark() {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    // A pipe may give the mark in pieces.
    while (unparsed.size() < mark.size()) {
        // Each read goes in after the bytes already held: after 2 bytes, the next starts at
        // `chunk[2]`.
        const std::size_t count = file.read(std::span(chunk).subspan(unparsed.size())).size();
        if (count == 0) break;
        unparsed = {chunk.data(), unparsed.size() + count};
    }
    if (unparsed.starts_with(mark)) unparsed.remove_prefix(mark.size());
}

const std::vector<Value>& CsvReader::readRecord() {
    buffer.reset();
    fields.clear();
    // A quoted line feed moves `line` on, so the line where the record began is kept for messages.
    recordLine = line;
    recordEnded = false;
    while (!recordEnded && !fileEnded) {
        if (unparsed.empty()) unparsed = file.read(chunk);
        unparsed.empty() ? finishParsing() : parseNextLine();
    }
    // libcsv reports no field for a blank line.
    if (recordEnded && fields.empty()) fields.push_back(nullTextValue);
    return fields;
}

// Fed no more than a line at a time, libcsv ends at most one record, and lines are easy to count.
void CsvReader::parseNextLine() {
    const std::size_t lineFeed = unparsed.find('\n');
    const bool wholeLine = lineFeed != std::string_view::npos;
    const std::size_t size = wholeLine ? lineFeed + 1 : unparsed.size();
    // libcsv stops early at an error. It keeps an unfinished field itself, so the next read may
    // overwrite the chunk.
    const std::size_t parsed =
        csv_parse(&parser, unparsed.data(), size, onField, onRecordEnd, this);
    checkParser(parsed == size, line, "a quote is misplaced");
    unparsed.remove_prefix(size);
    if (wholeLine) ++line;
}

void CsvReader::finishParsing() {
    fileEnded = true;
    checkParser(csv_fini(&parser, onField, onRecordEnd, this) == 0, recordLine,
                "a quote is never closed");
    if (afterReturn) rejectAt(line, loneReturn);
}

void CsvReader::checkParser(bool parsed, std::int64_t where, const char* reason) const {
    if (error) std::rethrow_exception(error);
    if (!parsed) rejectAt(where, parser.status == CSV_EPARSE ? reason : "a field is too long");
}

void CsvReader::onField(void* bytes, std::size_t size, void* reader) noexcept {
    auto& self = *static_cast<CsvReader*>(reader);
    try {
        self.addField(static_cast<const char*>(bytes), size);
    } catch (...) {
        if (!self.error) self.error = std::current_exception();
    }
}

void CsvReader::onRecordEnd(int terminator, void* reader) noexcept {
    auto& self = *static_cast<CsvReader*>(reader);
    // For CR LF this runs twice: the CR sets `afterReturn`, then the LF clears it and ends the
    // record.
    self.afterReturn = terminator == CSV_CR;
    self.recordEnded = !self.afterReturn;
}

void CsvReader::addField(const char* bytes, std::size_t size) {
    if (afterReturn) rejectAt(line, loneReturn);
    if (bytes == nullptr) return fields.push_back(nullTextValue);

    // `size` units are enough, as UTF-8 never decodes to more UTF-16 units than it has bytes.
    char16_t* const units = allocText(buffer, size);
    const char16_t* const end = decodeUtf8({bytes, size}, units);
    if (end == nullptr) reject("the text is not valid UTF-8");
    if (static_cast<std::size_t>(end - units) > maxTextLength) reject("a field is too long");
    fields.push_back(sealText(units, end));
}

void CsvReader::rejectAt(std::int64_t where, const QString& reason) const {
    throw Failure{ExitStatus::RunFailed,
                  QString("%1: line %2: %3").arg(file.name, QString::number(where), reason)};
}
