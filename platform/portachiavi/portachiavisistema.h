#pragma once

#include "portachiavi.h"

// The desktop's keyring (the Secret Service, or KWallet) through qtkeychain.
// Its plain-text fallback stays off: a key is kept protected or not at all.
class PortachiaviSistema : public Portachiavi
{
public:
    Esito leggi(const QString& conto, QString& valore, QString& errore) override;
    bool scrivi(const QString& conto, const QString& valore, QString& errore) override;
};
