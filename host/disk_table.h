#pragma once

// Tables on disk, for one process to write and read back.
//
// The file is a series of records, each a 32-bit size and that many bytes. A record is a series of
// fields, each a 32-bit size (all ones for no value) and that many bytes. The first record holds a
// signature, then each column's name and type; every other one holds the values of a row.

#include <QString>

#include <cstdio>
#include <memory>
#include <string>

#include "host/global_parameters.h"
#include "host/one_row.h"
#include "host/row_buffer.h"

/// The columns of a table that is being read, and its current row.
struct PinOutMetaData {
    void clear() { row = OneRow(); }

    OneRow row;
};

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

/// Writes a table. Every failure is logged with its reason. The unnamed arguments are options that
/// this format has no use for.
class CItemHDWriter {
public:
    /// Creates the file, for its owner only. Fails if anything stands at `path`, even a link.
    bool openHD(const QString& path, GlobalParameters*, int, int);
    bool isOpen() const { return file != nullptr; }
    /// Every row must have the columns of the first.
    bool writeToHD(const OneRow& row);
    /// False when the last rows could not be written.
    bool closeHD(int);

private:
    bool flush();
    /// Logs the `errno` code and gives up the file.
    bool fail(int error) noexcept;

    FileHandle file;
    QString name;
    std::string pending;
    bool hasLayout = false;
};

/// Reads a table back. A file that is cut short or malformed ends early.
class CItemHDReader {
public:
    /// `metaData` outlives the reader.
    CItemHDReader(PinOutMetaData* metaData, bool) : row(metaData->row) {}

    /// Opens the file and gives `metaData` its columns; false when that fails.
    bool init(const QString& path, int, int, bool, bool);
    /// The next row, valid until the next call; null at the end.
    const OneRow* readFromHD();
    void closeHD() { file.reset(); }

private:
    bool readRecord();
    bool readLayout();
    bool readValues();

    OneRow& row;
    FileHandle file;
    qint64 bytesLeft = 0;
    std::string record;
    RowBuffer values{4096};
};
