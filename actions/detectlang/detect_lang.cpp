/*
 * Runs CLD2 on one text column and appends its findings to each row. The first row settles the
 * column indexes and the output layout; every row is then passed on and detect() fills in the
 * results. The language names go into the slots right behind the input's values, while the other
 * results are written to members that the output row already points at. A column or encoding that
 * cannot be found ends the run through an ActionError.
 */
#include "actions/detectlang/detect_lang.h"

// clang-format off
#include <cstdio>  // CLD2's header uses FILE without including it.
#include <cld2/public/compact_lang_det.h>
// clang-format on

#include <algorithm>
#include <utility>

#include "actions/detectlang/encoding_names.h"
#include "host/string_bytes.h"
#include "host/unicode.h"

DetectLang::DetectLang(const XMLNode& node, GlobalParameters* run)
    : RowByRowAction(node, run, 2.08),
      col(node, u"col", "text"),
      extendedSet(node, u"extendedSet", false),
      bestEffort(node, u"bestEffort", false),
      fixedEncoding(node, u"fixedEncoding", true),
      encoding(node, u"encoding", "UTF8"),
      encodingCol(node, u"encodingCol", "encoding"),
      isHTML(node, u"isHTML", false),
      httpLanguage(node, u"httpLanguage", "content-language"),
      tldhint(node, u"tldhint", "tld-hint"),
      langTag(node, u"langTag", "langTag"),
      prefix(node, u"prefix", "") {}

void DetectLang::writeElement(ElementWriter& element) const {
    element.unlessDefault(col, extendedSet, bestEffort, fixedEncoding, encoding, encodingCol,
                          isHTML, httpLanguage, tldhint, langTag, prefix);
    element.markup(u"/>");
}

// Setting firstRow again makes the next run look up its columns and declare its output afresh.
char DetectLang::init() {
    firstRow = true;
    rowCounter = 0;
    return 0;
}

bool DetectLang::processRow() {
    const OneRow* const input = getNextRowFromInPin(0);
    if (input == nullptr) {
        close();
        return true;
    }
    if (std::exchange(firstRow, false)) {
        findInputs(*input);
        declareOutput(*input);
    }

    // passOn() answers the first slot behind the input's values. That is the slot of Language1,
    // since declareOutput() appends the language columns before the others.
    detect(*input, passOn(*input));
    setRowReadyForOutput(0);
    ++rowCounter;
    return false;
}

void DetectLang::findInputs(const OneRow& input) {
    const auto find = [&](const QString& name) {
        return requireColumn(input, name, "Cannot find column '%1' on pin 0.");
    };
    // Only an empty name turns a hint off, giving -1, which Utf8Column::read() answers with null.
    // A name that is set but not found stops the action.
    const auto findHint = [&](const QString& name) { return name.isEmpty() ? -1 : find(name); };

    // After another action's failure a missing column is no news.
    const bool failed =
        globalParameters != nullptr && globalParameters->runningState == RunningState::Failed;
    // The error carries no message, so stopForCurrentException() logs nothing but still marks the
    // run as failed.
    if (failed && input.getIndexOfColumn(*col) < 0) throw ActionError{};
    textColumn.index = find(*col);

    if (*fixedEncoding) {
        // The attribute is matched as written, whereas encodingOf() upper-cases the values of a
        // column: "utf8" is found there but not here.
        const std::optional<int> found = findEncoding(*encoding);
        if (!found) throw ActionError{QString("Invalid Encoding: '%1'.").arg(*encoding)};
        encodingIndex = *found;
    } else {
        encodingColumn = find(*encodingCol);
    }
    httpLanguageColumn.index = findHint(*httpLanguage);
    tldhintColumn.index = findHint(*tldhint);
    langTagColumn.index = findHint(*langTag);
}

void DetectLang::declareOutput(const OneRow& input) {
    const auto ranked = [](const char* name, int rank) { return name + QString::number(rank + 1); };
    // Binds the new column to a member once, here. detect() then only has to change the member,
    // and the slot needs no write for each row. The member must therefore stay at its address
    // while the output row is in use.
    const auto appendField = [this](const QString& name, MetaInfo::MetaTypeColumn code,
                                    Value field) {
        appendColumn(*prefix + name, MetaInfo(code));
        output().setCol(output().columnCount - 1, field);
    };

    // The input's columns must come first, as passOn() copies the values to the front of the row.
    output().copyFrom(input);
    for (int rank = 0; rank < ranks; ++rank) appendColumn(*prefix + ranked("Language", rank));
    for (int rank = 0; rank < ranks; ++rank) {
        appendField(ranked("percent", rank), MetaInfo::Float, &percent[rank]);
    }
    for (int rank = 0; rank < ranks; ++rank) {
        appendField(ranked("normalized_score", rank), MetaInfo::Float, &normalizedScore[rank]);
    }
    appendField("text_bytes", MetaInfo::Key, &textBytes);
    appendField("is_reliable", MetaInfo::Key, &isReliable);
}

// A fixed encoding was resolved on the first row; otherwise the name is looked up anew for each
// row. The row number in the error counts from 0, because rowCounter rises only after a row has
// been put out.
int DetectLang::encodingOf(const OneRow& input) {
    if (*fixedEncoding) return encodingIndex;

    QString number;
    const QStringView name = upperCased(input.col(encodingColumn, number));
    if (const std::optional<int> found = findEncoding(name)) return *found;
    throw ActionError{QString("Invalid Encoding: '%2' on row %1.").arg(rowCounter).arg(name)};
}

void DetectLang::detect(const OneRow& input, Value* languageNames) {
    const char* const tag = langTagColumn.read(input);
    // The hints are pointers into the `bytes` of their columns. Each column has its own string, so
    // reading one leaves the others valid.
    const CLD2::CLDHints hints{
        .content_language_hint = httpLanguageColumn.read(input),
        .tld_hint = tldhintColumn.read(input),
        .encoding_hint = encodingOf(input),
        .language_hint = tag != nullptr ? CLD2::GetLanguageFromName(tag) : CLD2::UNKNOWN_LANGUAGE};
    const int detectFlags = *bestEffort ? CLD2::kCLDFlagBestEffort : 0;

    // CLD2 trusts its UTF-8 and reads one byte past the length, where the terminator stands.
    const char* const text = textColumn.read(input);
    std::array<CLD2::Language, ranks> languages{};
    std::array<int, ranks> wholePercent{};
    bool reliable = false;
    CLD2::ExtDetectLanguageSummary(text, static_cast<int>(textColumn.bytes.size()), !*isHTML,
                                   &hints, detectFlags, languages.data(), wholePercent.data(),
                                   normalizedScore.data(), nullptr, &textBytes, &reliable);

    isReliable = reliable ? 1 : 0;
    // CLD2 gives whole numbers, but the output columns are bound to doubles, so 87 is stored as
    // 87.0.
    std::ranges::copy(wholePercent, percent.begin());
    // Reset once per row and before the loop, as the names of all ranks share the buffer.
    rowBuffer.reset();
    for (const CLD2::Language language : languages) {
        const QLatin1String name(CLD2::LanguageDeclaredName(language));
        *languageNames++ = bytesFromQString(rowBuffer, name);
    }
}

// The pointer holds until the next read() of the same column, which overwrites `bytes`.
const char* DetectLang::Utf8Column::read(const OneRow& row) {
    if (index < 0) return nullptr;
    QString number;
    return assignUtf8(bytes, row.col(index, number)).c_str();
}
