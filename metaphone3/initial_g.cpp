/*
 * Codes a G that opens the word before a front vowel: as H in GILA, otherwise soft or hard.
 * `isSoftInitialG` weighs three tests: broad beginnings that suggest a soft G, hard words that
 * cancel them, and soft words that hold whatever the hard list says. The tails in these lists are
 * matched from index 1, so they leave out the G.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/g_words.h"

// Soft in GENERAL and GYM, hard in GIFT and GYNECOLOGY, Spanish in GILA.
bool Metaphone3Encoder::tryInitialGBeforeFrontVowel() {
    if (current != 0 || !isFrontVowelAt(1)) return false;

    if (length == 4 && matchesAt(1, "ILA")) {
        appendCode("H");
    } else if (isSoftInitialG()) {
        appendSoftG();
    } else if (matchesAt(1, "E", "I")) {
        appendHardG();
    } else {
        appendHardGOnly();
    }
    current += encodeVowels ? 1 : 2;
    return true;
}

bool Metaphone3Encoder::isSoftInitialG() const {
    const bool softStart = matchesAt(1, softInitialGTails2) || matchesAt(1, "IRA", "IRO");
    return (softStart && !isHardInitialGWord()) || isSoftInitialGWord();
}

// GELD, GERSHWIN, GESTALT: these begin like GEL, GERM and GESTURE, but are hard.
bool Metaphone3Encoder::isHardInitialGWord() const {
    return matchesAt(1, hardInitialGTails3) ||
           matchesAt(1, "ERSH", "ERST", "INSB", "INGR", "EROW", "ERKE", "EREN") ||
           matchesAt(1, hardInitialGTails5) ||
           matchesAt(1, "ESTALT", "ESTAPO", "INGHAM", "ERRITY", "ERRISH", "ESSNER", "ENGLER") ||
           matchesAt(1, "YNAECOL", "YNECOLO", "ENTHNER", "ERAGHTY") ||
           matchesAt(1, "INGERICH", "EOGHEGAN");
}

// GIBE, GILES, GIGANTIC, GIBRALTAR
bool Metaphone3Encoder::isSoftInitialGWord() const {
    // The hard list cannot cancel a match made here, so GINGERICH has to be excluded again beside
    // INGER.
    return matchesAt(1, "EE ", "EEW") ||
           (matchesAt(1, "IGI", "IRA", "IBE", "IDE", "IGL") && !matchesAt(1, "IDEON")) ||
           matchesAt(1, "ILES", "INGI", "ISEL") ||
           (matchesAt(1, "INGER") && !matchesAt(1, "INGERICH")) ||
           matchesAt(1, "IBBER", "IBBET", "IBLET", "IBRAN", "IGOLO", "IRARD", "IGANT") ||
           matchesAt(1, "IRAFFE", "EEWHIZ") || matchesAt(1, "ILLETTE", "IBRALTA");
}
