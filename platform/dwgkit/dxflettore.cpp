#include "dxflettore.h"

#include <QCoreApplication>
#include <cmath>

#include "exhostappservices.h"
#include "platform/odbase/oderror.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("OdDxf", text);
}

bool sezione(const QByteArray& tipo, const char* nome)
{
    return tipo == nome;
}
} // namespace

DxfLettore::DxfLettore(OdDbDatabase& db, const QByteArray& data, ExHostAppServices* progress)
    : m_db(db)
    , m_gruppi(data)
    , m_progress(progress)
    , m_totale(data.size())
{
}

void DxfLettore::errore(int riga, const QString& messaggio) const
{
    throw OdError(eBadDxfSequence, tr("Riga %1: %2").arg(riga).arg(messaggio));
}

void DxfLettore::troncato() const
{
    throw OdError(eEndOfFile, tr("Riga %1: il file è troncato, manca la fine (EOF)").arg(m_gruppi.riga()));
}

QString DxfLettore::testo(const DxfGruppo& g) const
{
    if (!m_testi)
        const_cast<DxfLettore*>(this)->m_testi = std::make_unique<DxfTesti>(false, QString());
    return m_testi->decodifica(g.testo);
}

void DxfLettore::contaLimitata(const DxfGruppo& g) const
{
    // Each announced item takes at least one group of what is left.
    const qint64 restanti = qint64(m_record.size());
    if (g.intero < 0 || g.intero > restanti)
        errore(g.riga, tr("il numero %1 del codice %2 va oltre i dati che restano").arg(g.intero).arg(g.codice));
}

void DxfLettore::avanza()
{
    if (!m_progress)
        return;
    const int passo = m_totale > 0 ? int(m_gruppi.letti() * 100 / m_totale) : 100;
    while (m_passi < passo && m_passi < 100) {
        ++m_passi;
        m_progress->meterProgress();
    }
}

bool DxfLettore::leggiRecord()
{
    DxfGruppo g;
    do {
        if (!m_gruppi.prossimo(g))
            troncato();
    } while (g.codice == 999);
    if (g.codice != 0)
        errore(g.riga, tr("atteso il codice 0, trovato %1").arg(g.codice));
    m_tipo = g.testo.trimmed();
    m_rigaTipo = g.riga;
    m_record.clear();
    m_gruppo102.clear();
    // Whatever follows the end is no part of the drawing: blank lines, a
    // DOS end-of-file byte.
    if (m_tipo == "EOF")
        return true;
    while (m_gruppi.prossimo(g)) {
        if (g.codice == 0) {
            m_gruppi.rimetti();
            break;
        }
        if (g.codice != 999)
            m_record.push_back(std::move(g));
    }
    avanza();
    return true;
}

void DxfLettore::leggi()
{
    if (m_progress) {
        m_progress->start(tr("Lettura del disegno"));
        m_progress->setLimit(100);
    }
    m_db.setDeferHandles(true);
    bool dopoHeader = false;
    for (;;) {
        leggiRecord();
        if (m_tipo == "EOF")
            break;
        // An older library wrote an ENDSEC inside the HEADER, and went on
        // with variables up to the real one: they are read as the others.
        if (dopoHeader && m_tipo == "ENDSEC") {
            variabiliHeader(0);
            continue;
        }
        dopoHeader = false;
        if (m_tipo != "SECTION" || m_record.empty() || m_record.front().codice != 2)
            errore(m_rigaTipo, tr("attesa una sezione, trovato \"%1\"").arg(QString::fromLatin1(m_tipo.left(40))));
        const QByteArray nome = m_record.front().testo.trimmed();
        if (sezione(nome, "HEADER")) {
            sezioneHeader();
            dopoHeader = true;
        } else if (sezione(nome, "CLASSES")) {
            sezioneClassi();
        } else if (sezione(nome, "TABLES")) {
            sezioneTabelle();
        } else if (sezione(nome, "BLOCKS")) {
            sezioneBlocchi();
        } else if (sezione(nome, "ENTITIES")) {
            sezioneEntita(nullptr);
        } else if (sezione(nome, "OBJECTS")) {
            sezioneOggetti();
        } else {
            saltaSezione(); // THUMBNAILIMAGE, ACDSDATA and the unknown ones
        }
    }
    m_db.setOriginalFile(m_gruppi.binario() ? OdDb::kDxb : OdDb::kDxf, m_version, m_db.getFilename());
    risolvi();
    m_db.reserveHandles(m_handseed);
    m_db.setDeferHandles(false);
    m_db.completeDefaults();
    if (m_progress) {
        while (m_passi < 100) {
            ++m_passi;
            m_progress->meterProgress();
        }
        m_progress->stop();
    }
}

void DxfLettore::saltaSezione()
{
    do
        leggiRecord();
    while (m_tipo != "ENDSEC");
}

void DxfLettore::sezioneHeader()
{
    variabiliHeader(1);
    saltaSezione();
    variabiliHeader(0);
}

void DxfLettore::variabiliHeader(size_t primo)
{
    QByteArray variabile;
    for (size_t i = primo; i < m_record.size(); ++i) {
        const DxfGruppo& g = m_record[i];
        if (g.codice == 9) {
            variabile = g.testo.trimmed();
            continue;
        }
        if (variabile == "$ACADVER" && g.codice == 1) {
            m_version = OdDb::DwgVersionFromStr(OdString(QString::fromLatin1(g.testo)));
            if (m_version == OdDb::kDHL_Unknown)
                errore(g.riga, tr("versione del disegno \"%1\" non letta (da AC1009 a AC1032)")
                                   .arg(QString::fromLatin1(g.testo.left(20))));
        } else if (variabile == "$DWGCODEPAGE" && g.codice == 3) {
            m_db.setDWGCODEPAGE(OdString(QString::fromLatin1(g.testo.trimmed())));
        } else if (variabile == "$HANDSEED" && g.codice == 5) {
            bool ok = false;
            const quint64 h = g.testo.trimmed().toULongLong(&ok, 16);
            if (ok)
                m_handseed = h;
        } else if (variabile == "$INSUNITS" && g.codice == 70) {
            m_db.setINSUNITS(int(g.intero));
        } else if (variabile == "$MEASUREMENT" && g.codice == 70) {
            m_db.setMEASUREMENT(g.intero ? OdDb::kMetric : OdDb::kEnglish);
        } else if (variabile == "$LWDEFAULT" && g.codice == 370) {
            m_db.setLWDEFAULT(OdDb::LineWeight(qBound<qint64>(0, g.intero, 211)));
        }
    }
    m_testi = std::make_unique<DxfTesti>(m_version >= OdDb::vAC21, m_db.getDWGCODEPAGE().toQString());
}

void DxfLettore::sezioneClassi()
{
    for (;;) {
        leggiRecord();
        if (m_tipo == "ENDSEC")
            return;
        if (m_tipo != "CLASS")
            continue;
        QString dxfName;
        bool entita = false;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 1)
                dxfName = QString::fromLatin1(g.testo.trimmed());
            else if (g.codice == 281)
                entita = g.intero != 0;
        }
        if (!dxfName.isEmpty())
            m_classi.insert(dxfName, entita);
    }
}

OdDbObjectId DxfLettore::inTabella(OdDbObjectId tableId, const QString& name) const
{
    auto* table = OdDbSymbolTable::cast(tableId.openObject());
    return table ? table->getAt(OdString(name)) : OdDbObjectId();
}

void DxfLettore::sezioneTabelle()
{
    for (;;) {
        leggiRecord();
        if (m_tipo == "ENDSEC")
            return;
        recordTabella(m_tipo);
    }
}
