#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeM() {
    if (trySilentInitialM() || tryMrMrs() || tryMacPrefix() || tryMptAsN()) return;

    advancePastM();
    appendCode("M");
}

// MNEMONIC
bool Metaphone3Encoder::trySilentInitialM() {
    if (current != 0 || !startsWith("MN")) return false;

    current += 1;
    return true;
}

// Spelt out as MISTER and MISSUS.
bool Metaphone3Encoder::tryMrMrs() {
    if (current != 0) return false;

    if (isWord("MR")) {
        appendCode(encodeVowels ? "MASTAR" : "MSTR");
    } else if (isWord("MRS")) {
        appendCode(encodeVowels ? "MASAS" : "MSS");
    } else {
        return false;
    }
    current = length;
    return true;
}

// MCDONALD, and the MAC names whose C would otherwise be soft.
bool Metaphone3Encoder::tryMacPrefix() {
    if (current != 0) return false;

    const bool mac = startsWith("MACIVER", "MACEWEN") || startsWith("MACELROY", "MACILROY") ||
                     startsWith("MACINTOSH");
    if (!mac && !startsWith("MC")) return false;

    appendCode(encodeVowels ? "MAK" : "MK");
    // MCKAY and MCGEE have one K sound; the G of MCGEORGE is a sound of its own.
    const bool swallowsThird = matchesAt(2, "K", "G", "Q") && !matchesAt(2, "GEOR");
    current += mac || swallowsThird ? 3 : 2;
    return true;
}

// COMPTROLLER, ACCOMPT
bool Metaphone3Encoder::tryMptAsN() {
    if (!matchesAt(current - 2, "COMPTROL") && !matchesAt(current - 4, "ACCOMPT")) return false;

    appendCode("N");
    current += 2;
    return true;
}

// A silent B or N, or a second M, is passed with the M.
void Metaphone3Encoder::advancePastM() {
    if (isShortWordEndingMb()) {
        current += isBSoundedAfterM() ? 1 : 2;
    } else if (isSilentBAfterM()) {
        current += isBSoundedInMbWord() ? 1 : 2;
    } else {
        current += isSilentNAfterM() || isLetterAt(current + 1, 'M') ? 2 : 1;
    }
}

// Also with an ending, as in THUMBNAIL and DAMNED.
bool Metaphone3Encoder::isShortWordEndingMb() const {
    return (current == 3 && startsWith("THUMB")) ||
           (current == 2 && startsWith("DUMB", "BOMB", "DAMN", "LAMB", "NUMB", "TOMB"));
}

// NUMBER, BOMBARD, DUMBO, LAMBERT, and the N of DAMNATION.
bool Metaphone3Encoder::isBSoundedAfterM() const {
    return matchesAt(current - 2, "NUMBER") ||
           (isLetterAt(current + 2, 'A') && !matchesAt(current - 2, "DUMBASS")) ||
           isLetterAt(current + 2, 'O') ||
           matchesAt(current - 2, "LAMBEN", "LAMBER", "LAMBET", "TOMBIG", "LAMBRE");
}

// CLIMB, PLUMBING, COMBED
bool Metaphone3Encoder::isSilentBAfterM() const {
    if (!isLetterAt(current + 1, 'B') || current <= 1) return false;

    if (current + 1 == last || matchesAt(current + 2, "ING", "ABL") ||
        matchesAt(current + 2, "LIKE") || (isLetterAt(current + 2, 'S') && current + 2 == last) ||
        matchesAt(current - 5, "BUNCOMB")) {
        return true;
    }
    // The ER of TIMBER and MEMBER is no suffix, while that of CLIMBER is.
    const bool falseSuffix = (matchesAt(current - 1, "IMBER", "AMBER", "EMBER", "UMBER") &&
                              !startsWith("CLIMB", "PLUMB")) ||
                             matchesAt(current - 2, "CUMBER", "SOMBER");
    return matchesAt(current + 2, "ED", "ER") && current + 3 == last && !falseSuffix;
}

// FLAMBED
bool Metaphone3Encoder::isBSoundedInMbWord() const {
    return matchesAt(current - 1, "OMBAS", "OMBAD", "UMBRA") || matchesAt(current - 3, "FLAM");
}

// HYMN, COLUMNS, SOLEMNLY, CONDEMNING
bool Metaphone3Encoder::isSilentNAfterM() const {
    if (!isLetterAt(current + 1, 'N')) return false;

    return current + 1 == last || (isLetterAt(current + 2, 'S') && current + 2 == last) ||
           (matchesAt(current + 2, "LY", "ER", "ED") && current + 3 == last) ||
           (matchesAt(current + 2, "ING", "EST") && current + 4 == last) ||
           matchesAt(current - 2, "DAMNEDEST") || matchesAt(current - 5, "GODDAMNIT");
}
