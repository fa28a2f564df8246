// The walls and openings of one old floor: pieces on one axis become one
// wall, then each door or window goes into the walls that hold it.
#include <QHash>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/globaliunit.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "io/binaryinterpretsfile.h"
#include "io/tmodificamuro.h"

namespace {

// The outline in scene coordinates. The index and the containment test both use it, so a wall that
// contains a point is also among that point's candidates.
QPolygonF contornoScena(const CTipoMurRec* wall)
{
    return wall->mapToScene(wall->shape().toFillPolygon());
}

// The walls of a sheet by squares of the plan, so that an opening tests
// only the walls near it; candidates come back in child order.
class IndiceMuri
{
public:
    // Enters each wall in every square its bounding box touches. Positions are taken once, here,
    // so the index describes the walls as they stand at this moment.
    explicit IndiceMuri(const QVector<CTipoMurRec*>& walls)
        : m_walls(walls)
    {
        for (int i = 0; i < walls.size(); ++i) {
            const QRectF box = contornoScena(walls.at(i)).boundingRect();
            // A box from (-50, 10) to (450, 190) covers columns -1 to 2 and row 0, so the wall
            // goes into four squares.
            const QPoint a = cella(box.topLeft());
            const QPoint b = cella(box.bottomRight());
            // A wall over more than 4096 squares would swell the table; it goes to m_ovunque and
            // is offered for every point instead. 64 by 64 squares still fit.
            if (qint64(b.x() - a.x() + 1) * (b.y() - a.y() + 1) > kCelleMassime) {
                m_ovunque.append(i);
                continue;
            }
            for (int x = a.x(); x <= b.x(); ++x)
                for (int y = a.y(); y <= b.y(); ++y)
                    m_celle[qMakePair(x, y)].append(i);
        }
    }

    // Gives indices into the vector passed to the constructor. They are only candidates: the
    // caller must still test the exact outline.
    QVector<int> vicini(QPointF p) const
    {
        const QPoint c = cella(p);
        QVector<int> found = m_celle.value(qMakePair(c.x(), c.y()));
        if (!m_ovunque.isEmpty()) {
            // Each square's list is already ascending, but appending the large walls breaks the
            // order, hence the sort. No index comes twice, since a wall is in one container or the
            // other.
            found += m_ovunque;
            std::sort(found.begin(), found.end());
        }
        return found;
    }

private:
    static constexpr double kLatoCella = 200;
    static constexpr qint64 kCelleMassime = 4096;

    // Rounds down rather than towards zero: x = -50 belongs to column -1, where a plain cast would
    // put it in column 0 with the points from 0 to 200.
    static QPoint cella(QPointF p)
    {
        return QPoint(int(std::floor(p.x() / kLatoCella)), int(std::floor(p.y() / kLatoCella)));
    }

    QVector<CTipoMurRec*> m_walls;
    QHash<QPair<int, int>, QVector<int>> m_celle;
    QVector<int> m_ovunque;
};

} // namespace

// Works in two passes. All walls must exist before the first opening is placed, because the
// openings look for them among the children of the sheet.
void BinaryInterpretsFile::costruisciMuri(CTipoLucRec* sheet, bool isFloor)
{
    const QString name = sheet->getNomeLuc();
    const tipoParametriMac& p = m_parametriMac;
    TModificaMuro merge(&m_ghostWalls, &m_ghostOpenings);
    const int count = m_ghostWalls.size();
    // Pieces are numbered from 1 for TModificaMuro, while the vector starts at 0, hence the k - 1
    // here and on the two ends below.
    for (int k = count; k >= 1; --k) {
        if (m_ghostWalls.at(k - 1).unito)
            continue;
        avanza(tr("Lettura Muri %1 di %2: %3").arg(count - k).arg(count).arg(name));
        // The axis and the two end pieces are read from merge for the piece just scanned, so this
        // call must come first.
        merge.ScansionaMurPorFin(k);
        const QLineF axis = merge.asse();
        const tipoGhostWall& own = m_ghostWalls.at(k - 1);
        // r1 supplies the left cap, the start of the front and the colour and material numbers; r2
        // supplies the right cap and the end of the front; the scanned piece gives thickness,
        // category and reference.
        const tipoGhostWall& r1 = m_ghostWalls.at(merge.muroPrimoEstremo() - 1);
        const tipoGhostWall& r2 = m_ghostWalls.at(merge.muroSecondoEstremo() - 1);

        auto* wall = new CTipoMurRec(sheet, m_mainWin);
        wall->setZValue(m_zValori[3]);
        wall->setPenSpessore(p.spessoreMuri);
        // Still numbers from the old tables, not colours or materials; resolveMaterial works on
        // them later. The last two materials change places: 3 goes to key 4 and 2 to key 5.
        wall->setData(0, r1.colore);
        wall->setData(1, r1.riempimento);
        wall->setData(2, r1.materiali[0]);
        wall->setData(3, r1.materiali[1]);
        wall->setData(4, r1.materiali[3]);
        wall->setData(5, r1.materiali[2]);
        // The item's origin is the second end of the axis, and the axis is given relative to it:
        // ends (500, 0) and (100, 0) give position (100, 0) and a local axis from (0, 0) to (400,
        // 0).
        wall->setPos(axis.p2());
        wall->setAxe(QPointF(0, 0), axis.p1() - axis.p2());
        wall->setLineScenePoint(CTipoMurRec::kFront, 0, r1.fronte.p1());
        wall->setLineScenePoint(CTipoMurRec::kFront, 1, r2.fronte.p2());
        // The back runs against the front, from r2 to r1, so that the two faces follow each other
        // round the outline.
        wall->setLineScenePoint(CTipoMurRec::kBack, 0, r2.retro.p2());
        wall->setLineScenePoint(CTipoMurRec::kBack, 1, r1.retro.p1());
        wall->setLineScenePoint(CTipoMurRec::kLeft, 0, r1.testaSx.p1());
        wall->setLineScenePoint(CTipoMurRec::kLeft, 1, r1.testaSx.p2());
        wall->setLineScenePoint(CTipoMurRec::kRight, 0, r2.testaDx.p1());
        wall->setLineScenePoint(CTipoMurRec::kRight, 1, r2.testaDx.p2());
        wall->setVis_Left(r1.visTestaSx != 0);
        wall->setVis_Right(r2.visTestaDx != 0);
        // The thickness is split evenly on both sides of the axis: 30 gives 15 and 15.
        wall->setSpessP(own.spessore / 2, own.spessore / 2);
        wall->setAltezP(r2.altezza[0], r1.altezza[1]);
        wall->setEpsAgg(0, own.epsAgg);
        wall->setEpsAgg(1, own.epsAgg);
        wall->setQuotaP(r2.quota[0], r1.quota[1]);
        // A reach no drawing holds leaves the wall its own: saved, the
        // document would not open again.
        if (StreamIO::misuraValida(p.distanzaIntersezione)) {
            wall->setDistMaxInters(0, p.distanzaIntersezione);
            wall->setDistMaxInters(1, p.distanzaIntersezione);
        }
        wall->setAREF(own.aref);
        wall->setCatInsieme(0, own.categoria);
        wall->setCatInsieme(1, own.insieme);

        // A hidden cap closes the outline from face to face.
        if (!r1.visTestaSx) {
            wall->setLineScenePoint(CTipoMurRec::kLeft, 0, wall->lineScene(CTipoMurRec::kFront).p1());
            wall->setLineScenePoint(CTipoMurRec::kLeft, 1, wall->lineScene(CTipoMurRec::kBack).p2());
            wall->setVis_Left(false);
        }
        if (!r2.visTestaDx) {
            wall->setLineScenePoint(CTipoMurRec::kRight, 0, wall->lineScene(CTipoMurRec::kFront).p2());
            wall->setLineScenePoint(CTipoMurRec::kRight, 1, wall->lineScene(CTipoMurRec::kBack).p1());
            wall->setVis_Right(false);
        }
        // Caps run on round the outline: front, right cap, back, left cap.
        const QLineF front = wall->lineScene(CTipoMurRec::kFront);
        // The lines are read back from the wall, since the hidden caps above may have replaced
        // them.
        const QLineF back = wall->lineScene(CTipoMurRec::kBack);
        const QLineF right = wall->lineScene(CTipoMurRec::kRight);
        // The right cap should start at the end of the front and finish at the start of the back.
        // One end found in the opposite place is enough to turn it.
        if (utility::comparePointFuzzy(right.p2(), front.p2())
            || utility::comparePointFuzzy(right.p1(), back.p1())) {
            wall->setLineScenePoint(CTipoMurRec::kRight, 0, right.p2());
            wall->setLineScenePoint(CTipoMurRec::kRight, 1, right.p1());
        }
        const QLineF left = wall->lineScene(CTipoMurRec::kLeft);
        // The left cap should run from the end of the back to the start of the front. A hidden one
        // was just set the other way, from front to back, so this test turns it.
        if (utility::comparePointFuzzy(left.p1(), front.p1())
            || utility::comparePointFuzzy(left.p2(), back.p2())) {
            wall->setLineScenePoint(CTipoMurRec::kLeft, 0, left.p2());
            wall->setLineScenePoint(CTipoMurRec::kLeft, 1, left.p1());
        }
        // Switched on only now, after the position and the outline are final.
        wall->setFlag(QGraphicsItem::ItemIsSelectable, true);
        wall->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        if (isFloor)
            wall->addHandles();
    }

    QVector<CTipoMurRec*> walls;
    // Taken from the sheet rather than from the loop above, so walls that were already its
    // children can receive openings too.
    const QList<QGraphicsItem*> children = sheet->childItems();
    for (QGraphicsItem* child : children)
        if (child->type() == QGraphicsItem::UserType + TYPE_WALL)
            walls.append(static_cast<CTipoMurRec*>(child));
    const IndiceMuri index(walls);
    const int openings = m_ghostOpenings.size();
    for (int j = openings - 1; j >= 0; --j) {
        avanza(tr("Lettura Aperture %1 di %2: %3").arg(openings - 1 - j).arg(openings).arg(name));
        const tipoGhostOpening& o = m_ghostOpenings.at(j);
        const QPointF a = o.asse.p1();
        const QPointF b = o.asse.p2();
        // There is no break: an opening whose first point lies in several walls is tried in each
        // of them.
        for (int i : index.vicini(a)) {
            CTipoMurRec* wall = walls.at(i);
            if (!contornoScena(wall).containsPoint(a, Qt::OddEvenFill))
                continue;
            // With the wall's axis starting at (0, 0), b at (120, 0) and a at (200, 0), the
            // opening begins at 120 and is 80 wide.
            const double d = DistanzaPtPtDbl(wall->getAxeScene().p1(), b);
            const double w = DistanzaPtPtDbl(a, b);
            // Carries the values to addOpeningNew and is destroyed at the end of each turn, also
            // on the two early exits, so nothing may keep this pointer.
            const std::unique_ptr<CTipoAperturaRec> templ(new CTipoAperturaRec(nullptr, nullptr));
            templ->setLarghezza(w);
            // The value is a door's threshold or a window's sill: the kind
            // must be known before it is stored.
            templ->setPortaSI(o.portaSI != 0);
            templ->setDavSoglia(o.davSoglia);
            templ->setAltezza(o.altezza);
            const bool single = o.ante == 1;
            templ->setBiPF(!single);
            // With one leaf the pairs keep their order; otherwise they are swapped: 10 and 20
            // become 20 and 10.
            templ->setAmpMazzPF(0, o.ampMazz[single ? 0 : 1]);
            templ->setAmpMazzPF(1, o.ampMazz[single ? 1 : 0]);
            templ->setDimMazzPF(0, o.dimMazz[single ? 0 : 1]);
            templ->setDimMazzPF(1, o.dimMazz[single ? 1 : 0]);
            templ->setValPF(o.valPF);
            templ->setTipoPF(o.tipoPF);
            templ->setFormaPF(o.formaPF);
            templ->setDimAutoPF(o.dimAuto != 0);
            templ->setDsVisibPF(o.dsVisib != 0);
            templ->setHlVisibPF(o.hlVisib != 0);
            templ->setSpessDavPF(o.spessDav);
            templ->setAREF(o.aref);
            templ->setCatInsieme(0, o.categoria);
            templ->setCatInsieme(1, o.insieme);
            // A refusal skips this wall only; the remaining candidates are still tried.
            if (!wall->validateOpening(d, w, nullptr, false))
                continue;
            CTipoAperturaRec* opening = wall->addOpeningNew(d, w, templ.get());
            if (!opening)
                continue;
            opening->setZValue(m_zValori[3]);
            opening->setData(0, o.colore);
            opening->setData(1, o.materiale);
            opening->setTipoVisibilita(p.pfTipoVisualizzazione0 ? 0 : 1);
            // addOpeningNew gave it its labels already.
            opening->addHandles();
        }
    }
}
