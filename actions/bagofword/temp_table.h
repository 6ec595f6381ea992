#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "host/disk_table.h"

/// Keeps the input's rows on disk between two passes, and deletes the file when it is destroyed.
/// Either every stored row comes back, or an `ActionError` is thrown.
class TempTable {
public:
    /// Creates the file for rows with the columns of `layout`.
    TempTable(const QString& path, GlobalParameters* run, const OneRow& layout);
    TempTable(const TempTable&) = delete;
    TempTable& operator=(const TempTable&) = delete;
    ~TempTable();

    void store(const OneRow& row);
    /// Ends the storing.
    void rewind();
    /// The next stored row, valid until the next call; null after the last.
    const OneRow* next();

private:
    [[noreturn]] void failReading() const;

    QString path;
    QByteArray nativePath;  ///< Made early, so that cleaning up needs no memory.
    std::vector<MetaInfo> types;
    std::uint64_t rowsLeft = 0;
    CItemHDWriter tempWriter;
    PinOutMetaData tempMeta;
    CItemHDReader tempReader{&tempMeta, false};
};
