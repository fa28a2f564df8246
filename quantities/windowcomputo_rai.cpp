// The lighting-ratio check: per room (an element set) the floor area of its
// polygons and rectangles against the area of the openings lighting it.
#include "quantities/windowcomputo.h"

#include <QGraphicsItem>
#include <QMap>
#include <QPalette>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "ui_windowcomputo.h"

namespace {

// The minimum ratio of lit to floor area.
constexpr float kMinimoRAI = 0.125f;

// Works on its own copy of the text, which FormattaStringa rewrites in place, so the caller's
// string can still go unpadded into the tab text.
QString campo(int larghezza, QString testo, bool sinistra)
{
    utility::FormattaStringa(larghezza, testo, sinistra);
    return testo;
}

// The name of set n, the room it stands for.
bool nomeInsieme(const WindowComputo::StanzeRAI& stanze, int n, QString& nome)
{
    // Index 0 counts as no set, and a number past the list is refused too: with five entries, 1 to
    // 4 pass. On false, nome is left as it was and the callers add nothing.
    if (n <= 0 || n >= stanze.insiemi->size())
        return false;
    nome = stanze.insiemi->at(n);
    return true;
}

// The += creates the room at zero on first use, so polygons and rectangles of one room add up:
// 90000 and 70000 give 160000, reported as 16.00. A room of zero area still gets its key, and with
// it a row.
void pavimentoPoligono(QGraphicsItem* item, WindowComputo::StanzeRAI& stanze)
{
    QString nome;
    auto* p = dynamic_cast<CTipoSolSpezRec*>(item);
    if (p && !p->deleted() && nomeInsieme(stanze, p->getCatInsieme(1), nome))
        stanze.calpestabile[nome] += static_cast<float>(WindowComputo::SuperficiePoligonoInclinatoHdl(p));
}

void pavimentoRettangolo(QGraphicsItem* item, WindowComputo::StanzeRAI& stanze)
{
    QString nome;
    auto* r = dynamic_cast<CTipoRetRec*>(item);
    if (r && !r->deleted() && nomeInsieme(stanze, r->getCatInsieme(1), nome)) {
        // Keep this call ahead of area(): its result is not used here, so it can matter only
        // through what it does to r.
        r->areaPerimetro();
        stanze.calpestabile[nome] += static_cast<float>(r->area());
    }
}

// Each opening counts for its own set, not the wall's, so one wall can light several rooms. A
// deleted wall drops out with all its openings.
void apertureDelMuro(QGraphicsItem* item, WindowComputo::StanzeRAI& stanze)
{
    auto* muro = dynamic_cast<CTipoMurRec*>(item);
    if (!muro || muro->deleted())
        return;
    QString nome;
    for (const CTipoAperturaRec* a : muro->getListOpening()) {
        if (a && !a->deleted() && nomeInsieme(stanze, a->getCatInsieme(1), nome))
            stanze.illuminante[nome] += static_cast<float>(a->getAltezza() * a->larghezza());
    }
}

} // namespace

const RegistroTipi<WindowComputo::ContributoRAI>& WindowComputo::contributiRAI()
{
    // Built once, on the first call. The second list names the kinds that have no function here.
    // TYPE_OPENING is among them because openings come in through their wall; a function of its
    // own would count twice an opening that is also a direct child of the floor.
    static const RegistroTipi<ContributoRAI> registro(
        {
            {TYPE_POLYGON, pavimentoPoligono},
            {TYPE_RECT, pavimentoRettangolo},
            {TYPE_WALL, apertureDelMuro},
        },
        {TYPE_PIANI, TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_CIRCLE, TYPE_ARC,
         TYPE_SECTOR, TYPE_POLYGON_EXT, TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA,
         TYPE_STAIRS, TYPE_MESH, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO,
         TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

void WindowComputo::FaiRAI()
{
    ui->textBrowser->clear();
    m_testoTab.clear();
    QTextCursor blocco(ui->textBrowser->document());
    // One edit block around all floors lets the document lay itself out once at the end instead of
    // after each inserted line. The cursors opened further down work on the same document and so
    // fall inside it.
    blocco.beginEditBlock();
    for (CTipoLucRec* lucido : lucidiInAmbito())
        CalcolaRAI(lucido);
    blocco.endEditBlock();
    ui->textBrowser->document()->clearUndoRedoStacks();
}

void WindowComputo::CalcolaRAI(CTipoLucRec* lucido)
{
    if (!lucido || !m_documento)
        return;
    // By name: sets of the same name are one room, listed in a stable order.
    StanzeRAI stanze;
    // Borrowed from the document for this call only; the names are copied out of it as map keys.
    stanze.insiemi = &m_documento->listaInsieme;
    for (QGraphicsItem* item : lucido->childItems()) {
        // The TYPE_ numbers count from QGraphicsItem::UserType, hence the subtraction. A kind with
        // no function yields null and is passed over.
        if (const ContributoRAI* contributo = contributiRAI().riga(item->type() - QGraphicsItem::UserType))
            (*contributo)(item, stanze);
    }
    const QMap<QString, float>& calpestabile = stanze.calpestabile;
    const QMap<QString, float>& illuminante = stanze.illuminante;
    // Only rooms with a floor are reported. A floor without any writes nothing, not even its
    // title, and openings whose set has no floor area are left out.
    if (calpestabile.isEmpty())
        return;

    QTextBrowser* report = ui->textBrowser;
    const QColor colore = report->palette().color(QPalette::Text);
    report->setTextColor(colore);
    setFontCorrente(m_fontTitolo);
    const QString titolo = tr("RAGGRUPPAMENTO E CALCOLO R.A.I. (%1)").arg(lucido->getNomeLuc());
    aggiungiRiga(titolo);
    m_testoTab += titolo + QStringLiteral("\r\n");
    setFontCorrente(m_fontTesto);

    const QString ambiente = tr("Ambiente");
    const QString calp = tr("Sup. Calp.(mq)");
    const QString illu = tr("Sup. Illu.(mq)");
    const QString rai = tr("R.A.I.");
    const QString stato = tr("Stato");
    const QString intestazione =
        QStringLiteral("%1 %2 %3 %4 %5")
            .arg(campo(20, ambiente, true), campo(15, calp, false), campo(15, illu, false),
                 campo(10, rai, false), campo(6, stato, false));
    aggiungiRiga(intestazione);
    m_testoTab +=
        QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(ambiente, calp, illu, rai, stato) + QStringLiteral("\r\n");
    // Takes its length from the finished heading, so it follows the column widths and the
    // translated titles.
    const QString regola(intestazione.size(), QLatin1Char('-'));
    aggiungiRiga(regola);

    for (auto it = calpestabile.cbegin(); it != calpestabile.cend(); ++it) {
        const float F = it.value() / 10000.0f;
        // A room without openings has no key here and reads as zero, which gives a ratio of 0.000
        // and NO.
        const float L = illuminante.value(it.key(), 0.0f) / 10000.0f;
        QString rapporto = QStringLiteral("-");
        QString statoTesto = tr("Sup. Calp. 0");
        QString statoTab;
        QColor coloreStato = colore;
        if (F > 0) {
            // Traced: 160000 of floor and 18000 of openings become 16 and 1.8, a ratio of 0.1125,
            // so NO in red. With 20000 the ratio is exactly 0.125, which is not below the minimum,
            // so OK in green.
            const float r = L / F;
            rapporto = QString::number(r, 'f', 3);
            if (r < kMinimoRAI) {
                statoTesto = QStringLiteral("     ") + tr("NO");
                statoTab = QStringLiteral("\t") + tr("NO");
                coloreStato = QColor(255, 0, 0);
            } else {
                statoTesto = QStringLiteral("     ") + tr("OK");
                statoTab = QStringLiteral("\t") + tr("OK");
                coloreStato = QColor(0, 255, 0);
            }
        }
        // Shortened only after the lookup by full name, so two rooms that share their first 20
        // characters keep separate rows and sums.
        const QString nome = it.key().left(20);
        const QString fTesto = QString::number(F, 'f', 2);
        const QString lTesto = QString::number(L, 'f', 2);
        aggiungiRiga(QStringLiteral("%1 %2 %3 %4")
                         .arg(campo(20, nome, true), campo(15, fTesto, false), campo(15, lTesto, false),
                              campo(10, rapporto, false)));
        // The state needs its own colour, so it is inserted apart from the row. This relies on
        // aggiungiRiga leaving the row's paragraph open: the end of the document is still the end
        // of that row.
        QTextCursor cursore(report->document());
        cursore.movePosition(QTextCursor::End);
        QTextCharFormat formato;
        formato.setFont(m_fontTesto);
        formato.setForeground(coloreStato);
        cursore.insertText(statoTesto, formato);
        m_testoTab += QStringLiteral("%1\t%2\t%3\t%4").arg(nome, fTesto, lTesto, rapporto) + statoTab
                      + QStringLiteral("\r\n");
    }
    aggiungiRiga(regola);
    setFontCorrente(m_fontTesto);
}
