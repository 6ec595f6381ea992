#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeF() {
    // OFTEN is said both without its T and with it.
    if (matchesAt(current - 1, "OFTEN")) {
        appendCodes("F", "FT");
        current += 2;
    } else {
        appendCode("F");
        current += isLetterAt(current + 1, 'F') ? 2 : 1;
    }
}
