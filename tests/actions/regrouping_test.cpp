/*
 * Holds `regroupFiltered` to the results of `regroupByEveryPair`, which serves as the reference.
 * `RandomCases` supplies settings and texts from one generator with a fixed seed, so a failing
 * round comes back on each run, provided the order of the draws is unchanged. A second test builds
 * by hand a rounding case that random texts would hardly hit.
 */
#include <random>

#include "tests/support/every_pair.h"
#include "tests/support/expect.h"

namespace {

class RandomCases {
public:
    template <typename T>
    T oneOf(std::initializer_list<T> choices) {
        // A value listed more than once is drawn more often.
        return choices.begin()[below(std::ssize(choices))];
    }

    RegroupingSettings settings(SimilarityType type) {
        return {.similarityType = type,
                // Most of these are scores that really occur.
                .similarityTreshold =
                    oneOf({-1.0, 0.0, 0.25, 0.5, 2.0 / 3, 0.75, 0.8, 0.85, 0.93, 1.0}),
                .lowCount = oneOf({2, 5, 200}),
                .maxIter = oneOf({1, 4}),
                .minRegroup = oneOf({0, 1, 5}),
                .matchAgainstMostRepresentedModality = below(2) == 0,
                .regroupWithHeavyOnly = below(3) == 0};
    }

    /// Fresh texts and misspellings of earlier ones.
    std::vector<ModalityGroup> groups() {
        // Small alphabets force ties, and in the last one all letters share their features.
        const auto alphabet =
            oneOf<QStringView>({u"AB", u"AB C", u"ETAOINSHRDLU ", u"A\u0141\u0241\uAC41"});
        const int maxLength = oneOf({3, 3, 8, 8, 8, 14, 14, 30, maxMeasuredLength});
        const auto letter = [&] { return alphabet[below(alphabet.size())]; };

        std::vector<ModalityGroup> groups;
        // Long texts come in smaller sets to limit the time: at most 66 groups for length 30 and 7
        // for length 256, but up to 200 for short ones.
        for (int size = 1 + below(maxLength < 30 ? 200 : 2000 / maxLength); size > 0; --size) {
            QString text;
            if (groups.empty() || below(2) == 0) {
                for (int k = oneOf({maxLength, below(maxLength)}); k > 0; --k) text += letter();
            } else {
                text = groups[below(std::ssize(groups))].representative();
                // Removes one unit or none, then inserts one at a place of its own, which gives
                // replaced, added and moved letters.
                text.remove(below(text.size() + 1), below(2));
                text.insert(below(text.size() + 1), letter()).truncate(maxLength);
            }
            // Counts run from -1 to 7, so zero and negative ones are covered.
            groups.push_back({.members = {text}, .count = below(9) - 1});
        }
        return groups;
    }

private:
    // `bound` must be above zero, which is why callers add 1 to a size that may be 0.
    int below(std::ptrdiff_t bound) { return static_cast<int>(random() % bound); }

    std::mt19937 random{1};
};

TEST(Regrouping, GivesExactlyTheGroupsOfScoringEveryPair) {
    RandomCases cases;
    for (int round = 0; round < 1200; ++round) {
        SCOPED_TRACE(round);
        const RegroupingSettings settings = cases.settings(static_cast<SimilarityType>(round % 4));
        std::vector<ModalityGroup> filtered = cases.groups();
        std::vector<ModalityGroup> plain = filtered;
        regroupFiltered(filtered, settings);
        regroupByEveryPair(plain, settings);

        ASSERT_EQ(filtered.size(), plain.size());
        for (std::size_t k = 0; k < plain.size(); ++k) {
            ASSERT_EQ(filtered[k].members, plain[k].members);
            ASSERT_EQ(filtered[k].count, plain[k].count);
            // The means must agree to the last bit, so both ways have to add their scores in the
            // same order.
            ASSERT_EQ(filtered[k].similarity, plain[k].similarity);
        }
    }
}

TEST(Regrouping, KeepsAMeanThatRoundsAboveEveryPair) {
    constexpr double mean = (0.8 + 0.8 + 0.8) / 3;
    static_assert(mean > 0.8);
    std::vector<ModalityGroup> groups(20, {.members = {"OTHER"}, .count = 900});
    groups.push_back({.members = {"ABCDEFGHIX", "ABCDEFGHIY", "ABCDEFGHIZ"}, .count = 300});
    groups.push_back({.members = {"ABCDEFGHIJ"}, .count = 1});
    // The threshold is the rounded mean itself, a hair above the 0.8 of each pair. A filter that
    // drops a group because no single pair reaches the threshold would lose this match, and the
    // last count would not become 300 + 1.
    regroupFiltered(groups, {SimilarityType::DamerauLeven, mean, 200, 1, 200, false, false});
    EXPECT_EQ(groups.back().count, 301);
}

}  // namespace
