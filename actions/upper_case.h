#pragma once

#include <QStringView>

#include <string>

/// Upper-cases texts as `QString::toUpper` does (ß becomes SS), into a buffer of its own.
///
/// Unlike that function it allocates nothing for ASCII, stays linear on a text full of characters
/// that expand, and does not skip the letter after a lone surrogate.
class UpperCaser {
public:
    /// The result is valid until the next call.
    QStringView operator()(QStringView text);

private:
    QStringView beyondAscii(QStringView text);

    std::u16string buffer;
};
