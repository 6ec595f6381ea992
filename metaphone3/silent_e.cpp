#include "metaphone3/encoder.h"
#include "metaphone3/lists/compound_roots.h"

// An E that ends the word, or that only a suffix follows.
bool Metaphone3Encoder::isSilentFinalE() const {
    // BAKE, WHITE
    if (current == last) return !isPronouncedFinalE();

    // JONES, BAKED
    if (current > 1 && current + 1 == last && matchesAt(last, "S", "D")) {
        return !isSyllabicEsOrEd();
    }

    // HOMELESS, LATENESS, LOVELY
    return (current + 4 == last && matchesAt(current + 1, "NESS", "LESS")) ||
           (current + 2 == last && matchesAt(current + 1, "LY") && !startsWith("CICELY"));
}

// WANTED, ROSES, JARED
bool Metaphone3Encoder::isSyllabicEsOrEd() const {
    return matchesAt(current - 1, "TED", "SES", "CES") || startsWith("ANTIPODES", "ANOPHELES") ||
           startsWith("MOHAMMED", "MUHAMMED", "MOUHAMED") || startsWith("MOHAMED") ||
           startsWith("NORRED", "MEDVED", "MERCED", "ALLRED", "KHALED", "RASHED", "MASJED") ||
           startsWith("JARED", "AHMED", "HAMED", "JAVED") || startsWith("ABED", "IMED");
}

// OLESTRA, FIREMAN, WHITEHALL, BRIDGEPORT, CHARLESTON
bool Metaphone3Encoder::isSilentEBeforeCompound() const {
    const auto secondPartFollows = [this](int rootLength) {
        return isPrefixEndBeforeSyllable(rootLength) && !isExceptionalTailAfterPrefix(rootLength);
    };
    return (secondPartFollows(3) && startsWith("OLE")) ||
           (secondPartFollows(4) && startsWith(silentECompoundRoots4)) ||
           (secondPartFollows(5) && startsWith(silentECompoundRoots5)) ||
           (secondPartFollows(6) && startsWith("BRIDGE", "CHEESE")) ||
           matchesAt(current - 5, "CHARLES");
}

// The E ends the root and another syllable follows: HOUSE-BOAT, LIVE-STOCK.
bool Metaphone3Encoder::isPrefixEndBeforeSyllable(int rootLength) const {
    if (current != rootLength - 1) return false;
    return isVowelAt(rootLength + 1) ||
           (matchesAt(rootLength, "ST", "SL") && length > rootLength + 2);
}

// MORENO and ROSELIA are no compounds. In FIREWATER the E's code stands for the whole run EWA.
bool Metaphone3Encoder::isExceptionalTailAfterPrefix(int rootLength) const {
    const int tailLength = length - rootLength;
    return (tailLength == 5 && matchesAt(rootLength, "WATER", "WORTH")) ||
           (tailLength == 4 && matchesAt(rootLength, "WOOD")) ||
           (tailLength == 3 && matchesAt(rootLength, "TTE", "LIA", "NOW", "ROS", "RAS")) ||
           (tailLength == 2 && matchesAt(rootLength, "TA", "TT", "NA", "NO", "NE", "RS", "RE", "LA",
                                         "AU", "RO", "RA")) ||
           (tailLength == 1 && matchesAt(rootLength, "T", "R"));
}
