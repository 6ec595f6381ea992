#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeVowel() {
    if (current == 0) {
        appendCode("A");
    } else if (encodeVowels) {
        if (isLetterAt(current, 'E')) {
            encodeInnerE();
        } else if (trySilentUInQueGue()) {
            return;
        } else if (isOInIron()) {
            current += 1;
            return;
        } else {
            appendCode("A");
        }
    }

    // A run of vowels and Ws gives one code at most, but the W of BATTLEWAGON begins a syllable.
    const bool beforeSoundedW =
        matchesAt(current - 1, "LEWA", "LEWO", "LEWI") && !isVowelAt(current - 2);
    current = beforeSoundedW ? current + 1 : skipVowels(current);
}

// Leaves stepping over the E to `encodeVowel`, except in BLESSED and LEARNED.
void Metaphone3Encoder::encodeInnerE() {
    // One spelling, two words: the keys take one reading each.
    if (isWord("LAME", "SAKE", "PATE") || isWord("AGAPE") ||
        (current == 5 && startsWith("RESUME"))) {
        appendCodes("", "A");
    } else if (isWord("INGE")) {
        appendCodes("A", "");
    } else if (current == 5 && startsWith("BLESSED", "LEARNED")) {
        appendCodesExactOrApprox("D", "AD", "T", "AT");
        current += 2;
    } else {
        const bool silent = isSilentFinalE() || finalEConsumed || isSilentEBeforeCompound();
        if (!silent || isPronouncedEException()) appendCode("A");
        finalEConsumed = false;
    }
}

// UNIQUE, VOGUE, JACQUES
bool Metaphone3Encoder::trySilentUInQueGue() {
    if (current < 2 || !matchesAt(current - 1, "QUE", "GUE")) return false;

    const bool sounded = startsWith("BARBEQUE", "PALENQUE", "APPLIQUE") || startsWith("RISQUE") ||
                         startsWith("PIROGUE", "ENRIQUE") || startsWith("COMMUNIQUE") ||
                         matchesAt(current - 3, "ARGUE", "SEGUE");
    const bool endsWord = current + 1 == last || startsWith("JACQUES");
    if (sounded || !endsWord) return false;

    current = skipVowels(current);
    return true;
}

// IRON, IRONWORKS, ANDIRON; not ENVIRONS or IRONIC.
bool Metaphone3Encoder::isOInIron() const {
    return matchesAt(current - 2, "IRON") && (startsWith("IRON") || current + 1 == last) &&
           !matchesAt(current - 2, "IRONIC");
}
