#include "scene/compattacommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/grigliacandidati.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"

namespace {

CTipoSegRec* segmento(const QLineFEx& line)
{
    return dynamic_cast<CTipoSegRec*>(line.parent());
}

// Inside l's bounds shrunk by eps on every side, strictly.
bool internoPerAssi(QPointF p, const QLineF& l, double eps)
{
    return p.x() - eps > std::min(l.x1(), l.x2()) && std::max(l.x1(), l.x2()) > p.x() + eps
           && p.y() - eps > std::min(l.y1(), l.y2()) && std::max(l.y1(), l.y2()) > p.y() + eps;
}

QRectF limiti(const QLineF& line)
{
    return QRectF(line.p1(), line.p2()).normalized();
}

// The run's own copies of the lines; nothing in the drawing changes until
// applica().
class Lavoro
{
public:
    Lavoro(Documento* doc, QList<QLineFEx> lines, const CompattaCommand::Opzioni& opzioni)
        : m_doc(doc)
        , m_linee(std::move(lines))
        , m_cancellate(m_linee.size(), false)
        , m_opzioni(opzioni)
        , m_numero(m_linee.size())
    {
    }

    bool punti();
    // One of the pairwise scans, over the pairs a grid of the lines' bounds
    // brings together: the Part's order of every pair, less those too far
    // apart to merge. margine is how far apart two merging lines' bounds
    // may lie.
    template <typename Unione>
    bool scansione(double margine, bool ogniCoppia, Unione unione);
    void applica();
    void fuoco() const;

private:
    // Escape pressed and the user wants to stop.
    bool interrotto();
    bool compatibili(int i, int j) const;

    Documento* m_doc;
    QList<QLineFEx> m_linee;
    QVector<bool> m_cancellate;
    CompattaCommand::Opzioni m_opzioni;
    int m_numero;
};

bool Lavoro::interrotto()
{
    if (!m_opzioni.puoiInterrompere || !m_doc || !m_doc->isEscapePressed())
        return false;
    const bool ferma = m_doc->finestra()->chiediInterruzioneCompattazione();
    // Whatever the answer, the next Escape is a new one.
    m_doc->setIsEscapePressed(false);
    return ferma;
}

void Lavoro::fuoco() const
{
    // Escape reaches the scene through the plan view.
    if (m_doc && m_doc->finestra()->view())
        m_doc->finestra()->view()->setFocus();
}

bool Lavoro::compatibili(int i, int j) const
{
    CTipoSegRec* a = segmento(m_linee.at(i));
    CTipoSegRec* b = segmento(m_linee.at(j));
    if (m_opzioni.soloOmogenei && !(a && a->isSimilar(b)))
        return false;
    if (m_opzioni.soloPiano && (!a || !b || a->layer() != b->layer()))
        return false;
    return true;
}

bool Lavoro::punti()
{
    fuoco();
    for (int i = 0; i < m_numero; ++i) {
        if (interrotto())
            return false;
        if (m_linee.at(i).length() < 1e-6)
            m_cancellate[i] = true;
    }
    return true;
}

template <typename Unione>
bool Lavoro::scansione(double margine, bool ogniCoppia, Unione unione)
{
    fuoco();
    QVector<QRectF> rettangoli;
    rettangoli.reserve(m_linee.size());
    for (const QLineFEx& line : m_linee)
        rettangoli.append(limiti(line));
    GrigliaCandidati griglia(rettangoli);
    for (int i = 0; i < m_linee.size(); ++i) {
        if (interrotto())
            return false;
        if (m_cancellate.at(i))
            continue;
        // Until i merges the list does not grow, and once it has merged i is
        // gone: the candidates taken now are all the scan of i meets.
        const std::vector<int> candidati = griglia.candidati(limiti(m_linee.at(i)), margine);
        for (int j : candidati) {
            if (j <= i)
                continue;
            if (ogniCoppia && interrotto())
                return false;
            if (m_cancellate.at(j) || !compatibili(i, j))
                continue;
            QLineFEx risultato;
            if (!unione(m_linee.at(i), m_linee.at(j), risultato))
                continue;
            risultato.setParent(m_linee.at(i).parent());
            risultato.m_aggiunto = true;
            m_cancellate[i] = true;
            m_cancellate[j] = true;
            m_linee[i].m_aggiunto = false;
            m_linee[j].m_aggiunto = false;
            m_linee.append(risultato);
            m_cancellate.append(false);
            griglia.aggiungi(limiti(risultato));
            break;
        }
    }
    return true;
}

void Lavoro::applica()
{
    QList<bool> cancellate;
    for (int i = 0; i < m_linee.size(); ++i) {
        CTipoSegRec* owner = segmento(m_linee.at(i));
        cancellate << m_cancellate.at(i);
        if (!owner)
            continue;
        if (m_cancellate.at(i)) {
            owner->setVisible(false);
            owner->setDeleted(true);
            continue;
        }
        if (i < m_numero) {
            owner->setVisible(true);
            continue;
        }
        auto* seg = new CTipoSegRec(owner, owner->parentItem());
        seg->setP1P2SceneNoUndo(m_linee.at(i).p1(), m_linee.at(i).p2());
        seg->setMyDocument(m_doc);
        m_linee[i].setParent(seg);
        seg->setSelectableMovable();
        seg->addHandles();
        seg->addLabels();
        seg->updateLabels();
        seg->setSelected(true);
        seg->setVisible(true);
    }
    // Nothing merged or dropped: no step that would do nothing.
    if (m_doc && !m_doc->sospendiUndoRedo() && cancellate.contains(true))
        m_doc->pushUndoCommand(new CompattaCommand(m_linee, cancellate, m_numero));
}

} // namespace

bool CompattaCommand::unioneSovrapposti(const QLineFEx& a, const QLineFEx& b, QLineFEx& r)
{
    constexpr double kAllineati = 0.01;
    constexpr double kDentro = 1;
    if (DistanzaPtRettaDbl(b.p1(), a) >= kAllineati || DistanzaPtRettaDbl(b.p2(), a) >= kAllineati)
        return false;
    if (!(internoPerAssi(b.p2(), a, kDentro) || internoPerAssi(b.p1(), a, kDentro) || internoPerAssi(a.p2(), b, kDentro)
          || internoPerAssi(a.p1(), b, kDentro)))
        return false;
    QLineF best(a.p1(), a.p2());
    for (const QLineF& c : {QLineF(b.p1(), b.p2()), QLineF(a.p1(), b.p1()), QLineF(a.p2(), b.p2()),
                            QLineF(a.p1(), b.p2()), QLineF(a.p2(), b.p1())}) {
        if (c.length() > best.length())
            best = c;
    }
    r.setPoints(best.p1(), best.p2());
    return true;
}

bool CompattaCommand::compatta(Documento* doc, QList<QLineFEx> lines, const Opzioni& opzioni)
{
    if (lines.size() < 2)
        return true;
    double lontano = 0;
    for (const QLineFEx& l : lines)
        lontano = std::max({lontano, std::fabs(l.x1()), std::fabs(l.y1()), std::fabs(l.x2()), std::fabs(l.y2())});
    Lavoro lavoro(doc, std::move(lines), opzioni);
    if (opzioni.anchePunti && !lavoro.punti())
        return false;
    // A point inside the other's bounds is needed, and both ends on its line.
    if (opzioni.ancheSovrapposti
        && !lavoro.scansione(0.1, true, [](const QLineFEx& a, const QLineFEx& b, QLineFEx& r) {
               return CompattaCommand::unioneSovrapposti(a, b, r);
           }))
        return false;
    QCoreApplication::processEvents();
    // Two ends within the tolerance, measured in single precision: far from
    // the origin its rounding grows with the coordinates.
    const double margine = opzioni.precCm * 1.001 + 0.01 + lontano * 1e-6;
    if (opzioni.ricongiungi
        && !lavoro.scansione(margine, false, [&opzioni](const QLineFEx& a, const QLineFEx& b, QLineFEx& r) {
               return utility::unionAdjoiningLines(a, b, r, opzioni.angCoass, opzioni.precCm);
           }))
        return false;
    lavoro.fuoco();
    lavoro.applica();
    return true;
}
