// A W mostly gives no code. One that follows a vowel seldom gets here: `skipVowels` takes it.

#include "metaphone3/encoder.h"
#include "metaphone3/lists/germanic_w_names.h"

void Metaphone3Encoder::encodeW() {
    if (trySilentInitialW() || tryWiczWitz() || tryWrAsR() || tryInitialWBeforeVowel() || tryWh() ||
        tryWInSlavicSuffix()) {
        return;
    }

    // ZIMBABWE: this final E is sounded.
    if (encodeVowels && current + 1 == last && matchesAt(current, "WE")) appendCode("A");
    current += 1;
}

// WRIGHT
bool Metaphone3Encoder::trySilentInitialW() {
    if (current != 0 || !startsWith("WR")) return false;

    current += 1;
    return true;
}

// FILIPOWICZ, HOROWITZ: the alternate key has the Polish sound.
bool Metaphone3Encoder::tryWiczWitz() {
    if (current + 3 != last || !matchesAt(current, "WICZ", "WITZ")) return false;

    if (encodeVowels) {
        appendCodes(primary.ends_with('A') ? "TS" : "ATS", "FAX");
    } else {
        appendCodes("TS", "FX");
    }
    current += 4;
    return true;
}

// CARTWRIGHT
bool Metaphone3Encoder::tryWrAsR() {
    if (!matchesAt(current, "WR")) return false;

    appendCode("R");
    current += 2;
    return true;
}

// WARD begins like a vowel. WAGNER may also begin like VAGNER.
bool Metaphone3Encoder::tryInitialWBeforeVowel() {
    if (current != 0 || !isVowelAt(1)) return false;

    if (!isGermanicInitialWName()) {
        appendCode("A");
    } else if (encodeVowels) {
        appendCodesExactOrApprox("A", "VA", "A", "FA");
    } else {
        appendCodesExactOrApprox("A", "V", "A", "F");
    }
    current = skipVowels(current + 1);
    return true;
}

// The word may go on after the name: WAXMAN, WEBERS.
bool Metaphone3Encoder::isGermanicInitialWName() const {
    return startsWith("WEE", "WIX", "WAX") || startsWith(germanicWNames4) ||
           startsWith(germanicWNames5) || startsWith(germanicWNames6) ||
           startsWith(germanicWNames7) || startsWith(germanicWNames8) ||
           startsWith(germanicWNames9) || startsWith(germanicWNames10) ||
           startsWith("WALDSCHMIDT", "WEINGARTNER", "WINEBRENNER") || startsWith("WOLFENBARGER") ||
           startsWith("WOJCIECHOWSKI");
}

bool Metaphone3Encoder::tryWh() {
    if (!matchesAt(current, "WH")) return false;

    // WHO and WHOLE; not WHOOSH, WHORL or WHOA
    const bool silentW = isLetterAt(current + 2, 'O') && !matchesAt(current + 2, "OOSH") &&
                         !matchesAt(current + 2, "OOP", "OMP", "ORL", "ORT") &&
                         !matchesAt(current + 2, "OA", "OP");
    if (silentW) {
        appendCode("H");
        current += encodeVowels ? 2 : 3;
    } else if (isWhAtSeam()) {
        appendCode("H");
        current += 2;
    } else if (current > 0) {  // ERSTWHILE
        current += 2;
    } else {  // WHITE
        appendCode("A");
        current = skipVowels(current + 2);
    }
    return true;
}

// The H begins the second part of a compound, such as -HEAD or -HAMMER.
bool Metaphone3Encoder::isWhAtSeam() const {
    return matchesAt(current + 2, "IDE", "ARD", "EAD", "AWK", "ERD", "OOK", "AND", "OLE", "OOD") ||
           matchesAt(current + 2, "EART", "OUSE", "OUND") || matchesAt(current + 2, "AMMER");
}

// JANKOWSKI, NOWICKI, SCHWARTZ: only the alternate key sounds the W.
bool Metaphone3Encoder::tryWInSlavicSuffix() {
    const bool soundsV = (current == last && isVowelAt(current - 1)) ||
                         matchesAt(current - 1, "EWSKI", "EWSKY", "OWSKI", "OWSKY") ||
                         (current + 4 == last && matchesAt(current, "WICKI", "WACKI")) ||
                         (current + 3 == last && matchesAt(current, "WIAK")) || startsWith("SCH");
    if (!soundsV) return false;

    appendCodesExactOrApprox("", "V", "", "F");
    current += 1;
    return true;
}
