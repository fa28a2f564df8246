#pragma once

#include <QStringList>

#include "core/messagehook.h"

// The texts the code tells the user while it lives, kept instead of shown;
// the hook that was installed comes back when it goes.
class MessaggiMostrati
{
public:
    MessaggiMostrati();
    ~MessaggiMostrati();
    MessaggiMostrati(const MessaggiMostrati&) = delete;
    MessaggiMostrati& operator=(const MessaggiMostrati&) = delete;

    QStringList texts;

private:
    MessageHook::Show m_old;
};
