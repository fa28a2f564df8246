#pragma once

#include <QPointF>
#include <QVector>

class CTipoSolSpezRec;
class QGraphicsItem;
struct TestoQuota;

// New vertices on the sides of polygons, polylines, slabs and dimension
// chains, as the vertex steps put them and take them back.
namespace VerticiLato {

// item as a polygon or a dimension chain (a chain is a polygon of points),
// the elements that take new vertices; null for any other.
CTipoSolSpezRec* elemento(QGraphicsItem* item);
// The first vertex of the side a new vertex goes on, for the vertex index
// given: the last vertex looks back, never over the closing side.
int inizioLato(int index, int count);
// A vertex in the middle of the grip's side; tCompl takes the contour ends
// as they were, for undo.
void inserisciAlCentro(QGraphicsItem* grip, QVector<int>& tCompl);
// The scene point on the side after vertex index.
void inserisciNelPunto(QGraphicsItem* element, int index, QPointF point);
// What an insertion's undo gives back beside the vertex: a dimension
// chain's texts as they stand, which the insertion lays out again (none for
// any other element).
QVector<TestoQuota> testiDi(QGraphicsItem* element);
// Takes back the vertex an insertion put at index at, with its grip, and
// gives a chain back the texts testiDi took before the insertion.
void ritira(QGraphicsItem* element, int at, const QVector<TestoQuota>& texts);

} // namespace VerticiLato
