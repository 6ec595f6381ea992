#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeB() {
    if (trySilentBBeforeT()) return;

    appendCodeExactOrApprox("B", "P");
    // ABBOT, SUBPOENA. A final P, and the P of PH, keep their own code.
    const bool swallowsP =
        isLetterAt(current + 1, 'P') && current + 1 < last && !isLetterAt(current + 2, 'H');
    current += isLetterAt(current + 1, 'B') || swallowsP ? 2 : 1;
}

// DEBT, SUBTLE, DOUBT
bool Metaphone3Encoder::trySilentBBeforeT() {
    const bool silent = matchesAt(current - 2, "DEBT") || matchesAt(current - 2, "SUBTL") ||
                        matchesAt(current - 2, "SUBTIL") || matchesAt(current - 3, "DOUBT");
    if (!silent) return false;

    appendCode("T");
    current += 2;
    return true;
}
