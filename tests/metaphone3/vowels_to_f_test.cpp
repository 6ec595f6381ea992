/*
 * Pins the keys expected for sample words, from the vowels through the letters B, C, D and F. A
 * row holds a word, a mode, the first key and, where a second reading counts, another key. In the
 * Vowels modes a sounded vowel past the first letter is written A, and in the Exact modes B, D and
 * G stay apart from P, T and K. The digit 0 stands for the sound of TH, and X for that of CH. Many
 * rows form pairs of a rule and its exception, so a changed rule has to satisfy both.
 */
#include "tests/metaphone3/expect_keys.h"

// Y and W join a run of vowels: the AYOU of BAYOU gives one A, and so does the OWE of POWER.
// Without vowels, ALOUD keeps just its opening A.
TEST(Vowels, OnlyTheFirstLetterOrOneCodeForEachRun) {
    expectKeys({
        {u"ALOUD", Plain, "ALT"},
        {u"ALOUD", Vowels, "ALAT"},
        {u"BAYOU", Vowels, "PA"},
        {u"POWER", Vowels, "PAR"},
        {u"BAKÉ", Vowels, "PAKA"},              // only the plain E can be silent
        {u"BATTLEWAGON", Vowels, "PATALAKAN"},  // the run is broken at the W
    });
}

// The U after Q or G adds no vowel of its own, so ARGUE ends in a single A. IRON loses its O, also
// within ANDIRON, but IRONIC and ENVIRONS sound it.
TEST(Vowels, SilentUAndO) {
    expectKeys({
        {u"UNIQUE", Vowels, "ANAK"},
        {u"QUE", Vowels, "KA"},
        {u"RISQUE", Vowels, "RASKA"},
        {u"ARGUE", Vowels, "ARKA"},
        {u"IRON", Vowels, "ARN"},
        {u"ANDIRON", Vowels, "ANTARN"},
        {u"IRONIC", Vowels, "ARANAK"},
        {u"ENVIRONS", Vowels, "ANFARANS"},
    });
}

// The first key leaves the E silent and the second sounds it, as in LAM and LAMA. INGE is the
// other way round, and its G changes with the reading: K before a sounded E, J before a silent
// one.
TEST(LetterE, TwoReadingsSplitTheKeys) {
    expectKeys({
        {u"LAME", Vowels, "LAM", "LAMA"},
        {u"AGAPE", Vowels, "AKAP", "AKAPA"},
        {u"RESUMES", Vowels, "RASAMS", "RASAMAS"},
        {u"INGE", Vowels, "ANKA", "ANJ"},
        {u"BLESSED", Vowels, "PLAST", "PLASAT"},
        {u"LEARNED", VowelsExact, "LARND", "LARNAD"},
        {u"BLESSEDLY", Vowels, "PLASTLA", "PLASATLA"},
    });
}

// A suffix doesn't wake the E: BAKED is PAKT. It is sounded where it is the sole vowel (BED),
// after the T of DENTED, and in the exceptions ABED and CICELY.
TEST(LetterE, SilentAtTheEndOrBeforeASuffix) {
    expectKeys({
        {u"BAKE", Vowels, "PAK"},
        {u"BAKED", Vowels, "PAKT"},
        {u"BED", Vowels, "PAT"},
        {u"TUNES", Vowels, "TANS"},
        {u"DENTED", Vowels, "TANTAT"},
        {u"ABED", Vowels, "APAT"},
        {u"LATENESS", Vowels, "LATNAS"},
        {u"LATELY", Vowels, "LATLA"},
        {u"CICELY", Vowels, "SASALA"},
    });
}

// BE and THE keep the E because no other vowel comes before it, while APE drops it. The longer
// words are exceptions that look like silent cases: LEMKE sounds its E and FUNKE does not.
TEST(LetterE, PronouncedAtTheEnd) {
    expectKeys({
        {u"BE", Vowels, "PA"},
        {u"THE", Vowels, "0A"},
        {u"APE", Vowels, "AP"},
        {u"LEMKE", Vowels, "LAMKA"},
        {u"FUNKE", Vowels, "FANK"},
        {u"CATASTROPHE", Vowels, "KATASTRAFA"},
        {u"CAFE", Vowels, "KAFA"},
        {u"ADOBE", Vowels, "ATAPA"},
        {u"SESAME", Vowels, "SASAMA"},
        {u"KARAOKE", Vowels, "KARAKA"},
        {u"PENELOPE", Vowels, "PANALAPA"},
    });
}

// The E that ends the first part stays silent although letters follow, so FIREMAN is FARMAN.
// MORENO looks alike but sounds its E. In FIREWATER the W leaves no code, and one A stands between
// R and T.
TEST(LetterE, SilentInsideACompound) {
    expectKeys({
        {u"OLESTRA", Vowels, "ALSTRA"},
        {u"OLEANDER", Vowels, "ALANTAR"},
        {u"FIREMAN", Vowels, "FARMAN"},
        {u"FIREWATER", Vowels, "FARATAR"},
        {u"MORENO", Vowels, "MARANA"},
        {u"STONEMAN", Vowels, "STANMAN"},
        {u"BRIDGEPORT", Vowels, "PRAJPART"},
        {u"CHARLESTON", Vowels, "XARLSTAN"},
    });
}

// By the rule that makes TUNES into TANS, INES would be ANS; these names keep the A before the
// last consonant.
TEST(LetterE, ExceptionsOverruleSilence) {
    expectKeys({
        {u"INES", Vowels, "ANAS"},
        {u"LOPES", Vowels, "LAPAS"},
        {u"FLORES", Vowels, "FLARAS"},
        {u"MORALES", Vowels, "MARALAS"},
        {u"CORRALES", Vowels, "KARALAS"},
        {u"FERNANDES", Vowels, "FARNANTAS"},
        {u"SOPHOCLES", Vowels, "SAFAKLAS"},
        {u"ALFRED", Vowels, "ALFRAT"},
    });
}

// BLE is written PAL, with the A ahead of the L, so the E after that L must add nothing. The skip
// ends there: the E of MEN still gets its A, giving TAPALMAN.
TEST(LetterE, AnEarlierCodeSilencesOneEOnly) {
    expectKeys({
        {u"TABLEMEN", Vowels, "TAPALMAN"},
    });
}

// In SUBPOENA the B stands for both letters and the P is lost, but in SUBPHYLUM the PH still gives
// F. ABP keeps both codes.
TEST(LetterB, SilentDoubledOrBeforeP) {
    expectKeys({
        {u"DEBT", Plain, "TT"},
        {u"SUBTLE", Plain, "STL"},
        {u"DOUBT", Exact, "DT"},
        {u"ABBOT", Plain, "APT"},
        {u"ABBOT", Exact, "ABT"},
        {u"SUBPOENA", Exact, "SBN"},
        {u"SUBPHYLUM", Exact, "SBFLM"},
        {u"ABP", Exact, "ABP"},
    });
}

// CKC in BACKCOURT gives one K, yet the space in MAC CAIN keeps two. CONNECTICUT loses its middle
// C and sounds the last.
TEST(LetterC, HardOrSilent) {
    expectKeys({
        {u"ACT", Plain, "AKT"},
        {u"CTENOID", Plain, "TNT"},
        {u"BACKCOURT", Plain, "PKRT"},
        {u"MAC CAIN", Plain, "MKKN"},
        {u"CONNECTICUT", Plain, "KNTKT"},
        {u"TUCSON", Plain, "TSN"},
    });
}

// COELACANTH starts with S but COELS with K, so the letters COEL alone don't settle the sound.
TEST(LetterC, SoundsLikeSBeforeAOrO) {
    expectKeys({
        {u"CAESAR", Plain, "SSR"},
        {u"FACADE", Vowels, "FASAT"},
        {u"COELACANTH", Plain, "SLKN0"},
        {u"COELS", Plain, "KLS"},
        {u"GARCON", Plain, "KRS"},
        {u"GARCON", Vowels, "KARSAN"},
    });
}

TEST(LetterC, DoubledOrBeforeKGQ) {
    expectKeys({
        {u"FOCACCIA", Plain, "FKX", "FKS"},
        {u"FLACCID", Plain, "FLST"},
        {u"BACCI", Vowels, "PAXA"},
        {u"CAPPUCCINO", Plain, "KPXN"},
        {u"ACCENT", Plain, "AKSNT"},
        {u"ACCENT", Vowels, "AKSANT"},
        {u"SOCCER", Plain, "SKR"},
        {u"ACCORD", Plain, "AKRT"},
        {u"ACQUIT", Plain, "AKT"},
        {u"BACKGAMMON", Plain, "PKMN"},
        {u"PICKY", Plain, "PK"},
        {u"BANICKI", Plain, "PNK", "PNSK"},
    });
}

// CZ is S in CZAR but X in CZECH, and ECZEMA has K before the S. A final CS depends on the name:
// LUKACS ends in X, ISAACS in KS.
TEST(LetterC, BeforeZOrFinalS) {
    expectKeys({
        {u"CZAR", Plain, "SR"},
        {u"CZECH", Plain, "XK", "XX"},
        {u"ECZEMA", Plain, "AKSM"},
        {u"KOVACS", Plain, "KFKS", "KFX"},
        {u"LUKACS", Plain, "LKX"},
        {u"ISAACS", Plain, "ASKS"},
    });
}

// MICHAEL and RACHAEL share the letters CHAEL but not the sound, K against X.
TEST(Ch, DefaultAndBeforeAe) {
    expectKeys({
        {u"CHURCH", Plain, "XRX", "XRK"},
        {u"CH", Plain, "X"},
        {u"MICHAEL", Plain, "MKL"},
        {u"RACHAEL", Vowels, "RAXAL"},
        {u"BACCHAE", Plain, "PK"},
    });
}

// DRACHM drops the CH altogether, while one more letter, in DRACHMA, brings back both readings.
TEST(Ch, SoundsLikeHOrIsSilent) {
    expectKeys({
        {u"CHANUKAH", Plain, "HNK"},
        {u"CHAIM", Vowels, "HAM"},
        {u"CLACHAN", Plain, "KLHN"},
        {u"YACHT", Plain, "AT"},
        {u"CRICHTON", Plain, "KRTN"},
        {u"DRACHM", Plain, "TRM"},
        {u"DRACHMA", Plain, "TRKM", "TRXM"},
    });
}

// Learned words put K first and offer X second; everyday ones have X alone. The letters before
// ARCH decide, which is why SEARCH stands against EPARCH and STARCHY against PHYLARCHY.
TEST(Ch, LearnedAndEverydayArch) {
    expectKeys({
        {u"ARCHITECT", Plain, "ARKTKT", "ARXTKT"},
        {u"MONARCH", Plain, "MNRK", "MNRX"},
        {u"PARCHED", Plain, "PRXT"},
        {u"ARCHING", Plain, "ARXNK"},
        {u"SEARCH", Plain, "SRX"},
        {u"MARCH", Plain, "MRX"},
        {u"EPARCH", Plain, "APRK", "APRX"},
        {u"PHYLARCHY", Plain, "FLRK", "FLRX"},
        {u"STARCHY", Plain, "STRX"},
    });
}

TEST(Ch, OnlyXByContext) {
    expectKeys({
        {u"COACH", Plain, "KX"},
        {u"MACHO", Plain, "MX"},
        {u"BRIOCHE", Plain, "PRX"},
        {u"SPINACH", Plain, "SPNX"},
        {u"PARACHUTE", Plain, "PRXT"},
    });
}

// Order matters here, as the likelier reading comes first: ACHING leads with K, PANACHE with X.
TEST(Ch, KInAcheWords) {
    expectKeys({
        {u"ACHING", Plain, "AKNK", "AXNK"},
        {u"HEADACHES", Plain, "HTKS", "HTXS"},
        {u"PANACHE", Plain, "PNX", "PNK"},
        {u"ECHO", Plain, "AK", "AX"},
    });
}

// Both readings are kept, but the leading one varies by name: RICHTER starts with K and RICHMOND
// with X. In JOACHIM the CH is K in both keys, and the opening J is what differs.
TEST(Ch, KInGermanicNamesAndBeforeConsonants) {
    expectKeys({
        {u"BACHER", Plain, "PKR", "PXR"},
        {u"RACHEL", Plain, "RXL", "RKL"},
        {u"MACHADO", Plain, "MXT", "MKT"},
        {u"SCHACHT", Plain, "XKT"},
        {u"JOACHIM", Plain, "JKM", "AKM"},
        {u"KIRCHE", Plain, "KRK", "KRX"},
        {u"KIRCHNER", Plain, "KRXNR", "KRKNR"},
        {u"ULRICH", Plain, "ALRK", "ALRX"},
        {u"ALDRICH", Plain, "ALTRX", "ALTRK"},
        {u"RICHTER", Plain, "RKTR", "RXTR"},
        {u"LUNCHTIME", Plain, "LNXTM", "LNKTM"},
        {u"CHROME", Plain, "KRM"},
        {u"TECHNO", Plain, "TKN", "TXN"},
        {u"RICHMOND", Plain, "RXMNT", "RKMNT"},
    });
}

// A few letters more decide whether the root is Greek: CHEMISTRY against CHEMISE, CHORUS against
// CHORE and CHORIZO, CHAOS against CHAO.
TEST(Ch, KInGreekRoots) {
    expectKeys({
        {u"CHARACTER", Plain, "KRKTR", "XRKTR"},
        {u"CHEMISTRY", Plain, "KMSTR", "XMSTR"},
        {u"CHEMISE", Plain, "XMS"},
        {u"CHORUS", Plain, "KRS", "XRS"},
        {u"CHORE", Plain, "XR"},
        {u"CHORIZO", Plain, "XRS"},
        {u"CHAOS", Plain, "KS", "XS"},
        {u"CHAO", Plain, "X"},
        {u"CHIAPAS", Plain, "XPS"},
        {u"MACHISMO", Plain, "MXSM", "MKSM"},
        {u"SYNCHRO", Plain, "SNKR", "SNXR"},
        {u"ANTICHRIST", Plain, "ANTKRST"},
    });
}

// STRICH leads with K, but the longer OSTRICH with X, so a match on the ending must not catch
// both.
TEST(Ch, KInLearnedRootsAndAtTheEnd) {
    expectKeys({
        {u"ORCHID", Plain, "ARKT", "ARXT"},
        {u"STRICH", Plain, "STRK", "STRX"},
        {u"OSTRICH", Plain, "ASTRX", "ASTRK"},
        {u"REICH", Plain, "RK", "RX"},
        {u"INDOCHINA", Plain, "ANTXN", "ANTKN"},
        {u"ECHIDNA", Plain, "AKTN", "AXTN"},
        {u"INCHOATE", Plain, "ANKT", "ANXT"},
        {u"ACHILLES", Plain, "AKLS", "AXLS"},
        {u"TECH", Plain, "TK", "TX"},
        {u"KOCH", Plain, "KX", "KK"},
    });
}

// LEICESTER loses the whole syllable: the C and the E after it leave no code, even with vowels on.
TEST(SoftC, SBeforeEIYOrSilent) {
    expectKeys({
        {u"CYCLE", Plain, "SKL"},
        {u"CITY", Vowels, "SATA"},
        {u"LEICESTER", Plain, "LSTR"},
        {u"LEICESTER", Vowels, "LASTAR"},
    });
}

// CELLO has two readings, its plural one. The second key of HERBACEOUS also drops the H, which
// puts the E first and so writes an A.
TEST(SoftC, XBeforeE) {
    expectKeys({
        {u"OCEAN", Plain, "AXN", "ASN"},
        {u"ROSACEA", Plain, "RSX", "RSS"},
        {u"PANACEA", Plain, "PNS"},
        {u"CELLO", Plain, "XL", "SL"},
        {u"CELLOS", Plain, "SLS"},
        {u"DOLCE", Plain, "TLX", "TLS"},
        {u"HERBACEOUS", Plain, "HRPXS", "ARPSS"},
    });
}

// SOCIETY and POLICIES lead with S where SOCIAL leads with X. COERCION is the odd one, with J.
TEST(SoftC, XOrSBeforeI) {
    expectKeys({
        {u"FANTOCINI", Plain, "FNTXN", "FNTSN"},
        {u"MANCINI", Plain, "MNSN"},
        {u"FINANCIAL", Plain, "FNNXL", "FNNSL"},
        {u"SOCIAL", Plain, "SXL", "SSL"},
        {u"DELICIAS", Plain, "TLXS", "TLSS"},
        {u"CIAO", Plain, "X", "S"},
        {u"SOCIETY", Plain, "SST", "SXT"},
        {u"POLICIES", Plain, "PLSS", "PLXS"},
        {u"COERCION", Plain, "KRJN"},
    });
}

// DG is J before E but two codes in EDGAR and HANDGUN. DT in MIDTOWN gives one T, whereas DTH
// keeps the D ahead of the 0.
TEST(LetterD, BeforeGJTOrD) {
    expectKeys({
        {u"EDGE", Plain, "AJ"},
        {u"EDGAR", Plain, "ATKR"},
        {u"HANDGUN", Exact, "HNDGN"},
        {u"ADJUST", Plain, "AJST"},
        {u"BREADTH", Plain, "PRT0"},
        {u"BREADTH", Exact, "BRD0"},
        {u"MIDTOWN", Exact, "MTN"},
        {u"ADD", Plain, "AT"},
        {u"ADD", Exact, "AD"},
    });
}

// J leads and the plain D follows as the second reading. The plural SOLDIERS has the plain D
// alone.
TEST(LetterD, SoundsLikeJBeforeU) {
    expectKeys({
        {u"MODULE", Plain, "MJL", "MTL"},
        {u"SOLDIER", Exact, "SLJR", "SLDR"},
        {u"SOLDIERS", Exact, "SLDRS"},
        {u"PADUA", Vowels, "PAJA", "PATA"},
        {u"ARDUOUS", Plain, "ARJS", "ARTS"},
        {u"ARDUOUS", VowelsExact, "ARJAS", "ARDAS"},
    });
}

// The Exact mode is needed to see the devoicing, since otherwise T and D share a code: PASSED ends
// in T, PAUSED in D.
TEST(LetterD, SilentOrDevoiced) {
    expectKeys({
        {u"HANDSOME", Plain, "HNSM"},
        {u"PERNOD", Plain, "PRN"},
        {u"PASSED", Exact, "PST"},
        {u"PAUSED", Exact, "PSD"},
    });
}

TEST(LetterF, DoubledOrInOften) {
    expectKeys({
        {u"OFFER", Plain, "AFR"},
        {u"SOFTEN", Plain, "SFN", "SFTN"},
    });
}
