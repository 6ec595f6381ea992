/*
 * Splits text into normalized words. `tokenize` gathers normal forms in `scratch` and notes in
 * `separatorPos` where separators lie. At each gap and at the end of the text, `finishToken`
 * divides the token into parts, trims numbers or looks pieces up in the keep-whole list, and
 * resets both. Accepted words are appended to `wordBytes` as UTF-8, with their sizes in
 * `wordSizes`. The views handed out point into `wordBytes`, so the next `tokenize` call
 * invalidates them.
 */
#include "actions/bagofword/tokenizer.h"

#include <algorithm>

#include "actions/action_error.h"

namespace {

/// Drops a bare number, and the number beside a short sign: 50% gives %, 12$x gives $x and US$5
/// gives US$. Anything else, such as 12abc, stays whole.
template <typename Text, typename IsDigit, typename IsSign>
Text trimNumber(Text part, IsDigit isDigit, IsSign isSign) {
    if (part.empty()) return part;
    if (isDigit(part.front())) {
        const Text rest(std::find_if_not(part.begin(), part.end(), isDigit), part.end());
        return rest.empty() || (rest.size() <= 2 && isSign(rest.front())) ? rest : part;
    }
    // The part does not start with a digit here, so `head` is not empty and `back` is valid.
    const Text head(part.begin(), std::find_if_not(part.rbegin(), part.rend(), isDigit).base());
    return head.size() < part.size() && head.size() <= 3 && isSign(head.back()) ? head : part;
}

std::u32string_view trimNumber(std::u32string_view part) {
    return trimNumber(part, isDigit, isSign);
}

std::string_view trimNumber(std::string_view part) {
    return trimNumber(
        part, [](char byte) { return '0' <= byte && byte <= '9'; },
        [](char byte) { return byte == '$' || byte == '%'; });
}

}  // namespace

void Tokenizer::keepWhole(QStringView text) {
    // The list exists only once a text was given, and `finishToken` chooses its way of counting by
    // that.
    if (!keepWholeList) keepWholeList.emplace(500, -1, 0);
    if (keepWholeList->insert(assignUtf8(utf8, text)) == StringVectorRBT::refused) {
        throw ActionError{"Cannot store a text of the BagOfWord keep-whole list: out of memory."};
    }
}

std::span<const std::string_view> Tokenizer::tokenize(QStringView text) {
    using Role = NormalForms::Role;
    scratch.clear();
    // The -1 stands for a separator just before the token, so that part 0 starts at 0.
    separatorPos.assign(1, -1);
    wordBytes.clear();
    wordSizes.clear();

    const char16_t* const end = text.utf16() + text.size();
    for (const char16_t* cursor = text.utf16(); cursor != end;) {
        const NormalForms::Form form = normalForms.normalizeChar(cursor, end);
        if (form.role == Role::WordPart) {
            scratch.push_back(normalForms.codePointsOf(form).front());
        } else if (form.role == Role::Gap) {
            finishToken();
        } else if (form.role == Role::Mixed || !scratch.empty()) {
            // ½ gives 1, ⁄ and 2. The position of ⁄ is noted before it is pushed, so it is its
            // index in `scratch`.
            for (const char32_t codePoint : normalForms.codePointsOf(form)) {
                if (isSeparator(codePoint)) separatorPos.push_back(std::ssize(scratch));
                scratch.push_back(codePoint);
            }
        }
    }
    finishToken();

    words.clear();
    // Views are made only now, because `wordBytes` may move while it grows.
    const char* start = wordBytes.data();
    for (const std::size_t size : wordSizes) {
        words.emplace_back(start, size);
        start += size;
    }
    return words;
}

void Tokenizer::finishToken() {
    const std::size_t separators = separatorPos.size() - 1;
    if (separators == 0) {
        // Only here does the limit apply after trimming.
        const Piece word = trimNumber(Piece(scratch));
        if (isShortEnough(word)) countUtf32Word(word);
    } else if (separators < scratch.size()) {
        // A token of separators alone, such as ---, does not get here, so the loop below is sure
        // to stop at a real character.
        if (eol) joinLineEnds();
        separatorPos.push_back(std::ssize(scratch));
        // In --ab the positions are -1, 0, 1, 4. Two separators lead, so 1 and 4 remain and part 0
        // is ab.
        std::ptrdiff_t lead = 0;
        while (separatorPos[lead + 1] == lead) ++lead;
        separatorPos.erase(separatorPos.begin(), separatorPos.begin() + lead);

        if (!keepWholeList) {
            countParts();
        } else if (!countListedPieces()) {
            countPartsAsBytes();
        }
    }
    scratch.clear();
    separatorPos.resize(1);
    separatorPos.front() = -1;
}

// Takes out each dash that stands before a control character, with the separators that follow it.
void Tokenizer::joinLineEnds() {
    const auto hasCategory = [this](std::size_t pos, QChar::Category category) {
        return pos < scratch.size() && QChar::category(scratch[pos]) == category;
    };

    // Positions shift as characters go, so they are noted anew. With co, a dash, a line feed and
    // op, `joining` starts at the dash, lasts through the line feed and leaves coop.
    separatorPos.resize(1);
    std::ptrdiff_t kept = 0;
    bool joining = false;
    for (std::size_t pos = 0; pos < scratch.size(); ++pos) {
        const bool separator = isSeparator(scratch[pos]);
        joining = separator && (joining || (hasCategory(pos, QChar::Punctuation_Dash) &&
                                            hasCategory(pos + 1, QChar::Other_Control)));
        if (joining) continue;
        if (separator) separatorPos.push_back(kept);
        scratch[kept++] = scratch[pos];
    }
    scratch.resize(kept);
}

Tokenizer::Piece Tokenizer::parts(std::size_t first, std::size_t last) const {
    // For a-b-c the positions are -1, 1, 3, 5, so parts 1 to 2 are b-c, with the separator between
    // them. Neighbouring separators give an empty part.
    return {scratch.data() + (separatorPos[first] + 1), scratch.data() + separatorPos[last + 1]};
}

void Tokenizer::countParts() {
    for (std::size_t k = 0; k < partCount(); ++k) {
        const Piece part = parts(k, k);
        if (isShortEnough(part)) countUtf32Word(trimNumber(part));
    }
}

// The listed text may be the whole token, or lack its first part, its last part or both. The pieces
// are then counted as they stand.
bool Tokenizer::countListedPieces() {
    const auto countAround = [&](Piece before, Piece listed, Piece after) {
        if (!findInKeepList(listed)) return false;
        for (const Piece piece : {before, listed, after}) countUtf32Word(piece);
        return true;
    };
    if (countAround({}, scratch, {})) return true;
    // A listed piece tried below has at least two parts, so leaving one out takes three and
    // leaving two out takes four.
    if (partCount() < 3) return false;

    const std::size_t last = partCount() - 1;
    // For a-b-c-d this tries b-c-d, a-b-c and b-c. The first hit ends the search, so nothing is
    // counted twice.
    return countAround(parts(0, 0), parts(1, last), {}) ||
           countAround({}, parts(0, last - 1), parts(last, last)) ||
           (partCount() >= 4 && countAround(parts(0, 0), parts(1, last - 1), parts(last, last)));
}

// With a list, parts have no length limit, and their trimming knows ASCII digits and signs only.
void Tokenizer::countPartsAsBytes() {
    for (std::size_t k = 0; k < partCount(); ++k) countWord(trimNumber(utf32ToUtf8(parts(k, k))));
}

void Tokenizer::countUtf32Word(Piece word) {
    countWord(utf32ToUtf8(word));
}

void Tokenizer::countWord(std::string_view word) {
    // Callers rely on this for dropped numbers, empty parts and absent neighbours.
    if (word.empty()) return;
    wordBytes += word;
    wordSizes.push_back(word.size());
}

bool Tokenizer::findInKeepList(Piece piece) {
    return keepWholeList->indexOf(utf32ToUtf8(piece)) >= 0;
}

std::string_view Tokenizer::utf32ToUtf8(Piece piece) {
    // A code point takes at most 4 bytes in UTF-8. The view lasts until `utf8` is next written, so
    // callers use or copy it at once.
    if (utf8.size() < piece.size() * 4) utf8.resize(piece.size() * 4);
    char* end = utf8.data();
    for (const char32_t codePoint : piece) end = writeUtf8(codePoint, end);
    return {utf8.data(), end};
}
