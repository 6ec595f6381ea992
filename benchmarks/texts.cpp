/*
 * Builds words from their number alone, and from them sentences and counted spellings, which share
 * one generator and so depend on the calls made before.
 */
#include "benchmarks/texts.h"

#include <QSet>
#include <QStringList>

#include <cmath>

QString Texts::word(unsigned number) {
    static const QStringList onsets =
        QString("b c ch d f g gr h j k l m n p ph r s sch st t th v w z").split(' ');
    static const QStringList rhymes =
        QString("a an ar e el er es é i in is o on or ough u ul y").split(' ');

    // Seed 0 would act as seed 1 and give words 0 and 1 the same text.
    std::minstd_rand random(number + 1);
    random.discard(2);
    QString word;
    for (auto syllables = 2 + random() % 3; syllables > 0; --syllables) {
        word += onsets[static_cast<int>(random() % onsets.size())];
        word += rhymes[static_cast<int>(random() % rhymes.size())];
    }
    return word;
}

QString Texts::sentence(int vocabulary) {
    QStringList words;
    for (int k = 0; k < 20; ++k) {
        // The exponent is uniform, so with a vocabulary of 10000 about half the ranks fall below
        // 100.
        const double rank = std::pow(vocabulary, std::uniform_real_distribution()(random));
        words += word(static_cast<unsigned>(rank));
    }
    return words.join(' ') + '.';
}

std::vector<ModalityGroup> Texts::countedSpellings(int size) {
    std::vector<ModalityGroup> groups;
    QSet<QString> seen;
    const auto add = [&](const QString& text, int count) {
        if (!seen.contains(text)) groups.push_back({.members = {text}, .count = count});
        seen.insert(text);
    };
    // One rank can add two groups, so the result may hold one more than size.
    for (int rank = 1; std::ssize(groups) < size; ++rank) {
        QString text = word(rank).toUpper();
        // For 1000 texts, rank 1 counts 20005 and rank 3 counts 6671.
        add(text, 5 + 20 * size / rank);
        add(text.remove(static_cast<int>(random() % text.size()), 1), 1);
    }
    return groups;
}
