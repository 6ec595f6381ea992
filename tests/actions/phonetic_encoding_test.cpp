/*
 * Checks the key columns that PhoneticEncoding appends, and the `UpperCaser` on its own. `action`
 * always asks for the columns `a` and `b`, and the keys follow that order even where the table has
 * them the other way round.
 */
#include "actions/upper_case.h"
#include "tests/support/expect.h"

namespace {

QString action(const QString& attributes) {
    return "<PhoneticEncoding " + attributes +
           "><Column>a</Column><Column>b</Column></PhoneticEncoding>";
}

TEST(PhoneticEncoding, AppendsThePrimaryKeysAndThenTheAlternates) {
    EXPECT_EQ(outputOf(action("outputAlt='1'"),
                       {{"b", "n:K", "a"}, {"often", "1", "Fuß ball"}, {"", "2", missing}}),
              (Table{{"b", "n", "a", "a_metaphone3", "b_metaphone3", "a_metaphone3_alt",
                      "b_metaphone3_alt"},
                     {"often", "1", "Fuß ball", "FSPL", "AFN", "", "AFTN"},
                     {"", "2", missing, "", "", "", ""}}));
    EXPECT_EQ(outputOf("<PhoneticEncoding/>", {{"a"}, {"x"}}), (Table{{"a"}, {"x"}}));
}

TEST(PhoneticEncoding, AttributesReachTheEncoder) {
    // Three times `banana` has nine consonants, and the default length keeps eight of them. A
    // negative length still leaves one letter.
    const Table cases{{"", "PNNPNNPN"},
                      {"encodeExact='1'", "BNNBNNBN"},
                      {"encodeVowels='1' maxLength='4'", "PANA"},
                      {"maxLength='-3'", "P"}};
    for (const Row& pair : cases) {
        const Table output = outputOf(action(pair[0]), {{"a", "b"}, {"banana banana banana", ""}});
        EXPECT_EQ(columnOf(output, "a_metaphone3"), Row{pair[1]});
    }
}

TEST(PhoneticEncoding, StopsForTheLastBadColumn) {
    // Column `a` is missing as well, but the message names `b`.
    expectStop(Rig(action(""), {{"c"}, {"x"}}), "ERROR: column 'b' not found.\n");
    expectStop(Rig(action(""), {{"b:F"}, {"1"}}),
               "Unsupported meta-type for column named 'b' (please convert to string type first).");
}

TEST(UpperCaser, ExpandsAndKeepsCharactersWhole) {
    UpperCaser upperCased;
    EXPECT_EQ(upperCased(u"`az{").toString(), "`AZ{");
    // Halves of surrogate pairs without their partner stay in place.
    EXPECT_EQ(upperCased(u"\xD800z\xDC00ÿ").toString(), u"\xD800Z\xDC00Ÿ"_q);
    // 300 units grow to 400, since `ß` becomes two letters.
    EXPECT_EQ(upperCased(QString("ß𐐨").repeated(100)).toString(), QString("SS𐐀").repeated(100));
}

}  // namespace
