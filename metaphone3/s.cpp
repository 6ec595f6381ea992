#include "metaphone3/encoder.h"

void Metaphone3Encoder::encodeS() {
    if (trySkj() || tryInitialSwName() || tryInitialSj() || trySilentFinalS() ||
        trySilentSInFrenchNames() || trySilentSBeforeL() || trySilentTInStl() ||
        trySilentTInChristmas() || trySilentThInSthm() || trySilentTInSten() || trySugar() ||
        trySh() || trySch() || trySBeforeUr() || trySBeforeUa() || trySsion() ||
        trySsBeforeIaUr() || trySia() || trySio() || trySmSnSlSz() || trySc() ||
        trySAsZhBeforeVowel() || trySean()) {
        return;
    }

    appendCode("S");
    // The second S of MISSHAPEN starts an SH of its own.
    current += isLetterAt(current + 1, 'S') && !matchesAt(current + 1, "SH") ? 2 : 1;
}

// Scandinavian: SKJOLD
bool Metaphone3Encoder::trySkj() {
    if (!matchesAt(current, "SKJO", "SKJU")) return false;

    appendCode("X");
    current += 3;
    return true;
}

// The alternate key has the name as it sounds in its own language.
bool Metaphone3Encoder::tryInitialSwName() {
    if (current != 0) return false;

    if (isSwNameWithAltSv()) {
        appendCodes("S", "SV");
    } else if (isSwNameWithAltXv()) {
        appendCodes("S", "XV");
    } else {
        return false;
    }
    current += 2;
    return true;
}

// Scandinavian, Slavic and Dutch names
bool Metaphone3Encoder::isSwNameWithAltSv() const {
    return startsWith("SWANSON", "SWENSON", "SWINSON", "SWENSEN", "SWOBODA") ||
           startsWith("SWIDERSKI", "SWARTHOUT") || startsWith("SWEARENGIN");
}

// German names, once spelt with SCHW
bool Metaphone3Encoder::isSwNameWithAltXv() const {
    return startsWith("SWART") || startsWith("SWARTZ", "SWARTS", "SWIGER") ||
           startsWith("SWITZER", "SWANGER", "SWIGERT", "SWIGART", "SWIHART") ||
           startsWith("SWEITZER", "SWATZELL", "SWINDLER") || startsWith("SWINEHART") ||
           startsWith("SWEARINGEN");
}

// SJOBERG. Every S of such a word takes this rule, as the second of SJOSTROM does.
bool Metaphone3Encoder::tryInitialSj() {
    if (!startsWith("SJ")) return false;

    appendCode("X");
    current += 2;
    return true;
}

bool Metaphone3Encoder::trySugar() {
    if (!matchesAt(current, "SUGAR")) return false;

    appendCode("X");
    current += 1;
    return true;
}

// SMITH, SNOW, SLOW, SZABO: the alternate key has the SH sound.
bool Metaphone3Encoder::trySmSnSlSz() {
    const bool beforeZ = isLetterAt(current + 1, 'Z');
    if (!beforeZ && !(current == 0 && matchesAt(1, "M", "N", "L"))) return false;

    appendCodes("S", "X");
    current += beforeZ ? 2 : 1;
    return true;
}
