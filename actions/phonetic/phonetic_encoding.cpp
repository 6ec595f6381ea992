/*
 * Encodes the words of the chosen columns and appends the keys to each row. The first row sets up
 * the encoder, the column indexes and the output columns; later rows rely on all three. For each
 * word the encoder leaves its results in `primary` and `alternate`, from which they are copied
 * into the row's buffer before the next word is encoded.
 */
#include "actions/phonetic/phonetic_encoding.h"

#include <algorithm>
#include <utility>

#include "host/string_bytes.h"

PhoneticEncoding::PhoneticEncoding(const XMLNode& node, GlobalParameters* run)
    : RowByRowAction(node, run, 2.08),
      encodeVowels(node, u"encodeVowels", false),
      encodeExact(node, u"encodeExact", false),
      outputAlt(node, u"outputAlt", false),
      maxLength(node, u"maxLength", 8),
      columns(fromXMLSL(node)) {}

void PhoneticEncoding::writeElement(ElementWriter& element) const {
    element.unlessDefault(encodeVowels, encodeExact, outputAlt, maxLength);
    element.markup(u">");
    element.columns(columns);
    element.markup(u"</PhoneticEncoding>\n");
}

char PhoneticEncoding::init() {
    ActionItem::init();
    firstRow = true;
    return 0;
}

char PhoneticEncoding::close() {
    ActionItem::close();
    rowBuffer.deepReset(0);
    columnIndexes.clear();
    return 0;
}

bool PhoneticEncoding::processRow() {
    const OneRow* const input = getNextRowFromInPin(0);
    if (input == nullptr) return true;
    if (std::exchange(firstRow, false)) setUp(*input);

    rowBuffer.reset();
    Value* const primaryKeys = passOn(*input);
    // All primary keys come before the alternate ones. With 5 input columns and 2 chosen, the
    // primary keys take slots 5 and 6 and the alternate keys 7 and 8. Without outputAlt the latter
    // do not exist and must not be written.
    Value* const alternateKeys = primaryKeys + columnIndexes.size();
    for (std::size_t i = 0; i < columnIndexes.size(); ++i) {
        const QStringView word = upperCased(textOf(input->values[columnIndexes[i]]));
        encoder.encode({word.utf16(), static_cast<std::size_t>(word.size())});
        primaryKeys[i] = keyValue(encoder.primary);
        if (*outputAlt) alternateKeys[i] = keyValue(encoder.alternate);
    }
    setRowReadyForOutput(0);
    return false;
}

void PhoneticEncoding::setUp(const OneRow& input) {
    encoder.encodeVowels = *encodeVowels;
    encoder.encodeExact = *encodeExact;
    // A maxLength of 0 or less is raised to 1.
    encoder.maxLength = std::max(*maxLength, 1);

    // Backwards, since of several bad columns the error names the last.
    columnIndexes.resize(columns.size());
    for (int i = columns.size() - 1; i >= 0; --i) {
        columnIndexes[i] = requireTextColumn(input, columns[i], "ERROR: column '%1' not found.\n");
    }

    output().copyFrom(input);
    const auto appendKeyColumns = [this](const char* suffix) {
        for (const QString& name : columns) {
            appendColumn(name + suffix, MetaInfo(MetaInfo::Text, 0));
        }
    };
    // The order of these two calls must match the slots that processRow() fills.
    appendKeyColumns("_metaphone3");
    if (*outputAlt) appendKeyColumns("_metaphone3_alt");
}

Value PhoneticEncoding::keyValue(const std::string& key) {
    return bytesFromQString(rowBuffer, QLatin1String(key.data(), static_cast<int>(key.size())));
}
