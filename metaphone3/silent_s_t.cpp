// A silent S, and a silent T after an S.

#include "metaphone3/encoder.h"

// DEBRIS, ARKANSAS, BOURGEOIS; not LOUIS, LOIS or LUIS
bool Metaphone3Encoder::trySilentFinalS() {
    if (current != last) return false;

    // LOUIS passes this UI test as well, so its sounded S has to be picked out before the result
    // is used.
    const bool afterFrenchVowels =
        matchesAt(current - 2, "AI", "OI", "UI") && !startsWith("LOIS", "LUIS");
    if (startsWith("LOUIS")) {
        appendCode("S");
    } else if (!isFrenchWordWithSilentFinalS() && !afterFrenchVowels) {
        return false;
    }
    current += 1;
    return true;
}

// Relies on the caller having checked that `current` is the last letter; that is why a bare
// startsWith can stand for the final S of ARKANSAS. HORS also needs `current == 3`, or the final S
// of HORSES would count as silent.
bool Metaphone3Encoder::isFrenchWordWithSilentFinalS() const {
    return startsWith("YVES") || (current == 3 && startsWith("HORS")) ||
           matchesAt(current - 4, "CAMUS", "YPRES") ||
           matchesAt(current - 5, "MESNES", "DEBRIS", "BLANCS", "INGRES", "CANNES") ||
           matchesAt(current - 6, "CHABLIS", "APROPOS", "JACQUES", "ELYSEES", "OEUVRES", "GEORGES",
                     "DESPRES") ||
           startsWith("ARKANSAS", "FRANCAIS", "CRUDITES", "BRUYERES") ||
           startsWith("DESCARTES", "DESCHUTES", "DESCHAMPS", "DESROCHES", "DESCHENES") ||
           startsWith("RENDEZVOUS") || startsWith("CONTRETEMPS", "DESLAURIERS");
}

// DESJARDINS, DUQUESNE, GROSVENOR
bool Metaphone3Encoder::trySilentSInFrenchNames() {
    // The offsets choose which S is meant. In DESCARTES it is the one at 2; the one at the end is
    // left to trySilentFinalS.
    const bool silent =
        matchesAt(current - 2, "DESCARTES") ||
        matchesAt(current - 2, "DESCHAM", "DESPRES", "DESROCH", "DESROSI", "DESJARD", "DESMARA",
                  "DESCHEN", "DESHOTE", "DESLAUR") ||
        matchesAt(current - 2, "MESNES") || matchesAt(current - 5, "DUQUESNE", "DUCHESNE") ||
        matchesAt(current - 7, "BEAUCHESNE") || matchesAt(current - 3, "FRESNEL") ||
        matchesAt(current - 3, "GROSVENOR") || matchesAt(current - 4, "LOUISVILLE") ||
        matchesAt(current - 7, "ILLINOISAN");
    if (!silent) return false;

    current += 1;
    return true;
}

// CARLISLE, AISLE, ISLAND
bool Metaphone3Encoder::trySilentSBeforeL() {
    // The second list is needed because the first matches inside other words: ALISLAM holds LISL
    // and PAISLEY holds AISL.
    const bool inLisleOrAisle =
        matchesAt(current - 2, "LISL", "LYSL", "AISL") &&
        !matchesAt(current - 3, "PAISLEY", "BAISLEY", "ALISLAM", "ALISLAH", "ALISLAA");
    const bool inIsle = current == 1 && (startsWith("ISLE") || startsWith("ISLAN")) &&
                        !startsWith("ISLEY", "ISLER");
    if (!inLisleOrAisle && !inIsle) return false;

    // No code is written, and the L is left to be encoded as usual.
    current += 1;
    return true;
}

// CASTLE, BRISTLING, THISTLY, and the C of MUSCLE; not RESTLESS or COASTLINE
bool Metaphone3Encoder::trySilentTInStl() {
    // `current` is on the S, also in MUSCLE, where U is the letter before it. LESS, LIKE and LINE
    // after the T mark a suffix or a second word, so RESTLESS is turned away here.
    const bool applies =
        (matchesAt(current, "STLE", "STLI") && !matchesAt(current + 2, "LESS", "LIKE", "LINE")) ||
        matchesAt(current - 3, "THISTLY", "BRISTLY", "GRISTLY") || matchesAt(current - 1, "USCLE");
    if (!applies) return false;

    if (isSoundedTInStl()) {
        // The T is heard, so only S and T are used up and the L stays for the next step.
        appendCode("ST");
        current += 2;
        return true;
    }

    // The vowel is heard before the L in CASTLE, after it in WRESTLER and COSTLEY.
    const bool vowelBeforeL = isLetterAt(current + 3, 'E') && !isLetterAt(current + 4, 'R') &&
                              !matchesAt(current + 3, "ETTE", "ETTA") &&
                              !matchesAt(current + 3, "EY");
    // In CASTLE the S is at 2, the E at 5 and no R follows, so SAL is written with the vowel ahead
    // of the L. `current` then stops on that E, and `finalEConsumed` records that its vowel is
    // already in the code. WRESTLER has an R after the E and gets SL.
    if (encodeVowels && vowelBeforeL) {
        appendCode("SAL");
        finalEConsumed = true;
    } else {
        appendCode("SL");
    }
    current += 3;
    return true;
}

bool Metaphone3Encoder::isSoundedTInStl() const {
    return startsWith("KRISTEN", "KRYSTLE", "CRYSTLE", "KRISTLE") ||
           startsWith("CHRISTENSEN", "CHRISTENSON") || matchesAt(current - 3, "FIRSTLING") ||
           matchesAt(current - 2, "NESTLING", "WESTLING");
}

// The S is the fifth letter of CHRISTMA. SM already holds the code of the M, so the move passes S,
// T and M and stops on the A.
bool Metaphone3Encoder::trySilentTInChristmas() {
    if (!matchesAt(current - 4, "CHRISTMA")) return false;

    appendCode("SM");
    current += 3;
    return true;
}

// ASTHMA, ISTHMUS
bool Metaphone3Encoder::trySilentThInSthm() {
    if (!matchesAt(current, "STHM")) return false;

    appendCode("SM");
    // Four letters go at once because SM covers the M too; T and H are silent.
    current += 4;
    return true;
}

// LISTEN, FASTEN, CHRISTENING. Every S of a word that begins with CHRISTEN is taken, so
// CHRISTENSEN has ST twice.
bool Metaphone3Encoder::trySilentTInSten() {
    if (startsWith("CHRISTEN")) {
        const bool silentT = isRootOrInflection(word, "CHRISTEN") || startsWith("CHRISTENDOM");
        // CHRISTENING and CHRISTENDOM get S with ST as the alternate. Other words with this
        // beginning, such as CHRISTENSEN, get ST in both places.
        appendCodes(silentT ? "S" : "ST", "ST");
    } else if (matchesAt(current - 2, "LISTEN", "RISTEN", "HASTEN", "FASTEN", "MUSTNT") ||
               matchesAt(current - 3, "MOISTEN")) {
        appendCode("S");
    } else {
        return false;
    }
    // Moves past the T as well, so that encodeT does not add a code for it.
    current += 2;
    return true;
}
