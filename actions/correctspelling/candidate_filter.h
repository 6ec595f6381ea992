#pragma once

// Finds the few groups that can score well against a text, without scoring the others.
//
// A text is taken as a multiset of *tokens*: its units, or for Dice its bigrams. Each measure has a
// ceiling that depends only on how many tokens the two texts have, and have in common:
//
// - Jaro–Winkler matches no more units than are common, and at best with no transposition.
// - An edit brings in at most one unit, so the distance is at least the longer length less the
//   common units.
// - Dice is that very ratio.
//
// Each token is hashed, together with the number of equal tokens before it, to one of 256
// *features*. A token that two texts share gives both the same feature. So if a query's token has a
// feature that the other text lacks, it is not common; collisions can only hide such misses and
// raise the ceiling.
//
// The texts are sorted by their number of tokens, and each feature has a bit for each text. For one
// size, the score to reach allows some number of misses, or rules the size out. The misses of 64
// texts are then counted at once, in a binary counter whose digits are machine words.
//
// No winner is dropped. A group's score is a mean of pairs and cannot exceed its best pair, so the
// winner has a pair whose ceiling reaches every score found before it. Ceilings are compared with a
// margin far above the rounding of that mean, so a tie always gets through.

#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "actions/correctspelling/modality_group.h"
#include "similarity/measured_part.h"

class CandidateFilter {
public:
    /// Takes a group's position, and answers the score to reach from then on.
    using Visitor = std::function<double(int position)>;

    /// Indexes every member, or only the representatives. The texts have at most
    /// `maxMeasuredLength` units and outlive the filter; `type` is one of the three measures.
    CandidateFilter(SimilarityType type, std::span<const ModalityGroup> groups,
                    bool representativesOnly);

    /// From now on the texts of the group at `from` belong to that at `into`.
    void merge(int from, int into);

    /// Visits, at least once and in no set order, each group before `limit` that has a text whose
    /// similarity to `query` reaches the score: `needed` at first, then the visitor's last answer.
    void search(QStringView query, int limit, double needed, const Visitor& visit) const;

private:
    using Word = std::uint64_t;
    using Tokens = std::array<unsigned, maxMeasuredLength>;
    static constexpr int wordBits = 64;
    static constexpr int featureCount = 256;

    /// One feature for each token of a text.
    struct Features {
        int size;
        std::array<std::uint8_t, maxMeasuredLength> items;
    };
    struct Entry {
        QStringView text;
        int position;  ///< Of the group that holds it.
    };
    struct Search;
    class MissCounter;

    /// Answers how many it has written.
    int tokensOf(QStringView text, Tokens& tokens) const;
    Features featuresOf(QStringView text) const;
    double ceiling(int sizeA, int sizeB, int common, int prefix) const;
    /// How many of the query's tokens a text of this size may lack; negative if none will do.
    int allowedMisses(const Search& search, int size) const;
    void searchSize(Search& search, int size) const;
    /// The bits of a word that stand for texts of this size.
    Word slotsOfSize(int word, int size) const;

    SimilarityType type;
    std::vector<Entry> entries;             ///< By slot: in order of size, then of first position.
    std::vector<int> firstSlot;             ///< By size, and one more for the end.
    std::vector<std::vector<int>> slotsAt;  ///< By position.
    std::size_t wordCount = 0;
    std::vector<Word> featureBits;    ///< `wordCount` words for each feature.
    std::vector<int> lowestPosition;  ///< By word, to skip those that lie past the limit.
};
