#pragma once

#include "host/global_parameters.h"

/// From now on Ctrl-C, SIGTERM and a hang-up end the process at once with a message, and a closed
/// pipe or a file size limit fails the write instead of killing it.
void installSignalHandlers();

/// While one of these lives, those three signals stop `run` instead, so that it can clean up.
class GracefulInterruption {
public:
    explicit GracefulInterruption(GlobalParameters& run);
    GracefulInterruption(const GracefulInterruption&) = delete;
    GracefulInterruption& operator=(const GracefulInterruption&) = delete;
    ~GracefulInterruption();
};

bool wasInterrupted();

inline constexpr char interruptedMessage[] = "quelmar-run: interrupted\n";
