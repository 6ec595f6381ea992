/*
 * Codes L by trying rules for silent or unusual cases in turn; the first to return true has
 * appended whatever code is due and moved `current`. Ahead of them all, a vowel may be added
 * before a final L without using up the L. `advancePastL` comes last because it moves `current`
 * even when it returns false, and only then does `encodeLDefault` give the L its code, working
 * from the index saved at the top.
 */
#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeL() {
    const int lIndex = current;
    appendVowelBeforeFinalL();
    if (tryIlely() || tryColonel() || trySilentLInAult() || trySilentLInEuil() ||
        trySilentLxInOulx() || trySilentLBeforeMN() || trySilentLBeforeKFV() ||
        trySilentLInWould() || advancePastL()) {
        return;
    }

    encodeLDefault(lIndex);
}

// AXOLOTL, RIEDL
void Metaphone3Encoder::appendVowelBeforeFinalL() {
    if (encodeVowels && current == last && matchesAt(current - 1, "D", "G", "T")) appendCode("A");
}

// FUTILELY
bool Metaphone3Encoder::tryIlely() {
    // One L stands for both: in FUTILELY `current` goes from 4 to 7, the Y.
    if (!matchesAt(current - 1, "ILELY") || current + 3 != last) return false;

    appendCode("L");
    current += 3;
    return true;
}

// The first L of COLONEL is spoken as R. Moving by 2 passes the O after it too, so coding resumes
// at the N.
bool Metaphone3Encoder::tryColonel() {
    if (!matchesAt(current - 2, "COLONEL")) return false;

    appendCode("R");
    current += 2;
    return true;
}

// RENAULT, FOUCAULT, THERIAULT
bool Metaphone3Encoder::trySilentLInAult() {
    // GAULT has its L at index 3, so a name as short as that keeps its L.
    if (current < 4) return false;

    const bool french =
        matchesAt(current - 3, "RAULT", "NAULT", "BAULT", "SAULT", "GAULT", "CAULT") ||
        matchesAt(current - 4, "REAULT", "RIAULT", "NEAULT", "BEAULT");
    // ASSAULT and SOMERSAULT hold SAULT, but their L is spoken.
    if (!french || isRootOrInflection(word, "ASSAULT") || matchesAt(current - 8, "SOMERSAULT") ||
        matchesAt(current - 9, "SUMMERSAULT")) {
        return false;
    }

    // The T is silent as well, so both letters are passed without a code.
    current += 2;
    return true;
}

// AUTEUIL
bool Metaphone3Encoder::trySilentLInEuil() {
    if (!matchesAt(current - 3, "EUIL") || current != last) return false;

    current += 1;
    return true;
}

// PROULX
bool Metaphone3Encoder::trySilentLxInOulx() {
    if (!matchesAt(current - 2, "OULX") || current + 1 != last) return false;

    current += 2;
    return true;
}

// Decides every LM and LN: silent in CALM, SALMON and LINCOLN, spoken in FILM and PALMER.
bool Metaphone3Encoder::trySilentLBeforeMN() {
    if (!matchesAt(current, "LM", "LN")) return false;

    const bool candidate = matchesAt(current - 2, "COLN", "CALM", "BALM", "MALM", "PALM") ||
                           (matchesAt(current - 1, "OLM") && current + 1 == last) ||
                           matchesAt(current - 3, "PSALM", "QUALM") ||
                           matchesAt(current - 2, "SALMON", "HOLMES") ||
                           matchesAt(current - 1, "ALMOND") || (current == 1 && startsWith("ALMS"));
    // PALMER matches PALM above, and PALMA has an A after the M; both get their L back.
    const bool spokenAfterAll = isLetterAt(current + 2, 'A') || matchesAt(current - 2, "BALMO") ||
                                matchesAt(current - 2, "PALMER", "PALMOR", "BALMER") ||
                                matchesAt(current - 3, "THALM");
    if (!candidate || spokenAfterAll) appendCode("L");
    // Only the L is passed, so the M or N is still coded by itself.
    current += 1;
    return true;
}

// WALK, HALF, SALVE, SOLDER
bool Metaphone3Encoder::trySilentLBeforeKFV() {
    const bool candidate =
        matchesAt(current - 2, "WALK", "YOLK", "FOLK", "HALF", "TALK", "CALF", "BALK", "CALK") ||
        (matchesAt(current - 2, "POLK") && !matchesAt(current - 2, "POLKA")) ||
        (matchesAt(current - 2, "HALV") && !matchesAt(current - 2, "HALVA", "HALVO")) ||
        (matchesAt(current - 3, "CAULK", "CHALK", "BAULK", "FAULK") &&
         !matchesAt(current - 4, "SCHALK")) ||
        ((matchesAt(current - 2, "SALVE", "CALVE") || matchesAt(current - 2, "SOLDER")) &&
         !matchesAt(current - 2, "SALVER", "CALVER"));
    // Some words hold a silent stem by chance, as BALKAN holds BALK and GONSALVES holds SALVE, so
    // these exceptions override every match above.
    if (!candidate || matchesAt(current - 5, "GONSALVES", "GONCALVES") ||
        matchesAt(current - 2, "BALKAN", "TALKAL") || matchesAt(current - 3, "PAULK", "CHALF")) {
        return false;
    }

    current += 1;
    return true;
}

// WOULD, COULD, SHOULD. The code is that of the D.
bool Metaphone3Encoder::trySilentLInWould() {
    const bool silent = matchesAt(current - 3, "WOULD", "COULD") ||
                        (matchesAt(current - 4, "SHOULD") && !matchesAt(current - 4, "SHOULDER"));
    if (!silent) return false;

    appendCodeExactOrApprox("D", "T");
    // The D has just been coded, so it is passed along with the L.
    current += 2;
    return true;
}

// Unlike a rule, this always moves `current`. False means that the L still needs its code.
bool Metaphone3Encoder::advancePastL() {
    const bool doubled = isLetterAt(current + 1, 'L');
    // The silent cases go first: TORTILLA ends in ILLA, so `trySpanishLl` would give it an L.
    if (doubled && (trySilentLl() || trySpanishLl())) return true;

    current += doubled ? 2 : 1;
    return false;
}

// TORTILLA, GUILLAUME, MARSEILLE
bool Metaphone3Encoder::trySilentLl() {
    const bool likeGuillaume = startsWith("GUILL", "VEILL", "GAILL") &&
                               !matchesAt(current - 3, "GUILLOT", "GUILLOR", "GUILLEN") &&
                               !isWord("GUILL");
    // In MARSEILLE the first L is at index 6 and the last letter at 8. REVEILLE has the same
    // ending, but its L is spoken.
    const bool finalEille = matchesAt(current - 2, "EILLE") && current + 2 == last &&
                            !matchesAt(current - 5, "REVEILLE");
    const bool silent = matchesAt(current - 5, "TORTILLA") ||
                        matchesAt(current - 8, "RATATOUILLE") || likeGuillaume ||
                        startsWith("BROUILL", "GREMILL") || startsWith("ROBILL") || finalEille;
    if (!silent) return false;

    current += 2;
    return true;
}

// CASTILLO, VILLANUEVA, LLAMA. The code is the default's, but the LE rules are not tried.
bool Metaphone3Encoder::trySpanishLl() {
    // This looks at the end of the whole word, not at the letters beside the LL: CABALLERO counts
    // through its final O together with its AL.
    const bool spanishEnding = matchesAt(last - 1, "AS", "OS") || matchesAt(last, "A", "O");
    const bool spanish =
        (current + 2 == last && matchesAt(current - 1, "ILLO", "ILLA", "ALLE")) ||
        (spanishEnding && matchesAt(current - 1, "AL", "IL") && !matchesAt(current - 1, "ALLA")) ||
        startsWith("VILLE", "VILLA") ||
        startsWith("GALLARDO", "VALLADAR", "MAGALLAN", "CAVALLAR", "BALLASTE") || startsWith("LLA");
    if (!spanish) return false;

    appendCode("L");
    current += 2;
    return true;
}
