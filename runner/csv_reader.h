#pragma once

#include <csv.h>

#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "host/meta_info.h"
#include "host/row_buffer.h"
#include "runner/files.h"

/// Reads the records of an RFC 4180 file in UTF-8, one at a time. A bare empty field is no value
/// and `""` is the empty text. A malformed file throws a `Failure` that names the line.
class CsvReader {
public:
    explicit CsvReader(const QString& path);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;
    ~CsvReader();

    /// The next record's text values, valid until the next call; none at the end.
    const std::vector<Value>& readRecord();
    float completion() const { return file.completion(); }

    /// Throws a `Failure` about the current record.
    [[noreturn]] void reject(const QString& reason) const { rejectAt(recordLine, reason); }

private:
    static void onField(void* bytes, std::size_t size, void* reader) noexcept;
    static void onRecordEnd(int terminator, void* reader) noexcept;

    void skipByteOrderMark();
    void parseNextLine();
    void finishParsing();
    void checkParser(bool parsed, std::int64_t where, const char* reason) const;
    void addField(const char* bytes, std::size_t size);
    [[noreturn]] void rejectAt(std::int64_t where, const QString& reason) const;

    InputFile file;
    std::vector<char> chunk = std::vector<char>(1 << 16);
    std::string_view unparsed;
    csv_parser parser{};
    std::exception_ptr error;  ///< Of a callback, kept until libcsv has returned.

    std::int64_t line = 1;
    std::int64_t recordLine = 1;
    bool afterReturn = false;  ///< A CR has ended the record, and its LF must come next.
    bool recordEnded = false;
    bool fileEnded = false;
    RowBuffer buffer{4096};
    std::vector<Value> fields;
};
