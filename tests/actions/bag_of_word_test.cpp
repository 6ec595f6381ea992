/*
 * Runs the BagOfWord action on small tables and checks its columns, log messages, temp files and
 * progress. `bag` serves the tests that need only attributes and texts; the others build a `Rig`,
 * whose input can call a hook before a row, so that a test can look at the run or disturb it
 * midway. In each output table row 0 holds the column names, and the data begin at row 1.
 */
#include <QDir>
#include <QFile>

#include "tests/support/expect.h"

namespace {

Table bag(const QString& attributes, const Row& texts) {
    return outputOf("<BagOfWord " + attributes + "/>", tableOf("text", texts));
}

/// So many rows that most are on disk before the input ends.
Table largeTable() {
    return tableOf("text", Row(5000, "some words in a row"));
}

// Rows decide, not occurrences: `a` stands three times but in one row, so a `minCount` of 2 drops
// it, while `c` in two rows and `b` in three stay. A missing text counts as a row without words.
TEST(BagOfWord, CountsTheWordsThatOccurInEnoughRows) {
    EXPECT_EQ(bag("mode='0' minCount='2' prefix='w'", {"a a a c b", "b c c", missing, "b"}),
              (Table{{"text", "wc", "wb"},
                     {"a a a c b", "1", "1"},
                     {"b c c", "2", "1"},
                     {missing, "0", "0"},
                     {"b", "0", "1"}}));
}

// In `a a b z` the word `z` is dropped, so the row has three kept words and not four: `a` weighs
// 2/3 · ln(4/2) = 0.462098. The 4 is the number of all rows, even of the one whose only word was
// dropped.
TEST(BagOfWord, WeighsByTheKeptWordsOfTheRow) {
    // 2/3 ln(4/2), 1/3 ln(4/3), ...
    EXPECT_EQ(bag("mode='0' minCount='2' tfidf='1'", {"a a b z", "b", "a b", "y"}),
              (Table{{"text", "T_a", "T_b"},
                     {"a a b z", "0.462098", "0.095894"},
                     {"b", "0.000000", "0.287682"},
                     {"a b", "0.346574", "0.143841"},
                     {"y", "0.000000", "0.000000"}}));
}

TEST(BagOfWord, StemsAsItsModeSays) {
    const QString stem = "antidisestablishmentarianism";  // Too long for the cache.
    EXPECT_EQ(bag("minCount='1'", {"Running runs"})[1], (Row{"Running runs", "2"}));
    EXPECT_EQ(bag("minCount='2' mode='0'", {stem, stem})[0], (Row{"text", "T_" + stem}));
    // Porter's stemmer leaves nothing of a lone `s`. The empty stem still gets a column, named by
    // the prefix alone.
    EXPECT_EQ(bag("minCount='1' stemmer='Porter'", {"s cats"})[0], (Row{"text", "T_", "T_cat"}));
    EXPECT_EQ(bag("minCount='1' mode='3'", {"runs"})[0], (Row{"text", "T_runs"}));
}

TEST(BagOfWord, AWordThatWouldOverflowTheStemmersStackStaysAsItIs) {
    // With 1,500,003 letters the word stays below `maxWordLen`, so the length limit is not what
    // spares it from stemming.
    const QString word = "evi" + QString("ninki").repeated(300000);
    EXPECT_EQ(bag("minCount='1' stemmer='turkish' maxWordLen='2000000'", {word})[0].back(),
              "T_" + word);
}

TEST(BagOfWord, WarnsOfAnUnknownStemmerAndGoesOnWithout) {
    const QString warning =
        "Cannot initialize stemmer '%1' with 'UTF_8' encoding.Continuing without stemmer.";
    const Table input{
        {"text", "Language1"}, {"runs", "en"}, {"runs", "elvish"}, {"runs", "English"}};
    const LogCapture fixed;
    EXPECT_EQ(Rig("<BagOfWord minCount='1' stemmer='elvish'/>", input).execute()[0].back(),
              "T_runs");
    EXPECT_EQ(fixed.warnings, Row{warning.arg("elvish")});

    const LogCapture perRow;
    // In this mode the stemmer follows `Language1` of each row. The single row with an unknown
    // language brings two warnings, and they give the name in upper case.
    const Table output = Rig("<BagOfWord minCount='1' mode='2'/>", input).execute();
    EXPECT_EQ(columnOf(output, "T_run"), (Row{"1", "0", "1"}));
    EXPECT_EQ(columnOf(output, "T_runs"), (Row{"0", "1", "0"}));
    EXPECT_EQ(perRow.warnings, Row(2, warning.arg("ELVISH")));
}

TEST(BagOfWord, TakesTextsToKeepWholeFromItsSecondPin) {
    Rig rig("<BagOfWord minCount='1' prefix=''/>", tableOf("text", {"e-mails x-ray \uFEFFa"}));
    MemorySource list(tableOf("any", {missing, "e-mails", u"\uFEFFa"_q}), &rig.run);
    rig.action().connectInPin(1, &list);
    // `e-mails` is listed, so its hyphen survives, though it is still stemmed; the unlisted
    // `x-ray` falls into two words. The missing entry of the list does no harm.
    EXPECT_EQ(rig.execute()[0], (Row{"text", "e-mail", "x", "ray", u"\uFEFFa"_q}));
}

TEST(BagOfWord, Stops) {
    const QString noColumns = "No columns remaining. No word appears in more than 42 documents.";
    expectStop(Rig("<BagOfWord/>", tableOf("text", {})), noColumns);
    // 41 rows with the same word still fall short of the default `minCount`.
    expectStop(Rig("<BagOfWord/>", tableOf("text", Row(41, "a"))), noColumns);
    expectStop(Rig("<BagOfWord/>", tableOf("x", {"a"})), "Cannot find column name 'text'.");
    expectStop(Rig("<BagOfWord mode='2'/>", tableOf("x", {"a"})),
               "Cannot find column name 'Language1'.");
    expectStop(
        Rig("<BagOfWord/>", tableOf("text:K", {"1"})),
        "Unsupported meta-type for column named 'text' (please convert to string type first).");
}

TEST(BagOfWord, NeedsItsWorkingFolderWhoseNameIsTakenAsItIs) {
    const LogCapture log;
    Rig rig("<Transliterate/><BagOfWord minCount='1'/>", tableOf("text", {"a", "b"}));
    // The folder does not exist yet, so the first run fails. Its name would be garbled if the
    // message were built by filling in place markers one after another.
    rig.run.setWorkingDir(rig.folder.filePath("%1%2"));
    EXPECT_EQ(rig.execute(), Table());
    EXPECT_TRUE(log.errors.back().startsWith("Cannot open BagOfWord temp file '" +
                                             rig.run.workingDir() + "/BagOfWord_Tmp_"));

    ASSERT_TRUE(QDir().mkdir(rig.run.workingDir()));
    // The failed run has left its mark on the state, which must be reset before the same rig can
    // run again.
    rig.run.runningState = RunningState::Running;
    QStringList during;
    rig.input.beforeRow = [&](std::size_t) { during = rig.filesLeft(); };
    EXPECT_EQ(rig.execute().size(), 3U);
    EXPECT_TRUE(QRegExp(R"(BagOfWord_Tmp_\d+_1\.gel_quelmar)").exactMatch(during.join(' ')));
    EXPECT_EQ(rig.filesLeft(), QStringList());
}

TEST(BagOfWord, ALostRowIsAnErrorAndAChangedWordIsNotCounted) {
    const auto executeDamaged = [](Rig& rig, const QByteArray& bytes) {
        rig.input.beforeRow = [&](std::size_t row) {
            if (row != 5000) return;
            QFile file(rig.folder.filePath(rig.filesLeft().at(0)));
            ASSERT_TRUE(file.open(QFile::ReadWrite));
            // The text lies on disk as UTF-16, hence the zero bytes and the explicit length of 7.
            // The last byte written falls on the `s` and the others come before it: "c" turns
            // `some` into `come`, while "~~~~~" also overwrites the four bytes ahead of the word.
            file.seek(file.readAll().indexOf(QByteArray("s\0o\0m\0e", 7), 1000) -
                      (bytes.size() - 1));
            file.write(bytes);
        };
        return rig.execute();
    };
    const LogCapture log;
    Rig changed("<BagOfWord/>", largeTable());
    const Row counts = columnOf(executeDamaged(changed, "c"), "T_some");
    EXPECT_EQ(std::ranges::count(counts, "0"), 1);
    EXPECT_EQ(log.errors, Row());

    Rig broken("<BagOfWord/>", largeTable());
    // A complete output would have 5001 rows, the names included.
    EXPECT_LT(executeDamaged(broken, "~~~~~").size(), 5001U);
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_TRUE(
        log.errors[0].startsWith("Cannot read BagOfWord temp file '" + broken.folder.path()));
    EXPECT_EQ(broken.run.runningState, RunningState::Failed);
    EXPECT_EQ(broken.filesLeft(), QStringList());
}

TEST(BagOfWord, EachPassIsHalfOfItsCompletion) {
    Rig rig("<BagOfWord minCount='1'/>", tableOf("text", {"a", "b"}));
    EXPECT_EQ(rig.action().completion(), -1);
    std::vector<float> seen;
    rig.input.beforeRow = [&](std::size_t) { seen.push_back(rig.action().completion()); };
    const FlowRun running(rig.flow, rig.input);
    while (rig.action().pullRow() != nullptr) seen.push_back(rig.action().completion());
    // The first three values come from the hook, which also runs when the input ends; the last two
    // follow the two rows pulled from the second pass.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25, 0.5, 0.75, 1}));
}

}  // namespace
