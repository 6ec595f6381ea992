#pragma once

#include "metaphone3/word_list.h"

/// Roots of four letters whose E stays silent at the head of a compound.
inline constexpr auto silentECompoundRoots4 =
    wordList<4>("WINE", "WISE", "WAKE", "WARE", "SIZE", "SISE", "ROSE", "ROBE", "RAKE", "NICE",
                "MORE", "MOSE", "MORE", "LOVE", "LIVE", "LINE", "LACE", "HUSE", "CAPE", "HOLE",
                "HAZE", "HAVE", "HAGE", "GATE", "FORE", "FIRE", "BARE");

/// Roots of five letters whose E stays silent at the head of a compound.
inline constexpr auto silentECompoundRoots5 =
    wordList<5>("WHITE", "WEDGE", "THORE", "STONE", "STOKE", "LUNCE", "JEFFE", "HOUSE", "HEDGE",
                "DUNNE", "CLEVE", "CARLE", "BRINE", "BRAKE", "BLAKE");
