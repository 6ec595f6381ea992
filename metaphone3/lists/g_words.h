#pragma once

#include "metaphone3/word_list.h"

/// What follows an initial G that is usually soft: G-EM, G-IANT, G-YM.
inline constexpr auto softInitialGTails2 = wordList<2>(
    "EL", "EM", "EN", "EO", "ER", "ES", "IA", "IN", "IO", "IP", "IU", "YM", "YN", "YP", "YR", "EE");

/// What follows an initial G that only looks soft: G-ELD, G-EEK.
inline constexpr auto hardInitialGTails3 =
    wordList<3>("ELD", "ELT", "ERT", "INZ", "ERH", "ITE", "ERD", "ERL", "ERN", "INT", "EES", "EEK",
                "ELB", "EER");

/// Longer tails of the same kind: G-ELLER, G-EEZER.
inline constexpr auto hardInitialGTails5 =
    wordList<5>("ELLER", "ERDIE", "ERBER", "ESUND", "ESNER", "INGKO", "INKGO", "IPPER", "ESELL",
                "IPSON", "EEZER", "ERSON", "ELMAN");

/// Stems whose G stays hard before -ER: SING-ER, HUNG-ER.
inline constexpr auto hardNgerStems = wordList<4>(
    "HUNG", "FING", "BUNG", "WING", "RING", "DING", "ZENG", "ZING", "JUNG", "LONG", "PING", "CONG",
    "MONG", "BANG", "GANG", "HANG", "LANG", "SANG", "SING", "WANG", "ZANG");

/// Words and names in -GER with a hard G.
inline constexpr auto hardGerWords = wordList<6>(
    "SEEGER", "JAEGER", "GEIGER", "KRUGER", "SAUGER", "BURGER", "MEAGER", "MARGER", "RIEGER",
    "YAEGER", "STEGER", "PRAGER", "SWIGER", "YERGER", "TORGER", "FERGER", "HILGER", "ZEIGER",
    "YARGER", "COWGER", "CREGER", "KROGER", "KREGER", "GRAGER", "STIGER", "BERGER");

/// Stems that begin with a hard G wherever they stand: TO-GETH-ER, FOR-GIVE.
inline constexpr auto hardGeGiStarts = wordList<4>("GETH", "GEAR", "GEIS", "GIRL", "GIVI", "GIVE",
                                                   "GIFT", "GIRD", "GIRT", "GILV", "GILD", "GELD");

/// Words and names whose fourth letter is a hard G.
inline constexpr auto hardGeGiWords = wordList<6>(
    "FORGET", "TARGET", "MARGIT", "MARGET", "TURGEN", "BERGEN", "MORGEN", "JORGEN", "HAUGEN",
    "JERGEN", "JURGEN", "LINGEN", "BORGEN", "LANGEN", "KLAGEN", "STIGER", "BERGER");
