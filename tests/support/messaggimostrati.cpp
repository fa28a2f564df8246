#include "messaggimostrati.h"

MessaggiMostrati::MessaggiMostrati()
{
    m_old = MessageHook::setShow([this](const MessageHook::Message& m) { texts << m.text; });
}

MessaggiMostrati::~MessaggiMostrati()
{
    MessageHook::setShow(m_old);
}
