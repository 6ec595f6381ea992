/*
 * Checks the forms in which values are held and converted: texts behind a length code in a row
 * buffer, numbers in typed columns, UTF-8 and UTF-16, and texts with variables. Most tests make a
 * round trip and compare the result with the input; the rest pin exact bytes or the refusal of bad
 * input.
 */
#include <cstring>

#include "host/string_bytes.h"
#include "host/text.h"
#include "host/unicode.h"
#include "tests/support/expect.h"

TEST(StringBytes, TheLengthCodeGrowsAtItsBoundsAndTheUnitsStayAligned) {
    using Code = std::vector<std::uint8_t>;
    // The code holds the length plus 1 in groups of seven bits, lowest first, with the top bit
    // marking the last byte. 125 gives 126, so 0xFE. 126 gives 127, which a last byte does not
    // hold, so 0x7F is followed by an empty group, 0x80.
    const std::pair<int, Code> cases[] = {
        {0, {0x81}},
        {125, {0xFE}},
        {126, {0x7F, 0x80}},
        {127 * 128 - 2, {0x7F, 0xFE}},
        {127 * 128 - 1, {0x00, 0x7F, 0x80}},
        {127 * 16384 - 1, {0x00, 0x00, 0x7F, 0x80}},
    };
    RowBuffer buffer(0);
    for (const auto& [length, code] : cases) {
        const QString text(length, u'é');
        const auto* const bytes = static_cast<const std::uint8_t*>(bytesFromQString(buffer, text));
        EXPECT_EQ(Code(bytes, bytes + code.size()), code);
        EXPECT_EQ(textOf(bytes), text);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes + code.size()) % 2, 0U);
    }
}

TEST(StringBytes, ReadsNoValueTheEmptyTextAndALongerCodeThanNeeded) {
    EXPECT_TRUE(textOf(nullTextValue).isNull());
    EXPECT_TRUE(textOf(emptyTextValue).isEmpty() && !textOf(emptyTextValue).isNull());
    char16_t value[] = u"?abcd";
    // These two bytes replace the question mark and mean 5 + 0 * 128, so the length is 4, although
    // one byte 0x85 would do.
    std::memcpy(value, "\x05\x80", 2);
    EXPECT_EQ(textOf(value).toString(), "abcd");
}

// The pointers are collected before any is read, so growth must leave earlier values where they
// are. The second round repeats this on a buffer that has been reset.
TEST(RowBuffer, ValuesSurviveItsGrowth) {
    RowBuffer buffer(3);
    for (int round = 0; round < 2; ++round, buffer.reset()) {
        std::vector<Value> values(500);
        for (int k = 0; k < 500; ++k) values[k] = bytesFromInt64(buffer, -k * 1000003LL);
        for (int k = 0; k < 500; ++k) ASSERT_EQ(textOf(values[k]), QString::number(-k * 1000003LL));
    }
}

// The key column cuts 12.9 to 12 and holds 32 signed bits: -2147483648 just fits and 2147483648
// becomes missing, as does a text that is no number.
TEST(OneRow, StoresInTheFormOfTheColumnAndReadsBackAsText) {
    const Table stored = outputOf("", {{"text", "float:F", "key:K"},
                                       {"0.10", "0.10", "12.9"},
                                       {"", "1e5", "-2147483648"},
                                       {missing, "0.30000000000000004", "2147483648"},
                                       {"x", "x", "nan"}});
    EXPECT_EQ(stored, (Table{{"text", "float", "key"},
                             {"0.10", "0.1", "12"},
                             {"", "100000", "-2147483648"},
                             {missing, "0.30000000000000004", missing},
                             {"x", missing, missing}}));
}

TEST(Utf8, EveryCharacterComesBack) {
    std::u32string all = U"\uFEFF";
    // Surrogates are replaced by a letter, since alone they would come back as U+FFFD.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) all += QChar::isSurrogate(c) ? U'a' : c;
    // The blank in front, removed again afterwards, keeps Qt from taking the leading U+FEFF for a
    // byte order mark.
    const QString text = QString::fromStdU32String(U' ' + all).mid(1);

    std::string bytes;
    EXPECT_TRUE(assignUtf8(bytes, text) == (' ' + text).toStdString().substr(1));
    // One unit per byte is enough room: the longest form, four bytes, gives two units.
    std::u16string units(bytes.size(), 0);
    EXPECT_TRUE(QStringView(units.data(), decodeUtf8(bytes, units.data())) == text);
    EXPECT_EQ(assignUtf8(bytes, u"\xDC00-\xD800"), "\uFFFD-\uFFFD");
}

// In turn: a stray continuation byte, a cut sequence, a wrong second byte, two overlong forms, a
// surrogate, a value above U+10FFFF and a five-byte form.
TEST(Utf8, MalformedBytesAreRefused) {
    char16_t room[16];
    for (const char* bytes : {"\x80", "12345678\xC3", "\xC3(", "\xC0\x80", "\xE0\x9F\xBF",
                              "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_EQ(decodeUtf8(bytes, room), nullptr) << bytes;
    }
}

// U+10100 is punctuation made of two units, yet it leaves a single blank.
TEST(Text, PunctuationBecomesBlanksAndSymbolsStay) {
    EXPECT_EQ(removePonctuation(u"«a-b_c»+$\U00010100😀"), " a b c +$ 😀");
}

// The value of A contains ${B}, which stays as it is. An unknown name, a missing brace and an
// unclosed one are left alone too, while the inner ${B} of a nested one is expanded.
TEST(Text, KnownVariablesAreExpandedOnce) {
    Rig rig("");
    rig.run.variables = {{"A", "${B}"}, {"B", "b"}};
    EXPECT_EQ(rig.input.expandString("${A}${B} ${C} ${${B}} $B ${B"), "${B}b ${C} ${b} $B ${B");
}
