#include "photorenderlog.h"

Q_LOGGING_CATEGORY(lcFotoreal, "veltocad.photorender", QtWarningMsg)
