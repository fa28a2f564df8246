/*
 * Defines the logging category, whose warning threshold silences debug lines by default.
 */
#include "viewer/tracce.h"

Q_LOGGING_CATEGORY(lcFandrel, "fandrel.trace", QtWarningMsg)
