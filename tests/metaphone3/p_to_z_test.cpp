/*
 * Pins the keys of words that depend on the letters P to Z. In the keys, 0 stands for the sound of
 * TH and X for that of SH or CH. Inputs of several words are encoded as one text, so a blank can
 * decide how the next letter is read. Where a row lists two keys their order matters, since the
 * primary and the alternate are compared separately.
 */
#include "tests/metaphone3/expect_keys.h"

// One letter more brings the P back: CORPS has none and CORPSE does, as with COUP and RECOUP. In
// THE PSALMS the P is silent because it begins a word after the blank.
TEST(LettersPToZ, PIsSilentOrMergesWithItsNeighbour) {
    expectKeys({
        {u"PNEUMONIA", Plain, "NMN"},
        {u"PTERODACTYL", Plain, "TRTKTL"},
        {u"RECEIPT", Plain, "RST"},
        {u"CORPS", Plain, "KR"},
        {u"CORPSE", Plain, "KRPS"},
        {u"COUP", Plain, "K"},
        {u"RECOUP", Plain, "RKP"},
        {u"APNEUMIA", Plain, "ANM"},
        {u"METAPSYCHIC", Plain, "MTSKK"},
        {u"METAPSYCHIC", Vowels, "MATASAKAK"},
        {u"THE PSALMS", Plain, "0SMS"},
        {u"HAPPY", Plain, "HP"},
        {u"CUPBOARD", Plain, "KPRT"},
    });
}

// At a seam P is sounded and H is not, as in UPHILL. UPHAM is such a case, but LYMPHAM and
// ALPHAMERIC, which also contain PHAM, have F.
TEST(LettersPToZ, PhIsFExceptAtASeam) {
    expectKeys({
        {u"PHONE", Plain, "FN"},
        {u"PHILLIP", Plain, "FLP"},
        {u"PHTHISIS", Plain, "0SS"},
        {u"NAPHTHALEIN", Plain, "N0LN"},
        {u"SAPPHIRE", Plain, "SFR"},
        {u"UPHILL", Plain, "APL"},
        {u"UPHILL", Vowels, "APAL"},
        {u"UPHAM", Plain, "APM"},
        {u"ALPHAMERIC", Plain, "ALFMRK"},
        {u"LYMPHAM", Plain, "LMFM"},
    });
}

// The double Q of ZAQQUM gives one K.
TEST(LettersPToZ, QIsKExceptInPinyin) {
    expectKeys({
        {u"IRAQ", Plain, "ARK"},
        {u"ZAQQUM", Plain, "SKM"},
        {u"QIN", Plain, "XN"},
    });
}

// The primary key writes R and S. The alternate has one sound for the pair: X at the start and
// after P or T, J after B or D. GARZA has no second reading.
TEST(LettersPToZ, PolishRzHasTwoReadings) {
    expectKeys({
        {u"BRZEZINSKI", Plain, "PRSNSK", "PRJNSK"},
        {u"YASTRZEMSKI", Plain, "ASTRMSK", "ASTXMSK"},
        {u"PRZYBYLSKI", Plain, "PRSPLSK", "PXPLSK"},
        {u"RZEPKA", Plain, "RSPK", "XPK"},
        {u"DRZAL", Plain, "TRSL", "TJL"},
        {u"GARZA", Plain, "KRS"},
    });
}

// CARTIER loses its R and CARRIER keeps it. POITIERS loses the S behind the R as well.
TEST(LettersPToZ, RIsSilentInFrenchEndings) {
    expectKeys({
        {u"CROUPIER", Plain, "KRP"},
        {u"CARTIER", Plain, "KRT"},
        {u"CARRIER", Plain, "KRR"},
        {u"MONSIEUR", Plain, "MS"},
        {u"POITIERS", Plain, "PT"},
        {u"WORSTED", Plain, "ASTT"},
    });
}

// The order shows only with vowels: ACRE gives AKAR, not AKRA. HUNDRED keeps its written order
// where CENTRED does not, and TRES gets no vowel at all.
TEST(LettersPToZ, FinalRePutsItsVowelFirst) {
    expectKeys({
        {u"ACRE", Plain, "AKR"},
        {u"ACRE", Vowels, "AKAR"},
        {u"CENTRED", Vowels, "SANTART"},
        {u"FIRE", Vowels, "FAR"},
        {u"HUNDRED", Vowels, "HANTRAT"},
        {u"TRES", Vowels, "TRS"},
    });
}

// SW has an alternate with V in SWANSON but none in SWIM. SWARTZ changes its S to X there as well,
// which SWARTHOUT does not. In SJOSTROM the ST becomes X too.
TEST(LettersPToZ, SFollowsTheLanguageOfAName) {
    expectKeys({
        {u"SKJOLD", Plain, "XLT"},
        {u"SWANSON", Plain, "SNSN", "SVNSN"},
        {u"SWARTZ", Plain, "SRTS", "XVRTS"},
        {u"SWARTHOUT", Plain, "SR0T", "SVR0T"},
        {u"SWIM", Plain, "SM"},
        {u"SJOSTROM", Plain, "XXRM"},
        {u"SNOW", Plain, "SN", "XN"},
        {u"DISMAL", Plain, "TSML"},
        {u"LASZLO", Plain, "LSL", "LXL"},
        {u"MASS", Plain, "MS"},
    });
}

// At a seam the S stands alone and the H is dropped, as in MISHAP. MISSHAPEN has both sounds, S
// and then X. SUGAR has X without any H, and CASHMERE has J.
TEST(LettersPToZ, ShIsOneSoundExceptAtASeam) {
    expectKeys({
        {u"SHEAR", Plain, "XR"},
        {u"SUGAR", Plain, "XKR"},
        {u"CASHMERE", Plain, "KJMR"},
        {u"MISHAP", Plain, "MSP"},
        {u"MISSHAPEN", Plain, "MSXPN"},
        {u"HOGSHEAD", Plain, "HKST"},
        {u"DISHONEST", Plain, "TSNST"},
        {u"GLASSHOUSE", Plain, "KLSS"},
        {u"UNSHORN", Plain, "ANXRN"},
        {u"ASHOUR", Plain, "AXR"},
    });
}

// SCH is X in SCHMIDT and SK in SCHOOL, and FISCHER has both readings. MISCHIEF keeps the S before
// the X. SC loses its S in VISCOUNT and its C in SCENE.
TEST(LettersPToZ, SchAndScAreHardOrSoft) {
    expectKeys({
        {u"SCHMIDT", Plain, "XMT"},
        {u"SCHOOL", Plain, "SKL"},
        {u"SCHERR", Plain, "XR"},
        {u"FISCHER", Plain, "FXR", "FSKR"},
        {u"SCHENK", Plain, "XNK", "SKNK"},
        {u"MARASCHINO", Plain, "MRSKN"},
        {u"FASCHING", Plain, "FXNK"},
        {u"MISCHIEF", Plain, "MSXF", "MSKF"},
        {u"VISCOUNT", Plain, "FKNT"},
        {u"DISC", Plain, "TSK"},
        {u"SCENE", Plain, "SN"},
        {u"FASCIST", Plain, "FXST"},
        {u"SCEPTIC", Plain, "SKPTK"},
    });
}

// The softened sound is X or J depending on the word: TENSION and MISSION have X, VERSION and
// RESCISSION J. KEYNESIAN stays S although PERSIAN does not, and ROSIER stays S beside HOSIERY.
// SEAN is X, but SEANCE is S.
TEST(LettersPToZ, SSoftensBeforeIAndU) {
    expectKeys({
        {u"SURE", Plain, "XR"},
        {u"ENSURE", Plain, "ANXR"},
        {u"MEASURE", Vowels, "MAJAR"},
        {u"PERSUADE", Plain, "PRST"},
        {u"VISUAL", Plain, "FJL", "FSL"},
        {u"SENSUAL", Plain, "SNXL", "SNSL"},
        {u"MISSION", Plain, "MXN"},
        {u"MISSION", Vowels, "MAXAN"},
        {u"RESCISSION", Plain, "RSJN"},
        {u"RUSSIA", Vowels, "RAXA"},
        {u"CONTROVERSIAL", Plain, "KNTRFRXL"},
        {u"ALESIA", Plain, "ALX", "ALS"},
        {u"PERSIAN", Plain, "PRJN"},
        {u"KEYNESIAN", Plain, "KNSN"},
        {u"VERSION", Plain, "FRJN"},
        {u"TENSION", Plain, "TNXN"},
        {u"SIOBHAN", Plain, "XPN"},
        {u"NAUSEA", Plain, "NJ", "NX"},
        {u"HOSIERY", Plain, "HJR", "HXR"},
        {u"ROSIER", Plain, "RSR"},
        {u"SEAN", Plain, "XN"},
        {u"SEANCE", Plain, "SNTS"},
    });
}

// BOIS loses its S but LOIS keeps it, and AISLE loses it where PAISLEY does not. DESCARTES drops
// both of its own.
TEST(LettersPToZ, SIsSilentInFrenchWords) {
    expectKeys({
        {u"DEBRIS", Plain, "TPR"},
        {u"ARKANSAS", Plain, "ARKNS"},
        {u"BOIS", Plain, "P"},
        {u"LOUIS", Plain, "LS"},
        {u"LOIS", Plain, "LS"},
        {u"HORSES", Plain, "HRSS"},
        {u"DESCARTES", Plain, "TKRT"},
        {u"GROSVENOR", Plain, "KRFNR"},
        {u"AISLE", Plain, "AL"},
        {u"PAISLEY", Plain, "PSL"},
        {u"ISLAND", Plain, "ALNT"},
        {u"ISLEY", Plain, "ASL"},
    });
}

// CASTLE loses its T, yet RESTLESS and NESTLING keep it. With vowels, CASTLETON has one before the
// L, as the LE after a consonant demands: KASALTAN. CHRISTENS keeps the T in its alternate only.
TEST(LettersPToZ, TIsSilentAfterS) {
    expectKeys({
        {u"CASTLE", Plain, "KSL"},
        {u"CASTLETON", Vowels, "KASALTAN"},
        {u"WRESTLER", Vowels, "RASLAR"},
        {u"MUSCLE", Plain, "MSL"},
        {u"RESTLESS", Plain, "RSTLS"},
        {u"NESTLING", Plain, "NSTLNK"},
        {u"CHRISTMAS", Plain, "KRSMS"},
        {u"ASTHMA", Plain, "ASM"},
        {u"LISTEN", Plain, "LSN"},
        {u"CHRISTENS", Plain, "KRSNS", "KRSTNST"},
        {u"CHRISTENSEN", Plain, "KRSTNSTN"},
    });
}

// TS is S in TSAR, X in TSO, and TS with S as the alternate in TSUNAMI. THU is T, but one more
// letter makes THUS start with 0.
TEST(LettersPToZ, TMergesIntoClusters) {
    expectKeys({
        {u"TSAR", Plain, "SR"},
        {u"TSO", Plain, "X"},
        {u"TSUNAMI", Plain, "TSNM", "SNM"},
        {u"TSUNAMI", Vowels, "TSANAMA", "SANAMA"},
        {u"TJADEN", Plain, "XTN"},
        {u"THU", Plain, "T"},
        {u"THUS", Plain, "0S"},
        {u"MATCH", Plain, "MX"},
        {u"DEUTSCH", Plain, "TX"},
        {u"WELTSCHMERZ", Plain, "ALTXMRTS"},
        {u"NIETZSCHE", Plain, "NX"},
        {u"BUTTER", Plain, "PTR"},
        {u"OUTDO", Plain, "AT"},
    });
}

// MONET loses its T and MONETS does not, whereas BALLETS loses it in the plural too. BALLETIC
// sounds it.
TEST(LettersPToZ, TIsSilentInFrenchWords) {
    expectKeys({
        {u"MONET", Plain, "MN"},
        {u"MONETS", Plain, "MNTS"},
        {u"BOATSWAIN", Plain, "PSN"},
        {u"GOURMET", Plain, "KRM"},
        {u"BALLETS", Plain, "PLS"},
        {u"BALLETIC", Plain, "PLTK"},
    });
}

// NATION has X and EQUATION J. NATURE offers X before T, while ARTURO has T alone. KATIA puts T
// first and MILITIA X, and with HESTIA and KANTIAN no soft reading is given.
TEST(LettersPToZ, TSoftensBeforeIAndU) {
    expectKeys({
        {u"FORTUNE", Plain, "FRXN", "FRTN"},
        {u"SPATULA", Plain, "SPXL", "SPTL"},
        {u"ACTUAL", Plain, "AKXL", "AKTL"},
        {u"STATUE", Plain, "STX", "STT"},
        {u"NATURE", Vowels, "NAXAR", "NATAR"},
        {u"ARTURO", Plain, "ARTR"},
        {u"VENTURA", Plain, "FNXR", "FNTR"},
        {u"NATION", Plain, "NXN"},
        {u"NATION", Vowels, "NAXAN"},
        {u"EQUATION", Plain, "AKJN"},
        {u"PATIO", Plain, "PT"},
        {u"PETIOLE", Plain, "PTL"},
        {u"KATIA", Plain, "KT", "KX"},
        {u"MARTIAN", Plain, "MRXN", "MRTN"},
        {u"KANTIAN", Plain, "KNTN"},
        {u"MILITIA", Plain, "MLX", "MLT"},
        {u"HESTIA", Plain, "HST"},
        {u"PATIENT", Plain, "PXNT", "PTNT"},
    });
}

// FOOTHILL has T and SOUTHILL 0, though both end in THILL. VAN THIEL has T because THIEL begins a
// word there; written together, VANTHIEL has 0. OUTTHINK sounds both, and CLOTHES neither.
TEST(LettersPToZ, ThIsTAtASeamAndInNames) {
    expectKeys({
        {u"FOOTHILL", Plain, "FTL"},
        {u"SOUTHILL", Plain, "S0L"},
        {u"POSTHUMOUS", Plain, "PSXMS"},
        {u"PENTHOUSE", Plain, "PNTS"},
        {u"STREATHAM", Plain, "STRTM"},
        {u"GOTHAM", Plain, "K0M"},
        {u"NUTHATCH", Plain, "NTX"},
        {u"THATCH", Plain, "0X"},
        {u"ESTHER", Plain, "ASTR"},
        {u"MATTHEW", Plain, "M0"},
        {u"OUTTHINK", Plain, "AT0NK"},
        {u"CLOTHES", Plain, "KLS"},
        {u"THOMAS", Plain, "TMS"},
        {u"THOM", Plain, "TM"},
        {u"VAN THIEL", Plain, "FNTL"},
        {u"VANTHIEL", Plain, "FN0L"},
        {u"SMITH", Plain, "SM0", "XMT"},
    });
}

// A double V gives one letter in either mode.
TEST(LettersPToZ, VIsFUnlessExact) {
    expectKeys({
        {u"SAVVY", Plain, "SF"},
        {u"SAVVY", Exact, "SV"},
    });
}

// An initial W is written as A, like a vowel, so WARD becomes ART. WH is H in WHO and WHAMMER but
// a vowel in WHITE and WHOOSH. Inside UNWRAP it leaves nothing.
TEST(LettersPToZ, WIsAVowelOrSilent) {
    expectKeys({
        {u"WARD", Plain, "ART"},
        {u"WRAP", Plain, "RP"},
        {u"UNWRAP", Plain, "ANRP"},
        {u"WHO", Plain, "H"},
        {u"WHO", Vowels, "HA"},
        {u"WHOOSH", Plain, "AX"},
        {u"WHITE", Vowels, "AT"},
        {u"WHAMMER", Plain, "HMR"},
        {u"ERSTWHILE", Plain, "ARSTL"},
        {u"ZIMBABWE", Vowels, "SAMPAPA"},
    });
}

// The V appears as F unless the mode is exact, as in FPRS and VABAR. For the ending of HOROWITZ
// the alternate writes FX instead of TS, with a vowel between the two in Vowels mode: HARAFAX.
TEST(LettersPToZ, WOfGermanicAndSlavicNamesIsVInTheAlternate) {
    expectKeys({
        {u"WEBERS", Plain, "APRS", "FPRS"},
        {u"WEBER", VowelsExact, "ABAR", "VABAR"},
        {u"WEEKS", Plain, "AKS", "FKS"},
        {u"HOROWITZ", Plain, "HRTS", "HRFX"},
        {u"HOROWITZ", Vowels, "HARATS", "HARAFAX"},
        {u"BARWICZ", Vowels, "PARATS", "PARFAX"},
        {u"MAKOWSKI", Exact, "MKSK", "MKVSK"},
        {u"BARTKOWIAK", Plain, "PRTKK", "PRTKFK"},
        {u"SCHWARTZ", Plain, "XRTS", "XFRTS"},
    });
}

// XX in EXXON and XC in EXCITE each give a single KS. LUXURY has KJ, or GJ in exact mode. XAVIER
// starts with S, XIAOXING with X, OAXACA has H, and in ROUX the letter is silent.
TEST(LettersPToZ, XIsKsExceptInLoanWords) {
    expectKeys({
        {u"TAXI", Plain, "TKS"},
        {u"EXXON", Plain, "AKSN"},
        {u"EXCITE", Plain, "AKST"},
        {u"XAVIER", Plain, "SFR"},
        {u"XIAOXING", Plain, "XXNK"},
        {u"ZEAXANTHIN", Plain, "SSN0N"},
        {u"LUXURY", Plain, "LKJR"},
        {u"LUXURY", Exact, "LGJR"},
        {u"TEIXEIRA", Plain, "TXR"},
        {u"OAXACA", Plain, "AHK"},
        {u"SEXUAL", Plain, "SKXL", "SKSL"},
        {u"ROUX", Plain, "R"},
    });
}

// ZEIT starts with S, but inside NEUZEIT the same letters give TS. AZURE has J with S as its
// alternate, while VIZIER has S alone. RENDEZVOUS loses both the Z and the final S.
TEST(LettersPToZ, ZIsSExceptInLoanWords) {
    expectKeys({
        {u"FIZZ", Plain, "FS"},
        {u"PIZZA", Plain, "PTS", "PS"},
        {u"AZURE", Plain, "AJR", "ASR"},
        {u"VIZIER", Plain, "FSR"},
        {u"ZSA", Plain, "J", "S"},
        {u"RENDEZVOUS", Plain, "RNTF"},
        {u"MOZART", Plain, "MTSRT"},
        {u"FITZ", Plain, "FTS"},
        {u"SCHMALZ", Plain, "XMLTS"},
        {u"SCHEMATIZE", Plain, "SKMTS"},
        {u"ZEIT", Plain, "ST"},
        {u"NEUZEIT", Plain, "NTST"},
        {u"ZHUKOV", Plain, "JKF"},
    });
}
