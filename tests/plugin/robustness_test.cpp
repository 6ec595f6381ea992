/*
 * Feeds the actions with texts that are hard to handle and runs them in unusual orders: twice
 * over, as a clone dropped halfway, and on a table without rows. The texts come from
 * `awkwardValues`, and `Rig` or `outputOf` runs the flow. What counts is that the input column
 * survives, that results repeat and that no temporary file stays behind.
 */
#include <memory>

#include "tests/plugin/sample_flows.h"
#include "tests/support/expect.h"

namespace {

// Covers null, empty and blank text, embedded NULs, unpaired surrogates, byte order marks,
// characters beyond 16 bits and very long values. U+FDFA grows to 18 characters under
// compatibility normalization, so 20,000 of them become 360,000. The `%1` texts would be altered
// if a message or name were built by repeated `arg` calls.
Row awkwardValues() {
    return {missing,
            "",
            " \t\r\n ",
            u"\0"_q,
            u"a\0b c\0"_q,
            u"\xD800"_q,
            u"x\xDBFF\xFFFF \xDC00\xD800y\xD83D"_q,
            u"\uFEFFmark"_q,
            u"\uFFFEswapped"_q,
            "😀𝐀𠀀\U0010FFFF",
            QString(20000, u'\uFDFA'),
            "%1 %2 %3 %L1",
            QString("a-\nß ").repeated(200000),
            QString(1000000, 'z'),
            QString(1000000, 'w')};
}

TEST(AwkwardValues, PassThroughEveryActionUnharmed) {
    const Row values = awkwardValues();
    // The second column is itself named `%1`, so that column names go through the same trial as
    // values.
    Table input{{"text", "%1"}};
    for (const QString& value : values) input.push_back({value, value});

    for (const QString action : {
             "<PhoneticEncoding outputAlt='1' encodeVowels='1' maxLength='2147483647'>"
             "<Column>%1</Column></PhoneticEncoding>",
             "<Transliterate err='3' prefix='%2'><Column>%1</Column></Transliterate>",
             "<DetectLang httpLanguage='%1' tldhint='%1' langTag='%1'/>",
             "<DetectLang isHTML='1' bestEffort='1' httpLanguage='' tldhint='' langTag=''/>",
             "<BagOfWord column='%1' prefix='%1' minCount='1' eol='1' maxWordLen='2000000'/>",
             "<BagOfWord mode='2' language='%1' minCount='1' tfidf='1'/>",
         }) {
        SCOPED_TRACE(action.toStdString());
        EXPECT_EQ(columnOf(outputOf(action, input), "text"), values);
    }
}

// With a threshold of 0 no pair is too unlike to merge. The 15 values and the header make 16 rows,
// so the last Count must be 14.
TEST(AwkwardValues, AreRegroupedUnderEveryMeasure) {
    Table input{{"%1", "count"}};
    for (const QString& value : awkwardValues()) input.push_back({value, "1"});
    for (const QString type : {"0", "1", "2"}) {
        const Table output = outputOf("<CorrectSpelling textVar='%1' duplicateAction='2' "
                                      "similarityTreshold='0' similarityType='" +
                                          type + "'/>",
                                      input);
        // The three blank texts are one, and all the others join it.
        EXPECT_EQ(columnOf(output, "Count").back(), QString::number(input.size() - 2));
    }
}

// A second `arg` call would replace the `%2` that the first one had put in. The messages count
// rows differently: the first from 1, the second from 0, so its row 1 is the second data row.
TEST(AwkwardValues, AreQuotedAsTheyAreInMessages) {
    expectStop(Rig("<CorrectSpelling removePunctuation='0'/>",
                   {{"Text", "count"}, {"%1%2", "1"}, {"%1%2", "1"}}),
               "\nERROR: The string '%1%2' is duplicated on rows 1 and 2 of the input table\n");
    expectStop(Rig("<DetectLang fixedEncoding='0' httpLanguage='' tldhint='' langTag=''/>",
                   {{"text", "encoding"}, {"a", "utf8"}, {"a", "%1"}}),
               "Invalid Encoding: '%1' on row 1.");
}

TEST(LifeCycle, AnActionRunsAgainAndItsCloneRunsAlike) {
    const LogCapture log;
    for (const QString& action : sampleActions) {
        SCOPED_TRACE(action.toStdString());
        Rig rig(action, sampleTable);
        const Table first = rig.execute();
        ASSERT_GT(first.size(), 1U);
        // `close` comes between the runs to show that it doesn't end the use of the action.
        rig.action().close();
        EXPECT_EQ(rig.execute(), first);

        // The clone is destroyed in the middle of its run, without `close`.
        std::unique_ptr<ActionItem> clone(rig.action().clone(&rig.run));
        // The clone reads the same input object as the original, which has already been read to
        // its end, so the input is started again before the clone pulls.
        clone->connectInPin(0, &rig.input);
        rig.input.startRun();
        clone->startRun();
        // Row 0 of `first` is the header, hence index 1 for the first pulled row.
        EXPECT_EQ(valuesOf(*clone->pullRow()), first[1]);
        clone.reset();
        EXPECT_EQ(rig.filesLeft(), QStringList());
    }
}

// The table also lacks the columns that the actions name, and still no error may arise. BagOfWord
// is left out of this check.
TEST(LifeCycle, AnEmptyInputGivesNoRowAndNoMessage) {
    for (const QString& action : sampleActions) {
        if (action.startsWith("<BagOfWord")) continue;
        EXPECT_EQ(outputOf(action, {{"other"}}), Table());
    }
}

}  // namespace
