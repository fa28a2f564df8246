/*
 * Derives roof pitches from a polygon, one pass per edge, and turns them into undoable elements.
 * falde cleans the outline and finds its winding; costruisciFalda then compares each eave with the
 * other edges, adding or cutting vertices where bisectors meet, and finally removes crossings and
 * repeats. The helpers share the object's state: contorno and antiorario must be set before a
 * bisector or region is asked for, and both regions before entroZone is called. numVertici has to
 * follow the size of vertici. Main builds elements from the finished pitches and deletes the
 * outline last.
 */
#include "scene/tgenerapadiglione.h"

#include <QUndoStack>

#include "core/tracce.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

namespace {

// Region widening, and the angle tolerances of the eave's and the compared
// edge's regions (degrees).
constexpr double kAllargamento = 0.1;
constexpr double kTolFalda = 0.0001;
constexpr double kTolConfronto = 0.000001;
constexpr double kTolIncroci = 0.0001;

} // namespace

TGeneraPadiglione::TGeneraPadiglione(Documento* window)
    : mainWindow(window)
{
}

QPolygonF TGeneraPadiglione::contornoPulito(const QPolygonF& outline)
{
    QPolygonF out;
    for (const QPointF& p : outline) {
        if (out.isEmpty() || PuntiDiversiDbl(out.last(), p))
            out.append(p);
    }
    // A, B, C, A loses its last A. The size test keeps at least one point, so an outline of equal
    // points ends as a single vertex, which falde refuses.
    while (out.size() > 1 && PuntiUgualiDbl(out.first(), out.last()))
        out.removeLast();
    return out;
}

// k counts from 1 and wraps both ways, so callers can pass k - 1 or i + j freely: with four
// vertices, 0 gives the fourth and 5 the first. The contour must not be empty, or the remainder
// divides by zero.
QPointF TGeneraPadiglione::vertice(int k) const
{
    const int n = contorno.size();
    return contorno.at(((k - 1) % n + n) % n);
}

QLineF TGeneraPadiglione::lato(int k) const
{
    return QLineF(vertice(k), vertice(k + 1));
}

QLineF TGeneraPadiglione::bisettrice(int k, int m) const
{
    QLineF out;
    BisettricePosyNeg(lato(k), lato(m), out, antiorario);
    return out;
}

QPolygonF TGeneraPadiglione::zonaLato(int k, double tol) const
{
    const QLineF dopo = bisettrice(k, k + 1);
    const QLineF prima = bisettrice(k, k - 1);
    const QLineF precedente = lato(k - 1);
    QPointF x;
    QPolygonF zona;
    // When the bisectors at the edge's two ends meet on the inner side, judged by the winding, the
    // region is the triangle up to that point. Otherwise it is a quadrilateral reaching to the
    // bisectors' far ends.
    if (IntersezioneDblTol(dopo, prima, x, tol) && DestrayNeg(precedente.p1(), precedente.p2(), x) == antiorario) {
        zona << vertice(k) << vertice(k + 1) << x << vertice(k);
        RiduciEspandiPolyMuto(zona, kAllargamento, false, 3);
    } else {
        zona << vertice(k) << vertice(k + 1) << dopo.p2() << prima.p2();
        RiduciEspandiPolyMuto(zona, kAllargamento, false, 4);
    }
    return zona;
}

bool TGeneraPadiglione::entroZone(const QPointF& p) const
{
    // zonaFalda belongs to the eave and zonaConfronto to the edge being compared, so the answer
    // changes as costruisciFalda moves on.
    return PtInternoPoligonoDbl(p, zonaFalda) && PtInternoPoligonoDbl(p, zonaConfronto)
           && PtInternoPoligonoDbl(p, contorno);
}

void TGeneraPadiglione::AggiungiVertice(QPointF p)
{
    if (numVertici != 0 && !vertici.isEmpty() && PuntiUgualiDbl(p, vertici.last()))
        return;
    vertici.append(p);
    numVertici = vertici.size();
}

void TGeneraPadiglione::CancellaVertice(int index)
{
    if (index < 0 || index >= vertici.size())
        return;
    vertici.remove(index);
    numVertici = vertici.size();
}

bool TGeneraPadiglione::IntersecaFalda(const QLineF& bisector, QPointF& point, const CTipoSolSpezRec* /*outline*/)
{
    const int c = numVertici;
    if (c < 3)
        return false;
    // Newest edge first; the eave is never cut.
    for (int k = c; k >= 3; --k) {
        // k is the 1-based number of the edge's end vertex; stopping at 3 leaves out the edge from
        // vertex 1 to 2, the eave.
        const QLineF edge(vertici.at(k - 2), vertici.at(k - 1));
        QPointF x;
        if (!IntersezioneDblEsterna(bisector, edge, x))
            continue;
        if (!entroZone(x) || !PtInternoSegDbl(x, edge))
            continue;
        point = x;
        vertici[k - 1] = x;
        // Vertices beyond the cut are dropped: with five vertices and a crossing at k = 4, the
        // fourth moves to x and the fifth goes.
        vertici.resize(k);
        numVertici = k;
        return true;
    }
    return false;
}

void TGeneraPadiglione::togliIncroci()
{
    const int c = numVertici;
    if (c < 3)
        return;
    const auto at = [c](int k) { return ((k - 1) % c + c) % c; };
    for (int a = 2; a <= c; ++a) {
        const QLineF A(vertici.at(at(a)), vertici.at(at(a + 1)));
        for (int b = 1; b <= c - 2; ++b) {
            const QLineF B(vertici.at(at(a + b)), vertici.at(at(a + b + 1)));
            // Edges of no length and edges that share an end are passed over, since neighbours
            // always meet there without crossing.
            if (!PuntiDiversiDbl(A.p1(), A.p2()) || !PuntiDiversiDbl(B.p1(), B.p2())
                || !PuntiDiversiDbl(A.p1(), B.p2()) || !PuntiDiversiDbl(A.p2(), B.p1()))
                continue;
            QPointF x;
            if (!IntersezioneDblTol(A, B, x, kTolIncroci) || !PtInternoSegDbl(x, A) || !PtInternoSegDbl(x, B))
                continue;
            if (PuntiUgualiDbl(x, A.p2())) {
                vertici[at(a + b)] = x;
            } else if (PuntiUgualiDbl(x, B.p1())) {
                vertici[at(a + 1)] = x;
            } else {
                // Pulling A's end and B's start to the crossing undoes the overlap without
                // changing the vertex count, which the index wrapping relies on. If edges 2-3 and
                // 4-5 cross, vertices 3 and 4 both land on x and togliRipetuti then merges them.
                vertici[at(a + 1)] = x;
                vertici[at(a + b)] = x;
            }
        }
    }
}

void TGeneraPadiglione::togliRipetuti()
{
    // The last and the first vertex are not compared.
    int r = 0;
    while (r + 1 < vertici.size()) {
        // r stays put after a removal, so a whole run of equal points shrinks to its first.
        if (PuntiUgualiDbl(vertici.at(r), vertici.at(r + 1)))
            vertici.remove(r + 1);
        else
            ++r;
    }
    numVertici = vertici.size();
}

void TGeneraPadiglione::costruisciFalda(int i)
{
    const int n = contorno.size();
    vertici.clear();
    numVertici = 0;
    AggiungiVertice(vertice(i));
    AggiungiVertice(vertice(i + 1));
    zonaFalda = zonaLato(i, kTolFalda);
    primaBisettrice = false;
    for (int j = 1; j <= n - 1; ++j) {
        const int m = i + j;
        // The next edge only supplies the starting bisector. With four edges and i = 1, edge 2
        // gives it, then edges 3 and 4 are compared.
        if (!primaBisettrice) {
            bisCorrente = bisettrice(i, m);
            primaBisettrice = true;
            continue;
        }
        zonaConfronto = zonaLato(m, kTolConfronto);
        bisNuova = bisettrice(i, m);
        QPointF x;
        // A meeting of the current and new bisectors adds a vertex; failing that, the new one may
        // cut back an edge already built. If neither happens, the edge is skipped and the current
        // bisector stays.
        if (IntersezioneDblTol(bisCorrente, bisNuova, x, kTolConfronto) && PtInternoSegDbl(x, bisNuova)
            && entroZone(x)) {
            puntoIntersezione = x;
            AggiungiVertice(x);
            bisCorrente = bisNuova;
        } else if (IntersecaFalda(bisNuova, x)) {
            puntoIntersezione = x;
            bisCorrente = bisNuova;
        }
    }
    togliIncroci();
    togliRipetuti();
}

QVector<QPolygonF> TGeneraPadiglione::falde(const QPolygonF& outline)
{
    contorno = contornoPulito(outline);
    const int n = contorno.size();
    QVector<QPolygonF> out;
    // Fewer than three distinct vertices enclose nothing to roof.
    if (n < 3)
        return out;
    double s = 0;
    for (int k = 0; k < n; ++k) {
        const QPointF& p = contorno.at(k);
        const QPointF& q = contorno.at((k + 1) % n);
        s += (q.x() - p.x()) * (p.y() + q.y());
    }
    // The sum is twice the signed area with its sign reversed: (0,0), (1,0), (1,1), (0,1) gives -2
    // and so true, the opposite order +2 and false.
    antiorario = s < 0;
    for (int i = 1; i <= n; ++i) {
        costruisciFalda(i);
        if (numVertici >= 3)
            out.append(QPolygonF(vertici));
    }
    return out;
}

bool TGeneraPadiglione::Main(CTipoSolSpezRec* outline, const double& slope)
{
    if (!outline || !mainWindow || !mainWindow->scene() || !mainWindow->currentLayer())
        return false;
    const QVector<QPolygonF> pitches = falde(outline->getScenePolygon());
    if (pitches.isEmpty())
        return false;
    Scene* scene = mainWindow->scene();
    CTipoLucRec* floor = mainWindow->currentLayer();
    // Null while undo is suspended, so that no macro is opened or closed.
    QUndoStack* stack = mainWindow->sospendiUndoRedo() ? nullptr : mainWindow->getUndoStack();
    if (stack)
        stack->beginMacro(QObject::tr("Tetto a padiglione"));
    for (const QPolygonF& pitch : pitches) {
        const QLineF eave(pitch.at(0), pitch.at(1));
        QVector<qreal> heights;
        // One height per vertex, in the pitch's order: the eave's two points get 0, and a point
        // 200 away with slope 0.5 gets 100.
        for (const QPointF& p : pitch)
            heights.append(DistanzaPtRettaDbl(p, eave) * slope);
        auto* falda = new CTipoSolSpezRec(mainWindow->defaultPolygon(), floor);
        falda->setMyDocument(mainWindow);
        falda->spessoreSolaio = outline->spessoreSolaio;
        falda->quota = outline->quota;
        falda->setPolygon(falda->mapFromScene(pitch));
        falda->setArrayQuote(heights);
        falda->setTipo3D(tetto);
        falda->setChiuso(true);
        falda->updateSelectionPolygon();
        falda->addHandles();
        falda->setSelectableMovable();
        falda->calcolaAltezzeVertici();
        qCDebug(lcTraccia) << "dimensioni:" << falda->polygon().size() << falda->mz.size();
        mainWindow->pushUndoCommand(new AddCommand(falda, scene, floor, true));
    }
    // In the same step, so that undoing the roof gives the outline back.
    mainWindow->pushUndoCommand(new DeleteCommand(outline));
    if (stack)
        stack->endMacro();
    return true;
}
