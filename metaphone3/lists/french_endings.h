#pragma once

#include "metaphone3/word_list.h"

/// The four letters before a final IER whose R is silent: CARTIER, OLIVIER.
inline constexpr auto frenchIerStems =
    wordList<4>("ATEL", "BERN", "BUST", "CART", "CHEN", "CORM", "DAUM", "DOSS", "FORC", "FORT",
                "FOUR", "GAGN", "GAUT", "GRAN", "GREN", "HOLL", "LUSS", "MERC", "MESS", "MEUN",
                "OLIV", "PELT", "POIR", "POTH", "SAUC", "SONN");

/// French words and names of seven letters whose last T is silent.
inline constexpr auto frenchFinalTNames =
    wordList<7>("BOUQUET", "CABARET", "COURBET", "CROCHET", "CROQUET", "DIDEROT", "GOURMET",
                "PARFAIT", "PARQUET", "PINCHOT", "RAPPORT", "TOUCHET");
