#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeN() {
    if (tryNceAsNts()) return;

    current += isLetterAt(current + 1, 'N') ? 2 : 1;
    // MONSIEUR and the second N of FINENESS, seen from the letter after the N.
    const bool silent = matchesAt(current - 3, "MONSIEUR") || matchesAt(current - 3, "NENESS");
    if (!silent) appendCode("N");
}

// PRINCE sounds like PRINTS, and SENSE like CENTS.
bool Metaphone3Encoder::tryNceAsNts() {
    if (!matchesAt(current + 1, "C", "S") || !isFrontVowelAt(current + 2)) return false;

    const bool endsWord =
        current + 2 == last || (current + 3 == last && isLetterAt(current + 3, 'S'));
    if (!endsWord) return false;

    appendCode("NTS");
    current += 2;
    return true;
}
