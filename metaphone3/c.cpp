/*
 * Encodes the C at `current`. `encodeC` tries its rules in order, and the first to answer true
 * ends the search; that rule must have moved `current` past the letters it dealt with, or the same
 * C would be met again. Where no rule applies, the C counts as a K. Several moves depend on
 * `encodeVowels`: when vowels are not encoded, the vowel after the C is skipped with it.
 */
#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeC() {
    // The order matters: `tryCcia` comes before `tryDoubleC`, which would give the CC of FOCACCIA
    // the code KS because of the I.
    if (trySilentInitialC() || tryCBeforeAAsS() || tryCBeforeOAsS() || tryCh() || tryCcia() ||
        tryDoubleC() || tryCBeforeKgq() || trySoftC() || trySilentCBeforeTS() || tryCz() ||
        tryHungarianCs()) {
        return;
    }

    if (!isAfterKSound()) appendCode("K");
    current += 1;
}

// CTENOID, CNIDARIAN
bool Metaphone3Encoder::trySilentInitialC() {
    if (current != 0 || !startsWith("CT", "CN")) return false;

    // Only the C is passed, so the T or N is encoded in its own turn.
    current += 1;
    return true;
}

// CAESAR, and words that have lost their cedilla: FACADE, PROVENCAL.
bool Metaphone3Encoder::tryCBeforeAAsS() {
    // `startsWith` looks at the word and not at `current`. The CAE group therefore needs the test
    // for position 0: CAEC has a second C, which must not match.
    const bool soundsLikeS = (current == 0 && startsWith("CAES", "CAEC", "CAEM")) ||
                             startsWith("FRANCAIS", "FRANCAIX", "LINGUICA") ||
                             startsWith("FACADE") || startsWith("GONCALVES", "PROVENCAL");
    if (!soundsLikeS) return false;

    appendCode("S");
    current += encodeVowels ? 1 : 2;
    return true;
}

// COELACANTH, COENOBITE, GARCON. Without vowels the move also takes the N of GARCON.
bool Metaphone3Encoder::tryCBeforeOAsS() {
    // COEL counts only before a vowel or at the end of the word.
    const bool soundsLikeS =
        (matchesAt(current, "COEL") && (isVowelAt(current + 4) || current + 3 == last)) ||
        matchesAt(current, "COENA", "COENO") || startsWith("FRANCOIS", "MELANCON") ||
        startsWith("GARCON");
    if (!soundsLikeS) return false;

    appendCode("S");
    // Three letters are the C and both vowels of COEL or COEN.
    current += encodeVowels ? 1 : 3;
    return true;
}

// FOCACCIA
bool Metaphone3Encoder::tryCcia() {
    if (!matchesAt(current + 1, "CIA")) return false;

    appendCodes("X", "S");
    // Passes both Cs and leaves the IA.
    current += 2;
    return true;
}

bool Metaphone3Encoder::tryDoubleC() {
    if (!matchesAt(current, "CC")) return false;

    // BACCI, BOCCACCIO, CAPPUCCINO
    const bool italian = (current + 2 == last && isLetterAt(current + 2, 'I')) ||
                         matchesAt(current + 2, "IO") ||
                         (current + 4 == last && matchesAt(current + 2, "INO", "INI"));
    // ACCIDENT, ACCENT
    const bool soft = isFrontVowelAt(current + 2) && !matchesAt(current - 2, "SOCCER");

    if (matchesAt(current - 3, "FLACCID")) {
        appendCode("S");
    } else if (italian) {
        appendCode("X");
    } else if (soft) {
        appendCode("KS");
    } else {
        appendCode("K");
        // A hard CC, as in SOCCER or ACCLAIM, may stand before a consonant, so nothing beyond the
        // pair is skipped.
        current += 2;
        return true;
    }
    current += encodeVowels ? 2 : 3;
    return true;
}

// BACK, ACQUIRE
bool Metaphone3Encoder::tryCBeforeKgq() {
    if (!matchesAt(current, "CK", "CG", "CQ")) return false;

    // Slavic names such as BOROWICKI, but not PICKY.
    if (length >= 7 && current + 2 == last && matchesAt(current, "CKI", "CKY")) {
        appendCodes("K", "SK");
    } else {
        appendCode("K");
    }
    // The G of BACKGAMMON joins the same sound.
    current += matchesAt(current + 2, "K", "G", "Q") ? 3 : 2;
    return true;
}

// CONNECTICUT, INDICT, TUCSON
bool Metaphone3Encoder::trySilentCBeforeTS() {
    // CONNECTICUT has three Cs, and the test of the next letter picks the one before a T.
    const bool silent = matchesAt(current + 1, "T", "S") &&
                        (startsWith("CONNECTICUT") || startsWith("INDICT", "TUCSON"));
    if (!silent) return false;

    current += 1;
    return true;
}

// CZECH, CZAR
bool Metaphone3Encoder::tryCz() {
    if (!isLetterAt(current + 1, 'Z') || matchesAt(current - 1, "ECZEMA")) return false;

    appendCode(matchesAt(current, "CZAR") ? "S" : "X");
    current += 2;
    return true;
}

// KOVACS, LUKACS
bool Metaphone3Encoder::tryHungarianCs() {
    if (startsWith("KOVACS")) {
        appendCodes("KS", "X");
    } else if (current + 1 == last && matchesAt(current - 1, "ACS") &&
               !matchesAt(current - 4, "ISAACS")) {
        // ISAACS ends in ACS too, but is left to the K of `encodeC`.
        appendCode("X");
    } else {
        return false;
    }
    // The S is passed as well, since the code already covers it.
    current += 2;
    return true;
}
