#pragma once

#include "metaphone3/word_list.h"

/// Names of five letters whose -ES is a syllable.
inline constexpr auto pronouncedEsNames5 =
    wordList<5>("DONES", "BENES", "NEVES", "WAGES", "PERES", "INNES", "ICKES", "ALVES", "NUNES",
                "GOMES", "ESTES", "LOPES");

/// Names of six letters whose -ES is a syllable.
inline constexpr auto pronouncedEsNames6 =
    wordList<6>("MATHES", "BATRES", "ACEVES", "HERMES", "FONTES", "CALLES", "VIAJES", "ANDRES",
                "GEDDES", "VALLES", "SOARES", "MONTES", "NIEVES", "BORGES", "FLORES", "TORRES",
                "ROBLES", "VALDES", "CHAVES", "CORTES");

/// Names of seven letters whose -ES is a syllable.
inline constexpr auto pronouncedEsNames7 =
    wordList<7>("VALORES", "HENTGES", "TABARES", "PUENTES", "FUENTES", "BENITES", "FUNCHES",
                "RAMIRES", "STURGES", "CACERES", "CASARES", "SOLARES", "MATTHES", "ALVARES",
                "ESTEVES", "REVELES", "CAZARES", "SANCHES", "BRIONES", "PAREDES", "PERALES",
                "LINARES", "MIRELES", "ROSALES", "ANGELES", "DOLORES", "MORALES", "DELORES");

/// Names of eight letters whose -ES is a syllable.
inline constexpr auto pronouncedEsNames8 =
    wordList<8>("GRAJALES", "MARTINES", "CABRALES", "CORRALES", "DIOGENES", "TERRONES", "BETANCES",
                "CESPEDES", "BERMUDES", "GONSALES", "JOHANNES", "FAGUNDES", "MERCEDES", "GONZALES");
