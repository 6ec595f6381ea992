/*
 * Pins the keys of words that depend on the letters G to N. Plain mode writes G as K, B as P, D as
 * T and V as F, and it drops vowels except at the start, where they become A. Exact mode keeps
 * those consonants apart, and Vowels mode writes inner vowels as A as well. Many rows come in
 * pairs of similar words with different keys, so a rule widened for one word shows up at its
 * neighbour.
 */
#include "tests/metaphone3/expect_keys.h"

// MARGARINE and MARGARITA share seven letters but have J and K, so the eighth must be looked at.
// In DARKGREY the K and the G after it give a single K. SERAGLIO loses its G in the primary key
// and keeps it in the alternate.
TEST(LettersGToN, GIsHardUnlessSilentOrInALoanword) {
    expectKeys({
        {u"BIG", Plain, "PK"},
        {u"BIG", Exact, "BG"},
        {u"DARKGREY", Plain, "TRKR"},
        {u"GNOME", Plain, "NM"},
        {u"BANGKOK", Exact, "BNKK"},
        {u"PHLEGM", Plain, "FLM"},
        {u"VOIGT", Plain, "FT"},
        {u"NGUYEN", Plain, "NN"},
        {u"NG", Plain, "NK"},
        {u"SERAGLIO", Plain, "SRL", "SRKL"},
        {u"ALGAE", Exact, "ALJ", "ALG"},
        {u"GAOL", Vowels, "JAL", "KAL"},
        {u"MARGARINE", Plain, "MRJRN", "MRKRN"},
        {u"MARGARITA", Plain, "MRKRT"},
    });
}

// MAGGI is soft and MAGGIE hard, one letter apart. SUGGEST sounds both letters as KJ, while
// EXAGGERATE has the J alone. The alternate of SLUGGIER comes from its S, not from the G.
TEST(LettersGToN, DoubleGIsHardExceptInLoans) {
    expectKeys({
        {u"BIGGER", Exact, "BGR"},
        {u"LOGGIA", Vowels, "LAJA"},
        {u"MAGGI", Plain, "MJ"},
        {u"MAGGIE", Plain, "MK"},
        {u"SLUGGIER", Plain, "SLKR", "XLKR"},
        {u"RUGGIERO", Plain, "RJR"},
        {u"EXAGGERATE", Plain, "AKSJRT"},
        {u"SUGGEST", Plain, "SKJST"},
    });
}

// SIGN has an alternate with the G, whereas SIGNAL keeps the G in the primary key and has no
// alternate. POIGNANT and PREGNANT end alike, yet the G is lost in the first only.
TEST(LettersGToN, GnLosesItsGInThePrimaryKey) {
    expectKeys({
        {u"SIGN", Plain, "SN", "SKN"},
        {u"SIGN", Exact, "SN", "SGN"},
        {u"COGNAC", Plain, "KNK", "KKNK"},
        {u"POIGNANT", Plain, "PNNT", "PKNNT"},
        {u"CAMPAGNE", Plain, "KMPN", "KMPKN"},
        {u"MAGNA", Plain, "MKN"},
        {u"AGNES", Plain, "AKNS"},
        {u"SIGNAL", Plain, "SKNL"},
        {u"PREGNANT", Exact, "PRGNNT"},
        {u"DIGNITY", Plain, "TKNT"},
    });
}

// The sound may be K, J, H, F or even P, as in HICCOUGH. LAUGHTER has an F, while LAUGHLIN takes K
// first and F as its alternate.
TEST(LettersGToN, GhIsSounded) {
    expectKeys({
        {u"BURGH", Exact, "BRG"},        {u"GHOST", Plain, "KST"},
        {u"GHIBLI", Plain, "JPL"},       {u"GREENHALGH", Plain, "KRNLJ"},
        {u"BALGH", Plain, "PLK"},        {u"DONOGHUE", Plain, "TNH"},
        {u"CALLAGHAN", Plain, "KLHN"},   {u"DOGHOUSE", Plain, "TKS"},
        {u"GALLAGHER", Plain, "KLKR"},   {u"BAGHDAD", Exact, "BGDD"},
        {u"LAUGH", Plain, "LF"},         {u"ENOUGH", Plain, "ANF"},
        {u"TROUGH", Plain, "TRF"},       {u"MCGAUGHEY", Plain, "MKF"},
        {u"LAUGHTER", Plain, "LFTR"},    {u"DRAUGHT", Plain, "TRFT"},
        {u"HICCOUGH", Plain, "HKP"},     {u"LOUGH", Plain, "LK"},
        {u"BALOGH", Plain, "PLK", "PL"}, {u"LAUGHLIN", Plain, "LKLN", "LFLN"},
        {u"GOUGH", Plain, "K", "KF"},
    });
}

// These words sit close to sounded ones: LAUGHTON has no F although LAUGHTER does, and PLOUGH ends
// in nothing where TROUGH ends in F. The T of NIGHT and BOUGHT remains.
TEST(LettersGToN, GhIsSilent) {
    expectKeys({
        {u"NIGHT", Plain, "NT"},
        {u"BOUGHT", Plain, "PT"},
        {u"LAUGHTON", Plain, "LTN"},
        {u"HUGH", Plain, "H"},
        {u"PLOUGH", Plain, "PL"},
        {u"BOROUGH", Plain, "PR"},
        {u"ARMAGH", Plain, "ARM"},
        {u"DOUGHY", Plain, "T"},
        {u"NEIGHED", Plain, "NT"},
        {u"THROUGHOUT", Plain, "0RT"},
        {u"DOUGHERTY", Plain, "TRT"},
        {u"HIGHEST", Plain, "HST"},
        {u"VAUGHAN", Plain, "FN"},
        {u"BROUGHAM", Plain, "PRM"},
    });
}

// Both readings are given, and the word decides which comes first: GEM has J before K, GIFT has K
// before J. GILA is H without an alternate, but GILAS is not, so that exception must match the
// whole word.
TEST(LettersGToN, InitialGBeforeFrontVowel) {
    expectKeys({
        {u"GEM", Plain, "JM", "KM"},
        {u"GYM", VowelsExact, "JAM", "GAM"},
        {u"GE", Plain, "K", "J"},
        {u"GIFT", Exact, "GFT", "JFT"},
        {u"GELD", Plain, "KLT", "JLT"},
        {u"GEEZER", Plain, "KSR", "JSR"},
        {u"GESTAPO", Plain, "KSTP", "JSTP"},
        {u"GYNECOLOGY", Plain, "KNKLJ", "KNKLK"},
        {u"GIBLET", Plain, "JPLT", "KPLT"},
        {u"GIDEON", Plain, "KTN", "JTN"},
        {u"GEE UP", Plain, "JP", "KP"},
        {u"GILA", Plain, "HL"},
        {u"GILAS", Plain, "KLS", "JLS"},
    });
}

// The ending alone does not settle the order. SINGER has K first and KISSINGER J, BERGER has K and
// BERGERAC J, BARGER has J and LYBARGER K. The alternate of JAEGER differs in its first letter,
// where the J is read as a vowel.
TEST(LettersGToN, GBeforeErAndEl) {
    expectKeys({
        {u"DANGER", Plain, "TNJR", "TNKR"},
        {u"ANGERED", Plain, "ANKRT", "ANJRT"},
        {u"SINGER", Vowels, "SANKAR", "SANJAR"},
        {u"KISSINGER", Plain, "KSNJR", "KSNKR"},
        {u"WINGER", Plain, "ANKR", "ANJR"},
        {u"STRONGER", Plain, "STRNKR", "STRNJR"},
        {u"MANAGER", Plain, "MNJR", "MNKR"},
        {u"TIGER", Exact, "TGR", "TJR"},
        {u"ROGER", Plain, "RJR", "RKR"},
        {u"BERGER", Plain, "PRKR", "PRJR"},
        {u"BERGERAC", Plain, "PRJRK", "PRKRK"},
        {u"BARGER", Plain, "PRJR", "PRKR"},
        {u"LYBARGER", Plain, "LPRKR", "LPRJR"},
        {u"JAEGER", Plain, "JKR", "AKR"},
        {u"ANGEL", Plain, "ANJL", "ANKL"},
        {u"BAGEL", Plain, "PKL", "PJL"},
        {u"NIGEL", Plain, "NJL", "NKL"},
        {u"SPIEGEL", Plain, "SPKL", "SPJL"},
    });
}

// One letter more can swap the two keys, as with BERGIN and BERGINS or TURGILL and STURGILL. In
// SINGING the first G varies between K and J, while the final one is K in both keys.
TEST(LettersGToN, InnerGBeforeFrontVowel) {
    expectKeys({
        {u"PAGE", Plain, "PJ"},
        {u"LANGE", Plain, "LNK", "LNJ"},
        {u"MAGIC", VowelsExact, "MAJAK", "MAGAK"},
        {u"SINGING", Plain, "SNKNK", "SNJNK"},
        {u"CRINGING", Plain, "KRNJNK", "KRNKNK"},
        {u"DINGY", Plain, "TNK", "TNJ"},
        {u"MANGY", Plain, "MNJ", "MNK"},
        {u"TARGET", Plain, "TRKT", "TRJT"},
        {u"BERGIN", Plain, "PRKN", "PRJN"},
        {u"BERGINS", Plain, "PRJNS", "PRKNS"},
        {u"BEGIN", Exact, "BGN", "BJN"},
        {u"JUERGEN", Plain, "JRKN"},
        {u"BOGIE", Plain, "PK", "PJ"},
        {u"FORGIVE", Plain, "FRKF", "FRJF"},
        {u"LONGEST", Plain, "LNKST", "LNJST"},
        {u"CONGEST", Plain, "KNJST", "KNKST"},
        {u"TURGILL", Plain, "TRKL", "TRJL"},
        {u"STURGILL", Plain, "STRJL", "STRKL"},
    });
}

// When the H of HERB is silent, the E becomes the first sound and is written even in Plain mode,
// hence ARP beside HRP. AHHA gives one H for two. HUANG and HWANG start with a vowel, and HSU with
// X.
TEST(LettersGToN, HIsSoundedOnlyBeforeAVowel) {
    expectKeys({
        {u"AHA", Vowels, "AHA"},
        {u"AHHA", Plain, "AH"},
        {u"BUHL", Plain, "PL"},
        {u"HONEST", Plain, "ANST"},
        {u"HERB", Plain, "HRP", "ARP"},
        {u"HERB", Vowels, "HARP", "ARP"},
        {u"COHEIR", Plain, "KR"},
        {u"HSU", Plain, "X"},
        {u"HUANG", Plain, "ANK"},
        {u"HWANG", Vowels, "ANK"},
        {u"HUEY", Plain, "H"},
        {u"HUAH", Plain, "A"},
        {u"GRAHAM", Vowels, "KRAM"},
        {u"COHEN", Plain, "KN"},
    });
}

// JIMENEZ has H but JIMERSON has J, so a shared beginning is not enough. JUJUY gives JJ alone and
// HH when more text follows. The alternate of JORGE turns its G into H as well and, with vowels,
// sounds the final E: HARHA beside JARJ.
TEST(LettersGToN, SpanishJ) {
    expectKeys({
        {u"JOSE", Plain, "HS"},
        {u"JUAN", Plain, "AN"},
        {u"SAN JUAN", Plain, "SNN"},
        {u"JIMENEZ", Plain, "HMNS"},
        {u"JIMERSON", Plain, "JMRSN"},
        {u"LUJAN", Vowels, "LAHAN"},
        {u"TRUJILLO", Plain, "TRHL"},
        {u"NAVAJO", Plain, "NFH"},
        {u"BANJO", Plain, "PNJ"},
        {u"JORGE", Plain, "JRJ", "HRH"},
        {u"JORGE", Vowels, "JARJ", "HARHA"},
        {u"JULIO", Plain, "JL", "HL"},
        {u"JOJOBA", Plain, "HHP"},
        {u"JOJOBA", Vowels, "HAHAPA"},
        {u"JUJUY", Plain, "JJ"},
        {u"JUJUY X", Plain, "HHKS"},
        {u"BAJA", Plain, "PH"},
        {u"OJOS", Plain, "AHS"},
        {u"DEJA", Plain, "TJ"},
    });
}

// Read as a vowel at the start, J becomes A, as in JOHANN. JUNG has that reading alone, while
// JUNGLE puts J first and has it as the alternate. Inside SONJA and FJORD the J leaves nothing.
TEST(LettersGToN, JAsVowelGlideOrConsonant) {
    expectKeys({
        {u"JACK", Vowels, "JAK"},
        {u"JUNG", Plain, "ANK"},
        {u"JUNGLE", Plain, "JNKL", "ANKL"},
        {u"JOHANN", Plain, "AHN"},
        {u"JANE", Vowels, "JAN", "AN"},
        {u"JOHN", Plain, "JN", "AN"},
        {u"JOSEPH", Plain, "JSF", "ASF"},
        {u"JABLONSKI", Plain, "JPLNSK", "APLNSK"},
        {u"JAKUBOWSK", Plain, "JKPSK"},
        {u"JR", Plain, "JR"},
        {u"HAJJ", Plain, "HJ"},
        {u"FJORD", Plain, "FRT"},
        {u"SONJA", Plain, "SN"},
        {u"RIJKS", Plain, "RKS"},
        {u"RAJMA", Plain, "RJM"},
        {u"MAJEWSKA", Plain, "MJSK", "MSK"},
    });
}

// The K falls silent inside DOORKNOB and PENKNIFE too, but BANKNOTE and KNESSET keep it.
TEST(LettersGToN, KIsSilentBeforeN) {
    expectKeys({
        {u"KNEE", Plain, "N"},
        {u"KNESSET", Plain, "KNST"},
        {u"DOORKNOB", Plain, "TRNP"},
        {u"PENKNIFE", Plain, "PNF"},
        {u"BANKNOTE", Plain, "PNKNT"},
        {u"TREKKER", Plain, "TRKR"},
    });
}

// The rows set near twins against each other: CALM and FILM, TALK and POLKA, COULD and SHOULDER,
// GUILLAUME and GUILLOTINE. In COLONEL the first L is written as R.
TEST(LettersGToN, SilentL) {
    expectKeys({
        {u"COLONEL", Plain, "KRNL"}, {u"FUTILELY", Plain, "FTL"},    {u"RENAULT", Plain, "RN"},
        {u"GAULT", Plain, "KLT"},    {u"ASSAULTED", Plain, "ASLTT"}, {u"AUTEUIL", Plain, "AT"},
        {u"PROULX", Plain, "PR"},    {u"CALM", Plain, "KM"},         {u"LINCOLN", Plain, "LNKN"},
        {u"PALMER", Plain, "PLMR"},  {u"PALMA", Plain, "PLM"},       {u"FILM", Plain, "FLM"},
        {u"TALK", Plain, "TK"},      {u"POLKA", Plain, "PLK"},       {u"SOLDER", Plain, "STR"},
        {u"BALKAN", Plain, "PLKN"},  {u"COULD", Exact, "KD"},        {u"SHOULDER", Plain, "XLTR"},
        {u"TORTILLA", Plain, "TRT"}, {u"MARSEILLE", Plain, "MRS"},   {u"REVEILLE", Plain, "RFL"},
        {u"GUILLAUME", Plain, "KM"}, {u"GUILLOTINE", Plain, "KLTN"}, {u"LLAMA", Plain, "LM"},
    });
}

// In TABLE the vowel moves before the L, giving TAPAL instead of TAPLA. SETTLEMENT keeps the
// written order although BATTLEMENT does not. CATTLELIKE has one L for both of its own, and RIEDL
// gains a vowel that is not written there.
TEST(LettersGToN, LeAfterConsonantPlacesItsVowel) {
    expectKeys({
        {u"TABLE", Plain, "TPL"},
        {u"TABLE", Vowels, "TAPAL"},
        {u"TABLES", Vowels, "TAPALS"},
        {u"BATTLEMENT", Vowels, "PATALMANT"},
        {u"SETTLEMENT", Vowels, "SATLAMANT"},
        {u"CATTLELIKE", Vowels, "KATALAK"},
        {u"OUTLET", Vowels, "ATLAT"},
        {u"EMBLEM", Vowels, "AMPLAM"},
        {u"PROBLEM", Vowels, "PRAPLAM"},
        {u"HARLEM", Vowels, "HARLAM"},
        {u"CURLED", Vowels, "KARLT"},
        {u"BLESS", Vowels, "PLAS"},
        {u"RIEDL", Vowels, "RATAL"},
    });
}

// MR and MRS are spelled out as spoken, but MRSA is not. The B after M is silent in CLIMBER and
// sounded in LIMBER, silent in DUMBASS and sounded in DUMBO. MCGEE merges C and G into one K,
// while MCGEORGE keeps a second consonant.
TEST(LettersGToN, MPrefixesAndSilentFollowers) {
    expectKeys({
        {u"MNEMONIC", Plain, "NMNK"},
        {u"MR", Plain, "MSTR"},
        {u"MRS", Vowels, "MASAS"},
        {u"MRSA", Plain, "MRS"},
        {u"MCKAY", Vowels, "MAKA"},
        {u"MCGEE", Plain, "MK"},
        {u"MCGEORGE", Plain, "MKJRJ", "MKKRJ"},
        {u"MACINTOSH", Plain, "MKNTX"},
        {u"COMPTROLLER", Plain, "KNTRLR"},
        {u"THUMBS", Plain, "0MS"},
        {u"NUMBER", Plain, "NMPR"},
        {u"DUMBO", Plain, "TMP"},
        {u"DUMBASS", Plain, "TMS"},
        {u"CLIMBER", Plain, "KLMR"},
        {u"LIMBER", Plain, "LMPR"},
        {u"PLUMBING", Plain, "PLMNK"},
        {u"FLAMBED", Plain, "FLMPT"},
        {u"HYMN", Plain, "HM"},
        {u"HYMNAL", Plain, "HMNL"},
        {u"SOLEMNLY", Plain, "SLML"},
        {u"HAMMER", Plain, "HMR"},
    });
}

// DANCE ends in NTS, but DANCER, where more follows, has no T. FINENESS writes one N for its two,
// although a vowel stands between them.
TEST(LettersGToN, NGainsATBeforeAFinalSSound) {
    expectKeys({
        {u"DANCE", Plain, "TNTS"},
        {u"SENSES", Plain, "SNTSS"},
        {u"DANCER", Plain, "TNSR"},
        {u"MONSIEUR", Plain, "MS"},
        {u"FINENESS", Plain, "FNS"},
        {u"DINNER", Plain, "TNR"},
    });
}
