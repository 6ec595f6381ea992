#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeG() {
    if (trySilentInitialG() || tryDoubleG() || tryGk() || tryGh() || trySilentG() || tryGn() ||
        tryItalianGli() || tryInitialGBeforeFrontVowel() || tryNger() || tryGer() || tryGel() ||
        trySoftG() || trySoftGInLoanwords()) {
        return;
    }

    // DARKGREY: the letter before has already given the sound.
    if (!isAfterKSound()) appendHardGOnly();
    current += 1;
}

// A name such as WEIGEL or SCHWAGER has no soft reading.
void Metaphone3Encoder::appendHardGByOrigin() {
    if (hasGermanicStart()) {
        appendHardGOnly();
    } else {
        appendHardG();
    }
}

// GNOME
bool Metaphone3Encoder::trySilentInitialG() {
    if (current != 0 || !startsWith("GN")) return false;

    current += 1;
    return true;
}

// Hard in BIGGER and SLUGGIER; soft in LOGGIA, RUGGIERO and EXAGGERATE; both in SUGGEST.
bool Metaphone3Encoder::tryDoubleG() {
    if (!isLetterAt(current + 1, 'G')) return false;

    const bool soft =
        matchesAt(current - 1, "AGGIA", "OGGIA", "AGGIO", "EGGIO", "EGGIA", "IGGIO") ||
        (matchesAt(current - 1, "UGGIE") && current + 3 != last && current + 4 != last) ||
        (current + 2 == last && matchesAt(current - 1, "AGGI", "OGGI")) ||
        matchesAt(current - 2, "SUGGES", "XAGGER", "REGGIE");
    if (soft) {
        if (matchesAt(current - 2, "SUGGEST")) appendHardGOnly();
        appendCode("J");
        current += encodeVowels ? 2 : 3;
    } else {
        appendHardGOnly();
        current += 2;
    }
    return true;
}

// BANGKOK
bool Metaphone3Encoder::tryGk() {
    if (!isLetterAt(current + 1, 'K')) return false;

    appendCode("K");
    current += 2;
    return true;
}

// PHLEGM, PARADIGM, VOIGT, NGUYEN
bool Metaphone3Encoder::trySilentG() {
    const bool beforeFinalMOrT =
        current + 1 == last &&
        (matchesAt(current - 1, "EGM", "IGM", "AGM") || matchesAt(current, "GT"));
    const bool silent = beforeFinalMOrT || isWord("HUGES") || (startsWith("NG") && current != last);
    if (!silent) return false;

    current += 1;
    return true;
}

// The primary key drops the G of SIGN and CHAMPAGNE, but not that of SIGNAL, MAGNA or AGNES.
bool Metaphone3Encoder::tryGn() {
    if (!isLetterAt(current + 1, 'N')) return false;

    const bool beforeFinalVowel = current + 2 == last && matchesAt(current, "GNE", "GNA") &&
                                  !matchesAt(current - 2, "SIGNA", "MAGNA", "SIGNE");
    if ((isSoftGnCandidate() && !isGSoundedInGn()) || beforeFinalVowel) {
        appendCodesExactOrApprox("N", "GN", "N", "KN");
    } else {
        appendCodeExactOrApprox("GN", "KN");
    }
    current += 2;
    return true;
}

// ALIGN, IMPUGN, and loans from French and Italian.
bool Metaphone3Encoder::isSoftGnCandidate() const {
    if (current < 2) return false;

    return matchesAt(current - 1, "I", "U", "E") || matchesAt(current - 3, "LORGNETTE") ||
           matchesAt(current - 2, "LAGNIAPPE") || matchesAt(current - 2, "COGNAC") ||
           matchesAt(current - 3, "CHAGNON") || matchesAt(current - 5, "COMPAGNIE") ||
           matchesAt(current - 4, "BOLOGN");
}

// RESIGNATION, PREGNANT, DIGNITY, SIGNAL, STEGNER
bool Metaphone3Encoder::isGSoundedInGn() const {
    const bool beforeLatinSuffix =
        matchesAt(current + 2, "ATION") || matchesAt(current + 2, "ATOR") ||
        matchesAt(current + 2, "ATE", "ITY") ||
        (matchesAt(current + 2, "AN", "AC", "IA", "UM") && !matchesAt(current - 3, "POIGNANT") &&
         !matchesAt(current - 2, "COGNAC"));
    return beforeLatinSuffix || startsWith("SPIGNER", "STEGNER") || isWord("SIGNE") ||
           matchesAt(current - 2, "LIGNI", "LIGNO", "REGNA", "DIGNI", "WEGNE", "TIGNE", "RIGNE",
                     "REGNE", "TIGNO") ||
           matchesAt(current - 2, "SIGNAL", "SIGNIF", "SIGNAT") ||
           matchesAt(current - 1, "IGNIT") || matchesAt(current - 2, "SIGNET", "LIGNEO");
}

// SERAGLIO, BATTAGLIA
bool Metaphone3Encoder::tryItalianGli() {
    if (!matchesAt(current + 1, "LIA", "LIO", "LIE") || !isVowelAt(current - 1)) return false;

    appendCodesExactOrApprox("L", "GL", "L", "KL");
    current += 2;
    return true;
}

// MARGARINE, GAOL, ALGAE: soft although an A follows.
bool Metaphone3Encoder::trySoftGInLoanwords() {
    const bool soft =
        (matchesAt(current - 3, "MARGARY", "MARGARI") && !matchesAt(current - 3, "MARGARIT")) ||
        startsWith("GAOL") || matchesAt(current - 2, "ALGAE");
    if (!soft) return false;

    appendSoftG();
    current += encodeVowels ? 1 : 2;
    return true;
}
