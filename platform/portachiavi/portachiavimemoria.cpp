#include "portachiavimemoria.h"

Portachiavi::Esito PortachiaviMemoria::leggi(const QString& conto, QString& valore, QString&)
{
    ++letture;
    const auto it = voci.constFind(conto);
    if (it == voci.constEnd())
        return Esito::Assente;
    valore = it.value();
    return Esito::Trovata;
}

bool PortachiaviMemoria::scrivi(const QString& conto, const QString& valore, QString& errore)
{
    if (!m_rifiuto.isEmpty()) {
        errore = m_rifiuto;
        return false;
    }
    voci.insert(conto, valore);
    return true;
}
