/*
 * Default progress hooks with empty bodies: each call returns without any effect.
 */
#include "exhostappservices.h"

void ExHostAppServices::start(const OdString& displayString)
{
    Q_UNUSED(displayString)
}

void ExHostAppServices::stop() {}

void ExHostAppServices::setLimit(int max)
{
    Q_UNUSED(max)
}

void ExHostAppServices::meterProgress() {}
