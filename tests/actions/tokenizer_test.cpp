/*
 * Feeds short texts to a tokenizer and compares the words it returns, joined by a bar. The first
 * constructor argument turns on the joining of words broken at line ends, the second limits the
 * length. Texts to keep whole are registered before the first text is split, and one tokenizer
 * then serves the cases of a call in turn.
 */
#include "actions/bagofword/tokenizer.h"

#include "tests/support/expect.h"

namespace {

/// Each case is a text and its words, joined by |.
void expectWords(Tokenizer&& tokenizer, const Row& keptWhole, const Table& cases) {
    for (const QString& text : keptWhole) tokenizer.keepWhole(text);
    for (const Row& pair : cases) {
        QStringList words;
        for (const std::string_view word : tokenizer.tokenize(pair[0])) {
            words += QString::fromUtf8(word.data(), static_cast<int>(word.size()));
        }
        EXPECT_EQ(words.join('|'), pair[1]) << testing::PrintToString(pair[0]);
    }
}

// One level of decomposition is undone: ệ becomes ẹ plus a circumflex, so its lower dot stays. ½
// turns into 1, a fraction slash and 2, and the slash separates. A combining mark that stands
// alone in the text, a zero character and an unpaired surrogate separate too.
TEST(Tokenizer, NormalisesOneLevelAndSplitsAtSeparators) {
    expectWords({false, 40}, {},
                {
                    {"Hello, world!", "hello|world"},
                    {"ÉCOLE École ﬁn", "ecole|ecole|fin"},
                    {"l’homme\u00A0a\tb\nc", "l|homme|a|b|c"},
                    {"Việt", "viẹt"},
                    {"e\u0301cole", "e|cole"},
                    {"a\u0344b", "a|b"},
                    {"x½y", "x1|2y"},
                    {"𠀀𠀁𠀂𠀃𠀄𠀅𐐀", "𠀀𠀁𠀂𠀃𠀄𠀅𐐨"},
                    {u"a\0b\xD800z"_q, "a|b|z"},
                    {"... -- \n", ""},
                });
}

// The letters around the sign decide: US$5 loses its 5 but AUS$5 keeps it, and 12$x loses its 12
// but 12$xy keeps it. A bare number such as 1234 vanishes.
TEST(Tokenizer, TrimsNumbersBesideSigns) {
    expectWords({false, 40}, {},
                {
                    {"50% $100 1234 abc12 12abc", "%|$|abc12|12abc"},
                    {"12$x 12$xy US$5 AUS$5", "$x|12$xy|us$|aus$5"},
                    {"٥‰ €9.99 5$5", "‰|€|$5"},
                });
}

// The lone 1000% is trimmed to % and then fits into 3. Before a comma, 1000% is measured untrimmed
// and dropped, while 10% just fits.
TEST(Tokenizer, LimitsALoneWordAfterTrimmingAndAPartBefore) {
    expectWords({false, 3}, {}, {{"ééé abcd", "eee"}, {"1000% 1000%, 10%,", "%|%"}});
}

// One hyphen right before the line end joins, and a quote opening the next line is skipped. A
// double hyphen or a blank after the line end prevents it.
TEST(Tokenizer, JoinsLineEndsOnRequest) {
    expectWords({false, 40}, {}, {{"exam-\nple", "exam|ple"}});
    expectWords({true, 40}, {},
                {
                    {"exam-\nple well\u2010\r\n'known", "example|wellknown"},
                    {"a-\nb-\nc-d", "abc|d"},
                    {"a--\nb a-\n b a-", "a|b|a|b|a"},
                    {"-\na-\n", "a"},
                });
}

// The text is lowercased before the comparison but the list is not, so New-York matches new-york
// while the entry Up-Case matches nothing. Where a-b and b-c overlap in a-b-c, the later one stays
// whole.
TEST(Tokenizer, KeepsListedTextsWhole) {
    expectWords({true, 2}, {"new-york", "a-b", "b-c", "c.", "1-2", "Up-Case", "long", "z"},
                {
                    {"New-York", "new-york"},
                    {"new-york-city", "new-york|city"},
                    {"50%–new-york", "50%|new-york"},
                    {"x-new-york-y", "x|new-york|y"},
                    {"a-b-c", "a|b-c"},
                    {"a-b- c. 1-2", "a-b|c.|1-2"},
                    {"(a-b", "a|b"},
                    {"(a-b)", "a-b"},
                    {"x--b-c", "x|b|c"},
                    {"\na-b", "a-b"},
                    {"up-case l’homme", "up|case|l|homme"},
                    {"long lo-\nng", "long"},
                    {"5%,5€,$5,éßß$5", "%|5€|$|eßß$5"},
                    {u"a-b\0x-y"_q, "a|b|x|y"},
                });
}

}  // namespace
