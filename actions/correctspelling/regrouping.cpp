/*
 * Joins light groups to similar ones, pass after pass, until a pass merges too few, the pass limit
 * is met or the run stops. Each pass sorts the groups and walks them from the back; findBest()
 * picks a target in front of the current position and merge() moves the texts there. Positions
 * behind the current one are done, so removing a group cannot disturb the rest of the walk. The
 * filter and the scoredFor marks go by position, so they hold for one pass only.
 */
#include "actions/correctspelling/regrouping.h"

#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>

#include "host/sorting.h"

namespace {

int sizeOf(const std::vector<ModalityGroup>& groups) {
    return static_cast<int>(groups.size());
}

// The keys are negated counts, so 2, 9, 5 come out as 9, 5, 2. The items point into `groups`,
// which must stay in place until the last group has been moved out.
void sortByFallingCount(std::vector<ModalityGroup>& groups) {
    std::vector<int> keys;
    std::vector<void*> items;
    for (ModalityGroup& group : groups) {
        keys.push_back(-group.count);
        items.push_back(&group);
    }
    sortIntVoidStar(keys.data(), items.data(), 0, sizeOf(groups));

    std::vector<ModalityGroup> sorted;
    sorted.reserve(groups.size());
    for (void* item : items) sorted.push_back(std::move(*static_cast<ModalityGroup*>(item)));
    groups = std::move(sorted);
}

void reportPass(int pass, int before, int after) {
    const QString summary = "CorrectSpelling: Pass %1:\n"
                            "    Original number of different modalities:%2\n"
                            "    Number of different modalities after aggregation:%3 (%4 %)\n"
                            "    Number of re-groupments on last pass:%5\n";
    const double percent = after * 100.0 / before;
    MainUI::addLog(
        LogLevel::Information,
        summary.arg(pass).arg(before).arg(after).arg(percent, 2, 'g', -1).arg(before - after));
}

}  // namespace

bool Regrouping::computeCorrectionTable(std::vector<ModalityGroup>& groups) {
    for (int pass = 1;; ++pass) {
        const int startCount = sizeOf(groups);
        if (runPass(groups, pass)) return true;

        reportPass(pass, startCount, sizeOf(groups));
        // A merge removes exactly one group, so the fall in size is the number of merges. As this
        // test follows the pass, one pass runs even if maxIter is 0.
        const int merges = startCount - sizeOf(groups);
        if (merges < settings.minRegroup || pass >= settings.maxIter) return false;
    }
}

bool Regrouping::runPass(std::vector<ModalityGroup>& groups, int pass) {
    sortByFallingCount(groups);
    const auto isCandidate = [this](const ModalityGroup& group) {
        return !settings.regroupWithHeavyOnly || group.count >= settings.lowCount;
    };
    // With counts 9, 5, 3, 1, a lowCount of 4 and heavy targets only, this is 2: the group at
    // position 3 is compared with positions 0 and 1. A count that grows later in the pass does not
    // move the limit.
    const auto heavyLimit =
        static_cast<int>(std::ranges::partition_point(groups, isCandidate) - groups.begin());

    scoredFor.assign(groups.size(), -1);
    // The filter points into the groups, so it must not outlast the pass, however that ends.
    const auto dropFilter = qScopeGuard([this] { filter.reset(); });

    for (int i = sizeOf(groups) - 1; i >= 0; --i) {
        if (!action.isRunning()) return true;
        reportProgress(pass, i, sizeOf(groups));
        // Read at the visit, since a group that rarer ones have joined may have grown past
        // lowCount by now.
        if (groups[i].count > settings.lowCount) continue;

        const Match best = findBest(groups, i, std::min(heavyLimit, i));
        if (best.position >= 0) merge(groups, i, best);
    }
    return false;
}

void Regrouping::reportProgress(int pass, int position, int size) {
    if (position % 10 == 0) action.progressTick = 10;
    if (position % 200 != 0) return;
    const double percent = (size - position + 1) * 100.0 / size;
    MainUI::addLog(
        LogLevel::Information,
        QString("Pass %1/%2: %3 %").arg(pass).arg(settings.maxIter).arg(percent, 5, 'f', 2));
}

Regrouping::Match Regrouping::findBest(const std::vector<ModalityGroup>& groups, int position,
                                       int limit) {
    // Position -1 means no match. A real position beats it on a tie, so a score equal to the
    // threshold is enough.
    Match best{settings.similarityTreshold};
    const auto beatsBest = [&best](double score, int candidate) {
        return score > best.score || (score == best.score && candidate > best.position);
    };
    const SimilarityType type = settings.similarityType;
    if (type < SimilarityType::JaroWinkler || type > SimilarityType::DiceCoefficient) {
        return beatsBest(0, limit - 1) ? Match{0, limit - 1} : best;
    }

    const ModalityGroup& light = groups[position];
    const auto consider = [&](int candidate) {
        // A candidate can turn up for several texts of the light group, but the mark has it scored
        // once. It is also skipped if even a score of 1 would not win: after a 1 at position 5,
        // position 3 is not scored.
        if (std::exchange(scoredFor[candidate], position) != position && beatsBest(1, candidate)) {
            const double found = score(light, groups[candidate]);
            if (beatsBest(found, candidate)) best = {found, candidate};
        }
        return best.score;
    };
    if (!filter && areFewTexts(std::span(groups).first(limit))) {
        for (int candidate = limit - 1; candidate >= 0; --candidate) consider(candidate);
        return best;
    }

    if (!filter) {
        // Takes in `position` itself, because merge() names it to the filter as well as the
        // target.
        filter.emplace(type, std::span(groups).first(position + 1),
                       settings.matchAgainstMostRepresentedModality);
    }
    for (std::size_t k = 0; k < light.members.size(); ++k) {
        const bool repeated = k > 0 && light.members[k] == light.members[k - 1];
        if (!repeated) filter->search(light.members[k], limit, best.score, std::cref(consider));
    }
    return best;
}

bool Regrouping::areFewTexts(std::span<const ModalityGroup> candidates) const {
    std::size_t texts = 0;
    return std::ranges::all_of(candidates, [&](const ModalityGroup& candidate) {
        texts += candidate.comparedTexts(settings.matchAgainstMostRepresentedModality).size();
        return texts <= 8;
    });
}

// The mean over all pairs: 2 texts against 3 make 6 measures, and a sum of 4.8 gives 0.8. Both
// groups need at least one text, or this divides 0 by 0.
double Regrouping::score(const ModalityGroup& light, const ModalityGroup& candidate) {
    const std::span others = candidate.comparedTexts(settings.matchAgainstMostRepresentedModality);
    double sum = 0.0;
    for (const QString& x : light.members) {
        for (const QString& y : others) sum += measure(x, y);
    }
    return sum / static_cast<double>(light.members.size() * others.size());
}

double Regrouping::measure(QStringView x, QStringView y) {
    switch (settings.similarityType) {
    case SimilarityType::JaroWinkler:
        return jaroWinkler.similarity(x, y);
    case SimilarityType::DamerauLeven:
        return damerauLeven.similarity(x, y);
    case SimilarityType::DiceCoefficient:
        return diceCoefficient.similarity(x, y);
    }
    return 0;
}

// The match must lie before `position`. Appending leaves the target's representative in front, so
// the filter need not hear of the merge when only representatives are compared.
void Regrouping::merge(std::vector<ModalityGroup>& groups, int position, Match match) {
    ModalityGroup& light = groups[position];
    ModalityGroup& target = groups[match.position];
    std::ranges::move(light.members, std::back_inserter(target.members));
    target.count = counts.add(target.count, light.count);
    target.similarity = match.score;
    if (filter && !settings.matchAgainstMostRepresentedModality) {
        filter->merge(position, match.position);
    }

    // The group that fills the gap has been visited and is no candidate any more, so the filter
    // need not know that it has moved.
    std::swap(light, groups.back());
    groups.pop_back();
}
