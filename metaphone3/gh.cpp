#include "metaphone3/encoder.h"

bool Metaphone3Encoder::tryGh() {
    if (!isLetterAt(current + 1, 'H')) return false;

    if (tryGhAfterConsonant() || tryInitialGh() || tryFinalAlghAsJ() || tryGhAsHInIrishNames() ||
        tryUght() || tryGhAtCompoundBoundary() || trySilentGh() || tryGhAsF()) {
        return true;
    }

    // SPAGHETTI, BAGHDAD
    appendHardGOnly();
    current += 2;
    return true;
}

// BURGH, AFGHAN
bool Metaphone3Encoder::tryGhAfterConsonant() {
    if (current == 0 || isVowelAt(current - 1)) return false;
    if (matchesAt(current - 3, "HALGH") && current + 1 == last) return false;

    appendHardGOnly();
    current += 2;
    return true;
}

// GHOST, GHISLAINE
bool Metaphone3Encoder::tryInitialGh() {
    if (current != 0) return false;

    if (isLetterAt(2, 'I')) {
        appendCode("J");
    } else {
        appendHardGOnly();
    }
    current += 2;
    return true;
}

// GREENHALGH. Any ALGH without the H before it has gone to `tryGhAfterConsonant`.
bool Metaphone3Encoder::tryFinalAlghAsJ() {
    if (!matchesAt(current - 2, "ALGH") || current + 1 != last) return false;

    appendCode("J");
    current += 2;
    return true;
}

// DONOGHUE, DONAGHY, CALLAGHAN
bool Metaphone3Encoder::tryGhAsHInIrishNames() {
    const bool irish = (matchesAt(current - 4, "DONO", "DONA") && isVowelAt(current + 2)) ||
                       matchesAt(current - 5, "CALLAGHAN");
    if (!irish) return false;

    appendCode("H");
    current += 2;
    return true;
}

// An F is heard in LAUGHTER and DRAUGHT, but not in BOUGHT, SLAUGHTER or LAUGHTON.
bool Metaphone3Encoder::tryUght() {
    if (!matchesAt(current - 1, "UGHT")) return false;

    const bool laughter = matchesAt(current - 3, "LAUGH") && !matchesAt(current - 4, "SLAUGHT") &&
                          !matchesAt(current - 3, "LAUGHTO");
    appendCode(laughter || matchesAt(current - 4, "DRAUGH") ? "FT" : "T");
    current += 3;
    return true;
}

// DOGHOUSE, FOGHORN
bool Metaphone3Encoder::tryGhAtCompoundBoundary() {
    if (!matchesAt(current + 1, "HOUS", "HEAD", "HOLE", "HORN", "HARN")) return false;

    appendHardGOnly();
    current += 2;
    return true;
}

// NIGHT, THROUGH, VAUGHAN
bool Metaphone3Encoder::trySilentGh() {
    if (!isGhInSilentContext() || !isGhBeforeSilentTail() || isGhSpokenInName()) return false;

    current += 2;
    return true;
}

bool Metaphone3Encoder::isGhInSilentContext() const {
    // HUGH, BOUGH, NEIGH, PLOUGH
    const bool afterTellingConsonant =
        matchesAt(current - 2, "B", "H", "D", "G", "L") ||
        (matchesAt(current - 3, "B", "H", "D", "K", "W", "N", "P", "V") && !startsWith("ENOUGH")) ||
        matchesAt(current - 4, "B", "H") || matchesAt(current - 4, "PL", "SL");
    // PUGH, ARMAGH, GERAGHTY, MAUGHAM
    const bool inName =
        startsWith("PUGH") || (matchesAt(current - 1, "AGH") && current + 1 == last) ||
        matchesAt(current - 4, "GERAGH", "DRAUGH") ||
        (matchesAt(current - 3, "GAUGH", "GEOGH", "MAUGH") && !startsWith("MCGAUGHEY"));
    // THOROUGH; the G of ROUGH and TOUGH stands too early.
    const bool inLateOugh = matchesAt(current - 2, "OUGH") && current >= 4 &&
                            !matchesAt(current - 4, "CCOUGH", "ENOUGH", "TROUGH", "CLOUGH");
    return afterTellingConsonant || isLetterAt(current - 1, 'I') || inName || inLateOugh;
}

// A vowel after the GH brings its sound back, unless the vowel begins a plain suffix (WEIGHED,
// DOUGHY, THROUGHOUT) or the word is one of a few (HIGHEST, BROUGHAM).
bool Metaphone3Encoder::isGhBeforeSilentTail() const {
    if (!isVowelAt(current + 2)) return true;

    const bool beforeSuffix =
        (current + 2 == last && isLetterAt(current + 2, 'Y')) ||
        (current + 3 == last && matchesAt(current + 2, "IE", "EY", "ES", "ER", "ED", "TY") &&
         !matchesAt(current - 5, "GALLAGHER")) ||
        (current + 4 == last && matchesAt(current + 2, "ING", "OUT")) ||
        (current + 5 == last && matchesAt(current + 2, "ERTY"));
    return beforeSuffix || matchesAt(current - 3, "VAUGH", "FEIGH", "LEIGH") ||
           matchesAt(current - 2, "HIGH", "TIGH") ||
           matchesAt(current - 3, "GAUGH", "GEOGH", "MAUGH") || matchesAt(current - 4, "BROUGHAM");
}

bool Metaphone3Encoder::isGhSpokenInName() const {
    return startsWith("BALOGH", "SABAGH") || matchesAt(current - 2, "BAGHDAD") ||
           matchesAt(current - 3, "WHIGH") || matchesAt(current - 5, "SABBAGH", "AKHLAGH");
}

// LAUGH, COUGH, ENOUGH
bool Metaphone3Encoder::tryGhAsF() {
    if (tryGhAsFKP()) return true;

    const bool asF = isLetterAt(current - 1, 'U') && isVowelAt(current - 2) &&
                     matchesAt(current - 3, "C", "G", "L", "R", "T", "N", "S") &&
                     !matchesAt(current - 4, "BREUGHEL", "FLAUGHER");
    if (!asF) return false;

    appendCode("F");
    current += 2;
    return true;
}

// Words and names that each have a GH of their own.
bool Metaphone3Encoder::tryGhAsFKP() {
    if (matchesAt(current - 6, "HICCOUGH")) {
        appendCode("P");
    } else if (startsWith("LOUGH")) {
        appendCode("K");
    } else if (startsWith("BALOGH")) {
        appendCodesExactOrApprox("G", "", "K", "");
    } else if (matchesAt(current - 3, "LAUGHLIN", "COUGHLAN", "LOUGHLIN")) {
        appendCodes("K", "F");
    } else if (matchesAt(current - 3, "GOUGH") || matchesAt(current - 7, "COLCLOUGH")) {
        appendCodes("", "F");
    } else {
        return false;
    }
    current += 2;
    return true;
}
