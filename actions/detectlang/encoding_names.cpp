/*
 * Turns the name of an encoding into its CLD2 number by its place in a table. The assertion below
 * checks the number of names but not their order, so an entry in the wrong place would compile and
 * give wrong numbers.
 */
#include "actions/detectlang/encoding_names.h"

#include <cld2/public/encodings.h>

#include <QString>

#include <algorithm>
#include <array>

namespace {

/// In the order of their values.
// clang-format off
constexpr auto encodingNames = std::to_array<QStringView>({
    u"ISO_8859_1", u"ISO_8859_2", u"ISO_8859_3",
    u"ISO_8859_4", u"ISO_8859_5", u"ISO_8859_6",
    u"ISO_8859_7", u"ISO_8859_8", u"ISO_8859_9",
    u"ISO_8859_10", u"JAPANESE_EUC_JP", u"JAPANESE_SHIFT_JIS",
    u"JAPANESE_JIS", u"CHINESE_BIG5", u"CHINESE_GB",
    u"CHINESE_EUC_CN", u"KOREAN_EUC_KR", u"UNICODE_UNUSED",
    u"CHINESE_EUC_DEC", u"CHINESE_CNS", u"CHINESE_BIG5_CP950",
    u"JAPANESE_CP932", u"UTF8", u"UNKNOWN_ENCODING",
    u"ASCII_7BIT", u"RUSSIAN_KOI8_R", u"RUSSIAN_CP1251",
    u"MSFT_CP1252", u"RUSSIAN_KOI8_RU", u"MSFT_CP1250",
    u"ISO_8859_15", u"MSFT_CP1254", u"MSFT_CP1257",
    u"ISO_8859_11", u"MSFT_CP874", u"MSFT_CP1256",
    u"MSFT_CP1255", u"ISO_8859_8_I", u"HEBREW_VISUAL",
    u"CZECH_CP852", u"CZECH_CSN_369103", u"MSFT_CP1253",
    u"RUSSIAN_CP866", u"ISO_8859_13", u"ISO_2022_KR",
    u"GBK", u"GB18030", u"BIG5_HKSCS",
    u"ISO_2022_CN", u"TSCII", u"TAMIL_MONO",
    u"TAMIL_BI", u"JAGRAN", u"MACINTOSH_ROMAN",
    u"UTF7", u"BHASKAR", u"HTCHANAKYA",
    u"UTF16BE", u"UTF16LE", u"UTF32BE",
    u"UTF32LE", u"BINARYENC", u"HZ_GB_2312",
    u"UTF8UTF8", u"TAM_ELANGO", u"TAM_LTTMBARANI",
    u"TAM_SHREE", u"TAM_TBOOMIS", u"TAM_TMNEWS",
    u"TAM_WEBTAMIL", u"KDDI_SHIFT_JIS", u"DOCOMO_SHIFT_JIS",
    u"SOFTBANK_SHIFT_JIS", u"KDDI_ISO_2022_JP", u"SOFTBANK_ISO_2022_JP",
});
// clang-format on
static_assert(encodingNames.size() == CLD2::NUM_ENCODINGS);

}  // namespace

// The index is the result, counted from 0: "UTF8" has 22 names before it and gives 22. The
// comparison is exact and case-sensitive, so "utf8" gives nullopt, as does an empty name. Callers
// that want to accept lower case must convert the name first, and must handle nullopt themselves.
std::optional<int> findEncoding(QStringView name) {
    const auto* const found = std::ranges::find(encodingNames, name);
    if (found == encodingNames.end()) return std::nullopt;
    return static_cast<int>(found - encodingNames.begin());
}
