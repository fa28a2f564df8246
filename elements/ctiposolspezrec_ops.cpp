// Operations that make new elements out of a polygon or clean up its
// vertex list. The caller opens and closes the undo macro.
#include "elements/ctiposolspezrec.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QGraphicsView>

#include "document/documento.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

namespace {

// Heights equal to the last digits; exactly when one of them is 0.
bool stessaAltezza(double a, double b)
{
    if (a == 0 || b == 0)
        return a == b;
    return qFuzzyCompare(a, b);
}

// One entry of the cut's working list, in element coordinates.
struct VoceTaglio
{
    QPointF p;
    double z = 0;
    bool taglio = false;
};

// Farther than this from the cut line a vertex shows a piece's side.
constexpr double kFuoriTaglio = 1e-6;

// Edges shorter than this many screen pixels give no line to snap on.
constexpr qreal kPixelLineaMinima = 5;

} // namespace

bool CTipoSolSpezRec::Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF cut)
{
    QPointF c1 = mapFromScene(cut.p1());
    QPointF c2 = mapFromScene(cut.p2());
    OrdinaEstremiCm(c1, c2);
    const QLineF c(c1, c2);
    const QPolygonF v = polygon();
    const int n = v.size();
    if (n == 0)
        return false;
    auto h = [this](int i) { return i < mz.size() ? double(mz.at(i)) : 0.0; };

    std::vector<VoceTaglio> list;
    list.reserve(2 * size_t(n) + 1);
    list.push_back({v.at(0), h(0), false});
    auto cutEdge = [&](int i, int j) {
        QPointF e1 = v.at(i);
        QPointF e2 = v.at(j);
        QPointF x;
        if (!IntersezioneDbl(c, QLineF(e1, e2), x))
            return;
        if (!PtInternoSegDbl(x, c) || !PtInternoSegDbl(x, QLineF(e1, e2))
            || !PuntiDiversiDbl(x, list.back().p))
            return;
        double h1 = h(i);
        double h2 = h(j);
        if (OrdinaEstremiCm(e1, e2))
            std::swap(h1, h2);
        list.push_back({x, AltezzaIntermedia(QLineF(e1, e2), h1, h2, x), true});
    };
    for (int k = 0; k + 1 < n; ++k) {
        cutEdge(k, k + 1);
        const VoceTaglio last = list.back();
        if (PuntiDiversiDbl(v.at(k + 1), last.p) || h(k + 1) != last.z)
            list.push_back({v.at(k + 1), h(k + 1), false});
    }
    if (m_chiuso && n > 1)
        cutEdge(n - 1, 0);

    int first = -1;
    for (int i = 0; i < int(list.size()) && first < 0; ++i) {
        if (list[i].taglio)
            first = i;
    }
    Documento* win = myDocument();
    Scene* s = getScene();
    if (first < 0) {
        // Between two objects an uncut element goes to the one on its side.
        if (ElementKinds::is(a, TYPE_OGGETTI) && ElementKinds::is(b, TYPE_OGGETTI)) {
            const QPointF centre = mapToScene(boundingRect().center());
            QGraphicsItem* target = Destra(centre, cut) ? a : b;
            if (target != parentItem()) {
                const QPointF at = scenePos();
                setParentItem(target);
                setPos(target->mapFromScene(at));
            }
        }
        aggiornaPos();
        return true;
    }

    if (m_chiuso) {
        std::rotate(list.begin(), list.begin() + first, list.end());
        list.push_back(list.front());
    }
    // A piece goes under a when it lies right of the cut as passed, as an
    // uncut element does, whatever the element's own transform and the
    // outline's kind: a vertex off the cut line tells. Pieces alternate.
    bool right = !Destra(mapToScene(v.at(0)), cut);
    const bool inObject = ElementKinds::is(parentItem(), TYPE_OGGETTI);
    int start = 0;
    const int entries = int(list.size());
    for (int i = 1; i < entries; ++i) {
        if (!list[i].taglio && i != entries - 1)
            continue;
        QPolygonF outline;
        QVector<qreal> heights;
        for (int k = start; k <= i; ++k) {
            outline.append(list[k].p);
            heights.append(list[k].z);
        }
        start = i;
        right = !right;
        for (const QPointF& point : qAsConst(outline)) {
            const QPointF at = mapToScene(point);
            if (DistanzaPtRettaDbl(at, cut) > kFuoriTaglio) {
                right = Destra(at, cut);
                break;
            }
        }
        auto* piece = new CTipoSolSpezRec(this, right ? a : b);
        if (s)
            piece->setZValue(s->zValueMassimo());
        piece->setPolygon(outline);
        piece->mz = heights;
        if (CompattaVerticiSolaio(piece)) {
            piece->aggiornaPos();
            piece->setSelectableMovable();
            // The copy took the whole outline's curve.
            if (piece->arrotonda())
                piece->createSmothedPath();
            piece->updateSelectionPolygon();
            if (!inObject) {
                piece->addHandles();
                piece->addLabels();
            }
        }
        if (win) {
            // With undo suspended the add is made and not kept.
            win->pushUndoCommand(new AddCommand(piece, piece->scene(), piece->parentItem(), false));
            win->selezionaTutto = true;
            piece->setSelected(true);
            win->selezionaTutto = false;
        }
    }
    // Even with undo suspended the original goes: the pieces replace it.
    if (win)
        win->pushUndoCommand(new DeleteCommand(static_cast<QGraphicsItem*>(this)));
    aggiornaPos();
    return true;
}

void CTipoSolSpezRec::CompattaVerticiAllineati(CTipoSolSpezRec* pol)
{
    if (!pol)
        return;
    QPolygonF p = pol->polygon();
    if (p.size() < 3)
        return;
    int j = 1;
    while (j + 1 < p.size()) {
        const QPointF d1 = p.at(j) - p.at(j - 1);
        const QPointF d2 = p.at(j + 1) - p.at(j);
        const bool repeated = d2 == QPointF(0, 0) || d1 == QPointF(0, 0);
        // On the straight run only when the outline goes on the same way:
        // a vertex where it turns back is a corner.
        const double cross = d1.x() * d2.y() - d1.y() * d2.x();
        const double dot = d1.x() * d2.x() + d1.y() * d2.y();
        const double lengths = std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y());
        const bool straight = dot > 0 && std::fabs(cross) < 1e-4 * lengths;
        if (repeated || straight) {
            p.remove(j);
            if (j < pol->mz.size())
                pol->mz.remove(j);
        } else {
            ++j;
        }
    }
    pol->setPolygon(p);
}

bool CTipoSolSpezRec::CompattaVerticiSolaio(CTipoSolSpezRec* pol)
{
    if (!pol)
        return false;
    QPolygonF p = pol->polygon();
    const int n = p.size();
    if (n == 0)
        return false;
    QVector<qreal>& z = pol->mz;
    if (z.size() < n)
        z.resize(n);
    int kept = 1;
    for (int r = 1; r < n; ++r) {
        if (PuntiDiversiDbl(p.at(r), p.at(kept - 1)) || !stessaAltezza(z.at(r), z.at(kept - 1))) {
            p[kept] = p.at(r);
            z[kept] = z.at(r);
            ++kept;
        }
    }
    if (kept > 1 && PuntiUgualiDblParam(p.at(0), p.at(kept - 1), 1e-6)
        && stessaAltezza(z.at(0), z.at(kept - 1)))
        --kept;
    if (kept < n) {
        p.resize(kept);
        z.resize(kept);
        pol->setPolygon(p);
    }
    return kept > 1;
}

QList<QLineFEx> CTipoSolSpezRec::convertToLines()
{
    QList<QLineFEx> out;
    const QPolygonF p = getScenePolygon();
    const int n = p.size();
    const QGraphicsScene* s = scene();
    const QGraphicsView* view = s && !s->views().isEmpty() ? s->views().first() : nullptr;
    const qreal m11 = view ? std::fabs(view->transform().m11()) : 1;
    // An open outline has no closing edge to meet other lines on.
    const int edges = m_chiuso ? n : n - 1;
    for (int i = 0; i < edges; ++i) {
        const QLineF e(p.at(i), p.at((i + 1) % n));
        if (e.length() * m11 > kPixelLineaMinima)
            out.append(QLineFEx(e, this));
    }
    return out;
}

void CTipoSolSpezRec::convertToSegments(CTipoLucRec* floor)
{
    Documento* win = myDocument();
    if (!floor)
        return;
    Scene* s = getScene();
    const QPolygonF p = getScenePolygon();
    const int n = p.size();
    const int edges = m_chiuso ? n : n - 1;
    auto h = [this](int i) { return quotaElemento() + (i < mz.size() ? mz.at(i) : 0); };
    for (int j = 1; j <= edges; ++j) {
        const QLineF sceneLine(p.at(j - 1), p.at(j % n));
        auto* seg = new CTipoSegRec(
            QLineF(floor->mapFromScene(sceneLine.p1()), floor->mapFromScene(sceneLine.p2())), floor, nullptr);
        seg->setMyDocument(win);
        if (s) {
            seg->setZValue(s->zValueMassimo());
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
        }
        seg->setPen(pen());
        seg->setPenSpessore(spessore());
        seg->setTipoLineaIndex(tipoLineaIndex());
        double z1 = h(j - 1);
        double z2 = h(j % n);
        // Each height stays with its own end when the ends are put in order.
        if (seg->OrdinaEstremi())
            std::swap(z1, z2);
        seg->setQuotaSegP1(z1);
        seg->setQuotaSegP2(z2);
        seg->aggiornaPos();
        seg->setSelectableMovable();
        seg->addLabels();
        seg->addHandles();
        if (win)
            win->pushUndoCommand(new AddCommand(seg, seg->scene(), floor, true));
    }
}

void CTipoSolSpezRec::suddividiInPorzioni(bool markers)
{
    Documento* win = myDocument();
    Scene* s = getScene();
    if (!markers || !win || !s)
        return;
    const int parts = win->gPOF.numPorzioni;
    if (parts <= 1)
        return;
    const QPolygonF p = getScenePolygon();
    const int n = p.size();
    const int edges = m_chiuso ? n : n - 1;
    CTipoLucRec* floor = lucido();
    for (int i = 0; i < edges; ++i) {
        QLineF e(p.at(i), p.at((i + 1) % n));
        OrdinaSegmentoCm(e);
        const QPointF step = (e.p2() - e.p1()) / parts;
        for (int k = 1; k < parts; ++k) {
            // markerAdd records the point's one add command.
            MyPuntoGraphicItem* point = s->markerAdd(floor);
            if (!point)
                return;
            const QPointF at = e.p1() + k * step;
            point->setPos(point->parentItem() ? point->parentItem()->mapFromScene(at) : at);
        }
    }
}
