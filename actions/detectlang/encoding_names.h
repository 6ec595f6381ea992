#pragma once

#include <QStringView>

#include <optional>

/// The value in CLD2's `Encoding` of exactly this name.
std::optional<int> findEncoding(QStringView name);
