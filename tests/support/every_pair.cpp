/*
 * Gives the tests two ways to regroup the same groups in place, so that the results can be
 * compared. `regroupByEveryPair` repeats `runPass`, which sorts by count and then, from the
 * lightest group up, merges light groups into the best match that `Scorer` finds ahead of them.
 * `regroupFiltered` hands the groups to the real class.
 */
#include "tests/support/every_pair.h"

#include <algorithm>
#include <functional>

#include "tests/support/rig.h"

namespace {

class Scorer {
public:
    explicit Scorer(const RegroupingSettings& settings) : settings(settings) {}

    double operator()(const ModalityGroup& light, const ModalityGroup& candidate) {
        double sum = 0;
        int pairs = 0;
        for (const QString& x : light.members) {
            for (const QString& y : candidate.members) {
                sum += measure(x, y);
                ++pairs;
                // Leaves the inner loop only: a light group of 3 members is still averaged over 3
                // pairs, each with the candidate's first member.
                if (settings.matchAgainstMostRepresentedModality) break;
            }
        }
        return sum / pairs;
    }

private:
    double measure(const QString& x, const QString& y) {
        const SimilarityType type = settings.similarityType;
        if (type == SimilarityType::JaroWinkler) return jaro.similarity(x, y);
        if (type == SimilarityType::DamerauLeven) return damerau.similarity(x, y);
        return type == SimilarityType::DiceCoefficient ? dice.similarity(x, y) : 0;
    }

    RegroupingSettings settings;
    JaroWinkler jaro;
    DamerauLeven damerau;
    DiceCoefficient dice;
};

/// Answers the number of merges.
int runPass(std::vector<ModalityGroup>& groups, const RegroupingSettings& settings) {
    // Stable, because the order of groups with equal counts decides which one wins a tie below.
    std::ranges::stable_sort(groups, std::greater(), &ModalityGroup::count);
    // After the sort the heavy groups come first, so their number is also the index where they
    // end.
    std::size_t heavyLimit = 0;
    for (const ModalityGroup& group : groups) {
        if (!settings.regroupWithHeavyOnly || group.count >= settings.lowCount) ++heavyLimit;
    }

    Scorer score(settings);
    int merges = 0;
    for (std::size_t i = groups.size(); i-- > 0;) {
        // A group of exactly `lowCount` may be merged here and also counts as heavy above.
        if (groups[i].count > settings.lowCount) continue;
        double best = settings.similarityTreshold;
        ModalityGroup* target = nullptr;
        for (std::size_t j = 0; j < std::min(heavyLimit, i); ++j) {
            // With `>=` the threshold itself suffices, and among equal scores the last candidate
            // wins.
            if (const double found = score(groups[i], groups[j]); found >= best) {
                best = found;
                target = &groups[j];
            }
        }
        if (target == nullptr) continue;
        for (const QString& member : groups[i].members) target->members.push_back(member);
        // The new count holds within this pass: with a `lowCount` of 5, a group of 4 that takes in
        // 3 has 7 and is skipped when its turn comes.
        target->count += groups[i].count;
        target->similarity = best;
        // The last group has already had its turn, so moving it to place `i` skips nothing. The
        // target lies before `i` and stays where it is.
        std::swap(groups[i], groups.back());
        groups.pop_back();
        ++merges;
    }
    return merges;
}

}  // namespace

void regroupByEveryPair(std::vector<ModalityGroup>& groups, const RegroupingSettings& settings) {
    // The first pass runs in any case. With `minRegroup` 2 and `maxIter` 3, passes merging 5 and
    // then 1 end after the second.
    int pass = 1;
    while (runPass(groups, settings) >= settings.minRegroup && pass < settings.maxIter) ++pass;
}

void regroupFiltered(std::vector<ModalityGroup>& groups, const RegroupingSettings& settings) {
    const LogCapture log;
    MemorySource anyAction({{}}, nullptr);
    CountLimiter counts;
    Regrouping(settings, anyAction, counts).computeCorrectionTable(groups);
}
