/*
 * Turns a text column into word counts or weights in two passes, driven by repeated calls of
 * `processRow`. In the first pass each call stores one input row, counts its words and outputs
 * nothing. When the input ends, the same call chooses the columns, rewinds the table and emits the
 * first row; from then on `rowsEmitted` sends each call straight to the second pass. Both passes
 * share one `Run`, made at the first row, and both split text through `tokenizeRow`, so that a
 * word has the same number in each.
 */
#include "actions/bagofword/bag_of_word.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "actions/bagofword/temp_table.h"
#include "actions/bagofword/tokenizer.h"
#include "actions/bagofword/vocabulary.h"
#include "actions/upper_case.h"
#include "host/main_ui.h"
#include "host/string_bytes.h"

struct BagOfWord::Run {
    Run(bool eol, int maxWordLen) : tokenizer(eol, maxWordLen) {}

    int textColumnIndex = -1;
    int languageColumnIndex = -1;
    UpperCaser upperCased;
    Tokenizer tokenizer;
    Vocabulary vocabulary;
    std::optional<TempTable> table;

    // The first pass, by word number.
    std::vector<std::int64_t> docFreq;     ///< In how many rows the word occurs.
    std::vector<std::uint64_t> seenInRow;  ///< The last of them, counted from 1.

    // The second pass.
    std::vector<int> wordToColumn;  ///< -1 for a word without a column.
    std::vector<double> idf;
    std::vector<std::int64_t> rowCounts;
    RowBuffer outValues{100000};
};

BagOfWord::BagOfWord(const XMLNode& node, GlobalParameters* run)
    : PluginAction(node, run, 2.08),
      column(node, u"column", "text"),
      prefix(node, u"prefix", "T_"),
      mode(node, u"mode", FixedStemmer),
      stemmer(node, u"stemmer", "ENGLISH"),
      language(node, u"language", "Language1"),
      tfidf(node, u"tfidf", false),
      eol(node, u"eol", false),
      minCount(node, u"minCount", 42),
      maxWordLen(node, u"maxWordLen", 40) {
    inPinCount = 2;
}

// Defined here because `std::unique_ptr` needs the complete `Run` to destroy it.
BagOfWord::~BagOfWord() = default;

void BagOfWord::writeElement(ElementWriter& element) const {
    element.unlessDefault(column, prefix, mode, stemmer, language, tfidf, eol, minCount,
                          maxWordLen);
    element.markup(u"/>\n");
}

char BagOfWord::init() {
    // `processRow` tells the passes apart by `rowsEmitted`, so a new run must start it from 0.
    // `close` leaves both counters alone, and `computeCompletion` can still use them.
    rowsRead = 0;
    rowsEmitted = 0;
    return close();
}

char BagOfWord::close() {
    // This also destroys the `TempTable`, which deletes its file.
    state.reset();
    return 0;
}

float BagOfWord::computeCompletion() const {
    if (rowsEmitted > 0) {
        // The replay is the second half: 50 of 200 rows give 0.5 + 0.5 * 0.25 = 0.625. A row was
        // emitted, so `rowsRead` is not 0.
        return 0.5F + 0.5F * static_cast<float>(rowsEmitted) / static_cast<float>(rowsRead);
    }
    const ActionItem* const source = getActionItemOnInPin(0);
    return source != nullptr ? source->completion() * 0.5F : -1;
}

char BagOfWord::fullTableRequiredToComputeMetas(int /*pin*/, bool* answer) {
    *answer = true;
    return 0;
}

QString BagOfWord::getTempFileName() const {
    if (globalParameters == nullptr) return {};
    return globalParameters->workingDir() +
           QString("/BagOfWord_Tmp_%1_%2.gel_quelmar").arg(randomId).arg(getIdx());
}

bool BagOfWord::processRow() {
    if (rowsEmitted > 0) return emitNextRow();

    if (const OneRow* const input = getNextRowFromInPin(0)) {
        if (!state) setUp(*input);
        countDocument(*input);
        return false;
    }
    // An input that a stop cut short says nothing about its words.
    if (!isRunning()) return true;
    chooseColumns();
    state->table->rewind();
    return emitNextRow();
}

void BagOfWord::setUp(const OneRow& input) {
    constexpr const char* notFound = "Cannot find column name '%1'.";
    state = std::make_unique<Run>(*eol, *maxWordLen);
    // `getTempFileName` puts it into the path, so it must be set before the table is made.
    randomId = MainUI::getNearUniqueRandomID();

    if (*mode == FixedStemmer) chooseStemmer(state->upperCased(*stemmer), *stemmer);
    if (*mode == StemmerPerRow) {
        state->languageColumnIndex = requireColumn(input, *language, notFound);
    }
    state->textColumnIndex = requireTextColumn(input, *column, notFound);

    QString number;
    // The list is read to its end before `countDocument` splits the first row, since both passes
    // must split alike.
    while (const OneRow* const listed = getNextRowFromInPin(1)) {
        if (listed->columnCount > 0) state->tokenizer.keepWhole(listed->col(0, number));
    }
    state->table.emplace(getTempFileName(), globalParameters, input);
    output().copyFrom(input);
}

void BagOfWord::chooseStemmer(QStringView name, QStringView shownName) {
    if (state->vocabulary.useStemmer(name)) return;
    const QString warning =
        "Cannot initialize stemmer '%1' with 'UTF_8' encoding.Continuing without stemmer.";
    MainUI::addLog(LogLevel::Warning, warning.arg(shownName));
}

std::span<const int> BagOfWord::tokenizeRow(const OneRow& row) {
    if (*mode == StemmerPerRow) {
        QString number;
        const QStringView name = state->upperCased(row.col(state->languageColumnIndex, number));
        chooseStemmer(name, name);
    }
    const char16_t* units = nullptr;
    const int length = row.col(state->textColumnIndex, &units);
    return state->vocabulary.numbersOf(state->tokenizer.tokenize({units, length}));
}

void BagOfWord::countDocument(const OneRow& input) {
    Run& run = *state;
    run.table->store(input);
    ++rowsRead;

    const std::span<const int> words = tokenizeRow(input);
    // New entries start at 0, which matches no row because `rowsRead` is at least 1 here.
    run.docFreq.resize(run.vocabulary.size());
    run.seenInRow.resize(run.vocabulary.size());
    for (const int word : words) {
        // A word counts once per row. If it stands twice in row 3, the first exchange returns an
        // earlier number and counts, the second returns 3 and does not.
        if (std::exchange(run.seenInRow[word], rowsRead) != rowsRead) ++run.docFreq[word];
    }
}

void BagOfWord::chooseColumns() {
    // Without a single input row there is no `state`. Then `kept` stays 0 and the throw below
    // keeps `processRow` from touching the missing table.
    const int words = state ? state->vocabulary.size() : 0;
    int kept = 0;
    for (int word = 0; word < words; ++word) {
        const std::int64_t rows = state->docFreq[word];
        // With `minCount` 42, words found in 50, 10 and 42 rows get 0, -1 and 1. The new columns
        // and `idf` grow in the same order, so one index serves both.
        state->wordToColumn.push_back(rows >= *minCount ? kept++ : -1);
        if (rows < *minCount) continue;
        appendColumn(*prefix + state->vocabulary.word(word), MetaInfo(MetaInfo::NumericText));
        state->idf.push_back(std::log(static_cast<double>(rowsRead) / static_cast<double>(rows)));
    }

    qDebug("keeping %i out of %i columns (minUsrParam=%i)", kept, words, *minCount);
    if (kept == 0) {
        throw ActionError{
            QString("No columns remaining. No word appears in more than %1 documents.")
                .arg(*minCount)};
    }
}

bool BagOfWord::emitNextRow() {
    Run& run = *state;
    const OneRow* const stored = run.table->next();
    if (stored == nullptr) return true;

    run.rowCounts.assign(run.idf.size(), 0);
    for (const int word : tokenizeRow(*stored)) {
        // Only a damaged table holds a word that the first pass did not meet.
        const int place = word < std::ssize(run.wordToColumn) ? run.wordToColumn[word] : -1;
        if (place >= 0) ++run.rowCounts[place];
    }
    writeWordValues(passOn(*stored));
    setRowReadyForOutput(0);
    ++rowsEmitted;
    return false;
}

void BagOfWord::writeWordValues(Value* values) {
    Run& run = *state;
    run.outValues.reset();
    // Only words with a column are in the sum. For counts 3 and 1 and an `idf` of 0.693, the first
    // weight is 3 * (1 / 4) * 0.693 = 0.52. If the sum is 0, so is each count, and the division is
    // not reached.
    const auto sum = static_cast<double>(std::reduce(run.rowCounts.begin(), run.rowCounts.end()));
    const auto valueOf = [&](std::int64_t count, double idf) {
        if (!*tfidf) return bytesFromInt64(run.outValues, count);
        const double weight = count == 0 ? 0 : static_cast<double>(count) * (1 / sum) * idf;
        return bytesFromDouble(run.outValues, weight, 6);
    };

    const Value zero = valueOf(0, 0);  // Most cells share it.
    for (std::size_t k = 0; k < run.rowCounts.size(); ++k) {
        values[k] = run.rowCounts[k] == 0 ? zero : valueOf(run.rowCounts[k], run.idf[k]);
    }
}
