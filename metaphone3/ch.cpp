/*
 * Turns a CH pair into X, K, H or no code at all, in a primary and an alternate reading. tryCh
 * asks a chain of rules and stops at the first that accepts, so what a later rule sees depends on
 * what the earlier ones left. Exact words and narrow contexts come first, the broad tests for K
 * near the end. The rules pass nothing to each other but `current`, which stays on the C until one
 * of them accepts.
 */
#include "metaphone3/encoder.h"

// Takes every CH. Its rules rely on the CH standing at `current`.
bool Metaphone3Encoder::tryCh() {
    if (!matchesAt(current, "CH")) return false;

    // The X contexts must precede the K rules. SPINACH has a consonant before ACH and would pass
    // isGermanicAch, and COACH would pass isFinalChAfterVowel; both would then get K.
    if (tryChBeforeAe() || tryChAsHInLoanwords() || trySilentCh() || tryArch() ||
        tryChAsXByContext() || tryChAsKInAcheWords() || tryGermanicCh() || tryGreekCh() ||
        tryChAsKInRoots()) {
        return true;
    }

    appendCodes("X", current == 0 ? "X" : "K");
    current += 2;
    return true;
}

// MICHAEL, RACHAEL
bool Metaphone3Encoder::tryChBeforeAe() {
    if (current == 0 || !matchesAt(current + 2, "AE")) return false;

    if (startsWith("RACHAEL")) {
        appendCode("X");
    } else if (!isAfterKSound()) {
        appendCode("K");
    }
    // Without encodeVowels the AE is skipped along with the CH; otherwise it is left for
    // encodeVowel.
    current += encodeVowels ? 2 : 4;
    return true;
}

// CHAIM, CHUTZPAH, CHANUKAH, and the Scots CLACHAN.
bool Metaphone3Encoder::tryChAsHInLoanwords() {
    const bool hebrew =
        current == 0 && (matchesAt(2, "AIM", "ETH", "ELM") || matchesAt(2, "ASID", "AZAN") ||
                         matchesAt(2, "UPPAH", "UTZPA", "ALLAH", "ALUTZ", "AMETZ") ||
                         matchesAt(2, "ESHVAN", "ADARIM", "ANUKAH") ||
                         matchesAt(2, "ALLLOTH", "ANNUKAH", "AROSETH"));
    if (!hebrew && !matchesAt(current - 3, "CLACHAN")) return false;

    appendCode("H");
    // A vowel follows the CH in every listed word, so the third letter skipped is one that would
    // give no code anyway.
    current += encodeVowels ? 2 : 3;
    return true;
}

// FUCHSIA, YACHT, CRICHTON, DRACHM
bool Metaphone3Encoder::trySilentCh() {
    const bool silent = matchesAt(current - 2, "FUCHSIA") || matchesAt(current - 2, "YACHT") ||
                        startsWith("STRACHAN", "CRICHTON") ||
                        (matchesAt(current - 3, "DRACHM") && !matchesAt(current - 3, "DRACHMA"));
    if (!silent) return false;

    current += 2;
    return true;
}

// Settles every CH after AR that gets this far, so the later rules never meet one. MONARCH gets K
// with X as alternate; SEARCH also ends in ARCH, but isEverydayArch turns it back to X.
bool Metaphone3Encoder::tryArch() {
    if (!matchesAt(current - 2, "ARCH")) return false;

    appendCodes(isLearnedArch() && !isEverydayArch() ? "K" : "X", "X");
    current += 2;
    return true;
}

// ARCHITECT, ARCHETYPE, MONARCH
bool Metaphone3Encoder::isLearnedArch() const {
    // After ARCH a vowel other than E is enough, while E needs one of the listed letters behind
    // it. A final ARCH counts too, which lets in MARCH and relies on isEverydayArch to take it
    // out.
    return matchesAt(current - 2, "ARCHA", "ARCHI", "ARCHO", "ARCHU", "ARCHY") ||
           matchesAt(current - 2, "ARCHEA", "ARCHEG", "ARCHEO", "ARCHET", "ARCHEL", "ARCHES",
                     "ARCHEP", "ARCHEM", "ARCHEN") ||
           current + 1 == last || startsWith("MENARCH");
}

// Words that only look learned: ARCHES, SEARCH, ARCHIE, MARCHING.
bool Metaphone3Encoder::isEverydayArch() const {
    if (isRootOrInflection(word, "ARCH") || matchesAt(current - 4, "SEARCH", "POARCH") ||
        startsWith("ARCHENEMY", "ARCHIBALD", "ARCHULETA", "ARCHAMBAU") ||
        startsWith("ARCHER", "ARCHIE")) {
        return true;
    }
    // These four stems are everyday unless the list below reclaims them: EPARCH contains PARCH but
    // keeps its K.
    if (!matchesAt(current - 3, "LARCH", "MARCH", "PARCH") && !matchesAt(current - 4, "STARCH")) {
        return false;
    }

    // EPARCH, MARCHETTI, PHYLARCHY
    const bool learnedAfterAll =
        startsWith("EPARCH") || startsWith("NOMARCH") ||
        startsWith("EXILARCH", "HIPPARCH", "MARCHESE") || startsWith("ARISTARCH", "MARCHETTI") ||
        (matchesAt(current - 2, "ARCHU", "ARCHY") && !startsWith("STARCHY"));
    return !learnedAfterAll;
}

// No K in either key: COACH, MUCH, MACHO, BRIOCHE, SPINACH.
bool Metaphone3Encoder::tryChAsXByContext() {
    // JOACH is left out so that JOACHIM reaches isChInGermanicName.
    const bool byVowel =
        matchesAt(current - 2, "OACH", "EACH", "EECH", "OUCH", "OOCH", "MUCH", "SUCH") &&
        !matchesAt(current - 3, "JOACH");
    const bool byEnding =
        (current + 2 == last && matchesAt(current - 1, "ACHA", "ACHO")) ||
        (current + 3 == last && matchesAt(current, "CHOT", "CHOD", "CHAT")) ||
        (current + 2 == last && matchesAt(current - 1, "OCHE") && !matchesAt(current - 2, "DOCHE"));
    const bool byWord = matchesAt(current - 4, "ATTACH", "DETACH", "KOVACH") ||
                        matchesAt(current - 5, "SPINACH") || startsWith("MACHAU") ||
                        matchesAt(current - 4, "PARACHUT") || matchesAt(current - 5, "MASSACHU") ||
                        (matchesAt(current - 3, "THACH") && !matchesAt(current - 1, "ACHE")) ||
                        matchesAt(current - 2, "VACHON");
    if (!byVowel && !byEnding && !byWord) return false;

    appendCode("X");
    current += 2;
    return true;
}

// ACHING, HEADACHE, ECHO; not PANACHE.
bool Metaphone3Encoder::tryChAsKInAcheWords() {
    const bool afterBodyPart = current > 3 && (startsWith("EAR") || startsWith("HEAD", "BACK") ||
                                               startsWith("HEART", "BELLY", "TOOTH"));
    // The inflection must run to the end of the word. HEADACHE passes with `current` at 5, as the
    // text from 4 is ACHE; PANACHE has no body part in front.
    const bool ache =
        (current == 1 || afterBodyPart) && isRootOrInflection(wordFrom(current - 1), "ACHE");
    const bool soundsLikeK = ache || matchesAt(current - 1, "ECHO") ||
                             matchesAt(current - 2, "MICHEAL") ||
                             matchesAt(current - 4, "JERICHO") || matchesAt(current - 5, "LEPRECH");
    if (!soundsLikeK) return false;

    appendCodes("K", "X");
    current += 2;
    return true;
}
