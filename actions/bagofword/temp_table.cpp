/*
 * Writes rows to a file through the host's writer, then reads them back through its reader. The
 * `store` calls come first, one `rewind` switches from writer to reader, and `next` then runs
 * until it returns null. `rowsLeft` counts up in the first phase and down in the second.
 */
#include "actions/bagofword/temp_table.h"

#include <QFile>

#include <cstdio>

#include "actions/action_error.h"

namespace {

std::vector<MetaInfo> typesOf(const OneRow& row) {
    std::vector<MetaInfo> types(row.columnCount);
    for (int column = 0; column < row.columnCount; ++column) {
        types[column] = row.getMetaType(column);
    }
    return types;
}

}  // namespace

TempTable::TempTable(const QString& path, GlobalParameters* run, const OneRow& layout)
    : path(path), nativePath(QFile::encodeName(path)), types(typesOf(layout)) {
    if (!tempWriter.openHD(path, run, -1, 0)) {
        throw ActionError{QString("Cannot open BagOfWord temp file '%1' for write.").arg(path)};
    }
}

TempTable::~TempTable() {
    // Both ends are closed first, as Windows does not normally remove an open file.
    tempWriter.closeHD(0);
    tempReader.closeHD();
    tempMeta.clear();
    std::remove(nativePath.constData());
}

void TempTable::store(const OneRow& row) {
    if (!tempWriter.writeToHD(row)) throw ActionError{};  // The writer has logged why.
    ++rowsLeft;
}

void TempTable::rewind() {
    // With other types than were stored, the values would be misread downstream.
    const bool intact = tempWriter.closeHD(0) && tempReader.init(path, -1, 1, false, false) &&
                        typesOf(tempMeta.row) == types;
    if (!intact) failReading();
}

const OneRow* TempTable::next() {
    // Only the count marks the true end, so a file that ends early throws.
    if (rowsLeft == 0) return nullptr;
    const OneRow* const row = tempReader.readFromHD();
    if (row == nullptr) failReading();
    --rowsLeft;
    return row;
}

void TempTable::failReading() const {
    throw ActionError{QString("Cannot read BagOfWord temp file '%1'.").arg(path)};
}
