/*
 * Appends to each row a converted copy of the chosen columns that hold text. The first row settles
 * the output columns and the replacement text, then processRow takes over; both end in handOver,
 * which fills the appended slots in the order of columnIndexes. convert writes the pieces from
 * forEachPiece into space that capacityFor has sized, and capacityFor may make the same walk first
 * just to count. The converted texts live in rowBuffer until the next row resets it.
 */
#include "actions/transliterate/transliterate.h"

#include <algorithm>

#include "actions/transliterate/unidecode.h"
#include "host/main_ui.h"
#include "host/string_bytes.h"
#include "host/unicode.h"

Transliterate::Transliterate(const XMLNode& node, GlobalParameters* run)
    : RowByRowAction(node, run, 2.38),
      err(node, u"err", Drop),
      replacement(node, u"replacement", "?"),
      prefix(node, u"prefix", "Transliterated_"),
      columns(fromXMLSL(node)) {}

void Transliterate::writeElement(ElementWriter& element) const {
    element.unlessDefault(err, replacement, prefix);
    if (columns.isEmpty()) return element.markup(u"/>\n");
    element.markup(u">\n ");
    element.columns(columns);
    element.markup(u"\n</Transliterate>\n");
}

char Transliterate::close() {
    rowBuffer.deepReset(0);
    columnIndexes.clear();
    expandedReplacement.clear();
    return 0;
}

bool Transliterate::processFirstRow() {
    const OneRow* const input = getNextRowFromInPin(0);
    if (input == nullptr) return true;

    columnIndexes.clear();
    for (const QString& name : columns) {
        const int column = requireColumn(*input, name, "ERROR: column '%1' not found.");
        // A column of another type gets a warning and no output column: with a text column a and a
        // number column b chosen, only a is copied.
        if (input->getMetaType(column).isText()) {
            columnIndexes.push_back(column);
            continue;
        }
        const QString warning =
            "Warning: Column '%1' is not a text: No transliteration is necessary.";
        MainUI::addLog(LogLevel::Warning, warning.arg(name));
        warningFlag = 1;
    }
    output().copyFrom(*input);
    for (const int column : columnIndexes) appendColumn(*prefix + input->colName(column));

    expandedReplacement = expandString(*replacement);
    // An empty replacement would make Replace act as Drop.
    if (expandedReplacement.isEmpty()) expandedReplacement = "?";
    // A table entry has at most 15 units and a kept character no more than it had, so only a
    // longer replacement raises this bound.
    maxExpansion = std::max<std::uint64_t>(maxTransliterationLength, expandedReplacement.size());
    rowCounter = 0;
    install<&Transliterate::processRow>();

    handOver(*input);
    return false;
}

bool Transliterate::processRow() {
    const OneRow* const input = getNextRowFromInPin(0);
    if (input == nullptr) return true;
    handOver(*input);
    return false;
}

void Transliterate::handOver(const OneRow& input) {
    rowBuffer.reset();
    Value* slot = passOn(input);
    for (const int column : columnIndexes) *slot++ = convert(textOf(input.values[column]));
    ++rowCounter;
    setRowReadyForOutput(0);
}

Value Transliterate::convert(QStringView text) {
    if (text.isEmpty()) return text.isNull() ? nullTextValue : emptyTextValue;

    char16_t* const units = allocText(rowBuffer, capacityFor(text));
    char16_t* end = units;
    // Pieces are char from the tables or char16_t from the text and the replacement; the
    // assignment widens either.
    forEachPiece(text, [&end](const auto* characters, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) *end++ = characters[k];
    });
    return sealText(units, end);
}

std::size_t Transliterate::capacityFor(QStringView text) const {
    // The bound is 15 times too generous for most texts, so a long one is measured instead.
    constexpr std::uint64_t largestGuess = 1 << 20;
    // With a bound of 15, a text of 69905 units keeps the guess (1048575), while one of 69906
    // gives 1048590 and is measured.
    std::uint64_t capacity = text.size() * maxExpansion;
    if (capacity > largestGuess) {
        capacity = 0;
        forEachPiece(text, [&capacity](const auto*, std::size_t count) { capacity += count; });
    }
    if (capacity > maxTextLength) {
        throw ActionError{
            QString("ERROR: The transliterated text is too long at line %1").arg(rowCounter)};
    }
    return capacity;
}

template <typename Write>
void Transliterate::forEachPiece(QStringView text, Write write) const {
    const char16_t* const end = text.utf16() + text.size();
    for (const char16_t* cursor = text.utf16(); cursor != end;) {
        const char16_t* const start = cursor;
        if (*cursor < 0x80) {
            write(cursor++, 1);
        } else if (const auto ascii = findTransliteration(readCodePoint(cursor, end))) {
            // Empty for a character that the table drops, which thus never reaches err.
            write(ascii->data(), ascii->size());
        } else {
            // readCodePoint has moved cursor on, so this is the whole character, both halves of a
            // surrogate pair included.
            const QStringView substitute = substituteFor({start, cursor});
            write(substitute.utf16(), substitute.size());
        }
    }
}

// The view points into the input or into expandedReplacement, so it must be used before either
// changes.
QStringView Transliterate::substituteFor(QStringView character) const {
    switch (*err) {
    case Drop:
        return {};
    case Stop:
        throw ActionError{
            QString("ERROR: Could not unidecode character at line %1").arg(rowCounter)};
    case Replace:
        return expandedReplacement;
    default:
        return character;
    }
}
