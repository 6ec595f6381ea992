/*
 * Turns a Q, single or doubled, into one K or X.
 */
#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeQ() {
    // Pinyin: QIN, QINGDAO
    appendCode(matchesAt(current, "QIN") ? "X" : "K");
    current += isLetterAt(current + 1, 'Q') ? 2 : 1;
}
