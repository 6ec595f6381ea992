// Before I and U an S often has the sound of SURE ("X") or of MEASURE ("J").

#include "metaphone3/encoder.h"

// SURE, ENSURE and CYNOSURE against MEASURE and TREASURY
bool Metaphone3Encoder::trySBeforeUr() {
    if (!matchesAt(current + 1, "URE", "URA", "URY")) return false;

    const bool voiceless =
        current == 0 || matchesAt(current - 1, "N", "K") || matchesAt(current - 2, "NO");
    appendCode(voiceless ? "X" : "J");
    current += encodeVowels ? 1 : 2;
    return true;
}

// PERSUADE, VISUAL, SENSUOUS
bool Metaphone3Encoder::trySBeforeUa() {
    if (current == 0 || !matchesAt(current + 1, "UO", "UA")) return false;

    if (matchesAt(current - 1, "RSUA")) {
        appendCode("S");
    } else {
        appendCodes(isVowelAt(current - 1) ? "J" : "X", "S");
    }
    current += encodeVowels ? 1 : 3;
    return true;
}

// RESCISSION, MISSION. Without a vowel before it the double S gives no code.
bool Metaphone3Encoder::trySsion() {
    if (!matchesAt(current + 1, "SION")) return false;

    if (matchesAt(current - 2, "CI")) {
        appendCode("J");
    } else if (isVowelAt(current - 1)) {
        appendCode("X");
    }
    current += encodeVowels ? 2 : 4;
    return true;
}

// RUSSIA, PRESSURE, TISSUE, HESSIAN, ASSURE
bool Metaphone3Encoder::trySsBeforeIaUr() {
    const bool soundsSh =
        matchesAt(current - 1, "USSIA", "ESSUR", "ISSUR", "ISSUE") ||
        matchesAt(current - 1, "ESSIAN", "ASSURE", "ASSURA", "ISSUAB", "ISSUAN", "ASSIUS");
    if (!soundsSh) return false;

    appendCode("X");
    current += encodeVowels ? 2 : 3;
    return true;
}

bool Metaphone3Encoder::trySia() {
    // CONTROVERSIAL
    if (matchesAt(current - 2, "CHSIA") || matchesAt(current - 1, "RSIAL")) {
        appendCode("X");
        current += encodeVowels ? 1 : 3;
        return true;
    }

    if ((current == 3 && startsWith("ALESIA", "ALYSIA", "ALISIA", "STASIA")) ||
        matchesAt(current - 5, "DIONYSIAN") || matchesAt(current - 5, "THERESIA")) {
        appendCodes("X", "S");
        current += encodeVowels ? 1 : 3;
        return true;
    }

    // ASIA, PERSIAN
    const bool isSuffix = (current + 2 == last && matchesAt(current, "SIA")) ||
                          (current + 3 == last && matchesAt(current, "SIAN")) ||
                          matchesAt(current - 5, "AMBROSIAL");
    if (!isSuffix) return false;

    const bool voiced = isVowelAt(current - 1) || isLetterAt(current - 1, 'R');
    appendCode(voiced && !keepsPlainSBeforeIa() ? "J" : "S");
    current += encodeVowels ? 1 : 2;
    return true;
}

// JAMESIAN, KEYNESIAN, MALTHUSIAN, ANALGESIA
bool Metaphone3Encoder::keepsPlainSBeforeIa() const {
    return startsWith("JAMES", "NICOS", "PEGAS", "PEPYS") ||
           startsWith("HOBBES", "HOLMES", "JAQUES", "KEYNES") || startsWith("MALTHUS", "HOMOOUS") ||
           startsWith("MAGLEMOS", "HOMOIOUS") || startsWith("LEVALLOIS", "TARDENOIS") ||
           matchesAt(current - 4, "ALGES");
}

// VISION and VERSION against TENSION. Any S of a word that begins with SIOBHAN is taken.
bool Metaphone3Encoder::trySio() {
    if (startsWith("SIOBHAN")) {
        appendCode("X");
    } else if (matchesAt(current + 1, "ION")) {
        appendCode(isVowelAt(current - 1) || matchesAt(current - 2, "ER", "UR") ? "J" : "X");
    } else {
        return false;
    }
    current += encodeVowels ? 1 : 3;
    return true;
}

// NAUSEA, CASUIST, HOSIERY
bool Metaphone3Encoder::trySAsZhBeforeVowel() {
    const bool inSier = matchesAt(current - 1, "OSIER", "ASIER") && !startsWith("EASIER") &&
                        !startsWith("OSIER") && !matchesAt(current - 2, "ROSIER", "MOSIER");
    const bool soundsZh = (current + 2 == last && matchesAt(current - 3, "NAUSEA")) ||
                          matchesAt(current - 2, "CASUI") || inSier;
    if (!soundsZh) return false;

    appendCodes("J", "X");
    current += encodeVowels ? 1 : 3;
    return true;
}

// SEAN, NAUSEOUS
bool Metaphone3Encoder::trySean() {
    const bool soundsSh =
        (current + 3 == last && startsWith("SEAN")) || matchesAt(current - 3, "NAUSEO");
    if (!soundsSh) return false;

    appendCode("X");
    current += encodeVowels ? 1 : 3;
    return true;
}
