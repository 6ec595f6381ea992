#include "metaphone3/encoder.h"

// Takes every CE, CI and CY. Its rules only write codes; the move is made here.
bool Metaphone3Encoder::trySoftC() {
    if (!matchesAt(current, "CI", "CE", "CY")) return false;

    // isCesterName writes nothing, so a yes from it leaves the C silent. S is the fallback when
    // all four say no.
    if (!isCesterName() && !tryItalianCeAsX() && !tryCiBeforeVowel() && !tryCeousCious()) {
        appendCode("S");
    }
    // With vowels encoded, only the C is passed and the vowel gets its own turn; otherwise both
    // are passed.
    current += encodeVowels ? 1 : 2;
    return true;
}

// The C is silent in LEICESTER and WORCESTERSHIRE.
bool Metaphone3Encoder::isCesterName() const {
    // LEICESTER has its C at 3 and ESTER up to 8, the last index, so 3 + 5 fits. ESTERSHIRE needs
    // no such check.
    return (current + 5 == last && matchesAt(current + 1, "ESTER")) ||
           matchesAt(current + 1, "ESTERSHIRE");
}

// OCEAN, ROSACEA, CONCERTO, DOLCE, CELLO
bool Metaphone3Encoder::tryItalianCeAsX() {
    const bool soundsLikeX =
        (matchesAt(current + 1, "EAN") && isVowelAt(current - 1)) ||
        (current + 2 == last && matchesAt(current - 1, "ACEA") && !startsWith("PANACEA")) ||
        matchesAt(current + 1, "ELLI", "ERTO", "EORL") ||
        (current + 1 == last && matchesAt(current - 3, "CROCE")) ||
        matchesAt(current - 3, "DOLCE") || (current + 4 == last && matchesAt(current + 1, "ELLO"));
    if (!soundsLikeX) return false;

    appendCodes("X", "S");
    return true;
}

// Where either sound is possible both codes are written, and the tests decide only which comes
// first. SOCIAL matches CIAL and gets X, then S; SOCIETY matches nothing in isCiSoundingX and gets
// S, then X.
bool Metaphone3Encoder::tryCiBeforeVowel() {
    // FANTOCINI, MEDICI, FINANCIAL, ANCIENT
    const bool soundsLikeX =
        (current + 3 == last && matchesAt(current + 1, "INI") && !startsWith("MANCINI")) ||
        (current + 1 == last && matchesAt(current - 1, "ICI")) ||
        matchesAt(current - 1, "RCIAL", "NCIAL", "RCIAN", "UCIUS") ||
        matchesAt(current - 3, "MARCIA") || matchesAt(current - 2, "ANCIENT");
    // SOCIAL, SOCIETY, CIAO
    const bool eitherWay = (matchesAt(current, "CIO", "CIE", "CIA") && isVowelAt(current - 1)) ||
                           matchesAt(current + 1, "IAO");

    if (soundsLikeX || (eitherWay && isCiSoundingX() && !isCiKeepingS())) {
        appendCodes("X", "S");
    } else if (eitherWay) {
        appendCodes("S", "X");
    } else if (matchesAt(current - 4, "COERCION")) {
        // COERCION has an R before the C, so it fails the vowel test of `eitherWay` and can get
        // this far.
        appendCode("J");
    } else {
        return false;
    }
    return true;
}

// SOCIAL, GLACIER, PRECIOUS, ACACIA
bool Metaphone3Encoder::isCiSoundingX() const {
    return matchesAt(current, "CIAN", "CIAL", "CIAO", "CIES", "CIOL", "CION") ||
           matchesAt(current - 3, "GLACIER") ||
           matchesAt(current, "CIENT", "CIENC", "CIOUS", "CIATE", "CIATI", "CIATO", "CIABL",
                     "CIARY") ||
           (current + 2 == last && matchesAt(current, "CIA", "CIO")) ||
           (current + 3 == last && matchesAt(current, "CIAS", "CIOS"));
}

// The exceptions to `isCiSoundingX`, most of them Spanish: GRACIAS, PALACIO, POLICIES.
bool Metaphone3Encoder::isCiKeepingS() const {
    // Asked only when isCiSoundingX has said yes. PALACIO ends in CIO and would get X first; the
    // entry here puts S first.
    return matchesAt(current - 4, "ASSOCIATION") || startsWith("OCIE") ||
           matchesAt(current - 2, "LUCIO") || matchesAt(current - 2, "MACIAS") ||
           matchesAt(current - 3, "GRACIE", "GRACIA") || matchesAt(current - 2, "LUCIANO") ||
           matchesAt(current - 3, "MARCIANO") || matchesAt(current - 4, "PALACIO") ||
           matchesAt(current - 4, "FELICIANO") || matchesAt(current - 5, "MAURICIO") ||
           matchesAt(current - 7, "ENCARNACION") || matchesAt(current - 4, "POLICIES") ||
           matchesAt(current - 2, "HACIENDA") || matchesAt(current - 6, "ANDALUCIA") ||
           matchesAt(current - 2, "SOCIO", "SOCIE");
}

// HERBACEOUS
bool Metaphone3Encoder::tryCeousCious() {
    // CIOUS after a vowel, as in PRECIOUS, has already been taken by tryCiBeforeVowel, so IOUS
    // matters here only after a consonant.
    if (!matchesAt(current + 1, "EOUS", "IOUS")) return false;

    appendCodes("X", "S");
    return true;
}
