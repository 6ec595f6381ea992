/*
 * Checks the languages that DetectLang reports, the hints that sway it and the errors that stop
 * it. The action expects a column for each hint unless its attribute is empty, so `action` appends
 * `noHints` and a table with nothing but a text will do. `languageOf` gives the best guess for a
 * single text; tests of hints or whole rows compare complete columns.
 */
#include "tests/support/expect.h"

namespace {

const QString noHints = " httpLanguage='' tldhint='' langTag=''";
const QString english = "The children were playing in the garden while their mother was reading";
const QString french = "Les enfants jouaient dans le jardin pendant que leur mère lisait un livre";

QString action(const QString& attributes) {
    return "<DetectLang " + attributes + noHints + "/>";
}

QString languageOf(const QString& attributes, const QString& text) {
    return columnOf(outputOf(action(attributes), tableOf("text", {text})), "Language1").front();
}

TEST(DetectLang, AppendsElevenColumns) {
    const Table output = outputOf(action("prefix='L_'"), tableOf("text", {english, missing}));
    EXPECT_EQ(output[0],
              (Row{"text", "L_Language1", "L_Language2", "L_Language3", "L_percent1", "L_percent2",
                   "L_percent3", "L_normalized_score1", "L_normalized_score2",
                   "L_normalized_score3", "L_text_bytes", "L_is_reliable"}));
    const QString none = "UNKNOWN_LANGUAGE";
    // The exact score belongs to the detector, so it is copied from the output and only its size
    // is checked. The byte count of 72 is two more than the sentence's 70 letters and blanks.
    const QString score = output[1][7];
    EXPECT_GT(score.toDouble(), 500);
    EXPECT_EQ(output[1],
              (Row{english, "ENGLISH", none, none, "98", "0", "0", score, "0", "0", "72", "1"}));
    EXPECT_EQ(output[2], (Row{missing, none, none, none, "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST(DetectLang, ReadsTheWholeTextAsItsAttributesSay) {
    // A zero unit, half a surrogate pair and a control character in front must not end the text
    // early.
    EXPECT_EQ(languageOf("", u"\0\xD800\x01 "_q + french), "FRENCH");
    // As plain text the page holds the English sentence four times and the French one once. As
    // HTML the attribute is skipped, and only the French is left.
    const QString page = "<a title='" + english.repeated(4) + "'>" + french + "</a>";
    EXPECT_EQ(languageOf("", page), "ENGLISH");
    EXPECT_EQ(languageOf("isHTML='1'", page), "FRENCH");
    EXPECT_EQ(languageOf("", "maison"), "UNKNOWN_LANGUAGE");
    // One short word is too little for a verdict. `bestEffort` forces one, but which language it
    // names is left open.
    EXPECT_NE(languageOf("bestEffort='1'", "maison"), "UNKNOWN_LANGUAGE");
}

TEST(DetectLang, EachHintTipsAnAmbiguousText) {
    const QString text = "mereka akan pergi dengan kami";
    // The text is the same in each row and only one hint is filled, so a change of language can
    // come from that hint alone.
    const Table output =
        outputOf("<DetectLang/>", {{"text", "content-language", "tld-hint", "langTag"},
                                   {text, "ms", "", ""},
                                   {text, "id", "", ""},
                                   {text, "", "my", ""},
                                   {text, "", "id", ""},
                                   {text, "", "", "ms"},
                                   {text, "", "", "id"}});
    EXPECT_EQ(columnOf(output, "Language1"),
              (Row{"MALAY", "INDONESIAN", "MALAY", "INDONESIAN", "MALAY", "INDONESIAN"}));

    const Table perRow =
        outputOf(action("fixedEncoding='0'"),
                 {{"text", "encoding"}, {"日本人", "chinese_big5"}, {"日本人", "japanese_jis"}});
    // The same three characters are read as Chinese or Japanese by the encoding alone, given per
    // row or for all rows, and in either case of letters.
    EXPECT_EQ(columnOf(perRow, "Language1"), (Row{"CHINESE_T", "JAPANESE"}));
    EXPECT_EQ(languageOf("encoding='CHINESE_BIG5'", "日本人"), "CHINESE_T");
    EXPECT_EQ(languageOf("encoding='JAPANESE_JIS'", "日本人"), "JAPANESE");
}

TEST(DetectLang, StopsForAMissingColumnOrAnUnknownEncoding) {
    // The first case has two mistakes and shows that the text column is checked before the
    // encoding. The last takes the text itself as an encoding: it is reported in upper case, and
    // rows count from 0.
    const Table cases{
        {action("col='x' encoding='?'"), "Cannot find column 'x' on pin 0."},
        {"<DetectLang encoding='utf8'/>", "Invalid Encoding: 'utf8'."},
        {"<DetectLang fixedEncoding='0'/>", "Cannot find column 'encoding' on pin 0."},
        {"<DetectLang/>", "Cannot find column 'content-language' on pin 0."},
        {"<DetectLang httpLanguage=''/>", "Cannot find column 'tld-hint' on pin 0."},
        {action("fixedEncoding='0' encodingCol='text'"), "Invalid Encoding: 'A' on row 0."}};
    for (const Row& pair : cases) expectStop(Rig(pair[0], tableOf("text", {"a"})), pair[1]);
}

TEST(DetectLang, KeepsQuietAboutItsColumnInARunThatHasFailed) {
    const LogCapture log;
    Rig rig(action(""), tableOf("other", {"a"}));
    // The missing column would be logged in a sound run; here the failure was reported elsewhere,
    // so only the action's own flag is set.
    rig.input.beforeRow = [&rig](std::size_t) { rig.run.runningState = RunningState::Failed; };
    rig.execute();
    EXPECT_EQ(log.errors, Row());
    EXPECT_EQ(rig.action().errorFlag, 1);
}

TEST(DetectLang, ChoosesTheStemmersOfBagOfWord) {
    const Table input = tableOf("text", {english, french});
    const Table detected = outputOf(action(""), input);
    Table output = outputOf(action("") + "<BagOfWord mode='2' minCount='1'/>", input);
    EXPECT_EQ(columnOf(output, "T_play"), (Row{"1", "0"}));
    EXPECT_EQ(columnOf(output, "T_jou"), (Row{"0", "1"}));
    // Twelve columns are the text and the eleven of DetectLang, which must pass through BagOfWord
    // unchanged.
    for (Row& row : output) row.resize(12);
    EXPECT_EQ(output, detected);
}

}  // namespace
