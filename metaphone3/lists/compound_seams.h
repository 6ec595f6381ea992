#pragma once

#include "metaphone3/word_list.h"

/// What follows PH when its H opens the second part of a compound: UPHILL, SHEPHERD.
inline constexpr auto phSeamTails =
    wordList<3>("ANG", "ARD", "ART", "EAD", "EAP", "EAV", "ELD", "ERD", "ILL", "OLD", "OLE", "ORN");

/// How the second part of a compound begins after an S: HOGSHEAD, DACHSHUND.
inline constexpr auto shSeamTails =
    wordList<4>("HAAR", "HAWK", "HEAD", "HEID", "HEIM", "HELM", "HILL", "HOEK", "HOLE", "HOLM",
                "HOLZ", "HOOD", "HORS", "HUND");

/// How the second part of a compound begins after a T: FOOTHILL, POTHOLE.
inline constexpr auto thSeamTails =
    wordList<4>("HAND", "HARD", "HAUS", "HAWK", "HEAD", "HEAP", "HEID", "HERD", "HILL", "HOFF",
                "HOLD", "HOLE", "HOOD", "HOOK", "HUMO", "HUNT");
