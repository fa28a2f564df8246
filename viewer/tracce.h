#pragma once

#include <QLoggingCategory>

// Fandrel's running commentary of what it reads: off unless asked for with
// QT_LOGGING_RULES="fandrel.trace=true".
Q_DECLARE_LOGGING_CATEGORY(lcFandrel)
