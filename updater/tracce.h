#pragma once

#include <QLoggingCategory>

// Updater's running commentary: off unless asked for with
// QT_LOGGING_RULES="updater.trace=true".
Q_DECLARE_LOGGING_CATEGORY(lcUpdater)
