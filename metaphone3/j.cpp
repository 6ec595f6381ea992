/*
 * Codes J by its place in the word. At the start it is a vowel sound in a few words and otherwise
 * J, with a bare vowel as the alternate for certain names. Further in, the Spanish rule is tried
 * first, then `tryJAsGlide`, which holds back the plain J that would otherwise be appended.
 */
#include "metaphone3/encoder.h"
#include "metaphone3/lists/j_names.h"

void Metaphone3Encoder::encodeJ() {
    if (current == 0) {
        if (!tryInitialJAsVowel()) encodeInitialJ();
        return;
    }
    if (trySpanishInnerJ()) return;

    if (!tryJAsGlide()) appendCode("J");
    current += isLetterAt(current + 1, 'J') ? 2 : 1;
}

// JAHN, JOHANN, JUNG, JUGOSLAVIA
bool Metaphone3Encoder::tryInitialJAsVowel() {
    // Only JOHANN itself ends five letters after the J, so JOHANNES goes on to `encodeInitialJ`,
    // as JUNGLE does through UNGL.
    const bool asVowel = matchesAt(current + 1, "AH") ||
                         (matchesAt(current + 1, "OHANN") && current + 5 == last) ||
                         (matchesAt(current + 1, "UNG") && !matchesAt(current + 1, "UNGL")) ||
                         matchesAt(current + 1, "UGO");
    if (!asVowel) return false;

    appendCode("A");
    current += encodeVowels ? 1 : 2;
    return true;
}

// JACK; JANSEN, whose alternate key is that of YANSEN.
void Metaphone3Encoder::encodeInitialJ() {
    if (!isVowelAt(current + 1)) {
        appendCode("J");
        current += 1;
        return;
    }

    const std::string_view code = encodeVowels ? "JA" : "J";
    appendCodes(code, isInitialJAsYName() ? "A" : code);
    // The code above already covers the vowels, so the whole run is passed: JANSEN resumes at its
    // first N with JA and A, or with J and A when `encodeVowels` is off.
    current = skipVowels(current + 1);
}

bool Metaphone3Encoder::isInitialJAsYName() const {
    return startsWith("JAN", "JON", "JIN", "JEN") || startsWith(jAsYNames4) ||
           startsWith(jAsYNames5) || startsWith(jAsYNames6) || startsWith(jAsYNames7) ||
           startsWith(jAsYNames8) || startsWith(jAsYNames9) || startsWith("JAKUBOWSKI");
}

// FJORD, SONJA, RIJKS. Unlike other rules, this one leaves the move to its handler.
bool Metaphone3Encoder::tryJAsGlide() {
    if (matchesAt(current, "JEWSK")) {
        appendCodes("J", "");
        return true;
    }

    const bool beforeConsonant =
        matchesAt(current + 1, "L", "T", "K", "S", "N", "M") && !isLetterAt(current + 2, 'A');
    // The word starts are tested wherever the J stands, so both Js of LJUBLJANA are covered.
    return beforeConsonant || startsWith("HALLELUJA", "LJUBLJANA") || startsWith("LJUB", "BJOR") ||
           startsWith("HAJEK") || startsWith("WOJ") || startsWith("FJ") ||
           matchesAt(current, "JAVIK", "JEVIC") ||
           (current + 1 == last && startsWith("SONJA", "TANJA", "TONJA"));
}
