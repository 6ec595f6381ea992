/*
 * Gives a J the H sound of Spanish, or J with H as the alternate where both are heard. trySpanishJ
 * asks isJAsSpanishH first and falls back on tryJOrHName; tryJojobaJujuy and trySpanishInnerJ are
 * separate rules for further spellings. A rule that returns false has neither written a code nor
 * moved `current`.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/j_names.h"

// JOSE, MEJIA, TRUJILLO. JUAN and JOAQUIN begin with a W sound, which counts as a vowel.
bool Metaphone3Encoder::trySpanishJ() {
    if (!isJAsSpanishH()) return tryJOrHName();

    if (!matchesAt(current, "JUAN", "JOAQ")) {
        appendCode("H");
    } else if (current == 0) {
        // The A stands for the opening W sound and is written only at the start of the word. A
        // later JUAN or JOAQ gets no code here.
        appendCode("A");
    }
    current += encodeVowels ? 1 : 2;
    return true;
}

bool Metaphone3Encoder::isJAsSpanishH() const {
    // JUAREZ, JOSE, JAVIER, JARAMILLO
    const bool beginsName =
        (matchesAt(current + 1, "UAN", "ACI", "ALI", "EFE", "ICA", "IME", "OAQ", "UAR") &&
         !matchesAt(current, "JIMERSON", "JIMERSEN")) ||
        (matchesAt(current + 1, "OSE") && current + 3 == last) ||
        matchesAt(current + 1, "EREZ", "UNTA", "AIME", "AVIE", "AVIA") ||
        matchesAt(current + 1, "IMINEZ", "ARAMIL") || matchesAt(current, "JAUREGUI");
    // MEJIA, LUJAN, ALEJANDRO, BARAJAS
    const bool insideName =
        (current + 2 == last && matchesAt(current - 2, "MEJIA")) ||
        matchesAt(current - 2, spanishJContexts) ||
        matchesAt(current - 3, "ALEJANDR", "GUAJARDO", "TRUJILLO") ||
        (matchesAt(current - 2, "RAJAS") && current > 2) ||
        (matchesAt(current - 2, "MEJIA") && !matchesAt(current - 2, "MEJIAN")) ||
        matchesAt(current - 1, "OJEDA") || matchesAt(current - 3, "LEIJA", "MINJA") ||
        matchesAt(current - 3, "VIAJES", "GRAJAL") || matchesAt(current - 4, "HINOJOSA");
    // NAVAJO
    const bool finalJo = current + 1 == last && isLetterAt(current + 1, 'O') &&
                         !startsWith("TOJO") && !startsWith("BANJO") && !startsWith("MARYJO");
    // The blank belongs to the test: the text can hold several words, and any J in one that begins
    // with SAN and a blank counts as Spanish.
    return beginsName || insideName || startsWith("SAN ") || finalJo;
}

// JORGE, JULIO and JESUS are spoken the English way too.
bool Metaphone3Encoder::tryJOrHName() {
    if (!matchesAt(current + 1, "ORGE", "ULIO", "ESUS") || startsWith("JORGEN")) return false;

    if (current + 4 == last && matchesAt(current + 1, "ORGE")) {
        // JORGE is written whole because its G changes along with its J: J in the main key, H in
        // the alternate. Hence the move by all five letters. With more letters after it, only the
        // J is encoded here.
        appendCodes(encodeVowels ? "JARJ" : "JRJ", encodeVowels ? "HARHA" : "HRH");
        current += 5;
    } else {
        appendCodes("J", "H");
        current += encodeVowels ? 1 : 2;
    }
    return true;
}

// JOJOBA; JUJUY only when a blank follows it.
bool Metaphone3Encoder::tryJojobaJujuy() {
    if (!matchesAt(current + 1, "OJOBA", "UJUY ")) return false;

    appendCode(encodeVowels ? "HAH" : "HH");
    // Both J's of JOJOBA are in the code. With vowels encoded, HAH covers J, O, J and the move
    // stops on the second O; without them that O is passed too.
    current += encodeVowels ? 3 : 4;
    return true;
}

// BAJA, FRIJOL, GUADALAJARA, OJOS, RIOJA
bool Metaphone3Encoder::trySpanishInnerJ() {
    // The fixed index ties the rule to the J inside the listed beginning, so a later J in the same
    // word is not taken.
    const bool inBeginning =
        (current == 2 && startsWith("BOJA", "BAJA", "BEJA", "BOJO", "MOJA", "MOJI", "MEJI")) ||
        (current == 3 && startsWith("FRIJO", "BRUJO", "BRUJA", "GRAJE", "GRIJA", "LEIJA", "QUIJA"));
    // GUADALAJARA has its last J at 7 and ends at 10, so AJARA closes the word. DEJA is kept out
    // of the EJA ending.
    const bool inEnding =
        (current + 3 == last && matchesAt(current - 1, "AJARA")) ||
        (current + 2 == last && matchesAt(current - 1, "AJOS", "EJOS", "OJAS", "OJOS", "UJON",
                                          "AJOZ", "AJAL", "UJAR", "EJON", "EJAN")) ||
        (current + 1 == last && matchesAt(current - 1, "OJA", "EJA") && !startsWith("DEJA"));
    if (!inBeginning && !inEnding) return false;

    appendCode("H");
    current += encodeVowels ? 1 : 2;
    return true;
}
