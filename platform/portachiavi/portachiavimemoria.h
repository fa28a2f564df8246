#pragma once

#include <QHash>

#include "portachiavi.h"

// A store that keeps its entries in memory, for tests: it can refuse every
// write, and counts the reads it answered.
class PortachiaviMemoria : public Portachiavi
{
public:
    Esito leggi(const QString& conto, QString& valore, QString& errore) override;
    bool scrivi(const QString& conto, const QString& valore, QString& errore) override;

    void setRifiuta(const QString& reason) { m_rifiuto = reason; }
    QHash<QString, QString> voci;
    int letture = 0;

private:
    QString m_rifiuto;
};
