/*
 * Gives each text a slot in order of size and keeps, for each feature, a bit per slot, so that one
 * pass over a query's features tests 64 texts at once. A search walks the sizes outwards from the
 * query's own; for each size it works out how many misses are affordable, drops the texts that
 * exceed them, and visits the groups of the rest if a sharper ceiling still reaches the bar. The
 * visitor's answer becomes the new bar, which tightens the work that follows. Merging groups
 * rewrites only positions: slots and feature bits stay as built.
 */
#include "actions/correctspelling/candidate_filter.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <utility>

#include "similarity/damerau_leven.h"
#include "similarity/dice_coefficient.h"
#include "similarity/jaro_winkler.h"

namespace {

// Too large a margin costs only needless visits, while one below the rounding error could lose a
// tie.
constexpr double margin = 1e-6;

}  // namespace

// The state of one call of `search`. `needed` changes as the visitor answers, and `visit` is a
// reference, so this must not outlive the call.
struct CandidateFilter::Search {
    bool reaches(double ceiling) const { return ceiling >= needed - margin; }

    QStringView query;
    Features features;
    int limit;
    double needed;
    const Visitor& visit;
};

/// 64 counters side by side. Each starts so high that one miss too many makes it overflow.
class CandidateFilter::MissCounter {
public:
    // With 5 misses allowed, the counters have 3 digits and start at 2: five misses bring them to
    // 7, and the sixth overflows. With 0 allowed there are no digits, so `add` hands back each
    // miss as an overflow at once.
    explicit MissCounter(int allowed)
        : width(static_cast<int>(std::bit_width(static_cast<unsigned>(allowed)))),
          start((1 << width) - 1 - allowed) {
        for (int k = 0; k < width; ++k) digits[k] = (start >> k & 1) != 0 ? ~Word{0} : 0;
    }

    /// Counts a miss for each set bit, and answers the counters that overflow.
    Word add(Word misses) {
        // A ripple-carry addition: the old digit and the incoming bits give the carry for the next
        // digit, and what leaves the last digit is the overflow.
        for (int k = 0; k < width; ++k) misses &= std::exchange(digits[k], digits[k] ^ misses);
        return misses;
    }

    // Holds only for a counter that has not overflowed, since one that has starts again from 0.
    int missesAt(int bit) const {
        int value = 0;
        for (int k = 0; k < width; ++k) value |= static_cast<int>(digits[k] >> bit & 1) << k;
        return value - start;
    }

private:
    int width;
    int start;
    std::array<Word, std::bit_width(unsigned{maxMeasuredLength})> digits;
};

CandidateFilter::CandidateFilter(SimilarityType type, std::span<const ModalityGroup> groups,
                                 bool representativesOnly)
    : type(type), slotsAt(groups.size()) {
    // The size has to be known for all texts before any gets a slot, hence the two passes.
    std::vector<std::pair<int, Entry>> bySize;
    Tokens tokens;
    for (int position = 0; position < std::ssize(groups); ++position) {
        for (const QString& text : groups[position].comparedTexts(representativesOnly)) {
            bySize.emplace_back(tokensOf(text, tokens), Entry{text, position});
        }
    }
    // Stable, so that within a size the slots follow the positions; the backward walk in
    // `searchSize` builds on that.
    std::ranges::stable_sort(bySize, {}, [](const auto& sized) { return sized.first; });

    firstSlot.resize(bySize.empty() ? 1 : bySize.back().first + 2);
    wordCount = (bySize.size() + wordBits - 1) / wordBits;
    featureBits.resize(featureCount * wordCount);
    lowestPosition.resize(wordCount, std::numeric_limits<int>::max());
    for (const auto& [size, entry] : bySize) {
        const auto slot = static_cast<int>(entries.size());
        const int word = slot / wordBits;
        entries.push_back(entry);
        slotsAt[entry.position].push_back(slot);
        ++firstSlot[size + 1];
        lowestPosition[word] = std::min(lowestPosition[word], entry.position);
        const Features features = featuresOf(entry.text);
        for (int k = 0; k < size; ++k) {
            featureBits[features.items[k] * wordCount + word] |= Word{1} << slot % wordBits;
        }
    }
    // Turns the counts, each stored one place too far, into starts. Sizes 2, 2 and 3 give 0, 0, 0,
    // 2, 3: size 2 has slots 0 and 1, size 3 has slot 2.
    std::partial_sum(firstSlot.begin(), firstSlot.end(), firstSlot.begin());
}

void CandidateFilter::merge(int from, int into) {
    for (const int slot : std::exchange(slotsAt[from], {})) {
        entries[slot].position = into;
        slotsAt[into].push_back(slot);
        // If `from` held the lowest position, the old value stays. It is then merely too low,
        // which prevents a skip but hides no text.
        lowestPosition[slot / wordBits] = std::min(lowestPosition[slot / wordBits], into);
    }
}

void CandidateFilter::search(QStringView query, int limit, double needed,
                             const Visitor& visit) const {
    Search search{query, featuresOf(query), limit, needed, visit};

    // The nearest sizes first: the best scores are there, and each raises the bar for the rest.
    const int own = search.features.size;
    const int largest = static_cast<int>(firstSlot.size()) - 2;
    // With 5 tokens and a largest size of 7, the order is 5, 4, 6, 3, 7, 2, 1, 0. An empty index
    // has a largest size of -1, so nothing is searched.
    for (int step = 0; step <= std::max(own, largest - own); ++step) {
        if (own - step >= 0 && own - step <= largest) searchSize(search, own - step);
        if (step > 0 && own + step <= largest) searchSize(search, own + step);
    }
}

void CandidateFilter::searchSize(Search& search, int size) const {
    if (firstSlot[size] == firstSlot[size + 1]) return;

    const Features& features = search.features;
    const int firstWord = firstSlot[size] / wordBits;
    int allowed = allowedMisses(search, size);
    // Backwards, since of equal scores the later position wins.
    for (int word = (firstSlot[size + 1] - 1) / wordBits; word >= firstWord && allowed >= 0;
         --word) {
        if (lowestPosition[word] >= search.limit) continue;

        MissCounter counter(allowed);
        Word left = slotsOfSize(word, size);
        for (int k = 0; k < features.size && left != 0; ++k) {
            // The complement marks the texts that lack the feature. Those of other sizes are
            // counted too, but `left` never held them.
            left &= ~counter.add(~featureBits[features.items[k] * wordCount + word]);
        }

        const double neededBefore = search.needed;
        while (left != 0) {
            const int bit = wordBits - 1 - std::countl_zero(left);
            left ^= Word{1} << bit;
            const Entry& entry = entries[word * wordBits + bit];
            if (entry.position >= search.limit) continue;

            // Colliding or repeated features can find the same bit, so the hits may outnumber the
            // text's tokens; hence the cap at `size`.
            const int common = std::min(size, features.size - counter.missesAt(bit));
            // The true prefix replaces the longest possible one that `allowedMisses` had to
            // assume, which can still rule the text out.
            const int prefix = JaroWinkler::commonPrefix(search.query, entry.text);
            if (search.reaches(ceiling(features.size, size, common, prefix))) {
                search.needed = search.visit(entry.position);
            }
        }
        if (search.needed != neededBefore) allowed = allowedMisses(search, size);
    }
}

// The word must overlap the slots of this size, or a shift would reach 64 bits. For slots 70 to
// 99, word 1 drops 6 low and 28 high bits and keeps bits 6 to 35.
CandidateFilter::Word CandidateFilter::slotsOfSize(int word, int size) const {
    const int before = std::max(0, firstSlot[size] - word * wordBits);
    const int after = std::max(0, (word + 1) * wordBits - firstSlot[size + 1]);
    return (~Word{0} << before) & (~Word{0} >> after);
}

int CandidateFilter::allowedMisses(const Search& search, int size) const {
    const int own = search.features.size;
    const auto isEnough = [&](int common) {
        return search.reaches(ceiling(own, size, common, JaroWinkler::maxPrefix));
    };
    int enough = std::min(own, size);
    if (!isEnough(enough)) return -1;
    // The ceiling never falls as `common` grows, so bisection finds the least that is enough. For
    // Dice with 10 and 8 tokens and 0.8 to reach, 7 common tokens give 0.78 and 8 give 0.89, so 2
    // misses are allowed.
    for (int tooFew = -1; enough - tooFew > 1;) {
        const int middle = (tooFew + enough) / 2;
        (isEnough(middle) ? enough : tooFew) = middle;
    }
    return own - enough;
}

double CandidateFilter::ceiling(int sizeA, int sizeB, int common, int prefix) const {
    const double shared = common;
    if (type == SimilarityType::JaroWinkler) {
        // Also keeps an empty text from causing a division by zero.
        if (common == 0) return 0;
        return JaroWinkler::withPrefixBonus((shared / sizeA + shared / sizeB + 1) / 3, prefix);
    }
    if (type == SimilarityType::DamerauLeven) {
        const int longer = std::max(sizeA, sizeB);
        return DamerauLeven::similarityAt(longer - common, longer);
    }
    // Equal texts score 1 even without a bigram.
    return sizeA + sizeB == 0 ? 1 : 2 * shared / (sizeA + sizeB);
}

int CandidateFilter::tokensOf(QStringView text, Tokens& tokens) const {
    if (type == SimilarityType::DiceCoefficient) {
        return DiceCoefficient::bigrams(text, tokens.data());
    }
    // The text must fit in the array, which holds `maxMeasuredLength` tokens.
    std::copy_n(text.utf16(), text.size(), tokens.begin());
    return text.length();
}

CandidateFilter::Features CandidateFilter::featuresOf(QStringView text) const {
    Tokens tokens;
    Features features;
    features.size = tokensOf(text, tokens);

    // Equal tokens must be neighbours for the repeats to be counted. The units of ANNA become 65,
    // 132, 78 and 145, so a text with a single A lacks feature 132, barring a collision.
    std::sort(tokens.begin(), tokens.begin() + features.size);
    unsigned repeats = 0;
    for (int k = 0; k < features.size; ++k) {
        repeats = k > 0 && tokens[k] == tokens[k - 1] ? repeats + 1 : 0;
        // The letters of one alphabet, and their first few repeats, get a feature each.
        features.items[k] =
            static_cast<std::uint8_t>(tokens[k] + 37 * (tokens[k] >> 16) + 67 * repeats);
    }
    return features;
}
