/*
 * Pins the exact results of the three measures on pairs worked out by hand. `expectSimilarities`
 * takes the measure as its template argument and runs a list of cases through it; only the
 * distance with its maximum is tested by direct calls.
 */
#include "similarity/damerau_leven.h"
#include "similarity/dice_coefficient.h"
#include "similarity/jaro_winkler.h"
#include "tests/support/expect.h"

namespace {

struct Case {
    QString a;
    QString b;
    double similarity;
};

template <typename Measure>
void expectSimilarities(std::initializer_list<Case> cases) {
    // One object serves the whole list, so anything an earlier pair leaves behind in it would show
    // in a later result.
    Measure measure;
    for (const auto& [a, b, similarity] : cases) {
        EXPECT_DOUBLE_EQ(measure.similarity(a, b), similarity)
            << testing::PrintToString(a) << " and " << testing::PrintToString(b);
    }
}

// `DamerauLeven` and `JaroWinkler` ignore what follows these 256 letters, hence their 1 for
// different endings. `DiceCoefficient` counts it: 255 of 256 bigrams agree.
const QString longText(256, 'x');

TEST(DamerauLeven, MaxGivesEarlyAnswersButIsNoCap) {
    DamerauLeven measure;
    EXPECT_EQ(measure.distance(u"", u"abc", 1000), 3);
    // The lengths differ by 3, more than the maximum of 2, so the maximum is the answer. With
    // equal lengths, as in "abc" and "xyz", the true 3 comes back although the maximum is 1.
    EXPECT_EQ(measure.distance(u"abc", u"", 2), 2);
    EXPECT_EQ(measure.distance(u"abc", u"abc", -5), -5);
    EXPECT_EQ(measure.distance(u"abc", u"xyz", 1), 3);
    EXPECT_EQ(measure.distance(u"ab", u"ba", 9), 1);
    // A swapped pair is not edited again, so this costs 3; swapping to "ac" and then inserting "b"
    // would cost 2.
    EXPECT_EQ(measure.distance(u"ca", u"abc", 9), 3);
}

TEST(DamerauLeven, SimilarityScalesWithTheLongerLength) {
    expectSimilarities<DamerauLeven>({{"", "", 1},
                                      {"", "abc", 0.25},
                                      {"abcdefghi", "abcdefghX", 0.75},
                                      {"abcdefghij", "abcdefghi", 0.8},
                                      {"abcde", "vwxyz", 0},
                                      {longText, longText.mid(3), 0.75},
                                      {longText + "a", longText + "bcd", 1}});
}

TEST(JaroWinkler, CountsMatchesInAWindowAndRewardsAPrefix) {
    // All 6 letters match with one transposition: (1 + 1 + 5/6) / 3 = 17/18. The common prefix of
    // 3 then adds 3 * 0.1 of the remaining 1/18.
    expectSimilarities<JaroWinkler>({{"MARTHA", "MARHTA", 17.0 / 18 + 0.3 / 18},
                                     {"ABCDEF", "BCADEF", 17.0 / 18},  // Half of 3 is 1.
                                     {"AXXX", "AYYY", 0.55},
                                     {"AB", "BA", 0},
                                     {"", "", 0},
                                     {"A", "A", 1},
                                     {u"A\0\0B"_q, u"CA\0D"_q, 2.0 / 3},
                                     {longText + "a", longText + "bcd", 1}});
}

TEST(DiceCoefficient, ComparesMultisetsOfBigramsWithoutBlanks) {
    // Bigrams holding a blank are dropped, but the words are not joined: "ab cd" gives "ab" and
    // "cd", the same as "cd ab". Repeats count, so "aaa" and "aa" share one of 2 + 1 bigrams, 2/3.
    expectSimilarities<DiceCoefficient>({{"night", "nacht", 0.25},
                                         {"aaa", "aa", 2.0 / 3},
                                         {"a b", "a c", 0},
                                         {"a b", "a b", 1},
                                         {"ab cd", "cd ab", 1},
                                         {"x", "y", 0},
                                         {"", "", 1},
                                         {"\uAC00a", "\uAC00b", 0},
                                         {longText + "a", longText + "b", 255.0 / 256}});
}

}  // namespace
