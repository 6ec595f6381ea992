/*
 * Gives the encoder tests their table form: a word, a mode and the one or two keys expected of it.
 */
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <string_view>

#include "metaphone3/encoder.h"

/* The values are bits, so a mode can be tested for each option separately. */
enum Mode { Plain = 0, Vowels = 1, Exact = 2, VowelsExact = Vowels | Exact };

struct KeyCase {
    std::u16string_view word;
    Mode mode;
    std::string_view primary;
    /* Left out, it demands that the alternate key be empty. */
    std::string_view alternate = {};
};

inline void expectKeys(std::initializer_list<KeyCase> cases, int maxLength = 32) {
    /* One encoder serves all cases of a call, so anything left over from the previous word would
       spoil the next key. */
    Metaphone3Encoder encoder;
    encoder.maxLength = maxLength;
    for (const KeyCase& expected : cases) {
        SCOPED_TRACE(
            QStringView(expected.word.data(), std::ssize(expected.word)).toUtf8().toStdString() +
            " in mode " + std::to_string(expected.mode));
        encoder.encodeVowels = (expected.mode & Vowels) != 0;
        encoder.encodeExact = (expected.mode & Exact) != 0;
        encoder.encode(expected.word);
        EXPECT_EQ(encoder.primary, expected.primary);
        EXPECT_EQ(encoder.alternate, expected.alternate);
    }
}
