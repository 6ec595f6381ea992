#include "metaphone3/encoder.h"
#include "metaphone3/lists/french_endings.h"

void Metaphone3Encoder::encodeR() {
    if (tryPolishRz()) return;

    if (!isSilentFrenchFinalR() && !tryReAsVowelR()) appendCode("R");
    // The S of POITIERS is as silent as its R.
    current += isLetterAt(current + 1, 'R') || matchesAt(current - 6, "POITIERS") ? 2 : 1;
}

// PRZYBYLSKI, GRZEGORZ: the primary key reads the letters, the alternate has the Polish sound.
bool Metaphone3Encoder::tryPolishRz() {
    if (!isLetterAt(current + 1, 'Z')) return false;

    // GARZA, HERZOG, MARZANO
    const bool notPolish =
        matchesAt(current - 2, "GARZ", "KURZ", "MARZ", "MERZ", "HERZ", "PERZ", "WARZ") ||
        matchesAt(current, "RZANO", "RZOLA") || matchesAt(current - 1, "ARZA", "ARZN");
    if (notPolish) return false;

    if (matchesAt(current - 4, "YASTRZEMSKI")) {
        appendCodes("R", "X");
        current += 2;
    } else if (matchesAt(current - 1, "BRZEZINSKI")) {
        appendCodes("RS", "RJ");
        current += 4;
    } else if (matchesAt(current - 1, "TRZ", "PRZ", "KRZ") ||
               (matchesAt(current, "RZ") && (current == 0 || isVowelAt(current - 1)))) {
        appendCodes("RS", "X");
        current += 2;
    } else if (matchesAt(current - 1, "BRZ", "DRZ", "GRZ")) {
        appendCodes("RS", "J");
        current += 2;
    } else {
        return false;
    }
    return true;
}

// CROUPIER, MONSIEUR, and the first R of WORCESTER
bool Metaphone3Encoder::isSilentFrenchFinalR() const {
    return (current == last && matchesAt(current - 2, "IER") && hasFrenchStemBeforeIer()) ||
           matchesAt(current - 2, "SURBURB", "WORSTED") || matchesAt(current - 2, "WORCESTER") ||
           matchesAt(current - 7, "MONSIEUR") || matchesAt(current - 6, "POITIERS");
}

// METIER, CARTIER, GAUTHIER, SOMMELIER, CHARPENTIER
bool Metaphone3Encoder::hasFrenchStemBeforeIer() const {
    return matchesAt(current - 5, "MET", "VIV", "LUC") || matchesAt(current - 6, frenchIerStems) ||
           matchesAt(current - 7, "CROUP", "TORCH", "CLOUT", "FOURN", "GAUTH", "TROTT", "DEROS",
                     "CHART") ||
           matchesAt(current - 8, "CHEVAL", "LAVOIS", "PELLET", "SOMMEL", "TREPAN", "LETELL",
                     "COLOMB") ||
           matchesAt(current - 9, "CHARCUT") || matchesAt(current - 10, "CHARPENT");
}

// ACRE, METRES, CENTRED: the vowel is heard before the R. Leaves moving `current` to `encodeR`.
bool Metaphone3Encoder::tryReAsVowelR() {
    if (!encodeVowels || !isLetterAt(current + 1, 'E') || length < 4) return false;

    const bool endsWord =
        current + 1 == last || (current + 2 == last && matchesAt(current + 2, "D", "S"));
    if (!endsWord || isVowelAt(current - 1)) return false;

    // ANDRE, FRED, HUNDRED
    const bool vowelFollowsR =
        startsWith("OUTRE", "LIBRE", "ANDRE") || isWord("FRED", "TRES") ||
        matchesAt(current - 2, "LDRED", "LFRED", "NDRED", "NFRED", "NDRES", "IFRED");
    if (vowelFollowsR) return false;

    appendCode("AR");
    return true;
}
