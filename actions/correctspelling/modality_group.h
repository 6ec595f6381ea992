#pragma once

#include <QString>

#include <span>
#include <vector>

/// Texts that are taken for spellings of one thing.
struct ModalityGroup {
    /// The text that the other members are corrected to.
    const QString& representative() const { return members.front(); }

    /// The texts that another group is scored against.
    std::span<const QString> comparedTexts(bool representativeOnly) const {
        return {members.data(), representativeOnly ? 1 : members.size()};
    }

    std::vector<QString> members;
    int count = 0;
    double similarity = -1.0;  ///< The score of the last merge into this group.
};

/// The values of the attribute `similarityType`. With any other one, every score is 0.
enum class SimilarityType : int { JaroWinkler = 0, DamerauLeven = 1, DiceCoefficient = 2 };
