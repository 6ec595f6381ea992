#pragma once

#include <QStringView>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/bagofword/normal_forms.h"
#include "actions/bagofword/string_vector_rbt.h"

/// Cuts a text into normalised words, in time linear in the text.
///
/// Blanks and tabs cut the text into *tokens*. The *separators* in a token, such as punctuation and
/// line breaks, cut it into *parts*: «l'homme» is one token of two parts. A part is a word once a
/// number glued to a sign is trimmed off. A list of texts can keep several parts together.
class Tokenizer {
public:
    /// With `eol`, a word that a dash splits at a line end is joined.
    Tokenizer(bool eol, int maxWordLen) : eol(eol), maxWordLen(maxWordLen) {}

    /// Adds a text that must not be split. To match, it has to be in normal form.
    void keepWhole(QStringView text);

    /// The words in UTF-8, none of them empty. They are valid until the next call.
    std::span<const std::string_view> tokenize(QStringView text);

private:
    using Piece = std::u32string_view;

    void finishToken();
    void joinLineEnds();
    /// The stretch of the token from the start of part `first` to the end of part `last`.
    Piece parts(std::size_t first, std::size_t last) const;
    std::size_t partCount() const { return separatorPos.size() - 1; }
    bool isShortEnough(Piece piece) const { return std::ssize(piece) <= maxWordLen; }

    void countParts();
    bool countListedPieces();
    void countPartsAsBytes();
    void countUtf32Word(Piece word);
    void countWord(std::string_view word);
    bool findInKeepList(Piece piece);
    /// Valid until the next call.
    std::string_view utf32ToUtf8(Piece piece);

    bool eol;
    int maxWordLen;
    std::optional<StringVectorRBT> keepWholeList;
    NormalForms normalForms;

    std::u32string scratch;  ///< The current token.
    /// -1, then the positions of the token's separators. Once the token is complete, the leading
    /// ones go and its length is added, so that part k lies between entries k and k + 1.
    std::vector<std::ptrdiff_t> separatorPos;
    std::string utf8;

    std::string wordBytes;  ///< The words so far, end to end.
    std::vector<std::size_t> wordSizes;
    std::vector<std::string_view> words;
};
