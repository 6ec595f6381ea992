#include "actions/bagofword/vocabulary.h"

#include <libstemmer.h>

#include "actions/action_error.h"

void Vocabulary::Stemmer::Delete::operator()(sb_stemmer* stemmer) const {
    sb_stemmer_delete(stemmer);
}

bool Vocabulary::useStemmer(QStringView name) {
    currentStemmer = &noStemmer;

    // libstemmer's names are ASCII in lower case.
    std::string key;
    for (const QChar letter : name) {
        if (letter.isNull() || letter.unicode() >= 0x80) return false;
        key += letter.toLower().toLatin1();
    }

    auto found = stemmers.find(key);
    if (found == stemmers.end()) {
        Stemmer stemmer;
        stemmer.algorithm.reset(sb_stemmer_new(key.c_str(), "UTF_8"));
        if (!stemmer.algorithm) return false;
        found = stemmers.emplace(key, std::move(stemmer)).first;
    }
    currentStemmer = &found->second;
    return true;
}

std::span<const int> Vocabulary::numbersOf(std::span<const std::string_view> words) {
    currentStemmer->cache.lookUp(words, numbers,
                                 [this](std::string_view word) { return insert(stem(word)); });
    return numbers;
}

std::string_view Vocabulary::stem(std::string_view word) const {
    // No language has longer words, and they would hurt: the Turkish algorithm recurses once for
    // each suffix until the stack overflows, and the German one takes quadratic time.
    constexpr std::size_t maxStemmedBytes = 16384;
    sb_stemmer* const algorithm = currentStemmer->algorithm.get();
    if (algorithm == nullptr || word.size() > maxStemmedBytes) return word;

    const sb_symbol* const result = sb_stemmer_stem(
        algorithm, reinterpret_cast<const sb_symbol*>(word.data()), static_cast<int>(word.size()));
    if (result == nullptr) throw ActionError{"Cannot stem a word in BagOfWord: out of memory."};
    return {reinterpret_cast<const char*>(result),
            static_cast<std::size_t>(sb_stemmer_length(algorithm))};
}

int Vocabulary::insert(std::string_view word) {
    const int answer = dictionary.insert(word);
    if (answer == StringVectorRBT::refused) {
        throw ActionError{"Cannot store a word in the BagOfWord dictionary: out of memory."};
    }
    return answer == StringVectorRBT::added ? dictionary.size() - 1 : answer;
}

QString Vocabulary::word(int number) const {
    // The blank keeps Qt from taking a leading U+FEFF for a byte order mark.
    const std::string bytes = std::string(1, ' ').append(dictionary.getString(number));
    return QString::fromStdString(bytes).mid(1);
}
