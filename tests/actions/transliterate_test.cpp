/*
 * Checks the lookup of a replacement text for one code point, then the action that applies it to
 * the columns of a table. Most action tests build an XML element and a one-column table, run them
 * and compare the new column, whose name is a prefix plus the old name. The others look at
 * warnings and at the messages that stop a run.
 */
#include "actions/transliterate/unidecode.h"
#include "tests/support/expect.h"

namespace {

QString action(const QString& attributes) {
    return "<Transliterate " + attributes + "><Column>a</Column></Transliterate>";
}

Row converted(const QString& attributes, const Row& texts) {
    return columnOf(outputOf(action(attributes), tableOf("a", texts)), "Transliterated_a");
}

// An empty text means that the character disappears, as U+0300 does. A gap gives nullopt, which
// the action treats as unknown, so the two must not be merged. U+D7A3 is the last Hangul syllable
// and U+D7A4 the first gap behind it.
TEST(TransliterationTables, HoldTextsEmptyTextsAndGaps) {
    const std::pair<char32_t, const char*> texts[] = {
        {0xA0, " "},       {0xA9, "(c)"},   {0xBC, " 1/4 "}, {0xD7, "x"},
        {0xDF, "ss"},      {0x153, "oe"},   {0x300, ""},     {0x416, "Zh"},
        {0x2014, "--"},    {0x2026, "..."}, {0x20AC, "EUR"}, {0x2122, "(tm)"},
        {0x329B, "(Nu) "}, {0x4E00, "Yi "}, {0xAC00, "ga"},  {0x722B, "Tsumekanmuri "},
        {0xD7A3, "hih"},   {0xFEFF, ""},    {0x1D400, "A"},  {0x1F100, "0."}};
    for (const auto& [codePoint, text] : texts) EXPECT_EQ(findTransliteration(codePoint), text);

    // The data set has blocks 2F and 4D too, which are left out.
    for (const char32_t none : {0x800, 0x2F00, 0x4DC0, 0xD7A4, 0xD7FF, 0x1F600, 0x1F700, 0xF0000}) {
        EXPECT_EQ(findTransliteration(none), std::nullopt);
    }
}

// A missing value stays missing, while a text that converts to nothing becomes the empty text.
TEST(Transliterate, ConvertsTextAndKeepsMissingAndEmptyApart) {
    EXPECT_EQ(converted("", {"Déjà vu", "Ærøskøbing", "北京", missing, "", "\u0300", u"\0\x7F"_q}),
              (Row{"Deja vu", "AEroskobing", "Bei Jing ", missing, "", "", u"\0\x7F"_q}));
    // One unit grows to 13 here, so 100000 of them need 1300000 units of output.
    for (const int count : {1, 100000}) {
        EXPECT_EQ(converted("", {QString(count, u'爫')}),
                  Row{QString("Tsumekanmuri ").repeated(count)});
    }
}

// Mode 0 drops an unknown character, 2 replaces it and -1 keeps it. The emoji, though two units
// long, and the unpaired surrogate each count as one character, so é😀 and the surrogate give e and
// two replacements. An empty replacement falls back to the question mark.
TEST(Transliterate, ErrDecidesWhatBecomesOfUnknownCharacters) {
    const QString text = u"é😀\xD83D"_q;
    const QString wide(40, '#');
    const Table cases{{"err='0'", "e"},
                      {"err='2'", "e??"},
                      {"err='2' replacement=''", "e??"},
                      {"err='2' replacement='" + wide + "'", "e" + wide + wide},
                      {"err='-1'", u"e😀\xD83D"_q}};
    for (const Row& pair : cases) EXPECT_EQ(converted(pair[0], {text}), Row{pair[1]});

    // Variables in the replacement are expanded, and the result is inserted as it is: the é from
    // MARK does not become e.
    Rig rig(action("err='2' replacement='[${MARK}]' prefix='x'"), tableOf("a", {"😀"}));
    rig.run.variables["MARK"] = "é";
    EXPECT_EQ(rig.execute(), (Table{{"a", "xa"}, {"😀", "[é]"}}));
}

// The warning does not end the run: column a, listed after n, is still converted, and n gets no
// output column.
TEST(Transliterate, SkipsANumericColumnWithAWarning) {
    const LogCapture log;
    Rig rig("<Transliterate><Column>n</Column><Column>a</Column></Transliterate>",
            {{"a", "n:K"}, {"é", "1"}});
    EXPECT_EQ(rig.execute(), (Table{{"a", "n", "Transliterated_a"}, {"é", "1", "e"}}));
    EXPECT_EQ(log.warnings,
              Row{"Warning: Column 'n' is not a text: No transliteration is necessary."});
    EXPECT_EQ(rig.action().warningFlag, 1);
}

TEST(Transliterate, Stops) {
    expectStop(Rig(action(""), tableOf("b", {"x"})), "ERROR: column 'a' not found.");
    expectStop(Rig(action("err='1'"), tableOf("a", {"é", "", "😀"})),
               "ERROR: Could not unidecode character at line 2");
    // 65536 times 65536 units is 0 in 32 bits.
    expectStop(Rig(action("err='2' replacement='" + QString(65536, '#') + "'"),
                   tableOf("a", {QString(65536, u'\u0800')})),
               "ERROR: The transliterated text is too long at line 0");
}

}  // namespace
