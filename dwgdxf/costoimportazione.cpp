#include "costoimportazione.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

#include "core/messagehook.h"
#include "core/utility.h"

qint64 CostoImportazione::Conteggio::somma(qint64 a, qint64 b)
{
    return a >= massimo() - b ? massimo() : a + b;
}

qint64 CostoImportazione::Conteggio::prodotto(qint64 a, qint64 b)
{
    if (a == 0 || b == 0)
        return 0;
    return a >= massimo() / b ? massimo() : a * b;
}

CostoImportazione::Conteggio& CostoImportazione::Conteggio::aggiungi(Voce voce, qint64 quanti)
{
    n[size_t(voce)] = somma(n[size_t(voce)], quanti);
    return *this;
}

CostoImportazione::Conteggio& CostoImportazione::Conteggio::operator+=(const Conteggio& other)
{
    for (size_t v = 0; v < n.size(); ++v)
        n[v] = somma(n[v], other.n[v]);
    return *this;
}

CostoImportazione::Conteggio CostoImportazione::Conteggio::per(qint64 volte) const
{
    Conteggio c;
    for (size_t v = 0; v < n.size(); ++v)
        c.n[v] = prodotto(n[v], volte);
    return c;
}

qint64 CostoImportazione::Conteggio::parti() const
{
    return somma(n[ArcoParte], n[Parte]);
}

qint64 CostoImportazione::Conteggio::elementi() const
{
    return somma(somma(n[Testo], n[CurvaInCima]), somma(n[EntitaInCima], parti()));
}

qint64 CostoImportazione::byte(const Conteggio& c)
{
    qint64 total = 0;
    for (size_t v = 0; v < c.n.size(); ++v)
        total = Conteggio::somma(total, Conteggio::prodotto(c.n[v], kByte[v]));
    return total;
}

qint64 CostoImportazione::partiIn(qint64 byte)
{
    return std::max<qint64>(0, byte) / kByte[Parte];
}

qint64 CostoImportazione::segmentiIn(qint64 byte)
{
    return std::max<qint64>(0, byte) / (kByte[VerticeInCima] + kBytePezzoPagina);
}

CostoImportazione::Esito CostoImportazione::esito(qint64 byte, const MemoriaMacchina::Misura& memoria)
{
    if (byte > memoria.massima)
        return Esito::Rifiuta;
    return byte > memoria.libera ? Esito::Chiedi : Esito::Importa;
}

QString CostoImportazione::quantita(qint64 byte)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    constexpr double kMega = 1024.0 * 1024.0;
    const double mega = std::max(1.0, std::round(byte / kMega));
    if (mega < 1024)
        return QStringLiteral("%1 MB").arg(qint64(mega));
    if (mega < 1024.0 * 1024.0)
        return QStringLiteral("%1 GB").arg(italiano.toString(byte / (kMega * 1024), 'f', 1));
    return QStringLiteral("%1 TB").arg(italiano.toString(byte / (kMega * kMega), 'f', 1));
}

bool CostoImportazione::consenti(const Conteggio& c, const MemoriaMacchina::Misura& memoria)
{
    const qint64 stima = byte(c);
    switch (esito(stima, memoria)) {
    case Esito::Importa: return true;
    case Esito::Chiedi:
        return MessageHook::ask(
            {QCoreApplication::translate("CostoImportazione",
                                         "Il disegno si espande in %1 entità, che occuperebbero circa %2 di "
                                         "memoria: questo computer ne ha libera circa %3.")
                 .arg(c.elementi())
                 .arg(quantita(stima), quantita(memoria.libera)),
             QCoreApplication::translate(
                 "CostoImportazione", "Importarlo può rallentare il computer finché non è finito. Lo importo "
                                      "comunque?")});
    case Esito::Rifiuta: break;
    }
    utility::alertMessage(
        QCoreApplication::translate("CostoImportazione",
                                    "Il disegno si espande in %1 entità, che occuperebbero circa "
                                    "%2 di memoria, più di quanta questo computer ne abbia (%3): "
                                    "il disegno non è stato importato")
            .arg(c.elementi())
            .arg(quantita(stima), quantita(memoria.massima)));
    return false;
}
