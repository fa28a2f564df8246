/*
 * Defines the updater's trace category, which lets through only warnings and worse by default.
 */
#include "updater/tracce.h"

Q_LOGGING_CATEGORY(lcUpdater, "updater.trace", QtWarningMsg)
