#pragma once

#include <QString>
#include <QStringView>

#include <vector>

#include "host/one_row.h"
#include "runner/files.h"

/// Writes rows as RFC 4180 in UTF-8 with LF line ends, quoting only the fields that need it. No
/// value is a bare empty field and the empty text is `""`.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path) : file(path) {}

    bool isTerminal() const { return file.isTerminal(); }
    void writeHeader(const OneRow& row);
    void writeRow(const OneRow& row);
    /// Without this call a regular file stays as it was.
    void commit();

private:
    void writeField(QStringView text, bool isLast);
    /// Where at least `bytes` may be written.
    char* reserve(std::size_t bytes);
    void flush();

    OutputFile file;
    std::vector<char> buffer = std::vector<char>(1 << 16);
    std::size_t used = 0;
    QString number;
};
