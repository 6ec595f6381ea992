/*
 * Turns an S that begins SH, SCH or SC into codes. The three try methods return false with nothing
 * written or moved when their letters are absent; otherwise they write what is sounded and move
 * `current` past the letters they used. The const helpers look at the letters around `current`, so
 * they have to be asked before that move. SCH also begins with SC, so trySch must run ahead of
 * trySc.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/compound_seams.h"

// SHIP has the SH sound, MISHAP a plain S.
bool Metaphone3Encoder::trySh() {
    if (!matchesAt(current, "SH")) return false;

    if (matchesAt(current - 2, "CASHMERE")) {
        appendCode("J");
    } else if (current == 0 || !isShAtSeam()) {
        // The start of the word is tested first because isShAtSeam would say yes to SHEAR: EAR
        // stands at 2 and 0 + 4 is the last index.
        appendCode("X");
    } else if (!isLetterAt(current - 1, 'S')) {  // The first S of GLASSHOUSE stands for both.
        appendCode("S");
    }
    // The H is passed even at a seam, so MISHAP gets an S and no code for its H.
    current += 2;
    return true;
}

// MISHAP, HOGSHEAD, DISHEARTEN, MISHEAR, DISHONEST, DISHABILLE
bool Metaphone3Encoder::isShAtSeam() const {
    const bool beforeHour = matchesAt(current + 1, "HOUR") && !startsWith("BASHOUR") &&
                            !startsWith("MANSHOUR") && !startsWith("ASHOUR");
    return (matchesAt(current + 1, "HAP") && current + 3 == last) ||
           matchesAt(current + 1, shSeamTails) ||
           matchesAt(current + 1, "HEART", "HATCH", "HOUSE", "HOUND", "HONOR") ||
           (matchesAt(current + 2, "EAR") && current + 4 == last) ||
           (matchesAt(current + 2, "ORN") && !matchesAt(current - 2, "UNSHORN")) || beforeHour ||
           matchesAt(current + 2, "ARMON", "ONEST", "ALLOW", "OLDER", "OPPER", "EIMER", "ANDLE",
                     "ONOUR") ||
           matchesAt(current + 2, "ABILLE", "UMANCE", "ABITUA");
}

// SCHMIDT has the SH sound, SCHOOL has SK.
bool Metaphone3Encoder::trySch() {
    if (!matchesAt(current + 1, "CH")) return false;

    // MISCHIEF, DISCHARGE, ESCHEW
    const bool apartFromCh =
        current > 0 && (matchesAt(current + 3, "IEF", "EAT") ||
                        matchesAt(current + 3, "ANCE", "ARGE") || startsWith("ESCHEW"));
    if (apartFromCh) {
        // Only the S is used up. In MISCHIEF `current` goes from 2 to 3 and the CH is left to be
        // encoded by itself.
        appendCode("S");
        current += 1;
        return true;
    }

    // FISCHER, SCHENK
    const bool eitherSound = matchesAt(current + 3, "ER", "EN", "IS") &&
                             (current + 4 == last || matchesAt(current + 3, "ENK", "ENB", "IST"));
    // The order matters: `eitherSound` counts only once isHardSch has said yes. FISCHER passes
    // both (ER at 5, and 2 + 4 is the last index) and gets X with SK as the alternate, while
    // SCHOOL passes only the first and gets SK.
    if (!isHardSch()) {
        appendCode("X");
    } else if (eitherSound) {
        appendCodes("X", "SK");
    } else {
        appendCode("SK");
    }
    current += 3;
    return true;
}

// Dutch, Greek and Italian: SCHOONER, SCHEME, ESCHATOLOGY, MARASCHINO, FRANCESCHI
bool Metaphone3Encoder::isHardSch() const {
    return (matchesAt(current + 3, "OO", "ER", "EN", "UY", "ED", "EM", "IA", "IZ", "IS", "OL") &&
            !matchesAt(current, "SCHOLT", "SCHISL", "SCHERR")) ||
           matchesAt(current + 3, "ISZ") ||
           (matchesAt(current - 1, "ESCHAT", "ASCHIN", "ASCHAL", "ISCHAE", "ISCHIA") &&
            !matchesAt(current - 2, "FASCHING")) ||
           (matchesAt(current - 1, "ESCHI") && current + 3 == last) || isLetterAt(current + 3, 'Y');
}

// DISC has SK, SCENE has S, CONSCIENCE has the SH sound.
bool Metaphone3Encoder::trySc() {
    if (!matchesAt(current, "SC")) return false;

    if (matchesAt(current - 2, "VISCOUNT")) {
        // The S of VISCOUNT is silent, so no code is written and the C is left for the next step.
        current += 1;
        return true;
    }

    if (!isFrontVowelAt(current + 2)) {
        appendCode("SK");
    } else if (isScAsSh()) {
        appendCode("X");
    } else {
        appendCode(isHardScBeforeFrontVowel() ? "SK" : "S");
    }
    current += 2;
    return true;
}

// LUSCIOUS, PROSCIUTTO, CRESCENDO, FASCIST
bool Metaphone3Encoder::isScAsSh() const {
    // The number taken from `current` is the place of the S in the listed word: 4 in OMNISCIEN, 3
    // in CRESCEND, 2 in FASCIS. A new entry needs its own offset.
    return matchesAt(current + 2, "IOUS") || matchesAt(current + 2, "IUT") ||
           matchesAt(current - 4, "OMNISCIEN") ||
           matchesAt(current - 3, "CONSCIEN", "CRESCEND", "CONSCION") ||
           matchesAt(current - 2, "FASCIS");
}

bool Metaphone3Encoder::isHardScBeforeFrontVowel() const {
    return matchesAt(current, "SCEPTIC", "SCEPSIS") || matchesAt(current, "SCIVV", "SCIRO") ||
           matchesAt(current, "SCIPIO") || matchesAt(current - 2, "PISCITELLI");
}
