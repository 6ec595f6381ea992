/*
 * Checks which spellings CorrectSpelling replaces, how it adds up their counts, and when it stops.
 * `action` fixes the measure and the threshold, `counted` puts the usual column names above the
 * rows, and `corrections` runs both and strips the header and the first column, so that a test can
 * list only the replacements. Tests of the log, the layout or the run's state use a `Rig`
 * directly.
 */
#include "tests/support/expect.h"

namespace {

/// Damerau–Levenshtein, where one edit in a short text scores just the threshold.
QString action(const QString& attributes = "") {
    return "<CorrectSpelling similarityType='1' similarityTreshold='0.75' " + attributes + "/>";
}

Table counted(Table rows) {
    rows.insert(rows.begin(), {"Text", "count"});
    return rows;
}

/// Before, After, Count and Similarity.
Table corrections(const QString& attributes, const Table& rows) {
    Table result;
    const Table output = outputOf(action(attributes), counted(rows));
    for (std::size_t k = 1; k < output.size(); ++k)
        result.emplace_back(output[k].begin() + 1, output[k].end());
    return result;
}

TEST(CorrectSpelling, MapsRareSpellingsToFrequentOnesAndLogsItsPasses) {
    const LogCapture log;
    // The fraction of 12.9 is cut off, so the joined count is 1000 + 12 = 1012. Blanks and
    // punctuation around a text vanish before the comparison.
    Rig rig(action("maxIter='3' minRegroup='1'"),
            counted({{" pairs!", "12.9"}, {"Paris", "1e3"}, {"Rome", "-3.5"}}));
    EXPECT_EQ(rig.execute(), (Table{{"VariableName", "Before", "After", "Count", "Similarity"},
                                    {"Text", "PAIRS", "PARIS", "1012", "0.75"}}));
    const QString summary =
        "CorrectSpelling: Pass %1:\n    Original number of different modalities:%2\n"
        "    Number of different modalities after aggregation:2 (%3 %)\n"
        "    Number of re-groupments on last pass:%4\n";
    // The first pass goes from 3 texts to 2, which is 66.6667 %. The second regroups none, fewer
    // than `minRegroup`, so the third of the allowed passes never starts.
    EXPECT_EQ(log.information, (Row{"CorrectSpelling: Starting computation of correction table\n",
                                    "Pass 1/3: 150.00 %", summary.arg("1", "3", "66.6667", "1"),
                                    "Pass 2/3: 150.00 %", summary.arg("2", "2", "100", "0")}));
    EXPECT_EQ(rig.action().progressTick, 10);
}

TEST(CorrectSpelling, ALightGroupJoinsTheLastOfItsBestCandidates) {
    const Table rows{{"cat", "300"}, {"bat", "201"}, {"hat", "200"}};
    // CAT and BAT score the same for HAT, and the later one wins: 201 + 200 = 401.
    EXPECT_EQ(corrections("", rows), (Table{{"HAT", "BAT", "401", "0.75"}}));
    // A bound just below its count of 200 makes HAT too heavy to be moved.
    EXPECT_EQ(corrections("lowCount='199'", rows), Table());
    // Now BAT is light as well and only CAT qualifies as a target, so both end there: 300 + 201 +
    // 200 = 701.
    EXPECT_EQ(corrections("lowCount='300' regroupWithHeavyOnly='1'", rows),
              (Table{{"HAT", "CAT", "701", "0.75"}, {"BAT", "CAT", "701", "0.75"}}));

    // PARIS has taken in PARISS, which pulls the mean for PAIRS down.
    const Table paris{{"Paris", "900"}, {"Pairs", "2"}, {"Pariss", "1"}};
    EXPECT_EQ(corrections("", paris).size(), 1U);
    // Here only PARIS itself is compared, not the mean over its group, so PAIRS is corrected too.
    EXPECT_EQ(corrections("matchAgainstMostRepresentedModality='1'", paris).size(), 2U);
}

TEST(CorrectSpelling, NormalisesAsAskedAndCutsAfterwards) {
    EXPECT_EQ(
        corrections("toCapitalLetters='0' removePunctuation='0'", {{"a.  b", "9"}, {"a, b", "1"}}),
        (Table{{"a, b", "a. b", "10", "0.75"}}));
    // 200 `ß` become 400 `S` and are then cut to 256, and the other text loses its last letter.
    // Cutting before the change of case would leave two different texts.
    const QString cut(256, 'S');
    EXPECT_EQ(corrections("duplicateAction='2'", {{QString(200, u'ß'), "1"}, {cut + "x", "1"}}),
              (Table{{cut, cut, "2", "1"}}));
}

TEST(CorrectSpelling, DuplicatesStopMergeOrPass) {
    const Table rows{
        {"Paris", "3"}, {"Rome", "1"}, {"PARIS", "2"}, {" paris.", "5"}, {"rome", "1"}};
    // Texts are compared in their normalised form, and rows are numbered from 1. The message names
    // the first pair found, not the later one of `Rome` and `rome`.
    expectStop(Rig(action(), counted(rows)),
               "\nERROR: The string 'PARIS' is duplicated on rows 1 and 3 of the input table\n");
    EXPECT_EQ(corrections("duplicateAction='2'", rows),
              (Table{{"PARIS", "PARIS", "8", "1"}, {"ROME", "ROME", "2", "1"}}));
    // With the check off, equal texts are neither reported nor merged.
    EXPECT_EQ(corrections("duplicateAction='2' checkDuplicates='0'", rows), Table());
}

TEST(CorrectSpelling, CountsAreHeldAtTheirBoundWithOneWarningInARun) {
    // Both ends are held at a magnitude of 2147483647, and adding 7 or -5 to a held count does not
    // push it past that bound.
    Rig rig(action("duplicateAction='2'"),
            counted({{"cat", "1e30"}, {"bat", "7"}, {"dog", "-2147483648"}, {"dog", "-5"}}));
    // The second round shows that the warning is given anew in each run and not once for the
    // action's life.
    for (int run = 0; run < 2; ++run) {
        const LogCapture log;
        EXPECT_EQ(columnOf(rig.execute(), "Count"), (Row{"-2147483647", "2147483647"}));
        EXPECT_EQ(log.warnings.size(), 1U);
    }
}

TEST(CorrectSpelling, CorrectsEachPartitionOnItsOwn) {
    const LogCapture log;
    // CAT wins in the first partition and BAT in the last. HAT is alone in its own, so it finds no
    // partner although the others hold similar texts.
    Rig rig(action("partitionVar='p'"), {{"p:F", "Text", "count:K"},
                                         {"0.5", "cat", "9"},
                                         {"0.5", "bat", "1"},
                                         {"1", "hat", "1"},
                                         {"2", "cat", "1"},
                                         {"2", "bat", "9"}});
    rig.input.layout.setSortInfos({{0, '9'}});
    EXPECT_EQ(rig.execute(),
              (Table{{"VariableName", "Before", "After", "Count", "Similarity", "Partition"},
                     {"Text", "BAT", "CAT", "10", "0.75", "0.5"},
                     {"Text", "CAT", "BAT", "10", "0.75", "2"}}));
    // The partition column keeps the type of its input column.
    EXPECT_EQ(rig.action().getOutputRowForOutputPin(0)->getMetaType(5).code, MetaInfo::Float);
    EXPECT_EQ(log.information.size(), 6U);

    rig.input.layout.setSortInfos({{0, 'X'}});
    expectStop(std::move(rig), "ERROR: unsupported sort-type.");
}

TEST(CorrectSpelling, Stops) {
    const Table one = counted({{"a", "1"}});
    expectStop(Rig(action(), tableOf("Text", {"a"})),
               "\nERROR: The input table must be a 2-column table with:\n   * on the first column: "
               "the modalities to correct.\n   * on the second column: the cardinality of each "
               "modalities.\n");
    expectStop(Rig(action("textVar='t' countVar='c'"), one), "\nERROR: text var 't' not found");
    expectStop(Rig(action("countVar='c'"), one), "\nERROR: count var 'c' not found");
    expectStop(Rig(action("partitionVar='p'"), one), "\nERROR: partition var 'p' not found");
    expectStop(Rig(action("partitionVar='count'"), one),
               "ERROR: the input table is not sorted on column 'count'.\n");
    // Thousands separators and values that are not finite are refused, whereas a finite but huge
    // count such as 1e30 is only held at the bound.
    for (const QString& count : Row{"many", "", missing, "nan", "-inf", "1e999", "1,000"}) {
        expectStop(Rig(action(), counted({{"a", count}})),
                   "\nERROR: Second input column does not contain a number\n");
    }
    // The `a` of partition x is no duplicate of those in y, and the row numbers run through the
    // whole table. Without `checkSort='0'` the unsorted layout would stop the run first.
    expectStop(Rig(action("partitionVar='p' checkSort='0'"),
                   {{"Text", "count", "p"}, {"a", "1", "x"}, {"a", "1", "y"}, {"a", "1", "y"}}),
               "\nERROR: The string 'A' is duplicated on rows 2 and 3 of the input table\n");
}

TEST(CorrectSpelling, TellsItsLayoutWithoutReading) {
    Rig rig(action("partitionVar='p'"));
    rig.run.layoutOnly = true;
    // Any read of the input fails the test; the one row of output is a sample that shows the
    // columns.
    rig.input.beforeRow = [](std::size_t) { ADD_FAILURE(); };
    EXPECT_EQ(rig.execute().at(1), (Row{"a", "a", "a", "0", "1", "a"}));
}

TEST(CorrectSpelling, BreaksOffSilentlyWhenTheRunStops) {
    const LogCapture log;
    Rig rig(action(), counted({{"cat", "9"}, {"bat", "1"}}));
    rig.input.beforeRow = [&rig](std::size_t row) {
        if (row == 2) rig.run.runningState = RunningState::Interrupted;
    };
    // An interrupted run yields not even the column names. The action flags the error for itself
    // but leaves the state as it was set and logs nothing.
    EXPECT_EQ(rig.execute(), Table());
    EXPECT_EQ(rig.action().errorFlag, 1);
    EXPECT_EQ(rig.run.runningState, RunningState::Interrupted);
    EXPECT_EQ(log.errors, Row());
}

}  // namespace
