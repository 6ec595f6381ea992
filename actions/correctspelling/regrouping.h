#pragma once

#include <optional>
#include <span>
#include <vector>

#include "actions/correctspelling/candidate_filter.h"
#include "actions/correctspelling/count_limiter.h"
#include "actions/correctspelling/modality_group.h"
#include "host/action_item.h"
#include "similarity/damerau_leven.h"
#include "similarity/dice_coefficient.h"
#include "similarity/jaro_winkler.h"

struct RegroupingSettings {
    SimilarityType similarityType;
    double similarityTreshold;
    int lowCount;    ///< A group of at most this count is light, and looks for another to join.
    int maxIter;     ///< The most passes; one always runs.
    int minRegroup;  ///< A pass with fewer merges is the last.
    bool matchAgainstMostRepresentedModality;
    bool regroupWithHeavyOnly;
};

/// Merges rare groups into similar frequent ones.
///
/// A pass orders the groups by falling count and visits the light ones from the rarest up. Each
/// joins the group before it with the best score, if that reaches the threshold; of equal scores
/// the later position wins. The result is exactly that of scoring every pair, although
/// `CandidateFilter` spares nearly all of them.
class Regrouping {
public:
    /// `action` tells whether the run goes on, and gets the signs of life.
    Regrouping(const RegroupingSettings& settings, ActionItem& action, CountLimiter& counts)
        : settings(settings), action(action), counts(counts) {}

    /// Answers true when it broke off because the run has stopped. The texts have at most
    /// `maxMeasuredLength` units.
    bool computeCorrectionTable(std::vector<ModalityGroup>& groups);

private:
    struct Match {
        double score;
        int position = -1;
    };

    bool runPass(std::vector<ModalityGroup>& groups, int pass);
    void reportProgress(int pass, int position, int size);
    Match findBest(const std::vector<ModalityGroup>& groups, int position, int limit);
    /// Whether scoring them all is cheaper than building a filter.
    bool areFewTexts(std::span<const ModalityGroup> candidates) const;
    double score(const ModalityGroup& light, const ModalityGroup& candidate);
    double measure(QStringView x, QStringView y);
    void merge(std::vector<ModalityGroup>& groups, int position, Match match);

    RegroupingSettings settings;
    ActionItem& action;
    CountLimiter& counts;
    DamerauLeven damerauLeven;
    JaroWinkler jaroWinkler;
    DiceCoefficient diceCoefficient;

    // Of the current pass.
    std::optional<CandidateFilter> filter;  ///< Built when it is first needed.
    std::vector<int> scoredFor;  ///< By position: the light group last scored against it.
};
