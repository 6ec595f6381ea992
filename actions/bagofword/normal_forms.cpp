/*
 * Works out the folded code points of characters and the role that the tokenizer acts on, a whole
 * page at a time. `addPage` runs when `normalizeChar` meets a page that is not there yet, appends
 * each form to the shared `pool` and records where it lies. Later lookups in that page only read
 * the array.
 */
#include "actions/bagofword/normal_forms.h"

#include <QString>
#include <QVector>

namespace {

using Role = NormalForms::Role;

std::u32string normalFormOf(char32_t character) {
    const QString decomposition = QChar::decomposition(character);
    if (decomposition.isEmpty()) return {static_cast<char32_t>(QChar::toCaseFolded(character))};

    std::u32string form;
    for (const uint codePoint : decomposition.toUcs4()) {
        if (QChar::category(codePoint) != QChar::Mark_NonSpacing) {
            form.push_back(QChar::toCaseFolded(codePoint));
        }
    }
    return form;
}

Role roleOf(std::u32string_view form) {
    if (form.size() != 1) return form.empty() ? Role::Gap : Role::Mixed;

    const char32_t codePoint = form.front();
    const QChar::Category category = QChar::category(codePoint);
    // A no-break space decomposes to a plain space, so it ends a token too.
    if (codePoint == '\t' || category == QChar::Separator_Space) return Role::Gap;
    if (('\n' <= codePoint && codePoint <= '\r') || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph) {
        return Role::LineBreak;
    }
    return isSeparator(codePoint) ? Role::Mixed : Role::WordPart;
}

}  // namespace

bool isDigit(char32_t codePoint) {
    return QChar::isDigit(codePoint);
}

bool isSign(char32_t codePoint) {
    return codePoint == '%' || codePoint == U'‰' || codePoint == U'‱' ||
           QChar::category(codePoint) == QChar::Symbol_Currency;
}

bool isSeparator(char32_t codePoint) {
    return !QChar::isLetterOrNumber(codePoint) && !isSign(codePoint);
}

void NormalForms::addPage(std::size_t number) {
    auto page = std::make_unique<Page>();
    for (std::size_t k = 0; k < pageSize; ++k) {
        // € is U+20AC, so it is entry 172 of page 32.
        const std::u32string form = normalFormOf(static_cast<char32_t>(number * pageSize + k));
        (*page)[k] = {static_cast<std::uint32_t>(pool.size()),
                      static_cast<std::uint8_t>(form.size()), roleOf(form)};
        // Growing may move the pool, which is why a form holds an offset and not a pointer.
        pool += form;
    }
    // Pages in between stay null until the text meets them.
    if (number >= pages.size()) pages.resize(number + 1);
    pages[number] = std::move(page);
}
