#pragma once

#include <QString>
#include <QStringView>

/// A copy of `text` that does not refer into the row that it came from.
inline QString detach(QStringView text) {
    return text.toString();
}

/// `text` with a blank for each character of a punctuation category (P*).
QString removePonctuation(QStringView text);
