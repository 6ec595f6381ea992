/*
 * Scores two strings by finding their shared units from both sides, comparing the two lists of
 * matches place by place, and raising the result for a common beginning. `similarity` cuts both
 * strings first, because `matches1`, `matches2` and `work` have a fixed size that
 * `commonCharacters` does not check.
 */
#include "similarity/jaro_winkler.h"

double JaroWinkler::similarity(QStringView a, QStringView b) {
    a = measuredPart(a);
    b = measuredPart(b);
    const int window = std::max(0, std::max(a.length(), b.length()) / 2 - 1);
    const int m1 = commonCharacters(a, b, window, matches1.data());
    // An empty string ends here too, which keeps zero out of the divisors below.
    if (m1 == 0) return 0.0;
    const int m2 = commonCharacters(b, a, window, matches2.data());

    int outOfOrder = 0;
    for (int k = 0; k < std::min(m1, m2); ++k) outOfOrder += matches1[k] != matches2[k] ? 1 : 0;
    // For MARTHA and MARHTA the lists differ in two places, which is one transposition: (1 + 1 +
    // 5/6) / 3 = 0.944.
    const int transpositions = outOfOrder / 2;

    // The order of the terms decides the last bit of a score that flows store.
    const auto ratio = [](double part, double whole) { return part / whole; };
    const double jaro =
        (ratio(m2, b.length()) + ratio(m1, a.length()) + ratio(m1 - transpositions, m1)) / 3.0;
    return withPrefixBonus(jaro, commonPrefix(a, b));
}

int JaroWinkler::commonPrefix(QStringView a, QStringView b) {
    const int limit = std::min({a.length(), b.length(), maxPrefix});
    int prefix = 0;
    while (prefix < limit && a[prefix] == b[prefix]) ++prefix;
    return prefix;
}

int JaroWinkler::commonCharacters(QStringView s1, QStringView s2, int window, QChar* out) {
    std::copy_n(s2.utf16(), s2.size(), work.begin());
    int count = 0;
    for (int i = 0; i < s1.size(); ++i) {
        const int last = std::min(s2.length() - 1, i + window);
        for (int j = std::max(0, i - window); j <= last; ++j) {
            if (work[j] != s1[i].unicode()) continue;
            // No UTF-16 unit equals -1, so a taken unit cannot pair again.
            work[j] = -1;
            out[count++] = s1[i];
            break;
        }
    }
    return count;
}
