#pragma once

#include <QLoggingCategory>

// The renderer's diagnostics for its developers: off unless asked for with
// QT_LOGGING_RULES="veltocad.photorender=true".
Q_DECLARE_LOGGING_CATEGORY(lcFotoreal)
