#pragma once

#include <QString>

#include <vector>

/// Texts that are taken for spellings of one thing.
struct ModalityGroup {
    /// The text that the other members are corrected to.
    const QString& representative() const { return members.front(); }

    std::vector<QString> members;
    int count = 0;
    double similarity = -1.0;  ///< The score of the last merge into this group.
};

/// The values of the attribute `similarityType`. With any other one, every score is 0.
enum class SimilarityType : int { JaroWinkler = 0, DamerauLeven = 1, DiceCoefficient = 2 };
