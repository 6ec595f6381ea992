#include "metaphone3/encoder.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto asciiVowels = [] {
    std::array<bool, 0x80> table{};
    for (const char vowel : std::string_view("AEIOUY")) table[vowel] = true;
    return table;
}();

}  // namespace

void Metaphone3Encoder::encode(std::u16string_view upperCasedWord) {
    word = upperCasedWord;
    length = static_cast<int>(word.size());
    last = length - 1;
    current = 0;
    finalEConsumed = false;
    schFound.reset();
    primary.clear();
    alternate.clear();

    // Either key running over ends the walk, so the other may stay short with letters left.
    const auto limit = static_cast<std::size_t>(std::max(maxLength, 0));
    while (primary.size() <= limit && alternate.size() <= limit && current < length) {
        encodeCurrentLetter();
    }

    if (primary.size() > limit) primary.resize(limit);
    if (alternate.size() > limit) alternate.resize(limit);
    if (primary == alternate) alternate.clear();
}

void Metaphone3Encoder::encodeCurrentLetter() {
    // clang-format off
    switch (word[static_cast<std::size_t>(current)]) {
    case 'B': return encodeB();
    case 'C': return encodeC();
    case 'D': return encodeD();
    case 'F': return encodeF();
    case 'G': return encodeG();
    case 'H': return encodeH();
    case 'J': if (!trySpanishJ() && !tryJojobaJujuy()) encodeJ();
              return;
    case 'K': return encodeK();
    case 'L': return encodeL();
    case 'M': return encodeM();
    case 'N': return encodeN();
    case 'P': return encodeP();
    case 'Q': return encodeQ();
    case 'R': return encodeR();
    case 'S': return encodeS();
    case 'T': return encodeT();
    case 'V': return encodeV();
    case 'W': return encodeW();
    case 'X': return encodeX();
    case 'Z': return encodeZ();

    // 0x8A and 0x8E are Š and Ž in Windows-1252. The real U+0160 and U+017D give no code.
    case 0x8A:                       appendCode("X"); break;
    case 0x8E: case u'Ç': case u'ß': appendCode("S"); break;
    case u'Ð': case u'Þ':            appendCode("0"); break;
    case u'Ñ':                       appendCode("N"); break;
    default: if (isVowelAt(current)) return encodeVowel();
    }
    // clang-format on
    current += 1;
}

bool Metaphone3Encoder::isVowelAt(int pos) const {
    if (!fits(pos, 1)) return false;
    const char16_t unit = word[static_cast<std::size_t>(pos)];
    if (unit < 0x80) return asciiVowels[unit];

    const auto within = [unit](char16_t low, char16_t high) { return low <= unit && unit <= high; };
    // 0x8C and 0x9F are Œ and Ÿ in Windows-1252.
    return within(u'À', u'Æ') || within(u'È', u'Ï') || within(u'Ò', u'Ö') || within(u'Ø', u'Ý') ||
           unit == 0x8C || unit == 0x9F;
}

std::u16string_view Metaphone3Encoder::wordFrom(int pos) const {
    return fits(pos, 1) ? word.substr(static_cast<std::size_t>(pos)) : std::u16string_view();
}

bool Metaphone3Encoder::isRootOrInflection(std::u16string_view text, std::string_view root) {
    // ACHE and ARCH inflect alike once the E is off: ACH-ES, ACH-ING, ARCH-ES, ARCH-ING.
    const bool endsInE = root.ends_with('E');
    const std::string_view stem = root.substr(0, root.size() - (endsInE ? 1 : 0));
    if (!std::ranges::equal(text.substr(0, stem.size()), stem)) return false;

    const std::u16string_view ending = text.substr(stem.size());
    if (endsInE ? ending == u"E" : ending.empty() || ending == u"S") return true;
    return ending == u"ES" || ending == u"ED" || ending == u"ING" || ending == u"INGLY" ||
           ending == u"Y";
}

int Metaphone3Encoder::skipVowels(int pos) const {
    if (pos < 0) return 0;
    while (pos < length) {
        if (isVowelAt(pos)) {
            pos += 1;
        } else if (isLetterAt(pos, 'W') && !isWOfSlavicEnding(pos)) {
            pos += isLetterAt(pos + 1, 'H') && !isHOfCompound(pos + 1) ? 2 : 1;
        } else {
            return pos;
        }
    }
    return length;
}

// MARKIEWICZ, HOROWITZ, KOWALEWSKI, NOWICKI: this W is sounded.
bool Metaphone3Encoder::isWOfSlavicEnding(int pos) const {
    return matchesAt(pos, "WICZ", "WITZ", "WIAK") ||
           matchesAt(pos - 1, "EWSKI", "EWSKY", "OWSKI", "OWSKY") ||
           (pos + 4 == last && matchesAt(pos, "WICKI", "WACKI"));
}

// RAWHIDE, BLOWHARD, ARROWHEAD: the H after the W begins a word of its own.
bool Metaphone3Encoder::isHOfCompound(int pos) const {
    return matchesAt(pos, "HOP") ||
           matchesAt(pos, "HIDE", "HARD", "HEAD", "HAWK", "HERD", "HOOK", "HAND", "HOLE") ||
           matchesAt(pos, "HEART", "HOUSE", "HOUND") || matchesAt(pos, "HAMMER");
}
