// The report's line writers, the units of its quantities and the subtotals.
#include "quantities/windowcomputo.h"

#include <cmath>
#include <limits>

#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "core/utility.h"
#include "document/documento.h"
#include "styles/ctipomateriale.h"
#include "ui_windowcomputo.h"

namespace {

// A quantity at or below this means there is none, and LineaComputo drops the line. Zero and
// ordinary negative values lie above it and pass.
constexpr double kNessunaQuantita = -1e99;

QString riempito(int larghezza, QString testo, bool sinistra)
{
    utility::FormattaStringa(larghezza, testo, sinistra);
    return testo;
}

// The parameter is a copy that TroncaStringa changes in place, so the full text stays available to
// the export.
QString troncato(QString testo, int caratteri)
{
    utility::TroncaStringa(testo, caratteri);
    return testo;
}

} // namespace

// Appends a row at the end of the report, in m_fontCorrente, wherever the user's own cursor
// stands. The new paragraph is opened before the text and none after it, so a caller can still add
// to the row; CalcolaRAI does so with its state text.
void WindowComputo::aggiungiRiga(const QString& riga)
{
    QTextDocument* documento = ui->textBrowser->document();
    QTextCursor cursore(documento);
    cursore.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setFont(m_fontCorrente);
    // The first line takes the empty paragraph an empty report has.
    if (!documento->isEmpty())
        cursore.insertBlock(QTextBlockFormat(), formato);
    else
        cursore.setBlockCharFormat(formato);
    cursore.insertText(riga, formato);
}

QString WindowComputo::campoTab(const QString& campo)
{
    // A separator inside a field would split or end its row.
    if (!campo.contains(QLatin1Char('\t')) && !campo.contains(QLatin1Char('"'))
        && !campo.contains(QLatin1Char('\n')) && !campo.contains(QLatin1Char('\r')))
        return campo;
    // Quotes inside the field are doubled before the outer pair goes on, so a reader can tell them
    // from the closing one: 6" tubo becomes "6"" tubo".
    QString quotato = campo;
    quotato.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quotato + QLatin1Char('"');
}

// Index 0 stands for no category, so valid numbers run from 1 to the list's size less one.
// Anything else, or no document, gives an empty name.
QString WindowComputo::categoria(int numero) const
{
    if (!m_documento || numero <= 0 || numero >= m_documento->listaCategorie.size())
        return QString();
    return m_documento->listaCategorie.at(numero);
}

void WindowComputo::LineaDividente1()
{
    aggiungiRiga(QString(111, QLatin1Char('-')));
}

void WindowComputo::LineaDividente2()
{
    aggiungiRiga(QString(111, QLatin1Char('=')));
}

void WindowComputo::LineaIntestazione()
{
    const QStringList titoli{tr("Tipo"),      tr("Codice"),        tr("Categ."),   tr("Insieme"),
                             tr("Materiale"), tr("Computazione."), tr("Quantità"), tr("U.M.")};
    m_testoTab += titoli.join(QLatin1Char('\t')) + QLatin1Char('\n');
    // The spacing is fixed in this literal, so a change to the field widths in LineaComputo has to
    // be repeated here and in its translations.
    aggiungiRiga(
        tr("Tipo             Codice        Categ.        Insieme       Materiale     Computazione       "
           "Quantità U.M."));
}

// Writes one element to both the report and the tab text, then adds its quantity to its category's
// subtotal. InizializzaSubTotali has to run first, since a category without an entry in
// m_subTotali is not summed.
void WindowComputo::LineaComputo(QString tipo, QString codice, int tipoComputazione, int categoria,
                                 int insieme, int materiale, double quantita)
{
    if (quantita <= kNessunaQuantita)
        return;
    // A category past the list is a stale number: no category at all.
    const QString nomeCategoria = this->categoria(categoria);
    // Kept apart from the name because a valid category may have an empty one, and its quantities
    // must still be summed.
    const bool categorizzato = m_documento && categoria > 0 && categoria < m_documento->listaCategorie.size();
    QString nomeInsieme;
    QString nomeMateriale;
    if (m_documento) {
        if (insieme > 0 && insieme < m_documento->listaInsieme.size())
            nomeInsieme = m_documento->listaInsieme.at(insieme);
        // Number 0 means no material, and a number missing from the map gives null; either way the
        // field stays empty.
        const CTipoMateriale* m = materiale > 0 ? m_documento->materiale.value(materiale, nullptr) : nullptr;
        if (m)
            nomeMateriale = m->nomeMateriale;
    }
    const QString computazione = m_nomiComputazione.value(tipoComputazione);
    const QString quantitaTesto = ConvertiQuantita(quantita, static_cast<short>(tipoComputazione));
    const QString unita = UnitaMisuraComputo(tipoComputazione);

    // This switch silences the lines only. The sum below stands outside the block, so the
    // subtotals come out the same with or without them.
    if (!m_documento || !m_documento->gPOF.soloSubTotali) {
        // An object's contents, compacted: the object names the first line,
        // the others repeat it by a ditto mark; the export keeps the
        // element's own texts.
        QString tipoRiga = tipo, codiceRiga = codice, categoriaRiga = nomeCategoria,
                insiemeRiga = nomeInsieme;
        // With three elements in an object, the first line shows the object's code and category
        // and the next two show ditto marks. Material, computation and quantity remain the
        // element's own on each line, and the subtotal goes to the element's category, not the
        // object's.
        if (m_lineaOggetto) {
            if (m_primaLineaOggetto) {
                tipoRiga = tr("Oggetto");
                codiceRiga = m_codiceOggetto;
                categoriaRiga = this->categoria(m_categoriaOggetto);
                insiemeRiga.clear();
                m_primaLineaOggetto = false;
            } else {
                tipoRiga = codiceRiga = categoriaRiga = insiemeRiga = QStringLiteral("   \"");
            }
        }
        const QString riga =
            riempito(17, tipoRiga, true) + troncato(codiceRiga, 13) + troncato(categoriaRiga, 14)
            + riempito(13, insiemeRiga, true) + troncato(nomeMateriale, 13) + troncato(computazione, 13)
            + riempito(14, quantitaTesto, false) + QLatin1Char(' ') + riempito(14, unita, true);
        aggiungiRiga(riga);
        // The order must match the titles in LineaIntestazione, since the columns are tied to them
        // by position alone.
        const QStringList campi{tipo,          codice,       nomeCategoria, nomeInsieme,
                                nomeMateriale, computazione, quantitaTesto, unita};
        for (int i = 0; i < campi.size(); ++i) {
            if (i > 0)
                m_testoTab += QLatin1Char('\t');
            m_testoTab += campoTab(campi.at(i));
        }
        m_testoTab += QLatin1Char('\n');
    }

    if (categorizzato && categoria < m_subTotali.size() && tipoComputazione >= 1
        && tipoComputazione < kNumTipiComputazione) {
        tipoCompTotRec& totali = m_subTotali[categoria];
        totali.usato = true;
        // Kinds count from 1 and slots from 0, so kind 1 goes to tot[0]. The raw quantity is
        // summed, not the formatted text, so display rounding does not build up in the totals.
        totali.tot[tipoComputazione - 1] += quantita;
    }
}

// Shares its grouping of kinds with UnitaMisuraComputo. A new kind needs a case in both, or its
// number prints without a unit or the unit without a number.
QString WindowComputo::ConvertiQuantita(double quantita, short tipoComputazione) const
{
    if (!m_documento)
        return QString();
    Documento& d = *m_documento;
    switch (tipoComputazione) {
    case kNumero: {
        // Counts are whole: toward zero, held inside an int.
        const double intero = std::trunc(quantita);
        const double limite = std::numeric_limits<int>::max();
        // Casting NaN or a value beyond int is undefined, so NaN becomes 0 and the rest is bounded
        // first: 2.9 gives 2, and 3e9 gives 2147483647.
        const int n = static_cast<int>(std::isnan(intero) ? 0 : qBound(-limite, intero, limite));
        return d.FormatCoefficienti()->formatInt(n);
    }
    case kLunghezza:
    case kPerimetro: return d.FormatLunghezza()->formatReal(quantita);
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore:
    case kSupSuperiore:
    case kDueSuperfici:
    case kSuperficiFianchi:
    case kSuperficieTotale: return d.FormatArea()->formatReal(quantita);
    case kVolume: return d.FormatVolume()->formatReal(quantita);
    default: return QString();
    }
}

QString WindowComputo::UnitaMisuraComputo(int tipoComputazione) const
{
    if (!m_documento)
        return QString();
    Documento& d = *m_documento;
    switch (tipoComputazione) {
    case kNumero: return QStringLiteral("n.");
    case kLunghezza:
    case kPerimetro: return d.FormatLunghezza()->unitaDiMisuraStr();
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore:
    case kSupSuperiore:
    case kDueSuperfici:
    case kSuperficiFianchi:
    case kSuperficieTotale: return d.FormatArea()->unitaDiMisuraStrArea();
    case kVolume: return d.FormatVolume()->unitaDiMisuraStrVolume();
    default: return QString();
    }
}

void WindowComputo::InizializzaSubTotali()
{
    const int categorie = m_documento ? m_documento->listaCategorie.size() : 0;
    // Emptied before resizing, because resize alone would keep the existing entries with the sums
    // of the previous run.
    m_subTotali.clear();
    m_subTotali.resize(categorie + 2);
}

void WindowComputo::StampaSubTotali()
{
    const int categorie = m_documento ? m_documento->listaCategorie.size() : 0;
    // The category list may have grown or shrunk since the subtotals were set up; the smaller size
    // keeps both reads in range. Without a document it is 0, so the loops never touch m_documento.
    const int usate = std::min(categorie, m_subTotali.size());
    const QString parolaCategoria = tr("Categoria");

    LineaDividente2();
    aggiungiRiga(tr("SUB-TOTALI (per Categoria)"));
    LineaDividente2();
    for (int c = 0; c < usate; ++c) {
        const tipoCompTotRec& totali = m_subTotali.at(c);
        if (!totali.usato)
            continue;
        const QString nome = m_documento->listaCategorie.at(c);
        const QString colonna = troncato(parolaCategoria + QStringLiteral(": ") + nome, 26);
        bool prima = true;
        for (int k = 1; k < kNumTipiComputazione; ++k) {
            const double totale = totali.tot[k - 1];
            // Written as a negation so that NaN is skipped along with zero and negative totals.
            if (!(totale > 0))
                continue;
            const QString q = ConvertiQuantita(totale, static_cast<short>(k));
            const QString u = UnitaMisuraComputo(k);
            const QString l = m_nomiComputazione.value(k);
            // The category's prefix goes with its first kind line, so a
            // category with nothing to print leaves no open line behind.
            if (prima)
                m_testoTab += parolaCategoria + QLatin1Char(':') + QLatin1Char('\t') + campoTab(nome)
                              + QLatin1Char('\t');
            // Only the first kind of a category carries its name in the tab text; a second one
            // starts directly with the kind's label. The report repeats the name on each line.
            prima = false;
            m_testoTab +=
                l + QLatin1Char(':') + QLatin1Char('\t') + q + QLatin1Char('\t') + u + QLatin1Char('\n');
            aggiungiRiga(colonna + QLatin1Char(' ') + troncato(l, 15) + QStringLiteral(" : ") + q
                         + QLatin1Char(' ') + u);
        }
    }

    if (!m_documento || !m_documento->gPOF.subTotTC)
        return;
    LineaDividente2();
    aggiungiRiga(tr("SUB-TOTALI (per Tipo di Computazione)"));
    LineaDividente2();
    // Indexed like tot, with kind k in slot k - 1. The sums run over the categories marked as
    // used, so quantities without a valid category are missing here as well.
    qreal somme[kNumTipiComputazione] = {};
    for (int c = 0; c < usate; ++c) {
        const tipoCompTotRec& totali = m_subTotali.at(c);
        if (!totali.usato)
            continue;
        for (int i = 0; i < kNumTipiComputazione; ++i)
            somme[i] += totali.tot[i];
    }
    for (int k = 1; k < kNumTipiComputazione; ++k) {
        const double somma = somme[k - 1];
        if (!(somma > 0))
            continue;
        const QString q = ConvertiQuantita(somma, static_cast<short>(k));
        const QString u = UnitaMisuraComputo(k);
        const QString l = m_nomiComputazione.value(k);
        m_testoTab +=
            l + QLatin1Char(':') + QLatin1Char('\t') + q + QLatin1Char('\t') + u + QLatin1Char('\n');
        aggiungiRiga(troncato(l, 15) + QStringLiteral(": ") + q + QLatin1Char(' ') + u);
    }
}
