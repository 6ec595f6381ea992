/*
 * Encodes a P by trying the special spellings in turn and falling back to a plain P. A rule that
 * applies writes its code, if there is a sound to write, moves `current` past the letters it used
 * and returns true, which ends the chain. A rule that declines changes nothing. The earlier rule
 * wins, so an initial PSYCH loses just its P and never reaches `tryPsych`.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/compound_seams.h"

void Metaphone3Encoder::encodeP() {
    if (trySilentInitialP() || tryPtAsT() || tryPh() || tryPph() || trySilentPsInCorps() ||
        trySilentPInCoup() || tryPneum() || tryPsych() || tryPsalm()) {
        return;
    }

    advancePastP();
    appendCode("P");
}

// PNEUMONIA, PFEIFFER, PSYCHE, PTERODACTYL
bool Metaphone3Encoder::trySilentInitialP() {
    if (current != 0 || !startsWith("PN", "PF", "PS", "PT")) return false;

    current += 1;
    return true;
}

// RECEIPT, ASYMPTOTE
bool Metaphone3Encoder::tryPtAsT() {
    if (!isLetterAt(current + 1, 'T')) return false;
    if (!matchesAt(current - 5, "RECEIPT") && !matchesAt(current - 4, "ASYMPTOT")) return false;

    appendCode("T");
    current += 2;
    return true;
}

// PHONE and GRAPH have an F, PHTHISIS only its TH, UPHILL a P.
bool Metaphone3Encoder::tryPh() {
    if (!isLetterAt(current + 1, 'H')) return false;

    if (matchesAt(current, "PHTHALEIN") || (current == 0 && startsWith("PHTH")) ||
        matchesAt(current - 3, "APOPHTHEGM")) {
        appendCode("0");
        current += 4;
    } else if (current > 0 && isPhAtSeam() && !matchesAt(current - 3, "LYMPH", "NYMPH")) {
        appendCode("P");
        // The tails in `isPhAtSeam` all begin with a vowel, which is passed with the PH when
        // vowels are not encoded: in UPHILL `current` goes from 1 to 4, or to 3 with
        // `encodeVowels`.
        current += encodeVowels ? 2 : 3;
    } else {
        appendCode("F");
        current += 2;
    }
    return true;
}

// SHEPHERD, FLOPHOUSE, UPHAM, HAPHAZARD, UPHOLSTER
bool Metaphone3Encoder::isPhAtSeam() const {
    return matchesAt(current + 2, phSeamTails) || matchesAt(current + 2, "OUSE") ||
           (matchesAt(current + 2, "AM") && !matchesAt(current - 1, "LPHAM")) ||
           matchesAt(current + 2, "AMMER", "AZARD", "UGGER") || matchesAt(current + 2, "OLSTER");
}

// SAPPHIRE
bool Metaphone3Encoder::tryPph() {
    if (!isLetterAt(current + 1, 'P') || !isLetterAt(current + 2, 'H')) return false;

    appendCode("F");
    current += 3;
    return true;
}

// CORPS, CORPSMAN
bool Metaphone3Encoder::trySilentPsInCorps() {
    if (!matchesAt(current - 3, "CORPS") || matchesAt(current - 3, "CORPSE")) return false;

    // The S is silent too, so both letters are passed and nothing is written.
    current += 2;
    return true;
}

// Holds just for the last letter of the word, so COUPON keeps its P, as does RECOUP.
bool Metaphone3Encoder::trySilentPInCoup() {
    const bool silent =
        current == last && matchesAt(current - 3, "COUP") && !matchesAt(current - 5, "RECOUP");
    if (!silent) return false;

    current += 1;
    return true;
}

// BRONCHOPNEUMONIA
bool Metaphone3Encoder::tryPneum() {
    if (!matchesAt(current + 1, "NEUM")) return false;

    appendCode("N");
    current += 2;
    return true;
}

// PARAPSYCHOLOGY
bool Metaphone3Encoder::tryPsych() {
    if (!matchesAt(current + 1, "SYCH")) return false;

    appendCode(encodeVowels ? "SAK" : "SK");
    current += 5;
    return true;
}

// THE PSALMS
bool Metaphone3Encoder::tryPsalm() {
    if (!matchesAt(current + 1, "SALM")) return false;

    appendCode(encodeVowels ? "SAM" : "SM");
    // All five letters of PSALM are passed, the silent L included.
    current += 5;
    return true;
}

// HAPPY and CUPBOARD have a single P sound.
void Metaphone3Encoder::advancePastP() {
    current += matchesAt(current + 1, "P", "B") ? 2 : 1;
}
