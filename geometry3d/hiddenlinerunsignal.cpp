/*
 * Hands every caller the same signal object, built on first use.
 */
#include "geometry3d/hiddenlinerunsignal.h"

HiddenLineRunSignal* HiddenLineRunSignal::instance()
{
    static HiddenLineRunSignal signal;
    return &signal;
}
