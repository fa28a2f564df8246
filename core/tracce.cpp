#include "core/tracce.h"

// Warnings and worse still show; the commentary waits to be switched on.
Q_LOGGING_CATEGORY(lcTraccia, "veltocad.trace", QtWarningMsg)
