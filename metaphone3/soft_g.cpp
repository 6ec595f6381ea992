/*
 * Decides between the hard and the soft sound of a G before a front vowel. trySoftG treats a final
 * GE apart, by a short list of names, and puts other words through isHardGBeforeFrontVowel, which
 * joins four groups of word patterns. The groups only read the word, and one yes is enough for a
 * hard G; without it the G is soft. Whatever the branch, trySoftG makes the move itself and
 * returns true.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/g_words.h"

// Every G before E, I or Y that no earlier rule took: soft in PAGE and MAGIC, hard in BEGIN.
bool Metaphone3Encoder::trySoftG() {
    if (!isFrontVowelAt(current + 1)) return false;

    // A final GE is settled here and never reaches the longer lists: PAGE gets J, LANGE a hard G.
    if (matchesAt(current, "GE") && current + 1 == last) {
        if (isHardGeName()) {
            appendHardG();
        } else {
            appendCode("J");
        }
    } else if (isHardGBeforeFrontVowel()) {
        // In MCGEE the G at 2 follows an initial MC. It adds no code of its own, but it is still
        // passed.
        const bool afterMc = current == 2 && startsWith("MC");
        if (!afterMc) appendHardGByOrigin();
    } else {
        appendSoftG();
    }
    current += encodeVowels ? 1 : 2;
    return true;
}

// These are tests on the beginning of the word. They say something about this G only because the
// caller has found GE at the end.
bool Metaphone3Encoder::isHardGeName() const {
    return startsWith("RENEGE", "STONGE", "STANGE", "PRANGE", "KRESGE") ||
           startsWith("BYRGE", "BIRGE", "BERGE", "HAUGE", "LANGE", "SYNGE", "BENGE", "RUNGE",
                      "HELGE") ||
           startsWith("HAGE", "INGE", "LAGE");
}

bool Metaphone3Encoder::isHardGBeforeFrontVowel() const {
    return isHardGAfterN() || isHardGInGenGinWord() || isHardGBeforeEiyWord() ||
           isHardGInGeGiStem();
}

// SINGING, HANGING, DINGY
bool Metaphone3Encoder::isHardGAfterN() const {
    // CRINGING, CHANGING and LONGITUDE only seem to hold RING, HANG and LONG.
    const bool falseStem =
        matchesAt(current - 4, "CRING", "FRING", "ORANG", "TWING", "CHANG", "PHANG") ||
        matchesAt(current - 5, "SYRING") ||
        matchesAt(current - 3, "RINGENC", "RINGENT", "LONGITU", "LONGEVI") ||
        (matchesAt(current, "GELO", "GINO") && current + 3 == last);
    // DANG, FANG and SING are accepted without asking `falseStem`; RING, WING, HANG and LONG are
    // not. In CHANGING the first G is at 4: HANG matches from 1, but CHANG matches from 0 and
    // cancels it.
    return (matchesAt(current - 3, "DANG", "FANG", "SING") &&
            !matchesAt(current - 5, "DISINGEN")) ||
           startsWith("INGEB", "ENGEB") ||
           (matchesAt(current - 3, "RING", "WING", "HANG", "LONG") && !falseStem) ||
           (matchesAt(current - 1, "NGY") && !matchesAt(current - 3, "RANGY", "MANGY", "MINGY") &&
            !matchesAt(current - 4, "SPONGY", "STINGY"));
}

// FORGET, DURGIN, JUERGEN, BEGIN
bool Metaphone3Encoder::isHardGInGenGinWord() const {
    // Exceptions are tied to the pattern beside them, so a word shut out of one line can still be
    // taken by another. ENGEN is refused before DER, which keeps ENGENDER soft.
    return (matchesAt(current - 3, hardGeGiWords) && !matchesAt(current, "GENETIC", "GENESIS") &&
            !matchesAt(current - 4, "PLANGENT")) ||
           (matchesAt(current - 3, "BERGIN", "FEAGIN", "DURGIN") && current + 2 == last) ||
           (matchesAt(current - 2, "ENGEN") && !matchesAt(current + 3, "DER", "ETI", "ESI")) ||
           matchesAt(current - 4, "JUERGEN") || startsWith("NAGIN", "MAGIN", "HAGIN") ||
           isWord("ENGIN", "DEGEN", "LAGEN", "MAGEN") ||
           (matchesAt(current - 2, "BEGET", "BEGIN", "HAGEN", "FAGIN", "BOGEN", "WIGIN", "NTGEN",
                      "EIGEN", "WEGEN", "WAGEN") &&
            !matchesAt(current - 5, "OSPHAGEN"));
}

// BIGEYE, YOGI, FOGEY, BOGIE
bool Metaphone3Encoder::isHardGBeforeEiyWord() const {
    // OGIE counts only at the end of the word, as in BOGIE, where the G is at 2 and the last index
    // is 4.
    return matchesAt(current + 1, "EYE") || matchesAt(current - 2, "FOGY", "POGY", "YOGI") ||
           matchesAt(current - 2, "MAGEE", "MCGEE", "HAGIO") ||
           matchesAt(current - 1, "RGEY", "OGEY") ||
           matchesAt(current - 3, "HOAGY", "STOGY", "PORGY") ||
           matchesAt(current - 5, "CARNEGIE") ||
           (matchesAt(current - 1, "OGIE") && current + 2 == last);
}

// TOGETHER, YOUNGISH, ARMAGEDDON, YOUNGEST, BLUEGILL
bool Metaphone3Encoder::isHardGInGeGiStem() const {
    // YOUNGEST has its G at 4 and ends at 7, so UNGEST closes the word. CONGEST also holds ONGEST
    // and has to be shut out by name.
    const bool superlative = matchesAt(current - 2, "ONGEST", "UNGEST") && current + 3 == last &&
                             !matchesAt(current - 3, "CONGEST");
    // The two end tests allow GILL and one more letter, such as a plural S.
    const bool finalGill = matchesAt(current, "GILL") &&
                           (current + 3 == last || current + 4 == last) && !startsWith("STURGILL");
    // MAGED must not close the word. ARMAGEDDON goes on after it and is hard; in DAMAGED the G is
    // at 4 and the last index is 6, so it stays soft.
    return (matchesAt(current, hardGeGiStarts) && !matchesAt(current - 3, "GINGIV")) ||
           (matchesAt(current + 1, "ISH") && current >= 1 && !startsWith("LARG")) ||
           (matchesAt(current - 2, "MAGED", "MEGID") && current + 2 != last) ||
           matchesAt(current, "GEZ") || startsWith("WEGE", "HAGE") || superlative ||
           startsWith("VOEGE", "BERGE", "HELGE") || isWord("ENGE", "BOGY") ||
           matchesAt(current, "GIBBON") || startsWith("CORREGIDOR") || startsWith("INGEBORG") ||
           finalGill;
}
