#pragma once

// What the runner can do. Each throws a `Failure` unless it succeeds.

#include "runner/options.h"

void runFlow(const Options& options);
void saveFlow(const QString& path);
void runScript(const QString& path);
