#pragma once

#include <QByteArray>

// The key pair the update-archive seeds are signed with, derived from a
// fixed seed: a test key, which no installation trusts.
class ChiaveFuzzAggiornamento
{
public:
    static QByteArray pubblica();
    static QByteArray segreta();
};
