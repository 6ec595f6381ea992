/*
 * Encodes a D together with the letters that change its sound. The pairs DG, DJ, DT and DD are
 * tried first, then the contexts where D sounds like J, then the silent ones. What remains gets D
 * or T, depending on encodeExact. Rules that take a pair or a longer group move `current` past it,
 * so its other letters never reach their own handlers.
 */
#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeD() {
    if (tryDg() || tryDj() || tryDtDd() || tryDBeforeU() || tryDuous() || trySilentD()) return;

    // PASSED sounds like PAST.
    const bool devoiced = current == last && matchesAt(current - 3, "SSED");
    // The check matters only with encodeExact, since the approximate code is T either way.
    appendCodeExactOrApprox(devoiced ? "T" : "D", "T");
    current += 1;
}

// EDGE, JUDGMENT
bool Metaphone3Encoder::tryDg() {
    if (!matchesAt(current, "DG")) return false;

    // EDGAR, HANDGUN, HEADGEAR, MUDGUARD
    const bool hardG = matchesAt(current + 2, "A", "O") || matchesAt(current + 1, "GUN", "GUT") ||
                       matchesAt(current + 1, "GEAR", "GLAS", "GRIP", "GREN", "GILL", "GRAF") ||
                       matchesAt(current + 1, "GUARD", "GUILT", "GRAVE", "GRASS") ||
                       matchesAt(current + 1, "GROUSE");
    if (hardG) {
        appendCodeExactOrApprox("DG", "TK");
    } else {
        appendCode("J");
    }
    current += 2;
    return true;
}

// ADJUST
bool Metaphone3Encoder::tryDj() {
    if (!matchesAt(current, "DJ")) return false;

    appendCode("J");
    current += 2;
    return true;
}

// WIDTH, MIDTOWN, ADD
bool Metaphone3Encoder::tryDtDd() {
    if (!matchesAt(current, "DT", "DD")) return false;

    // DTH has to come before plain DT, or its H would be left over. WIDTH gives D0 here, or T0
    // without encodeExact.
    if (matchesAt(current, "DTH")) {
        appendCodeExactOrApprox("D0", "T0");
        current += 3;
    } else {
        appendCodeExactOrApprox(isLetterAt(current + 1, 'T') ? "T" : "D", "T");
        current += 2;
    }
    return true;
}

// MODULE, SOLDIER, CORDIAL, EDUCATION, RESIDUAL
bool Metaphone3Encoder::tryDBeforeU() {
    // DUL needs a vowel on both sides: in MODULE these are the O at 1 and the E at 5. The second
    // group must end the word, so SOLDIER passes and SOLDIERS does not.
    const bool soundsLikeJ =
        (matchesAt(current, "DUL") && isVowelAt(current - 1) && isVowelAt(current + 3)) ||
        (current + 3 == last && matchesAt(current - 1, "LDIER", "NDEUR", "EDURE", "RDURE")) ||
        matchesAt(current - 3, "CORDIAL") || matchesAt(current - 1, "NDULA", "NDULU", "EDUCA") ||
        matchesAt(current - 1, "ADUA", "IDUA", "IDUU");
    if (!soundsLikeJ) return false;

    appendCodesExactOrApprox("J", "D", "J", "T");
    // The letter after this D is a vowel in every case above, so it can be skipped when vowels are
    // not written.
    current += encodeVowels ? 1 : 2;
    return true;
}

// ARDUOUS
bool Metaphone3Encoder::tryDuous() {
    if (!matchesAt(current + 1, "UOUS")) return false;

    appendCodesExactOrApprox("J", "D", "J", "T");
    // The 4 passes D and UOU and stops on the S, which still gets its own code.
    current += encodeVowels ? 1 : 4;
    return true;
}

// WEDNESDAY, HANDSOME, and French names such as RIMBAUD.
bool Metaphone3Encoder::trySilentD() {
    // The offsets pick out one D: in WEDNESDAY the D at 2 is dropped, and the one at 6 is coded as
    // usual.
    const bool silent = matchesAt(current - 2, "WEDNESDAY") ||
                        matchesAt(current - 3, "HANDKER", "HANDSOM", "WINDSOR") ||
                        matchesAt(current - 5, "PERNOD", "ARTAUD", "RENAUD") ||
                        matchesAt(current - 6, "RIMBAUD", "MICHAUD", "BICHAUD");
    if (!silent) return false;

    current += 1;
    return true;
}
