/*
 * Encodes Z by testing special spellings in a fixed order, with a plain S as the fallback. A test
 * that fails leaves `current` alone; one that succeeds moves it past the letters it has dealt
 * with. German comes before ZH, so in a word with SCH the Z of a ZH can give TS.
 */
#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeZ() {
    if (tryItalianZz() || tryZAsZh() || trySilentFinalZ() || tryGermanZAsTs() || tryZhAsJ()) return;

    appendCode("S");
    current += isLetterAt(current + 1, 'Z') ? 2 : 1;
}

// PIZZA, ABRUZZI, MOZZARELLA
bool Metaphone3Encoder::tryItalianZz() {
    if (!isLetterAt(current + 1, 'Z')) return false;

    // In PIZZA the first Z is at 2 and `last` is 4: the vowel must end the word, so PIZZAS falls
    // through to the plain S.
    const bool italian = (current + 2 == last && matchesAt(current + 2, "I", "O", "A")) ||
                         matchesAt(current - 2, "MOZZARELL", "PIZZICATO", "PUZZONLAN");
    if (!italian) return false;

    appendCodes("TS", "S");
    current += 2;
    return true;
}

// AZURE, GLAZIER, ZSA ZSA
bool Metaphone3Encoder::tryZAsZh() {
    const bool inZsa = matchesAt(current, "ZSA");
    const bool soundsZh = (current == 1 && startsWith("AZUR")) ||
                          (matchesAt(current, "ZIER") && !matchesAt(current - 2, "VIZIER")) ||
                          inZsa;
    if (!soundsZh) return false;

    appendCodes("J", "S");
    // In ZSA the Z and the S share one code; otherwise only the Z is used up.
    current += inZsa ? 2 : 1;
    return true;
}

// CHEZ, RENDEZVOUS
bool Metaphone3Encoder::trySilentFinalZ() {
    if (!(current == 3 && startsWith("CHEZ")) && !matchesAt(current - 5, "RENDEZ")) return false;

    current += 1;
    return true;
}

// MOZART, HERZOG, SCHMALZ. The T of FITZ has written the first half already.
bool Metaphone3Encoder::tryGermanZAsTs() {
    if (!isGermanZ()) return false;

    appendCode(isLetterAt(current - 1, 'T') ? "S" : "TS");
    current += 1;
    return true;
}

bool Metaphone3Encoder::isGermanZ() const {
    // EXTRAVAGANZA has a vowel after GANZ, so it keeps the S. The SCH test looks at the end of the
    // word, not at this Z: SCHNITZEL ends in ZEL and is left out.
    return (current == 2 && isWord("NAZI")) || matchesAt(current - 2, "NAZIFY", "MOZART") ||
           matchesAt(current - 3, "HOLZ", "HERZ", "MERZ", "FITZ") ||
           (matchesAt(current - 3, "GANZ") && !isVowelAt(current + 1)) ||
           matchesAt(current - 4, "STOLZ", "PRINZ") || matchesAt(current - 4, "VENEZIA") ||
           matchesAt(current - 3, "HERZOG") ||
           (containsSch() && !matchesAt(last - 2, "IZE", "OZE", "ZEL")) ||
           (current > 0 && matchesAt(current, "ZEIT")) || matchesAt(current - 3, "WEIZ");
}

// Searched once, or a long value full of Zs would take quadratic time.
bool Metaphone3Encoder::containsSch() const {
    // Empty means not searched yet, so a false answer is kept too.
    if (!schFound) schFound = word.find(u"SCH") != word.npos;
    return *schFound;
}

// ZHANG, BREZHNEV
bool Metaphone3Encoder::tryZhAsJ() {
    if (!isLetterAt(current + 1, 'H')) return false;

    appendCode("J");
    current += 2;
    return true;
}
