#pragma once

#include <QVariant>

// A widget or an action turned off while a run lasts and on again after it,
// only if the run turned it off: what was off before stays off. Each kind of
// run marks with its own name, so runs that overlap keep apart.
template <typename T>
void spentoDurante(T* target, bool running, const char* mark)
{
    if (running) {
        if (target->isEnabled()) {
            target->setProperty(mark, true);
            target->setEnabled(false);
        }
    } else if (target->property(mark).toBool()) {
        target->setProperty(mark, QVariant());
        target->setEnabled(true);
    }
}
