#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeH() {
    if (trySilentInitialH() || tryInitialHsAsX() || tryInitialHuHwAsVowel() || trySilentMedialH() ||
        tryHBeforeVowel()) {
        return;
    }

    current += 1;  // BUHL, SARAH
}

// HOUR, HONEST, HEIR, and the same stems inside a word, as in COHEIR. HERB is spoken both ways.
bool Metaphone3Encoder::trySilentInitialH() {
    const bool silent = matchesAt(current + 1, "OUR", "ERB", "EIR") ||
                        matchesAt(current + 1, "ONOR") || matchesAt(current + 1, "ONOUR", "ONEST");
    if (!silent) return false;

    if (current == 0 && startsWith("HERB")) {
        appendCodes(encodeVowels ? "HA" : "H", "A");
    } else if (current == 0 || encodeVowels) {
        appendCode("A");
    }
    current = skipVowels(current + 1);
    return true;
}

// HSU, HSIAO
bool Metaphone3Encoder::tryInitialHsAsX() {
    if (current != 0 || !startsWith("HS")) return false;

    appendCode("X");
    current += 2;
    return true;
}

// HUANG, HUERTA, HWANG. A later H of such a word takes the rule too.
bool Metaphone3Encoder::tryInitialHuHwAsVowel() {
    if (!startsWith("HUA", "HUE", "HWA") || matchesAt(current, "HUEY")) return false;

    appendCode("A");
    if (encodeVowels) {
        // Unlike `skipVowels`, this run stops at no W.
        current += 1;
        while (isVowelAt(current) || isLetterAt(current, 'W')) current += 1;
    } else {
        current += 3;
    }
    return true;
}

// VEHEMENT, COHEN, GRAHAM
bool Metaphone3Encoder::trySilentMedialH() {
    const bool silent = matchesAt(current - 2, "NIHIL", "VEHEM", "LOHEN", "NEHEM", "MAHON", "MAHAN",
                                  "COHEN", "GAHAN") ||
                        matchesAt(current - 3, "GRAHAM", "PROHIB", "FRAHER", "TOOHEY", "TOUHEY") ||
                        matchesAt(current - 3, "TOUHY") || startsWith("CHIHUAHUA");
    if (!silent) return false;

    current = encodeVowels ? skipVowels(current + 1) : current + 2;
    return true;
}

// HAT, AHEAD, AHHA
bool Metaphone3Encoder::tryHBeforeVowel() {
    const bool opensSyllable =
        (current == 0 || isVowelAt(current - 1) || isLetterAt(current - 1, 'W')) &&
        isVowelAt(current + 1);
    const bool doubled = isLetterAt(current + 1, 'H') && isVowelAt(current + 2);
    if (!opensSyllable && !doubled) return false;

    appendCode("H");
    current += encodeVowels ? 1 : 2;
    return true;
}
