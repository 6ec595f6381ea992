#pragma once

#include <vector>

#include "actions/correctspelling/regrouping.h"

/// The slow twin of `Regrouping`: the same passes, scoring every pair.
void regroupByEveryPair(std::vector<ModalityGroup>& groups, const RegroupingSettings& settings);

/// `Regrouping` itself, called in the same way.
void regroupFiltered(std::vector<ModalityGroup>& groups, const RegroupingSettings& settings);
