/*
 * Gives V or VV one code: V when exact, else F.
 */
#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeV() {
    appendCodeExactOrApprox("V", "F");
    current += isLetterAt(current + 1, 'V') ? 2 : 1;
}
