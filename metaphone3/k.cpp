/*
 * Codes K, with KK or KQ as one sound, and drops it before N at the start of a word or of certain
 * stems inside one.
 */
#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeK() {
    if (trySilentKBeforeN()) return;

    appendCode("K");
    current += matchesAt(current + 1, "K", "Q") ? 2 : 1;
}

// KNEE, DOORKNOB
bool Metaphone3Encoder::trySilentKBeforeN() {
    if (!isLetterAt(current + 1, 'N')) return false;

    // KNESSET, KNIEVEL and KNISH keep their K.
    const bool initial =
        current == 0 && !matchesAt(current + 2, "ESSET", "IEVEL") && !matchesAt(current + 2, "ISH");
    // BANKNOTE holds NOT, but its K closes BANK and is spoken.
    const bool beginsStem =
        (matchesAt(current + 1, "NOW", "NIT", "NOT", "NOB") && !startsWith("BANKNOTE")) ||
        matchesAt(current + 1, "NOCK", "NUCK", "NIFE", "NACK") || matchesAt(current + 1, "NIGHT");
    if (!initial && !beginsStem) return false;

    // PENKNIFE: the Ns on either side are one sound.
    current += isLetterAt(current - 1, 'N') ? 2 : 1;
    return true;
}
