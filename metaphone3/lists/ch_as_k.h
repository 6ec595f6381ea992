#pragma once

#include "metaphone3/word_list.h"

/// Greek roots that begin with a CH sounded as K.
inline constexpr auto greekChStarts =
    wordList<5>("CHEMI", "CHEMO", "CHEMU", "CHEMY", "CHOND", "CHONA", "CHONI", "CHOIR", "CHASM",
                "CHARO", "CHROM", "CHROI", "CHAMA", "CHALC", "CHALD", "CHAET", "CHIRO", "CHILO",
                "CHELA", "CHOUS", "CHEIL", "CHEIR", "CHEIM", "CHITI", "CHEOP");

/// A CH sounded as K, with the two letters before it.
inline constexpr auto chAsKContexts = wordList<4>("TYCH", "TOCH", "BUCH", "MOCH", "CICH", "DICH",
                                                  "NUCH", "EICH", "LOCH", "DOCH", "ZECH", "WYCH");
