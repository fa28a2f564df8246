#include "scene/congiungitaglia.h"

#include <algorithm>

#include <QGraphicsItem>
#include <QObject>
#include <QUndoStack>

#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/floorwalls.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

namespace {

// The piece from the first end to the crossing stays only when longer than
// this; the leftover beyond it becomes an element only when longer than the
// other.
constexpr double kTrattoMinimo = 0.1;
constexpr double kAvanzoMinimo = 0.01;

// What becomes of one line at the crossing x: the line it is left with and,
// when it is split, the leftover piece beyond x.
struct Taglio
{
    QLineF linea;
    bool cambiata = false;
    bool avanzo = false;
    QLineF pezzo;
};

Taglio taglia(const QLineF& l, QPointF x, QLineF::IntersectType kind, bool cancellaSpezzoni)
{
    Taglio t;
    t.linea = l;
    const QPointF p1 = l.p1();
    const QPointF p2 = l.p2();
    if (PtEsternoSegDbl(x, l)) {
        // Qt may call bounded a crossing the box test puts just outside:
        // that line is left alone.
        if (kind != QLineF::UnboundedIntersection)
            return t;
        t.linea = DistanzaPtPtDbl(x, p1) < DistanzaPtPtDbl(x, p2) ? QLineF(x, p2) : QLineF(p1, x);
        t.cambiata = true;
        return t;
    }
    t.cambiata = true;
    if (cancellaSpezzoni) {
        t.linea = DistanzaPtPtDbl(p1, x) > DistanzaPtPtDbl(x, p2) ? QLineF(p1, x) : QLineF(x, p2);
        return t;
    }
    if (DistanzaPtPtDbl(p1, x) > kTrattoMinimo) {
        t.linea = QLineF(p1, x);
        if (DistanzaPtPtDbl(x, p2) > kAvanzoMinimo) {
            t.avanzo = true;
            t.pezzo = QLineF(x, p2);
        }
    } else {
        t.linea = QLineF(x, p2);
    }
    return t;
}

bool incrocio(const QLineF& a, const QLineF& b, QPointF& x, QLineF::IntersectType& kind)
{
    kind = a.intersects(b, &x);
    if (kind != QLineF::NoIntersection)
        return true;
    utility::alertMessage(QObject::tr("L'intersezione tra i due segmenti è indeterminata"));
    return false;
}

} // namespace

bool SubCongiungiTaglia(CTipoSegRec* seg[2], bool cancellaSpezzoni, Documento* win)
{
    if (!seg[0] || !seg[1] || !win)
        return false;
    const QLineF linee[2] = {seg[0]->getLineaScene(), seg[1]->getLineaScene()};
    QPointF x;
    QLineF::IntersectType kind;
    if (!incrocio(linee[0], linee[1], x, kind))
        return false;
    win->undoStack->beginMacro(QObject::tr("Congiungi e taglia"));
    for (int i = 0; i < 2; ++i) {
        CTipoSegRec* s = seg[i];
        const Taglio t = taglia(linee[i], x, kind, cancellaSpezzoni);
        if (!t.cambiata)
            continue;
        s->setP1P2Scene(t.linea.p1(), t.linea.p2());
        s->aggiornaPos();
        if (t.avanzo) {
            auto* pezzo = new CTipoSegRec(s->parentItem(), win);
            pezzo->clone(s);
            win->pushUndoCommand(new AddCommand(pezzo, win->scene(), s->parentItem(), false));
            pezzo->setP1P2Scene(t.pezzo.p1(), t.pezzo.p2());
            pezzo->aggiornaPos();
            pezzo->setSelectableMovable();
            pezzo->setSelected(true);
            pezzo->addLabels();
            pezzo->addHandles();
        }
        s->updateLabels();
        s->updateHandles();
    }
    win->undoStack->endMacro();
    return true;
}

namespace {

struct AperturaRicordata
{
    CTipoAperturaRec* apertura;
    QPointF posizione;
    QPointF centro;
};

CTipoMurRec* copiaMuro(CTipoMurRec* muro, Documento* win)
{
    auto* copia = new CTipoMurRec(muro, muro->parentItem());
    copia->setMyDocument(win);
    return copia;
}

// A rebuilt wall runs the way the wall it replaces ran: its faces, strata
// and the sides of its openings stay where they were.
void scriviAsse(CTipoMurRec* muro, const QLineF& lavoro)
{
    muro->setP1P2Scene(lavoro.p2(), lavoro.p1());
}

void rifinisci(CTipoMurRec* muro, QPointF x)
{
    muro->setSelectableMovable();
    // The end at the crossing is rebuilt, the other keeps its joints.
    const double d0 = DistanzaPtPtDbl(x, muro->getSceneExt(0));
    const double d1 = DistanzaPtPtDbl(x, muro->getSceneExt(1));
    muro->refreshPartWall(d0 < d1 ? 1 : 0);
    muro->addHandles();
    muro->addLabels();
    muro->setSelected(true);
}

} // namespace

bool SubCongiungiTaglia(CTipoMurRec* mur[2], bool cancellaSpezzoni, Documento* win)
{
    if (!mur[0] || !mur[1] || !win)
        return false;
    // The working line of a wall runs from its second end to its first.
    const QLineF linee[2] = {QLineF(mur[0]->getP2Scene(), mur[0]->getP1Scene()),
                             QLineF(mur[1]->getP2Scene(), mur[1]->getP1Scene())};
    QPointF x;
    QLineF::IntersectType kind;
    if (!incrocio(linee[0], linee[1], x, kind))
        return false;
    win->undoStack->beginMacro(QObject::tr("Congiungi e taglia"));

    QList<AperturaRicordata> aperture;
    for (CTipoMurRec* m : {mur[0], mur[1]}) {
        for (CTipoAperturaRec* a : m->getListOpening()) {
            const QLineF asse = a->getAxeScene();
            aperture.append({a, a->scenePos(), (asse.p1() + asse.p2()) / 2});
        }
    }
    for (const AperturaRicordata& a : qAsConst(aperture))
        win->pushUndoCommand(new DeleteCommand(a.apertura));

    CTipoMurRec* nuovi[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        CTipoMurRec* muro = mur[i];
        win->pushUndoCommand(new DeleteCommand(muro));
        CTipoMurRec* copia = copiaMuro(muro, win);
        win->pushUndoCommand(new AddCommand(copia, win->scene(), copia->parentItem(), false));
        nuovi[i] = copia;
        const Taglio t = taglia(linee[i], x, kind, cancellaSpezzoni);
        if (t.avanzo) {
            CTipoMurRec* pezzo = copiaMuro(muro, win);
            scriviAsse(pezzo, t.pezzo);
            pezzo->refreshPartWall(
                DistanzaPtPtDbl(x, pezzo->getSceneExt(0)) < DistanzaPtPtDbl(x, pezzo->getSceneExt(1)) ? 1
                                                                                                      : 0);
            pezzo->setSelectableMovable();
            pezzo->addHandles();
            pezzo->addLabels();
            pezzo->setSelected(true);
            win->pushUndoCommand(new AddCommand(pezzo, win->scene(), pezzo->parentItem(), false));
        }
        scriviAsse(copia, t.linea);
        rifinisci(copia, x);
    }

    // Fusion takes its partners from the floor's wall index, not its children.
    QList<QGraphicsItem*> vicini = CTipoMurRec::listaFusione(nuovi[0]);
    CTipoMurRec::fondiMuro(nuovi[0], vicini);
    for (QGraphicsItem* item : qAsConst(vicini)) {
        auto* w = qgraphicsitem_cast<CTipoMurRec*>(item);
        if (!w || w->deleted() || !w->isSelected())
            continue;
        w->addHandles();
        w->updateLabels();
        w->updateMarkers();
    }

    QList<CTipoMurRec*> toccati;
    int perse = 0;
    for (const AperturaRicordata& a : qAsConst(aperture)) {
        bool entrata = false;
        // The walls under the old midpoint, topmost first, found in the
        // floor's wall index rather than among all the scene's items.
        QGraphicsItem* parent = nuovi[0]->parentItem();
        const QPointF locale = parent ? parent->mapFromScene(a.centro) : a.centro;
        QList<CTipoMurRec*> sotto = FloorWalls::vicini(parent, locale, 1.0);
        std::reverse(sotto.begin(), sotto.end());
        for (CTipoMurRec* w : qAsConst(sotto)) {
            if (w->deleted() || !w->isVisible() || !w->contains(w->mapFromScene(a.centro)))
                continue;
            // Measured along the wall: an opening that starts before the
            // wall's first end does not fit it, however far that start is.
            const QLineF asse = w->getAxeScene();
            const QPointF d = a.posizione - asse.p1();
            const double lunghezza = asse.length();
            const double distanza = lunghezza > 0 ? (d.x() * asse.dx() + d.y() * asse.dy()) / lunghezza : -1;
            const double larghezza = a.apertura->larghezza();
            if (!entrata && distanza > -1e-6
                && w->validateOpening(std::max(0.0, distanza), larghezza, a.apertura, true)
                && w->addOpeningNew(std::max(0.0, distanza), larghezza, a.apertura)) {
                entrata = true;
                if (!toccati.contains(w))
                    toccati.append(w);
            }
            w->updateHandles();
        }
        perse += entrata ? 0 : 1;
    }
    for (CTipoMurRec* w : qAsConst(toccati))
        w->update3D();
    win->undoStack->endMacro();
    if (perse > 0)
        win->finestra()->mostraMessaggioStato(
            QObject::tr("Un'apertura non entra nei muri risultanti ed è stata rimossa"));
    return true;
}
