/*
 * Writes rows to a file and reads them back, with null and empty texts kept apart. On the way out,
 * writeToHD turns each row into a record in pending, and flush empties that into the file once it
 * is large enough or the writer closes. On the way in, readRecord loads one record, and readLayout
 * or readValues takes it apart with takeField and valueOf. Sizes and numbers are stored in the
 * machine's own byte order. After a failure either side gives up its file, so later writes and
 * reads fail at once.
 */
#include "host/disk_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "host/main_ui.h"
#include "host/string_bytes.h"

namespace {

using Size = std::uint32_t;
constexpr Size noValue = ~Size{0};
constexpr std::string_view signature = "Quelmar table 1";
constexpr std::size_t flushSize = 1 << 16;

/// The bytes of a field, which are null for no value.
using Field = std::string_view;

// The null pointer is what marks no value; an empty text has a pointer and a size of 0.
template <typename T>
Field bytesOf(const T* items, std::size_t count = 1) {
    return items != nullptr ? Field(reinterpret_cast<const char*>(items), count * sizeof(T))
                            : Field();
}

Field fieldOf(Value value, MetaInfo type) {
    if (type.code == MetaInfo::Float) return bytesOf(static_cast<const double*>(value));
    if (type.code == MetaInfo::Key) return bytesOf(static_cast<const std::int32_t*>(value));
    const QStringView text = textOf(value);
    return bytesOf(text.utf16(), text.size());
}

/// Nothing when the field cannot hold a value of this type.
std::optional<Value> valueOf(Field field, MetaInfo type, RowBuffer& buffer) {
    // No value is a valid result, a null pointer for a number, unlike nullopt for a malformed
    // field.
    if (field.data() == nullptr) return type.isText() ? nullTextValue : nullptr;
    if (!type.isText()) {
        const auto size = type.code == MetaInfo::Float ? sizeof(double) : sizeof(std::int32_t);
        if (field.size() != size) return std::nullopt;
        // Copied because the next record overwrites these bytes, and they may not be aligned for a
        // double.
        return std::memcpy(buffer.alloc(size), field.data(), size);
    }
    const std::size_t length = field.size() / sizeof(char16_t);
    if (field.size() % sizeof(char16_t) != 0 || length > maxTextLength) return std::nullopt;
    char16_t* const units = allocText(buffer, length);
    std::memcpy(units, field.data(), field.size());
    return sealText(units, units + length);
}

void appendField(std::string& out, Field field) {
    // A size that does not fit is cut here, but then the whole record is too large as well, which
    // appendRecord detects.
    const Size size = field.data() != nullptr ? static_cast<Size>(field.size()) : noValue;
    out.append(bytesOf(&size)).append(field);
}

/// Takes the first field off `record`; nothing when it runs over the end.
std::optional<Field> takeField(std::string_view& record) {
    Size size = 0;
    if (record.size() < sizeof size) return std::nullopt;
    std::memcpy(&size, record.data(), sizeof size);
    record.remove_prefix(sizeof size);
    if (size == noValue) return Field();
    if (size > record.size()) return std::nullopt;
    const Field field = record.substr(0, size);
    record.remove_prefix(size);
    return field;
}

/// Appends a record of the fields that `appendFields` adds; false when its size cannot be told.
template <typename AppendFields>
bool appendRecord(std::string& out, AppendFields appendFields) {
    const std::size_t start = out.size();
    // Room for the size, which is known only once the fields are in. start is an offset because
    // the string may move as it grows.
    out.append(sizeof(Size), '\0');
    appendFields();
    const std::size_t bytes = out.size() - start - sizeof(Size);
    const auto size = static_cast<Size>(bytes);
    std::memcpy(&out[start], &size, sizeof size);
    // A record of 4294967299 bytes would be cut to 3.
    return size == bytes;
}

}  // namespace

bool CItemHDWriter::openHD(const QString& path, GlobalParameters*, int, int) {
    closeHD(0);
    name = path;
    hasLayout = false;
    // Neither Qt nor the standard library can set the permissions as the file is created.
    const QByteArray nativePath = QFile::encodeName(path);
    const int descriptor =
        ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return fail(errno);
    file.reset(::fdopen(descriptor, "wb"));
    // A failed fdopen leaves the descriptor open, so it and the new file are undone below.
    if (isOpen()) return true;
    ::close(descriptor);
    ::unlink(nativePath.constData());
    return fail(ENOMEM);
}

bool CItemHDWriter::writeToHD(const OneRow& row) {
    if (!isOpen()) return false;
    const auto appendLayout = [&] {
        appendField(pending, signature);
        for (int column = 0; column < row.columnCount; ++column) {
            const MetaInfo type = row.getMetaType(column);
            appendField(pending, bytesOf(row.colName(column).utf16(), row.colName(column).size()));
            appendField(pending, bytesOf(&type));
        }
    };
    const auto appendValues = [&] {
        for (int column = 0; column < row.columnCount; ++column) {
            appendField(pending, fieldOf(row.values[column], row.getMetaType(column)));
        }
    };
    // The layout goes out with the first row, so a table without rows leaves an empty file, which
    // the reader's init refuses.
    hasLayout = hasLayout || appendRecord(pending, appendLayout);
    if (!hasLayout || !appendRecord(pending, appendValues)) return fail(EOVERFLOW);
    return pending.size() < flushSize || flush();
}

bool CItemHDWriter::closeHD(int) {
    // Also true after a failure has given up the file, so the answer of writeToHD must be heeded
    // too.
    if (!isOpen()) return true;
    // Released first, because fclose ends the stream even when it fails and the handle must not
    // close it again.
    return flush() && (std::fclose(file.release()) == 0 || fail(errno));
}

bool CItemHDWriter::flush() {
    const bool written =
        std::fwrite(pending.data(), 1, pending.size(), file.get()) == pending.size() &&
        std::fflush(file.get()) == 0;
    pending.clear();
    return written || fail(errno);
}

bool CItemHDWriter::fail(int error) noexcept {
    file.reset();
    pending.clear();
    try {
        MainUI::addLog(LogLevel::Error,
                       QString("Cannot write '%1': %2.").arg(name, qt_error_string(error)));
    } catch (const std::bad_alloc&) {
        // The literal itself needs no allocation, unlike the message above.
        MainUI::addLog(LogLevel::Error, QStringLiteral("Cannot write a table."));
    }
    return false;
}

bool CItemHDReader::init(const QString& path, int, int, bool, bool) {
    file.reset(std::fopen(QFile::encodeName(path).constData(), "rbe"));
    struct stat status = {};
    bytesLeft = file && ::fstat(::fileno(file.get()), &status) == 0 ? status.st_size : 0;
    if (file && readRecord() && readLayout()) return true;
    closeHD();
    return false;
}

const OneRow* CItemHDReader::readFromHD() {
    if (file && readRecord() && readValues()) return &row;
    closeHD();
    return nullptr;
}

bool CItemHDReader::readRecord() {
    const auto read = [this](void* into, Size bytes) {
        bytesLeft -= bytes;
        return std::fread(into, 1, bytes, file.get()) == bytes;
    };
    Size size = 0;
    // A damaged size is refused before resize allocates for it: 1000 with 60 bytes left fails. The
    // comparison is signed and 64 bits wide, so it also holds when bytesLeft is below zero.
    if (!read(&size, sizeof size) || size > bytesLeft) return false;
    record.resize(size);
    return read(record.data(), size);
}

bool CItemHDReader::readLayout() {
    std::string_view rest = record;
    if (takeField(rest) != signature) return false;

    row = OneRow();
    for (int column = 0; !rest.empty(); ++column) {
        const std::optional<Field> nameField = takeField(rest);
        const std::optional<Field> typeField = takeField(rest);
        if (!nameField || !typeField || typeField->size() != sizeof(MetaInfo)) return false;
        // This relies on a default MetaInfo being a text type. The name is copied out below, since
        // values is reset for each row.
        const std::optional<Value> columnName = valueOf(*nameField, MetaInfo(), values);
        if (!columnName) return false;

        MetaInfo type;
        std::memcpy(&type, typeField->data(), sizeof type);
        row.setNumberOfColumns(column + 1);
        row.setColName(column, textOf(*columnName).toString());
        row.setMetaType(column, type);
    }
    return true;
}

bool CItemHDReader::readValues() {
    values.reset();
    std::string_view rest = record;
    for (int column = 0; column < row.columnCount; ++column) {
        const std::optional<Field> field = takeField(rest);
        const auto value = field ? valueOf(*field, row.getMetaType(column), values) : std::nullopt;
        // Only a missing or malformed field ends the table; one that holds no value passes.
        if (!value) return false;
        row.setCol(column, *value);
    }
    return rest.empty();
}
