#pragma once

// Made-up text that is the same in every run.

#include <QString>

#include <random>
#include <vector>

#include "actions/correctspelling/modality_group.h"

class Texts {
public:
    /// Two to four syllables. Each number has its own word, but for chance.
    static QString word(unsigned number);

    /// Twenty words, the frequent ones far more often, out of `vocabulary`.
    QString sentence(int vocabulary);

    /// Distinct upper-case words with falling counts, and rare misspellings of them.
    std::vector<ModalityGroup> countedSpellings(int size);

private:
    std::mt19937 random{1};
};
