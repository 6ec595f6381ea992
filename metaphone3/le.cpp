// With `encodeVowels`, an LE after a consonant has its vowel either before the L (TABLE) or after
// it (OUTLET). These rules run once `current` is past the L, so they look from `lIndex`.

#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeLDefault(int lIndex) {
    if (!tryLeAsVowelL(lIndex) && !tryLeAsLVowel(lIndex)) appendCode("L");
}

bool Metaphone3Encoder::isLeAfterConsonant(int lIndex) const {
    return lIndex >= 2 && isLetterAt(lIndex + 1, 'E') && !isVowelAt(lIndex - 1);
}

// TABLE, BATTLEMENT
bool Metaphone3Encoder::tryLeAsVowelL(int lIndex) {
    if (!encodeVowels || !isLeAfterConsonant(lIndex)) return false;
    if (matchesAt(lIndex - 1, "L", "R", "H", "W") || isVowelAt(lIndex + 2)) return false;
    if (isLeOfNonSyllabicWord(lIndex) || isLeOfNonSyllabicEnding(lIndex)) return false;

    appendCode("AL");
    finalEConsumed = true;
    // In CATTLELIKE the E is passed here, so the flag waits for the next E of the word.
    if (isLetterAt(lIndex + 2, 'L')) current = lIndex + 3;
    return true;
}

// EMBLEM, AISLE, PROBLEM, SPLENDID
bool Metaphone3Encoder::isLeOfNonSyllabicWord(int lIndex) const {
    return startsWith("ECCLESI", "COMPLEC", "COMPLEJ", "ROBLEDO") || startsWith("MCCLE", "MCLEL") ||
           startsWith("EMBLEM", "KADLEC", "ROBLES") || startsWith("ISLE") ||
           matchesAt(lIndex - 3, "LISLE", "AISLE") || matchesAt(lIndex - 4, "PROBLEM", "RESPLEN") ||
           matchesAt(lIndex - 3, "REPLEN") || matchesAt(lIndex - 2, "SPLE");
}

// OUTLET, ENDLESS, COMPLEX, SUPPLEMENT, SOPHOCLES
bool Metaphone3Encoder::isLeOfNonSyllabicEnding(int lIndex) const {
    if (matchesAt(lIndex, "LEMENT")) {
        return !matchesAt(lIndex - 4, "BATTLE", "TANGLE", "PUZZLE", "RABBLE", "BABBLE") &&
               !matchesAt(lIndex - 3, "TABLE");
    }

    const bool endsWord = lIndex + 2 == last && (matchesAt(lIndex, "LET") ||
                                                 matchesAt(lIndex - 2, "OCLES", "ACLES", "AKLES"));
    return endsWord || matchesAt(lIndex, "LETTING") ||
           matchesAt(lIndex, "LETELY", "LETTER", "LETION", "LETIAN", "LETING", "LETORY") ||
           matchesAt(lIndex, "LETUS", "LETIV") ||
           matchesAt(lIndex, "LESS", "LESQ", "LECT", "LEDG", "LETE", "LETH", "LETS", "LETT") ||
           matchesAt(lIndex, "LEG", "LER", "LEX");
}

// OUTLET, HARLEM, but not the silent E of CHARLES or CURLED.
bool Metaphone3Encoder::tryLeAsLVowel(int lIndex) {
    if (!encodeVowels || !isLeAfterConsonant(lIndex)) return false;

    const bool silentE = lIndex + 1 == last ||
                         (matchesAt(lIndex + 1, "ES", "ED") && lIndex + 2 == last) ||
                         matchesAt(lIndex - 1, "RLEST");
    if (silentE) return false;

    appendCode("LA");
    current = skipVowels(current);
    return true;
}
