/*
 * Supplies a small table and a list of actions to the tests that try several actions in turn. Two
 * pairs of near-equal sentences give CorrectSpelling something to merge.
 */
#pragma once

#include "tests/support/rig.h"

/// A table from which each of `sampleActions` makes some rows.
inline const Table sampleTable{{"text", "count"},
                               {"Les élèves étudient à la bibliothèque de l'université", "900"},
                               {"Les élèves étudient à la bibliothèque de l'universté", "2"},
                               {"Schmidt was running along the river with his dogs", "7"},
                               {"Schmidt was running along the river with his dogs!", "1"},
                               {"Съешь же ещё этих мягких французских булок", "1"}};

// Order matters: the thread test joins the first three, which work row by row, into one flow.
inline const Row sampleActions{
    "<PhoneticEncoding outputAlt='1' maxLength='30'><Column>text</Column></PhoneticEncoding>",
    "<Transliterate><Column>text</Column></Transliterate>",
    "<DetectLang httpLanguage='' tldhint='' langTag=''/>", "<BagOfWord minCount='1' tfidf='1'/>",
    "<CorrectSpelling textVar='text' duplicateAction='2' similarityType='2'/>"};
