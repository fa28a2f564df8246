// The cut of a mesh along a segment: two triangle meshes, one each side,
// take its place; crossed triangles are split where the segment crosses
// their edges, with heights taken along the edge.
#include "elements/ctipomeshrec.h"

#include <cmath>
#include <memory>

#include <QGraphicsScene>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/elementkinds.h"
#include "elements/nogeometrysignals.h"
#include "document/scenadocumento.h"

namespace {

struct Incrocio
{
    QPointF p;
    double z = 0;
};

// The height at x on the edge from a to b, linear along the edge.
double altezzaSulLato(const QPointF& a, double za, const QPointF& b, double zb, const QPointF& x)
{
    double t = 0;
    if (!utility::myFuzzyCompare(a.x(), b.x()))
        t = (x.x() - a.x()) / (b.x() - a.x());
    else if (b.y() != a.y())
        t = (x.y() - a.y()) / (b.y() - a.y());
    return za + t * (zb - za);
}

// Where the cutting segment crosses the edge a-b, within both.
bool incrocia(const QPointF& a, double za, const QPointF& b, double zb, const QLineF& cut, Incrocio& out)
{
    QLineF edge;
    SetSeg2PtDbl(edge, a, b);
    QPointF x;
    if (!IntersezioneDblTol(edge, cut, x, 1e-6))
        return false;
    if (!PtInternoSegDbl(x, edge) || !PtInternoSegDbl(x, cut))
        return false;
    out.p = x;
    out.z = altezzaSulLato(a, za, b, zb, x);
    return true;
}

// Places item under its parent so that it maps to the scene by placed.
void stessaPosizione(QGraphicsItem* item, const QTransform& placed)
{
    QGraphicsItem* parent = item->parentItem();
    const QTransform parentToScene = parent ? parent->sceneTransform() : QTransform();
    const QTransform local = placed * parentToScene.inverted();
    const NoGeometrySignals quiet(item);
    item->setRotation(0);
    item->setScale(1);
    item->setTransform(QTransform(local.m11(), local.m12(), local.m13(), local.m21(), local.m22(),
                                  local.m23(), 0, 0, local.m33()));
    item->setPos(local.m31(), local.m32());
}

void scarta(CTipoMeshRec* piece)
{
    if (QGraphicsScene* s = piece->scene())
        s->removeItem(piece);
    piece->setParentItem(nullptr);
    piece->deleteLater();
}

} // namespace

bool CTipoMeshRec::Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line)
{
    Documento* win = myDocument();
    // A grid is cut as the triangles it turns into; the pieces are triangle
    // meshes either way.
    std::unique_ptr<CTipoMeshRec> converted;
    CTipoMeshRec* source = this;
    if (m_tipoMesh == kGridMesh) {
        converted.reset(new CTipoMeshRec(this, nullptr));
        converted->setMyDocument(win);
        if (!converted->convertiMeshinTriMesh())
            return false;
        source = converted.get();
    }

    QPointF c1 = mapFromScene(line.p1());
    QPointF c2 = mapFromScene(line.p2());
    OrdinaEstremiCm(c1, c2);
    QLineF cut;
    SetSeg2PtDbl(cut, c1, c2);
    auto d = [&cut](const QPointF& q) { return DistanzaPtRettaDblSgn(q, cut); };

    auto* pieceB = new CTipoMeshRec(source, b);
    auto* pieceA = new CTipoMeshRec(source, a);
    ScenaDocumento* s = getScene();
    for (CTipoMeshRec* piece : {pieceB, pieceA}) {
        piece->setMyDocument(win);
        qDeleteAll(piece->triMesh);
        piece->triMesh.clear();
        piece->vertici.clear();
        piece->ztry.clear();
        piece->uv.clear();
        piece->m_tipoMesh = source->m_tipoMesh;
        if (s)
            piece->setZValue(s->zValueMassimo());
        // Under another parent (the halves of a cut object) it stays where
        // the mesh is.
        if (piece->parentItem() != parentItem())
            stessaPosizione(piece, sceneTransform());
    }

    bool tagliata = false;
    bool incompleta = false;
    const QVector<QPointF>& v = source->vertici;
    const QVector<double>& z = source->ztry;
    for (const TipoTryMesh* t : qAsConst(source->triMesh)) {
        const int ia = t->pointIndices[0];
        const int ib = t->pointIndices[1];
        const int ic = t->pointIndices[2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= v.size() || ib >= v.size() || ic >= v.size())
            continue;
        const QPointF A = v.at(ia), B = v.at(ib), C = v.at(ic);
        const double zA = z.value(ia), zB = z.value(ib), zC = z.value(ic);
        auto add = [&](CTipoMeshRec* piece, QPointF p1, QPointF p2, QPointF p3, double z1, double z2,
                       double z3) { piece->addTriangToMesh(piece, p1, p2, p3, z1, z2, z3, A, B, C, true); };

        QVector<Incrocio> x;
        Incrocio i;
        if (incrocia(A, zA, B, zB, cut, i))
            x.append(i);
        if (incrocia(B, zB, C, zC, cut, i))
            x.append(i);
        if (incrocia(A, zA, C, zC, cut, i))
            x.append(i);

        if (x.size() == 1) {
            incompleta = true;
            break;
        }
        if (x.size() == 3 && DistanzaPtPtDbl(x.at(0).p, x.at(1).p) < 1e-6)
            x[1] = x.at(2);
        const double dA = d(A), dB = d(B), dC = d(C);
        const QPointF corner[3] = {A, B, C};
        const double height[3] = {zA, zB, zC};
        const double side[3] = {dA, dB, dC};
        int onLine = -1;
        int countOnLine = 0;
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(side[k]) <= 1e-6) {
                onLine = k;
                ++countOnLine;
            }
        }
        // Two crossings or more cut the mesh, even along an edge.
        if (x.size() >= 2)
            tagliata = true;
        if (x.size() >= 2 && countOnLine == 1) {
            // Through a corner: one triangle each side of it, whichever edges
            // the crossings were met on (the pairs below would lose one).
            const int p = (onLine + 1) % 3;
            const int q = (onLine + 2) % 3;
            Incrocio opposite;
            if (side[p] * side[q] < 0
                && incrocia(corner[p], height[p], corner[q], height[q], cut, opposite)) {
                add(side[p] > 0 ? pieceA : pieceB, corner[onLine], corner[p], opposite.p, height[onLine],
                    height[p], opposite.z);
                add(side[q] > 0 ? pieceA : pieceB, corner[onLine], opposite.p, corner[q], height[onLine],
                    opposite.z, height[q]);
                continue;
            }
        } else if (x.size() >= 2 && countOnLine == 0) {
            const int sA = dA > 0 ? 1 : -1;
            const int sB = dB > 0 ? 1 : -1;
            const int sC = dC > 0 ? 1 : -1;
            const Incrocio& i0 = x.at(0);
            const Incrocio& i1 = x.at(1);
            // The pair of triangles goes where the first corner of the two
            // on one side lies.
            auto split = [&](double dPair, auto single, auto pair) {
                CTipoMeshRec* pairPiece = dPair > 0 ? pieceA : pieceB;
                CTipoMeshRec* singlePiece = dPair > 0 ? pieceB : pieceA;
                single(singlePiece);
                pair(pairPiece);
            };
            if (sA * sB > 0 && sA * sC < 0 && sB * sC < 0) {
                split(
                    dA, [&](CTipoMeshRec* p) { add(p, i0.p, i1.p, C, i0.z, i1.z, zC); },
                    [&](CTipoMeshRec* p) {
                        add(p, A, B, i0.p, zA, zB, i0.z);
                        add(p, A, i1.p, i0.p, zA, i1.z, i0.z);
                    });
                continue;
            }
            if (sB * sC > 0 && sA * sC < 0 && sA * sB < 0) {
                split(
                    dB, [&](CTipoMeshRec* p) { add(p, i0.p, i1.p, A, i0.z, i1.z, zA); },
                    [&](CTipoMeshRec* p) {
                        add(p, B, C, i0.p, zB, zC, i0.z);
                        add(p, C, i1.p, i0.p, zC, i1.z, i0.z);
                    });
                continue;
            }
            if (sA * sC > 0 && sB * sC < 0 && sA * sB < 0) {
                split(
                    dC, [&](CTipoMeshRec* p) { add(p, i0.p, i1.p, B, i0.z, i1.z, zB); },
                    [&](CTipoMeshRec* p) {
                        add(p, A, C, i1.p, zA, zC, i1.z);
                        add(p, A, i0.p, i1.p, zA, i0.z, i1.z);
                    });
                continue;
            }
        }
        // Whole, to the side of its first corner off the segment's line; a
        // triangle lying along the line goes to neither piece.
        for (double dk : {dA, dB, dC}) {
            if (std::fabs(dk) > 1e-6) {
                add(dk > 0 ? pieceA : pieceB, A, B, C, zA, zB, zC);
                break;
            }
        }
    }

    // A segment that only touches the mesh would leave it whole beside an
    // empty piece: nothing is cut then.
    if (pieceA->triMesh.isEmpty() || pieceB->triMesh.isEmpty())
        tagliata = false;
    if (incompleta || !tagliata) {
        if (incompleta)
            utility::alertMessage(tr("Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non "
                                     "l'attraversa completamente!"));
        else if (ElementKinds::is(a, TYPE_OGGETTI) && ElementKinds::is(b, TYPE_OGGETTI)) {
            QGraphicsItem* side = Destra(scenePos(), line) ? a : b;
            if (side != parentItem()) {
                const QTransform placed = sceneTransform();
                setParentItem(side);
                stessaPosizione(this, placed);
            }
        }
        scarta(pieceB);
        scarta(pieceA);
        return false;
    }

    const bool inObject = ElementKinds::is(parentItem(), TYPE_OGGETTI);
    for (CTipoMeshRec* piece : {pieceB, pieceA}) {
        piece->aggiornaPos();
        if (!inObject) {
            piece->addHandles();
            piece->addLabels();
        }
        piece->setSelectableMovable();
        piece->createSelectionPolygon();
    }
    if (win && !win->sospendiUndoRedo() && win->undoStack) {
        ScenaDocumento* s = win->scena();
        for (QUndoCommand* step :
             {s->passoCancella(this), s->passoAggiungi(pieceB, pieceB->scene(), pieceB->parentItem(), true),
              s->passoAggiungi(pieceA, pieceA->scene(), pieceA->parentItem(), true)}) {
            if (step)
                win->undoStack->push(step);
        }
    }
    if (win) {
        win->selezionaTutto = true;
        for (CTipoMeshRec* piece : {pieceB, pieceA}) {
            piece->setFlag(QGraphicsItem::ItemIsSelectable, true);
            piece->setFlag(QGraphicsItem::ItemIsMovable, true);
            piece->setSelected(true);
        }
        win->selezionaTutto = false;
    }
    removeFrom3D();
    return true;
}
