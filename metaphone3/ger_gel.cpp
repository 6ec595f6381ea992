/*
 * Settles whether a G before ER or EL is hard or soft. The three try methods take turns: each
 * returns false with nothing changed when the letters do not fit, or else appends the code of the
 * G, moves `current` and returns true. `tryNger` has to run before `tryGer`, which would match the
 * ER of NGER too and judge it by other lists. Soft is the default, so the isHard methods name the
 * words and stems that differ.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/g_words.h"

// Soft in DANGER and MESSENGER, hard in FINGER and SINGER.
bool Metaphone3Encoder::tryNger() {
    if (current < 2 || !matchesAt(current - 1, "NGER")) return false;

    if (isHardNger()) {
        appendHardG();
    } else {
        appendSoftG();
    }
    // Without `encodeVowels` the E is passed together with the G; with it, `current` stops on the
    // E.
    current += encodeVowels ? 1 : 2;
    return true;
}

bool Metaphone3Encoder::isHardNger() const {
    const bool hardRoot = isRootOrInflection(word, "ANGER") || isRootOrInflection(word, "LINGER") ||
                          isRootOrInflection(word, "MALINGER") ||
                          isRootOrInflection(word, "FINGER");
    // KISSINGER and CHANGER only seem to hold SING and HANG.
    const bool falseStem = matchesAt(current - 6, "BOULANG", "SLESING", "KISSING", "DERRING") ||
                           matchesAt(current - 8, "SCHLESING") ||
                           matchesAt(current - 5, "SALING", "BELANG") ||
                           matchesAt(current - 6, "BARRING") ||
                           matchesAt(current - 6, "PHALANGER") || matchesAt(current - 4, "CHANG");
    // A false stem cancels only the match in `hardNgerStems`, not the tests after it. SENGER is
    // tied to the start of the word, which keeps it from catching MESSENGER.
    return hardRoot || (matchesAt(current - 3, hardNgerStems) && !falseStem) ||
           matchesAt(current - 4, "STING", "YOUNG") || matchesAt(current - 5, "STRONG") ||
           startsWith("UNG", "ENG", "ING") || matchesAt(current, "GERICH") ||
           startsWith("SENGER") || matchesAt(current - 3, "WENGER", "MUNGER", "SONGER", "KINGER") ||
           matchesAt(current - 4, "FLINGER", "SLINGER", "STANGER", "STENGER", "KLINGER",
                     "CLINGER") ||
           matchesAt(current - 5, "SPRINGER", "SPRENGER") || matchesAt(current - 3, "LINGERF") ||
           matchesAt(current - 2, "ANGERLY", "ANGERBO", "INGERSO");
}

// Soft in MANAGER and ROGER, hard in TIGER and BURGER.
bool Metaphone3Encoder::tryGer() {
    if (current == 0 || !matchesAt(current + 1, "ER")) return false;

    const bool softAfterAll = matchesAt(current - 5, "BELLIGEREN") || startsWith("MARGERY") ||
                              matchesAt(current - 3, "BERGERAC");
    if (isHardGerCandidate() && !softAfterAll) {
        appendHardGByOrigin();
    } else {
        appendSoftG();
    }
    current += encodeVowels ? 1 : 2;
    return true;
}

bool Metaphone3Encoder::isHardGerCandidate() const {
    // In TIGER the G is at index 2, after a consonant and a vowel. ROGER has the same shape, so
    // the soft ones are listed, and by prefix, which covers ROGERS as well.
    const bool likeTiger = current == 2 && isVowelAt(1) && !isVowelAt(0) &&
                           !startsWith("PAGER", "WAGER", "NIGER", "ROGER", "LEGER", "CAGER");
    // BARGER needs two or more letters before it here: its G is at index 3 when it stands alone,
    // but at 5 in LYBARGER.
    return likeTiger || matchesAt(current - 2, "AUGER", "EAGER", "INGER", "YAGER") ||
           matchesAt(current - 3, hardGerWords) ||
           matchesAt(current - 4, "KREIGER", "KRUEGER", "METZGER", "KRIEGER", "KROEGER", "STEIGER",
                     "DRAEGER", "BUERGER", "BOERGER", "FIBIGER") ||
           (matchesAt(current - 3, "BARGER") && current > 4) || matchesAt(current, "GERBER") ||
           matchesAt(current - 5, "SCHWAGER", "LYBARGER", "SPRENGER", "GALLAGER", "WILLIGER") ||
           startsWith("HARGER") || isWord("AGER", "EGER") || matchesAt(current - 1, "YGERNE") ||
           matchesAt(current - 6, "SCHWEIGER");
}

// Soft in ANGEL and NIGEL, hard in BAGEL and SPIEGEL.
bool Metaphone3Encoder::tryGel() {
    if (current == 0 || !matchesAt(current + 1, "EL")) return false;

    if (isHardGel()) {
        appendHardGByOrigin();
    } else {
        appendSoftG();
    }
    current += encodeVowels ? 1 : 2;
    return true;
}

bool Metaphone3Encoder::isHardGel() const {
    // BAGEL fits: five letters, with a consonant and a vowel before the G. ANGEL has five too, but
    // an N before the G, so it stays soft.
    const bool likeBagel = length == 5 && isVowelAt(current - 1) && !isVowelAt(current - 2) &&
                           !matchesAt(current - 2, "NIGEL", "RIGEL");
    return likeBagel || matchesAt(current - 2, "ENGEL", "HEGEL", "NAGEL", "VOGEL") ||
           matchesAt(current - 3, "MANGEL", "WEIGEL", "FLUGEL", "RANGEL", "RIEGEL", "VOEGEL") ||
           matchesAt(current - 4, "SPEIGEL", "STEIGEL", "WRANGEL", "SPIEGEL") ||
           matchesAt(current - 4, "DANEGELD");
}
