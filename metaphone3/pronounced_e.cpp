/*
 * Decides whether an E is heard as a vowel. One test covers the last letter of a word, and the
 * other goes by neighbouring letters or known names to find an E that is heard although another
 * rule silenced it. Both expect `current` to stand on the E and leave it there.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/pronounced_es_names.h"
#include "metaphone3/lists/pronounced_final_e.h"

bool Metaphone3Encoder::isPronouncedFinalE() const {
    if (current != last) return false;

    // BE, THE
    if (length == 2 || (length == 3 && !isVowelAt(0))) return true;

    // German names: LEMKE, RADTKE, JESCHKE
    const bool endsInKe = matchesAt(last - 2, "BKE", "DKE", "FKE", "KKE", "LKE", "NKE", "MKE",
                                    "PKE", "TKE", "VKE", "ZKE");
    // RKE is not among the endings, so CLARKE falls through to the word lists below, as FINKE
    // does, and comes out false.
    if (endsInKe && !startsWith("FINKE", "FUNKE") && !startsWith("FRANKE")) return true;
    // HKE is not among the endings above either, so JESCHKE needs this test.
    if (matchesAt(last - 4, "SCHKE")) return true;

    // Loan words and names: CATASTROPHE, CAFE, KARAOKE
    return matchesAt(current - 6, "STROPHE") ||
           isWord("ACME", "NIKE", "CAFE", "RENE", "LUPE", "JOSE", "ESME") ||
           isWord(pronouncedFinalEWords5) || isWord(pronouncedFinalEWords6) ||
           isWord(pronouncedFinalEWords7) ||
           isWord("PENELOPE", "CALLIOPE", "CHIPOTLE", "ANTIGONE", "KAMIKAZE", "EURIDICE",
                  "YOSEMITE", "FERRANTE") ||
           isWord("HYPERBOLE", "GUACAMOLE", "XANTHIPPE") || isWord("SYNECDOCHE");
}

// Overrules whatever made the E silent: FLORES, ALFRED, BRIDGES.
bool Metaphone3Encoder::isPronouncedEException() const {
    // The names are mostly matched by their beginning, so the position check is what keeps the
    // first E of MERCEDES out.
    return (current + 1 == last && isPronouncedEsName()) ||
           matchesAt(current - 2, "FRED", "DGES", "DRED", "GNES") ||
           matchesAt(current - 5, "PROBLEM", "RESPLEN") || matchesAt(current - 4, "REPLEN") ||
           matchesAt(current - 3, "SPLE");
}

// Greek and Iberian names: SOPHOCLES, TORRES, CERVANTES
bool Metaphone3Encoder::isPronouncedEsName() const {
    return matchesAt(current - 3, "OCLES", "ACLES", "AKLES") || startsWith("INES") ||
           startsWith(pronouncedEsNames5) || startsWith(pronouncedEsNames6) ||
           startsWith(pronouncedEsNames7) || startsWith(pronouncedEsNames8) ||
           startsWith("CERVANTES", "FERNANDES", "GONCALVES", "BENEVIDES", "CIFUENTES", "SIFUENTES",
                      "SERVANTES", "HERNANDES", "BENAVIDES") ||
           startsWith("ARCHIMEDES", "CARRIZALES", "MAGALLANES");
}
