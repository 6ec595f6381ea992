#pragma once

#include <QString>
#include <QStringView>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/bagofword/string_vector_rbt.h"
#include "actions/bagofword/word_cache.h"

struct sb_stemmer;

/// Numbers words, or their stems, in the order in which they first occur.
class Vocabulary {
public:
    Vocabulary() = default;
    Vocabulary(const Vocabulary&) = delete;
    Vocabulary& operator=(const Vocabulary&) = delete;

    /// Stems the following words with libstemmer's algorithm of this upper-cased name. Answers
    /// false, and stems no more, if there is none.
    bool useStemmer(QStringView name);

    /// The number of each word, valid until the next call. Throws `ActionError` when a word cannot
    /// be stemmed or stored.
    std::span<const int> numbersOf(std::span<const std::string_view> words);

    int size() const { return dictionary.size(); }
    QString word(int number) const;

private:
    struct Stemmer {
        struct Delete {
            void operator()(sb_stemmer* stemmer) const;
        };
        std::unique_ptr<sb_stemmer, Delete> algorithm;
        WordCache cache;
    };

    std::string_view stem(std::string_view word) const;
    int insert(std::string_view word);

    StringVectorRBT dictionary{1000, -1, 0};
    std::map<std::string, Stemmer> stemmers;
    Stemmer noStemmer;
    Stemmer* currentStemmer = &noStemmer;
    std::vector<int> numbers;
};
