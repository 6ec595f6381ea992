#pragma once

#include <QHash>

#include <cstdint>
#include <span>
#include <vector>

#include "actions/correctspelling/count_limiter.h"
#include "actions/correctspelling/modality_group.h"
#include "actions/correctspelling/regrouping.h"
#include "actions/plugin_action.h"
#include "actions/upper_case.h"

/// Turns a table of texts and their counts into a table of corrections, which maps rare spellings
/// to similar frequent ones.
///
/// For each partition it collects the rows as groups of one text, merges equal texts if asked to,
/// runs the passes of `Regrouping`, and emits a row for each text that has joined another.
class CorrectSpelling final : public PluginAction {
public:
    CorrectSpelling(const XMLNode& node, GlobalParameters* run);

    const char* getTypeName() override { return "CorrectSpelling"; }
    QStringList getAlternativeNames() override;
    char init() override;
    char close() override;
    RowFunction setRowFunction() override { return install<&CorrectSpelling::processRow>(); }
    ActionItem* createFromXML(XMLNode node, GlobalParameters* run) override {
        return create<CorrectSpelling>(node, run);
    }

private:
    enum class State { SetUp, Collecting, MergingDuplicates, Emitting };
    /// The values of `duplicateAction`. Any other one checks nothing.
    enum DuplicateAction { NoCheck = 0, StopOnDuplicate = 1, MergeDuplicates = 2 };
    enum OutputColumn { VariableName, Before, After, Count, Similarity, Partition };

    void writeElement(ElementWriter& element) const override;
    RegroupingSettings regroupingSettings() const;
    bool isPartitioned() const { return !partitionVar->isEmpty(); }

    // A step that answers a bool does so as a row function does.
    bool processRow();
    bool setUp();
    void declareOutput();
    void findInputs(const OneRow& input);
    void checkSortedOnPartition(const OneRow& input) const;

    void startPartition(const OneRow& input);
    bool collect();
    void processDataRow(const OneRow& input);
    QString normalized(QStringView text);
    bool mergeNextDuplicates();
    void emitMergedDuplicate(std::span<ModalityGroup> duplicates);
    bool finishPartition();
    void nextMultiMemberGroup();
    bool emitNextCorrection();
    void emitRow(QStringView before, QStringView after, int count, double similarity);

    Attribute<int> similarityType;
    Attribute<int> lowCount;
    Attribute<double> similarityTreshold;
    Attribute<int> maxIter;
    Attribute<int> minRegroup;
    Attribute<bool> matchAgainstMostRepresentedModality;
    Attribute<bool> toCapitalLetters;
    Attribute<int> duplicateAction;
    Attribute<bool> checkSort;
    Attribute<bool> removePunctuation;
    Attribute<bool> regroupWithHeavyOnly;
    Attribute<QString> textVar;
    Attribute<QString> countVar;
    Attribute<QString> partitionVar;

    // Of the run.
    State state = State::SetUp;
    int textColumn = -1;
    int countColumn = -1;
    int partitionColumn = -1;
    std::int64_t rowCounter = 0;
    CountLimiter counts;
    Regrouping regrouping;
    UpperCaser upperCased;
    RowBuffer outBuffer{2000};
    RowBuffer nameBuffer{200};
    Value variableNameValue = nullptr;

    // Of the partition.
    QString currentPartition;
    std::vector<ModalityGroup> groups;
    QHash<QString, std::int64_t> seenTexts;  ///< The row on which each text stood, from 1.
    /// Merging: how many groups are done, and the first that is not. Emitting: the next correction.
    std::size_t groupIndex = 0;
    std::size_t memberIndex = 0;
};
