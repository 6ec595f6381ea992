/*
 * Encodes a T. encodeT runs through the rules in a fixed order and stops at the first that returns
 * true; that rule has then written its codes, if any, and moved `current`. When none applies, a
 * plain T is written. A new rule must keep to this contract, since returning true without moving
 * would leave the same T to be met again.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/french_endings.h"

void Metaphone3Encoder::encodeT() {
    // Special cases stand before the general ones: tryInitialTCluster has to see THAI and THYME
    // before the TH rules do.
    if (tryInitialTCluster() || tryTch() || trySilentFrenchFinalT() || tryTuBeforeVowelOrL() ||
        tryTuAsCh() || tryTure() || tryTiBeforeVowel() || tryTient() || tryTsch() || tryTzsch() ||
        tryThAsT() || tryTth() || tryTh()) {
        return;
    }

    // BUTTER, OUTDO
    current += matchesAt(current + 1, "T", "D") ? 2 : 1;
    // The move above has taken two letters for TT or TD, so BUTTER and OUTDO get a single T.
    appendCode("T");
}

bool Metaphone3Encoder::tryInitialTCluster() {
    if (current != 0) return false;

    // TSAR, TZAR
    if (matchesAt(1, "SAR", "ZAR")) {
        // The T is silent and the S or Z is left for the next step. This has to come before the
        // test for S and a vowel, which would give TSAR the code TS.
        current += 1;
        return true;
    }

    // TSO, TSAI, TSANG
    const bool chineseName = (length == 3 && matchesAt(1, "SO", "SA", "SU")) ||
                             (length == 4 && matchesAt(1, "SAO", "SAI")) ||
                             (length == 5 && matchesAt(1, "SING", "SANG"));
    // THU, THAI, THYME, THERESA
    const bool silentH = (length == 3 && matchesAt(1, "HU")) || matchesAt(1, "HAI", "HUY", "HAO") ||
                         matchesAt(1, "HYME", "HYMY", "HANH") || matchesAt(1, "HERES");
    // The length checks limit these names to whole words. TSO gets X here, though it would also
    // pass the TSUNAMI test below.
    if (chineseName || isLetterAt(1, 'J')) {
        appendCode("X");
    } else if (isLetterAt(1, 'S') && isVowelAt(2)) {  // TSUNAMI
        appendCodes("TS", "S");
    } else if (silentH) {
        appendCode("T");
    } else {
        return false;
    }
    current += encodeVowels ? 2 : 3;
    return true;
}

// MATCH
bool Metaphone3Encoder::tryTch() {
    if (!matchesAt(current + 1, "CH")) return false;

    appendCode("X");
    current += 3;
    return true;
}

// MONET, MORTGAGE, BALLETS; not MONETS or BALLETIC
bool Metaphone3Encoder::trySilentFrenchFinalT() {
    // MONET needs its T at the end of the word. The longer list does not, so BALLETS passes, and
    // the endings after it keep BALLETIC out.
    const bool silent =
        (current == last && matchesAt(current - 4, "MONET", "GENET", "CHAUT")) ||
        matchesAt(current - 2, "POTPOURRI") || matchesAt(current - 3, "BOATSWAIN") ||
        matchesAt(current - 3, "MORTGAGE") ||
        (isLastTOfFrenchWord() && !matchesAt(current + 1, "AN", "RY", "IC", "OM", "IN"));
    if (!silent) return false;

    current += 1;
    return true;
}

// The T closes each listed word, so the offset is the word's length less one: 4 for BERET, 8 for
// CAMEMBERT.
bool Metaphone3Encoder::isLastTOfFrenchWord() const {
    return matchesAt(current - 4, "BERET", "BIDET", "FILET", "DEBUT", "DEPOT", "PINOT", "TAROT") ||
           matchesAt(current - 5, "BALLET", "BUFFET", "CACHET", "CHALET", "ESPRIT", "RAGOUT",
                     "GOULET", "CHABOT", "BENOIT") ||
           matchesAt(current - 6, frenchFinalTNames) ||
           matchesAt(current - 7, "ENTREPOT", "CABERNET", "DUBONNET", "MASSENET", "MUSCADET",
                     "RICOCHET", "ESCARGOT") ||
           matchesAt(current - 8, "SOBRIQUET", "CABRIOLET", "CASSOULET", "OUBRIQUET", "CAMEMBERT");
}

// DEUTSCH; not across the seam of WELTSCHMERZ or FESTSCHRIFT
bool Metaphone3Encoder::tryTsch() {
    if (!matchesAt(current, "TSCH") || matchesAt(current - 3, "WELT", "KLAT", "FEST")) return false;

    appendCode("X");
    current += 4;
    return true;
}

// NIETZSCHE
bool Metaphone3Encoder::tryTzsch() {
    if (!matchesAt(current, "TZSCH")) return false;

    appendCode("X");
    current += 5;
    return true;
}
