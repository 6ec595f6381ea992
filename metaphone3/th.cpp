#include "metaphone3/encoder.h"
#include "metaphone3/lists/compound_seams.h"

// FOOTHILL, ESTHER, GOETHE. POSTHUMOUS has the CH sound instead.
bool Metaphone3Encoder::tryThAsT() {
    if (!isLetterAt(current + 1, 'H')) return false;

    const bool soundsT = isThAtSeam() || matchesAt(current - 2, "ESTHER") ||
                         matchesAt(current - 3, "GOETHE") || matchesAt(current - 2, "NATHALIE");
    if (!soundsT) return false;

    appendCode(matchesAt(current - 3, "POSTHUM") ? "X" : "T");
    current += 2;
    return true;
}

// POTHOLE, LIGHTHOUSE, CHATHAM, NUTHATCH; not SOUTHALL or GOTHAM
bool Metaphone3Encoder::isThAtSeam() const {
    const bool inSouthOrNorth = matchesAt(current - 3, "SOUTH", "NORTH");
    const bool beforeHam = current + 3 == last && matchesAt(current + 1, "HAM") &&
                           !startsWith("GOTHAM", "WITHAM", "LATHAM") &&
                           !startsWith("BENTHAM", "WALTHAM", "WORTHAM") && !startsWith("GRANTHAM");
    return (current > 0 && matchesAt(current + 1, thSeamTails) && !inSouthOrNorth) ||
           matchesAt(current + 1, "HOUSE", "HEART", "HASTE", "HYPNO", "HEQUE") ||
           (current + 4 == last && matchesAt(current + 1, "HALL") && !inSouthOrNorth) ||
           beforeHam ||
           (current > 0 && matchesAt(current + 1, "HATCH") &&
            !matchesAt(current - 2, "UNTHATCH")) ||
           matchesAt(current - 3, "WARTHOG");
}

// OUTTHINK has both sounds, MATTHEW one.
bool Metaphone3Encoder::tryTth() {
    if (!matchesAt(current, "TTH")) return false;

    appendCode(matchesAt(current - 2, "MATTH") ? "0" : "T0");
    current += 3;
    return true;
}

// The digit zero stands for the sound of THIN and THIS.
bool Metaphone3Encoder::tryTh() {
    if (!matchesAt(current, "TH")) return false;

    if (matchesAt(current - 3, "CLOTHES")) {
        current += 3;
        return true;
    }

    // THOMAS, THAMES, BEETHOVEN, MATHILDA, and Dutch and German names
    const bool soundsT = matchesAt(current + 2, "OMAS", "OMPS", "OMPK", "OMSO", "OMSE", "AMES",
                                   "OVEN", "OFEN", "ILDA", "ILDE") ||
                         isWord("THOM") || isWord("THOMS") || startsWith("VAN ", "VON ") ||
                         startsWith("SCH");
    if (soundsT) {
        appendCode("T");
    } else if (startsWith("SM")) {  // SMITH
        appendCodes("0", "T");
    } else {
        appendCode("0");
    }
    current += 2;
    return true;
}
