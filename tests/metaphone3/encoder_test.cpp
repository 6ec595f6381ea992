#include <random>
#include <vector>

#include "tests/metaphone3/expect_keys.h"

TEST(Encoder, CodesSpecialUnitsAndPassesOverTheRest) {
    expectKeys({
        {u"", Plain, ""},
        {u"ÇßÐÞÑ", Plain, "SS00N"},
        {u"\x8A\x8E", Plain, "XS"},
        {u"ŠŽŒ 7-×", Vowels, ""},
        {u"ÝBÆ", Vowels, "APA"},
        {u"B\x8C", Vowels, "PA"},
        {u"A A", Vowels, "A"},
        {u"\u0142\u0157", Plain, ""},  // Their low bytes are B and W.
    });
}

TEST(Encoder, StopsWhenEitherKeyRunsOverAndComparesThemAfterTheCut) {
    expectKeys({{u"BBRDXL", Plain, "PRTK"}}, 4);
    expectKeys({{u"OFTEN OFTEN", Plain, "AFNF", "AFTN"}}, 4);
    expectKeys({{u"OFTEN", Plain, "AF"}}, 2);
    // Each W adds an F to the alternate only, which is full before the B is reached.
    expectKeys({{u"SCHWWWB", Plain, "X", "XF"}}, 2);
}

// Each word has a heap block of just its size, so the sanitizers see any read outside it.
TEST(Encoder, EndsOnAnyInputAndCarriesNothingOver) {
    std::mt19937 random(1);
    const std::vector<std::u16string_view> pieces{
        u"A", u"E", u"I", u"O",  u"U",  u"Y",  u"B",  u"C",  u"D",   u"F",   u"G",   u"H",
        u"J", u"K", u"L", u"M",  u"N",  u"P",  u"Q",  u"R",  u"S",   u"T",   u"V",   u"W",
        u"X", u"Z", u" ", u"CH", u"GH", u"TH", u"LE", u"LL", u"SCH", u"STL", u"TIO", u"WH"};
    Metaphone3Encoder reused;
    for (int round = 0; round < 200000; ++round) {
        std::u16string text;
        for (auto count = random() % 7; count > 0; --count) {
            text += pieces[random() % pieces.size()];
            if (random() % 20 == 0) text += static_cast<char16_t>(random());
        }
        const std::vector<char16_t> word(text.begin(), text.end());

        Metaphone3Encoder fresh;
        for (Metaphone3Encoder* encoder : {&reused, &fresh}) {
            encoder->encodeVowels = (round & Vowels) != 0;
            encoder->encodeExact = (round & Exact) != 0;
            encoder->encode({word.data(), word.size()});
        }
        ASSERT_EQ(reused.primary, fresh.primary);
        ASSERT_EQ(reused.alternate, fresh.alternate);
        ASSERT_EQ((fresh.primary + fresh.alternate).find_first_not_of("0ABDFGHJKLMNPRSTVX"),
                  std::string::npos);
    }
}
