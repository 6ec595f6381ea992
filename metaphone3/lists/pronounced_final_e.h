#pragma once

#include "metaphone3/word_list.h"

/// Words of five letters whose final E is sounded.
inline constexpr auto pronouncedFinalEWords5 =
    wordList<5>("ANDRE", "LIBRE", "URIBE", "CONDE", "DESME", "CHILE", "RUNGE", "BENGE", "JAFFE",
                "JAIME", "JESSE", "OUTRE", "ADOBE", "CROCE", "DOLCE", "ANIME", "LATTE", "POSSE",
                "SIGNE", "TILDE", "CADRE", "LETHE");

/// Words of six letters whose final E is sounded.
inline constexpr auto pronouncedFinalEWords6 =
    wordList<6>("URRIBE", "SALOME", "FUENTE", "SWAYZE", "STANGE", "STONGE", "KRESGE", "COYOTE",
                "OBERLE", "SHANTE", "RENATE", "KARATE", "FINALE", "SIMILE", "SESAME", "TAMALE",
                "RECIPE", "CLICHE", "PENSKE", "DAPHNE", "PSYCHE", "HECATE");

/// Words of seven letters whose final E is sounded.
inline constexpr auto pronouncedFinalEWords7 = wordList<7>(
    "VERSACE", "ELLERBE", "VICENTE", "BUKKAKE", "KARAOKE", "MACHETE", "ATTACHE", "SOUFFLE",
    "SYNCOPE", "EPITOME", "ANEMONE", "PORSCHE", "MEINEKE", "ARIADNE", "ECHIDNE");
