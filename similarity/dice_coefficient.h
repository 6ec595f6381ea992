#pragma once

#include <QStringView>

#include <span>
#include <vector>

/// The Dice coefficient of two strings' multisets of bigrams, which are pairs of neighbouring
/// UTF-16 units. The strings should be simplified; a pair with a blank is then left out.
///
/// A comparison allocates only for a string longer than any before. One object serves one caller at
/// a time.
class DiceCoefficient {
public:
    /// From 0 to 1; 1 for equal strings, even if they have no bigram.
    double similarity(QStringView a, QStringView b);

    /// Writes a key for each bigram, fewer than `text` has units, and answers their number.
    static int bigrams(QStringView text, unsigned* keys);

private:
    std::span<const unsigned> sortedBigrams(QStringView text, unsigned* keys);

    /// `capacity` entries for each string's keys, then twice as many for the sort.
    std::vector<unsigned> keyBuffer;
    std::size_t capacity = 0;
};
