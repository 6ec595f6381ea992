/*
 * Decides when CH sounds like K, through three rules that tryCh calls in turn: Germanic names,
 * Greek roots, then other learned roots and final CH. Each rule asks its predicates first and
 * writes codes only once one of them agrees. The primary key then gets K, and the alternate keeps
 * X unless the context rules that reading out. A CH that all three refuse falls to the default of
 * tryCh, where X comes first.
 */
#include "metaphone3/lists/ch_as_k.h"

#include "metaphone3/encoder.h"

bool Metaphone3Encoder::tryGermanicCh() {
    if (!isGermanicAch() && !isChInGermanicName() && !isChBeforeConsonant()) return false;

    // An R or L after the CH, or a word that starts like a German one, rules out X. SCHUMACHER
    // therefore gets K in both keys, while BACH keeps X as its alternate.
    const bool alwaysK = matchesAt(current + 2, "R", "L") || hasGermanicStart();
    appendCodes("K", alwaysK ? "K" : "X");
    current += 2;
    return true;
}

// BACH, SCHUMACHER; not MACHINE, RACHEL or MACHADO.
bool Metaphone3Encoder::isGermanicAch() const {
    // There must be a letter before ACH and it must not be a vowel, so neither ACHILLES nor COACH
    // passes.
    if (current < 2 || !matchesAt(current - 1, "ACH") || isVowelAt(current - 2)) return false;

    if (matchesAt(current - 2, "MACHADO", "MACHUCA", "LACHANC", "LACHAPE", "KACHATU") ||
        matchesAt(current - 3, "KHACHAT") || isLetterAt(current + 2, 'I')) {
        return false;
    }
    // Before E only these four stems count: BACHER passes and RACHEL does not.
    return !isLetterAt(current + 2, 'E') ||
           matchesAt(current - 2, "BACHER", "MACHER", "MACHEN", "LACHER");
}

// The first group of tests holds wherever the CH stands. MACHE counts only past position 2, so a
// word that begins with it is not taken here.
bool Metaphone3Encoder::isChInGermanicName() const {
    // ZACHERY, AACHEN, BUECHEL
    if (startsWith("SCHR") || (current > 2 && matchesAt(current - 2, "MACHE")) ||
        (current == 2 && startsWith("ZACH")) || matchesAt(current - 4, "SCHACH") ||
        matchesAt(current - 1, "ACHEN") || matchesAt(current - 3, "SPICH", "ZURCH", "BUECH")) {
        return true;
    }

    // KIRCHE, JOACHIM
    if (current + 1 != last) {
        // Returning here keeps the endings below for a CH that closes the word.
        return matchesAt(current - 3, "KIRCH", "JOACH", "BLECH", "MALCH") &&
               !matchesAt(current - 3, "KIRCHNER");
    }

    // MUNICH, HEINRICH, ULRICH
    const bool anglicised = matchesAt(current - 5, "ALDRICH") ||
                            matchesAt(current - 6, "GOODRICH") ||
                            matchesAt(current - 7, "GINGERICH");
    // ALDRICH contains DRICH, so it has to be taken out by name. The exclusion covers only the
    // middle group of endings; the other two groups ignore it.
    return matchesAt(current - 2, "NICH", "LICH", "BACH") ||
           (matchesAt(current - 3, "URICH", "BRICH", "ERICH", "DRICH", "NRICH") && !anglicised) ||
           matchesAt(current - 4, "ULRICH", "LFRICH", "LLRICH", "EMRICH", "ZURICH", "EYRICH");
}

bool Metaphone3Encoder::isChBeforeConsonant() const {
    // RICHTER, FUCHS
    if (matchesAt(current + 2, "T", "S")) {
        // In these compounds the S or T begins the second word, so it says nothing about the CH.
        return !startsWith("WHICHSOEVER") && !startsWith("LUNCHTIME");
    }
    // CHROME, TECHNO; not RICHMOND.
    return (current == 0 || matchesAt(current - 1, "A", "O", "U", "E")) &&
           matchesAt(current + 2, "L", "R", "N", "M", "B", "H", "F", "V", "W", " ");
}

bool Metaphone3Encoder::tryGreekCh() {
    if (!isChOfGreekRoot()) return false;

    // isWord compares the whole word: CHORE is refused although it begins with CHOR, and CHORUS
    // stays Greek. A refused word still goes on to tryChAsKInRoots.
    const bool onlyLooksGreek =
        isWord("CHORE", "CHOLO", "CHOLA") || matchesAt(current, "CHORT", "CHOSE") ||
        matchesAt(current - 3, "CROCHET") || startsWith("CHEMISE", "CHARISE", "CHARISS", "CHAROLE");
    if (onlyLooksGreek) return false;

    appendCodes("K", matchesAt(current + 2, "R", "L") ? "K" : "X");
    current += 2;
    return true;
}

// Most roots are looked for at `current`, so they are also found inside a word. Each group has its
// own exceptions, and a word that one group refuses may still pass a later one. CHAO needs a
// letter after it, as in CHAOS; OCHETE must end the word or have one letter left, as in
// SPIROCHETES.
bool Metaphone3Encoder::isChOfGreekRoot() const {
    // CHARACTER, CHARISMA
    if (matchesAt(current, "CHAMOM", "CHARAC", "CHARIS", "CHARTO", "CHARTU", "CHARYB", "CHRIST",
                  "CHEMIC", "CHILIA")) {
        return true;
    }
    // CHEMISTRY, CHOIR
    if (matchesAt(current, greekChStarts) && !matchesAt(current, "CHEMIN") &&
        !matchesAt(current - 2, "ANCHONDO")) {
        return true;
    }
    // CATECHISM, CHELICERA
    if (matchesAt(current, "CHISM", "CHELI") && !startsWith("MACHISMO") &&
        !startsWith("REVANCHISM") && !startsWith("RICHELIEU") && !isWord("CHISM") &&
        !startsWith("MICHEL")) {
        // The exceptions hold the same letters by chance: CHELI also stands in RICHELIEU and
        // MICHELIN, and CHISM in MACHISMO.
        return true;
    }
    // CHORUS, CHOLERA
    if (matchesAt(current, "CHOR", "CHOL", "CHYM", "CHYL", "CHLO", "CHOS", "CHUS", "CHOE") &&
        !startsWith("CHOLLO", "CHOLLA", "CHORIZ")) {
        return true;
    }
    // CHAOS, CHIASM, CHIMERA, CHAMELEON, SPIROCHETE
    return (matchesAt(current, "CHAO") && current + 3 != last) ||
           (matchesAt(current, "CHIA") && !startsWith("APPALACHIA") && !startsWith("CHIAPAS")) ||
           matchesAt(current, "CHIMERA", "CHIMAER", "CHIMERI") ||
           (current == 0 && startsWith("CHAME", "CHELO", "CHITO")) ||
           ((current + 4 == last || current + 5 == last) && matchesAt(current - 1, "OCHETE"));
}

// The last rule before the default of tryCh, whose order of codes inside a word it reverses: K
// first, X as the alternate.
bool Metaphone3Encoder::tryChAsKInRoots() {
    if (!isChInLearnedRoot() && !isChInLearnedAch() && !isFinalChAfterVowel()) return false;

    appendCodes("K", "X");
    current += 2;
    return true;
}

// Each literal is tested at a fixed distance before the CH, so a new one must go into the group
// whose offset matches the place of its CH. OSTRICH is excluded because it contains TRICH.
bool Metaphone3Encoder::isChInLearnedRoot() const {
    // ORCHID, MECHANIC, PSYCHE, BRONCHI
    if (matchesAt(current - 2, "ORCHID", "NICHOL", "MECHAN", "LICHEN", "MACHIC", "PACHEL", "RACHIF",
                  "RACHID", "RACHIS", "RACHIC", "MICHAL") ||
        matchesAt(current - 3, "MELCH", "GLOCH", "TRACH", "TROCH", "BRACH", "SYNCH", "PSYCH",
                  "STICH", "PULCH", "EPOCH") ||
        (matchesAt(current - 3, "TRICH") && !matchesAt(current - 5, "OSTRICH")) ||
        matchesAt(current - 2, "LYCHN", "TACHO", "ORCHO", "ORCHI", "LICHO") ||
        matchesAt(current - 4, "BRONCH", "STOICH", "STRYCH", "TELECH", "PLANCH", "CATECH", "MANICH",
                  "MALACH", "BIANCH", "DIDACH") ||
        matchesAt(current - 2, "ORCHESTR") || matchesAt(current - 4, "BRANCHIO", "BRANCHIF")) {
        return true;
    }
    // LOCH, REICH, BUCHANAN
    if (matchesAt(current - 2, chAsKContexts) && !matchesAt(current - 4, "INDOCHINA") &&
        !matchesAt(current - 2, "BUCHON")) {
        return true;
    }
    // Only near the start of the word: OCHER, ECHIDNA, ICHABOD, INCHOATE.
    return ((current == 1 || current == 2) && matchesAt(current - 1, "OCHER", "ECHIN", "ECHID")) ||
           (current == 1 && matchesAt(current - 1, "ICHA", "ICHN")) ||
           (current == 2 && (startsWith("INCHOA") || startsWith("ISCH")));
}

// ACHILLES, ACHERON, ACHIMELECH
bool Metaphone3Encoder::isChInLearnedAch() const {
    // MACHADO and LACHANCE contain ACHAD and ACHAN, so the short forms need these exceptions; the
    // longer forms below do not.
    return (matchesAt(current - 1, "ACHAB", "ACHAD", "ACHAN", "ACHAZ") &&
            !matchesAt(current - 2, "MACHADO", "LACHANC")) ||
           matchesAt(current - 1, "ACHISH", "ACHILL", "ACHAIA", "ACHENE") ||
           matchesAt(current - 1, "ACHAIAN", "ACHATES", "ACHIRAL", "ACHERON") ||
           matchesAt(current - 1, "ACHILLEA", "ACHIMAAS", "ACHILARY", "ACHELOUS", "ACHENIAL",
                     "ACHERNAR") ||
           matchesAt(current - 1, "ACHALASIA", "ACHILLEAN", "ACHIMENES") ||
           matchesAt(current - 1, "ACHIMELECH", "ACHITOPHEL");
}

// TECH, ENOCH
bool Metaphone3Encoder::isFinalChAfterVowel() const {
    return current + 1 == last && matchesAt(current - 1, "A", "O", "U", "E") &&
           !startsWith("DEBAUCH") && !matchesAt(current - 2, "MUCH", "SUCH", "KOCH");
}
