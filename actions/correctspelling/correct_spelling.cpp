/*
 * Runs as a state machine in which each call of `processRow` does one small step and emits at most
 * one row; a step answers true once the work is over. Set-up declares the output and takes the
 * first row, collecting gathers one partition into `groups`, an optional step merges equal texts,
 * and after the regrouping the corrections go out one by one. If a row of another partition is
 * waiting, the cycle returns to collecting. `groupIndex` and `memberIndex` serve both merging and
 * emitting, so each phase sets them anew when it begins.
 */
#include "actions/correctspelling/correct_spelling.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "host/main_ui.h"
#include "host/string_bytes.h"
#include "host/text.h"

namespace {

// Brings equal texts together, as `mergeNextDuplicates` compares only neighbours. The order among
// equal texts is left open.
void sortGroupsByText(std::vector<ModalityGroup>& groups) {
    std::ranges::sort(groups, std::less(), &ModalityGroup::representative);
}

}  // namespace

// A `checkDuplicates` of false overrides whatever `duplicateAction` says; true, the default,
// leaves it alone.
CorrectSpelling::CorrectSpelling(const XMLNode& node, GlobalParameters* run)
    : PluginAction(node, run, 2.08),
      similarityType(node, u"similarityType", 0),
      lowCount(node, u"lowCount", 200),
      similarityTreshold(node, u"similarityTreshold", 0.93),
      maxIter(node, u"maxIter", 1),
      minRegroup(node, u"minRegroup", 200),
      matchAgainstMostRepresentedModality(node, u"matchAgainstMostRepresentedModality", false),
      toCapitalLetters(node, u"toCapitalLetters", true),
      duplicateAction(node, u"duplicateAction", StopOnDuplicate),
      checkSort(node, u"checkSort", true),
      removePunctuation(node, u"removePunctuation", true),
      regroupWithHeavyOnly(node, u"regroupWithHeavyOnly", false),
      textVar(node, u"textVar", "Text"),
      countVar(node, u"countVar", "count"),
      partitionVar(node, u"partitionVar", ""),
      regrouping(regroupingSettings(), *this, counts) {
    // Read for the flows that hold it, and saved as `duplicateAction`.
    if (!*Attribute<bool>(node, u"checkDuplicates", true)) duplicateAction.value = NoCheck;
}

// Called from the constructor's initialiser list, so the attributes read here must be declared
// before `regrouping`.
RegroupingSettings CorrectSpelling::regroupingSettings() const {
    return {.similarityType = static_cast<SimilarityType>(*similarityType),
            .similarityTreshold = *similarityTreshold,
            .lowCount = *lowCount,
            .maxIter = *maxIter,
            .minRegroup = *minRegroup,
            .matchAgainstMostRepresentedModality = *matchAgainstMostRepresentedModality,
            .regroupWithHeavyOnly = *regroupWithHeavyOnly};
}

QStringList CorrectSpelling::getAlternativeNames() {
    try {
        return {QStringLiteral("QuelmarPluginDalvinor.CorrectSpelling")};
    } catch (const std::bad_alloc&) {
        // The answer is then merely empty, and the exception does not leave the method.
        return {};
    }
}

void CorrectSpelling::writeElement(ElementWriter& element) const {
    element.always(similarityType, lowCount, similarityTreshold);
    // An attribute left out here is read back as the constructor's default, so changing a default
    // there changes the flows saved without it.
    element.unlessDefault(matchAgainstMostRepresentedModality, maxIter, minRegroup,
                          toCapitalLetters, duplicateAction, checkSort, regroupWithHeavyOnly,
                          removePunctuation, textVar, countVar, partitionVar);
    element.markup(u"/>\n");
}

char CorrectSpelling::init() {
    state = State::SetUp;
    rowCounter = 0;
    partitionColumn = -1;
    counts = {};
    return close();
}

// Also runs between two partitions, so it may drop only what belongs to a partition, not the row
// counter or the columns. Assigning a new vector gives the storage back, which `clear` would keep.
char CorrectSpelling::close() {
    seenTexts.clear();
    groups = std::vector<ModalityGroup>();
    return 0;
}

bool CorrectSpelling::processRow() {
    switch (state) {
    case State::SetUp:
        return setUp();
    case State::Collecting:
        return collect();
    case State::MergingDuplicates:
        return mergeNextDuplicates();
    case State::Emitting:
        return emitNextCorrection();
    }
    return true;
}

bool CorrectSpelling::setUp() {
    declareOutput();
    // The variable name is set once and used in every row. It therefore has a buffer of its own,
    // apart from the one that `emitRow` resets each time.
    nameBuffer.reset();
    // Without a full computation, one placeholder row shows the columns and their types, and no
    // input is read.
    if (!mustComputeFull()) {
        variableNameValue = bytesFromQString(nameBuffer, u"a");
        currentPartition = "a";
        emitRow(u"a", u"a", 0, 1.0);
        return true;
    }

    const OneRow* const input = getNextRowFromInPin(0);
    // An empty input still leaves the output columns declared.
    if (input == nullptr) return true;
    findInputs(*input);
    variableNameValue = bytesFromQString(nameBuffer, input->colName(textColumn));
    startPartition(*input);
    return false;
}

// The order must match `OutputColumn`, by which `emitRow` addresses the columns. The partition
// comes last because it may be absent. Starting from 0 columns keeps a repeated run from adding
// them twice.
void CorrectSpelling::declareOutput() {
    output().setNumberOfColumns(0);
    for (const char* name : {"VariableName", "Before", "After"}) appendColumn(name);
    appendColumn("Count", MetaInfo(MetaInfo::Key));
    appendColumn("Similarity", MetaInfo(MetaInfo::Float));
    if (isPartitioned()) appendColumn("Partition");
}

void CorrectSpelling::findInputs(const OneRow& input) {
    // Two columns are the least; more are accepted, since the two that count are found by name.
    if (input.columnCount < 2) {
        throw ActionError{"\nERROR: The input table must be a 2-column table with:\n"
                          "   * on the first column: the modalities to correct.\n"
                          "   * on the second column: the cardinality of each modalities.\n"};
    }
    textColumn = requireColumn(input, *textVar, "\nERROR: text var '%1' not found");
    countColumn = requireColumn(input, *countVar, "\nERROR: count var '%1' not found");
    if (!isPartitioned()) return;

    partitionColumn = requireColumn(input, *partitionVar, "\nERROR: partition var '%1' not found");
    // Needs the output column to exist, so `declareOutput` has to run first.
    output().setMetaType(Partition, input.getMetaType(partitionColumn));
    if (*checkSort) checkSortedOnPartition(input);
}

void CorrectSpelling::checkSortedOnPartition(const OneRow& input) const {
    const SortInfos& keys = input.sortInfos();
    // The partition has to be the leading key, as `collect` ends a partition at the first
    // different value: in A, B, A the second A would start a partition of its own. Further keys do
    // not matter.
    if (keys.empty() || keys.front().column != partitionColumn) {
        throw ActionError{
            QString("ERROR: the input table is not sorted on column '%1'.\n").arg(*partitionVar)};
    }
    constexpr int acceptedTypes[] = {'A', 'Z', '0', '9', 'I', 'D'};
    if (std::ranges::count(acceptedTypes, keys.front().type) == 0) {
        throw ActionError{"ERROR: unsupported sort-type."};
    }
}

// The row has already been fetched, so it is processed here; `collect` goes on with the one after
// it. The partition's value is detached because it must outlive both the row and the local
// `number`.
void CorrectSpelling::startPartition(const OneRow& input) {
    QString number;
    if (isPartitioned()) currentPartition = detach(input.col(partitionColumn, number));
    state = State::Collecting;
    processDataRow(input);
}

bool CorrectSpelling::collect() {
    const OneRow* const input = getNextRowFromInPin(0);
    QString number;
    if (input != nullptr &&
        (!isPartitioned() || input->col(partitionColumn, number) == currentPartition)) {
        processDataRow(*input);
        return false;
    }

    // A row of the next partition waits as the pin's current row.
    seenTexts.clear();
    // Without merging, equal texts stay in groups of their own when the regrouping starts.
    if (*duplicateAction != MergeDuplicates) return finishPartition();
    sortGroupsByText(groups);
    state = State::MergingDuplicates;
    groupIndex = 0;
    memberIndex = 0;
    return false;
}

void CorrectSpelling::processDataRow(const OneRow& input) {
    bool ok = false;
    const double countValue = input.colAsDouble(countColumn, &ok);
    // NaN and the infinities can pass as numbers, but they are no use as counts.
    if (!ok || !std::isfinite(countValue)) {
        throw ActionError{"\nERROR: Second input column does not contain a number\n"};
    }
    const int count = counts.limit(countValue);

    QString number;
    // Duplicates are sought among normalised texts: with the default settings, «Lyon» and « lyon »
    // are the same.
    const QString text = normalized(input.col(textColumn, number));
    ++rowCounter;
    if (*duplicateAction == StopOnDuplicate) {
        // A new text gets 0 here, which no row has, as `rowCounter` is raised first. The counter
        // runs on through all partitions while the texts are forgotten after each, so a text may
        // return in another partition.
        std::int64_t& seenOn = seenTexts[text];
        if (seenOn != 0) {
            const QString message =
                "\nERROR: The string '%3' is duplicated on rows %1 and %2 of the input table\n";
            // The text goes in last, so that a «%1» inside it is not taken for a placeholder.
            throw ActionError{message.arg(seenOn).arg(rowCounter).arg(text)};
        }
        seenOn = rowCounter;
    }
    groups.push_back({.members = {text}, .count = count});
}

QString CorrectSpelling::normalized(QStringView text) {
    // Blanks are tidied after the punctuation has gone, since its removal can leave some at the
    // ends or side by side.
    const QString simple =
        (*removePunctuation ? removePonctuation(text) : detach(text)).simplified();
    const QStringView kept = *toCapitalLetters ? upperCased(simple) : QStringView(simple);
    // Cut last, so that the limit holds for the very text that is compared. `kept` is only a view,
    // hence the copy before `simple` goes.
    return detach(measuredPart(kept));
}

// Takes the next run of equal texts, and keeps one group for it at the front of the list.
bool CorrectSpelling::mergeNextDuplicates() {
    if (memberIndex == groups.size()) {
        // Drops the groups that the swaps have left behind the kept ones.
        groups.resize(groupIndex);
        return finishPartition();
    }

    const std::size_t first = memberIndex;
    while (memberIndex < groups.size() &&
           groups[memberIndex].representative() == groups[first].representative()) {
        ++memberIndex;
    }
    if (memberIndex - first > 1) {
        emitMergedDuplicate(std::span(groups).subspan(first, memberIndex - first));
    }
    // `groupIndex` never passes `first`, so the swap moves back only a group already dealt with.
    // For A, A, B the list becomes A, B, A, and is then cut to two.
    std::swap(groups[groupIndex++], groups[first]);
    return false;
}

// The first group stands for them all. Only the two largest counts are added up.
void CorrectSpelling::emitMergedDuplicate(std::span<ModalityGroup> duplicates) {
    // Needs at least two groups, which the caller has checked. The sort also brings the largest
    // count to the front, where the group that is kept must stand.
    std::ranges::partial_sort(duplicates, duplicates.begin() + 2, std::greater(),
                              &ModalityGroup::count);
    ModalityGroup& group = duplicates.front();
    group.count = counts.add(group.count, duplicates[1].count);
    // Equal texts before and after, with similarity 1, mark a merged duplicate;
    // `emitNextCorrection` emits no such row.
    emitRow(group.representative(), group.representative(), group.count, 1.0);
}

bool CorrectSpelling::finishPartition() {
    // Logged only without partitions, or the message would come again for each one.
    if (!isPartitioned()) {
        MainUI::addLog(LogLevel::Information,
                       "CorrectSpelling: Starting computation of correction table\n");
    }
    // True means failure: the run ends with the error flag set and emits no corrections for this
    // partition.
    if (regrouping.computeCorrectionTable(groups)) {
        errorFlag = 1;
        return true;
    }
    state = State::Emitting;
    groupIndex = 0;
    nextMultiMemberGroup();
    return false;
}

// Moves on from `groupIndex`, if need be, to a group that has corrections.
void CorrectSpelling::nextMultiMemberGroup() {
    while (groupIndex < groups.size() && groups[groupIndex].members.size() < 2) ++groupIndex;
    // The first member never gets a row, so a group of one has nothing to emit.
    memberIndex = 1;
}

bool CorrectSpelling::emitNextCorrection() {
    if (groupIndex == groups.size()) {
        close();
        // The row that ended the partition is still the current one. Fetching the next here would
        // lose it. If there is none, the input is used up and the run ends.
        const OneRow* const waiting = getCurRowFromInPin(0);
        if (waiting != nullptr) startPartition(*waiting);
        return waiting == nullptr;
    }

    const ModalityGroup& group = groups[groupIndex];
    // When duplicates are not checked, a group can hold the same text twice, and a row that
    // corrects a text to itself is left out.
    if (const QString& member = group.members[memberIndex]; member != group.representative()) {
        emitRow(member, group.representative(), group.count, group.similarity);
    }
    if (++memberIndex == group.members.size()) {
        ++groupIndex;
        nextMultiMemberGroup();
    }
    return false;
}

void CorrectSpelling::emitRow(QStringView before, QStringView after, int count, double similarity) {
    OneRow& row = output();
    // Frees the previous row's values for reuse, so it must come before the first column is set.
    // The row is announced only after the last one.
    outBuffer.reset();
    row.setCol(VariableName, variableNameValue);
    row.setColAsString(Before, before, outBuffer);
    row.setColAsString(After, after, outBuffer);
    row.setColAsKey(Count, count, outBuffer);
    row.setColAsDouble(Similarity, similarity, outBuffer);
    if (isPartitioned()) row.setColAsString(Partition, currentPartition, outBuffer);
    setRowReadyForOutput(0);
}
