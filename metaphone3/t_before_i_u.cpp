// Before I and U a T often has the sound of NATION or NATURE ("X"). The alternate key mostly
// keeps the T.

#include "metaphone3/encoder.h"

// FORTUNE, SPATULA, HABITUE, ACTUAL
bool Metaphone3Encoder::tryTuBeforeVowelOrL() {
    // SPATULA has its T at 3 with a vowel on either side of TUL, at 2 and at 6.
    const bool soundsCh =
        matchesAt(current - 3, "FORTUN") ||
        (matchesAt(current, "TUL") && isVowelAt(current - 1) && isVowelAt(current + 3)) ||
        matchesAt(current - 2, "BITUA", "BITUE") ||
        (current >= 2 && matchesAt(current, "TUA", "TUO"));
    if (!soundsCh) return false;

    appendCodes("X", "T");
    // Only the T is passed, whether vowels are encoded or not, so the U is left for the next step.
    // tryTuAsCh differs here.
    current += 1;
    return true;
}

// CONSTITUENT, RIGHTEOUS, PUSTULE, STATUE, PATIENCE
bool Metaphone3Encoder::tryTuAsCh() {
    // The end tests fix the whole ending: STATUE has its second T at 3 and its last letter at 5,
    // PATIENCE its T at 2 and its last letter at 7.
    const bool soundsCh = matchesAt(current + 1, "UENT") || matchesAt(current - 4, "RIGHTEOUS") ||
                          matchesAt(current - 3, "STATUTE") || matchesAt(current - 3, "AMATEUR") ||
                          matchesAt(current - 1, "NTULE", "NTULA", "STULE", "STULA", "STEUR") ||
                          (current + 2 == last && matchesAt(current, "TUE")) ||
                          matchesAt(current, "TUENC") || matchesAt(current - 3, "STATUTOR") ||
                          (current + 5 == last && matchesAt(current, "TIENCE"));
    if (!soundsCh) return false;

    appendCodes("X", "T");
    current += encodeVowels ? 1 : 2;
    return true;
}

// NATURE, CENTURY
bool Metaphone3Encoder::tryTure() {
    if (current == 0 || !matchesAt(current + 1, "URE", "URA", "URI", "URY", "URO", "IUS")) {
        return false;
    }

    // Romance words keep their T: ARTURO, FUTURA, ASTURIAS.
    const bool romanceEnding = current + 3 == last && matchesAt(current + 1, "URA", "URO") &&
                               !matchesAt(current - 3, "VENTURA");
    // ARTURO has its T at 2 and ends in URO at 5, so both keys get T. VENTURA is exempt from that
    // test and gets X with T as the alternate, like NATURE.
    appendCodes(romanceEnding || matchesAt(current + 1, "URIA") ? "T" : "X", "T");
    current += encodeVowels ? 1 : 2;
    return true;
}

// NATION, PARTIAL, and the plain T of ANTIOCH and PATIO
bool Metaphone3Encoder::tryTiBeforeVowel() {
    if (!isTiOfSuffix()) return false;

    // The order of these branches matters. ANTI and PATIO must be caught before the general X, and
    // EQUATION before TION, which it also contains.
    if ((current == 2 && startsWith("ANTI")) || startsWith("PATIO", "PITIA", "DUTIA")) {
        appendCode("T");
    } else if (matchesAt(current - 4, "EQUATION")) {
        appendCode("J");
    } else if (matchesAt(current, "TION")) {
        // One code goes to both keys, so NATION has no form with T; PARTIAL, in the last branch,
        // does.
        appendCode("X");
    } else if (startsWith("KATIA", "LATIA")) {
        appendCodes("T", "X");
    } else {
        appendCodes("X", "T");
    }
    current += encodeVowels ? 1 : 3;
    return true;
}

// RATIO, PARTIAL, CONSORTIUM, MARTIAN, MILITIA, NEGOTIATE
bool Metaphone3Encoder::isTiOfSuffix() const {
    if (!isLetterAt(current + 1, 'I')) return false;

    // The listed words hold TIAN too, but are kept out so that this test does not give them the X
    // of MARTIAN.
    const bool inTian =
        current > 0 && matchesAt(current + 1, "IAN") && !matchesAt(current - 4, "FAUSTIAN") &&
        !matchesAt(current - 5, "PROUSTIAN") && !matchesAt(current - 2, "TATIANA") &&
        !matchesAt(current - 3, "KANTIAN", "GENTIAN") && !matchesAt(current - 8, "ROOSEVELTIAN");
    // MILITIA has its T at 4 and ends at 6. TIA further inside a word needs one of the other
    // tests.
    const bool inFinalTia = current + 2 == last && matchesAt(current, "TIA") &&
                            !matchesAt(current - 3, "HESTIA", "MASTIA") &&
                            !matchesAt(current - 2, "OSTIA") && !startsWith("TIA") &&
                            !matchesAt(current - 5, "IZVESTIA");
    // IO and IAL count wherever they follow the T, not only at the end. ETIOL is the exception to
    // IO, as in ETIOLOGY.
    return (matchesAt(current + 1, "IO") && !matchesAt(current - 1, "ETIOL")) ||
           matchesAt(current + 1, "IAL") || matchesAt(current - 1, "RTIUM", "ATIUM") || inTian ||
           inFinalTia || matchesAt(current + 1, "IATE", "IATI", "IABL", "IATO", "IARY");
}

// PATIENT, QUOTIENT
bool Metaphone3Encoder::tryTient() {
    // tryTiBeforeVowel has no pattern for IENT, so PATIENT comes through to this rule.
    if (!matchesAt(current + 1, "IENT")) return false;

    appendCodes("X", "T");
    current += encodeVowels ? 1 : 3;
    return true;
}
