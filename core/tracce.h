#pragma once

#include <QLoggingCategory>

// The program's running commentary for its developers: off unless asked for
// with QT_LOGGING_RULES="veltocad.trace=true".
Q_DECLARE_LOGGING_CATEGORY(lcTraccia)
