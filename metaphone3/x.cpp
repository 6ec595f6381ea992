#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeX() {
    if (tryInitialX() || tryInitialGreekX() || tryXInLuxuryTeixeira() || tryXAsH() ||
        tryXBeforeUalIon() || appendKsUnlessFrenchFinalX()) {
        return;
    }

    // EXXON, EXSERT, EXCITE: the KS stands for the next letter too.
    current += matchesAt(current + 1, "X", "Z", "S") || matchesAt(current + 1, "CI", "CE") ? 2 : 1;
}

// XAVIER has an S. In pinyin, as in XIAOXING, every X of the word has the SH sound.
bool Metaphone3Encoder::tryInitialX() {
    if (startsWith("XIA", "XIO", "XIE") || startsWith("XU")) {
        appendCode("X");
    } else if (current == 0) {
        appendCode("S");
    } else {
        return false;
    }
    current += 1;
    return true;
}

// The X that begins a Greek stem inside a word: PYROXENOID, ZEAXANTHIN
bool Metaphone3Encoder::tryInitialGreekX() {
    if (!matchesAt(current + 1, "YLO", "YLE", "ENO") && !matchesAt(current + 1, "ANTH")) {
        return false;
    }

    appendCode("S");
    current += 1;
    return true;
}

bool Metaphone3Encoder::tryXInLuxuryTeixeira() {
    if (matchesAt(current - 2, "LUXUR")) {
        appendCodeExactOrApprox("GJ", "KJ");
    } else if (startsWith("TEXEIRA") || startsWith("TEIXEIRA")) {
        appendCode("X");
    } else {
        return false;
    }
    current += 1;
    return true;
}

bool Metaphone3Encoder::tryXAsH() {
    if (!matchesAt(current - 2, "OAXACA") && !matchesAt(current - 3, "QUIXOTE")) return false;

    appendCode("H");
    current += 1;
    return true;
}

// SEXUAL, COMPLEXION, ANXIOUS
bool Metaphone3Encoder::tryXBeforeUalIon() {
    if (!matchesAt(current + 1, "UAL", "ION", "IOU")) return false;

    appendCodes("KX", "KS");
    current += encodeVowels ? 1 : 3;
    return true;
}

// BEAUX, ROUX and DEUX get no KS. Always answers false, and leaves moving `current` to `encodeX`.
bool Metaphone3Encoder::appendKsUnlessFrenchFinalX() {
    const bool silent = current == last && (matchesAt(current - 3, "IAU", "EAU", "IEU") ||
                                            matchesAt(current - 2, "AI", "AU", "OU", "OI", "EU"));
    if (!silent) appendCode("KS");
    return false;
}
