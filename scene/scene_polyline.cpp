// Outlines given click by click: polylines, polygons and slabs. The outline
// holds the fixed vertices and one more that follows the cursor.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QGraphicsView>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/tgenerapadiglione.h"

namespace {

bool isOutlineMode(Mode mode)
{
    // Three-point circles and arcs share this input once their elements
    // exist.
    return mode == kDrawPolygon || mode == kDrawSlab || mode == kDrawDimension || mode == kDrawMesh;
}

// The places the outline's vertices mark, a vertex within tol of the one
// before it (or, closing, of the first) counting as that one.
int verticiDistinti(const QPolygonF& poly, qreal tol)
{
    QPolygonF places;
    for (const QPointF& p : poly) {
        if (places.isEmpty() || QLineF(places.last(), p).length() > tol)
            places.append(p);
    }
    if (places.size() > 1 && QLineF(places.first(), places.last()).length() <= tol)
        places.removeLast();
    return places.size();
}

} // namespace

void Scene::salvaSpaziaturaManoLibera(qreal spacing)
{
    if (!m_mainWin)
        return;
    // Saved once per outline: a second save would keep the replaced value.
    if (salvaLunghezzaMinima == 0)
        salvaLunghezzaMinima = m_mainWin->lunghezzaManoLibera;
    m_mainWin->lunghezzaManoLibera = spacing;
}

void Scene::ripristinaSpaziaturaManoLibera()
{
    if (!m_mainWin || salvaLunghezzaMinima == 0)
        return;
    m_mainWin->lunghezzaManoLibera = salvaLunghezzaMinima;
    salvaLunghezzaMinima = 0;
}

void Scene::polyFirstPoint(QGraphicsItem* parentFloor)
{
    const bool arcGuide = arcoTrePunti() || cerchioTrePunti();
    if (polyToDraw || !m_mainWin || !(isOutlineMode(sceneMode) || arcGuide))
        return;
    CTipoSolSpezRec* def = m_mainWin->defaultPolygon();
    // A flat polygon or a slab starts without slope.
    const qreal slope = def->pendenzaSol;
    const bool noSlope = def->tipo3D() == dueDim || def->tipo3D() == solaio;
    if (noSlope)
        def->pendenzaSol = 0;
    auto* outline = new CTipoSolSpezRec(def, parentFloor);
    if (noSlope)
        def->pendenzaSol = slope;
    // A curve needs three points.
    outline->setArrotonda(false);
    outline->setPath(nullptr);
    const bool dimension = sceneMode == kDrawDimension;
    if (dimension)
        avviaContornoQuota(outline);

    outline->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    outline->setPos(parentFloor ? parentFloor->mapFromScene(mcurrentPos) : mcurrentPos);
    outline->setMyDocument(m_mainWin);
    outline->mz = {0};
    outline->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    if (!parentFloor)
        addItem(outline);
    if (dimension)
        outline->setChiuso(false);

    m_faseInserimento = true;
    const QPointF p = outline->mapFromScene(mcurrentPos);
    outline->setPolygon(QPolygonF(QVector<QPointF>{p, p}));
    polygonLastPoint = p;
    outline->createSelectionPolygon();

    const bool freeHand = m_mainWin->modoOperativoPoligoni == modoManoLibera && !arcGuide;
    const bool meshGuide = sceneMode == kDrawMesh;
    if (arcGuide || meshGuide) {
        // Only a guide for the clicks: the arc or the mesh is the element.
        QPen guide(Qt::red, 2, Qt::DashLine);
        guide.setCosmetic(true);
        outline->setPen(guide);
        outline->setZValue(0);
        if (meshGuide)
            outline->setOpacity(m_mainWin->defaultMesh()->opacity());
    } else {
        if (!freeHand && !dimension)
            outline->setIsTracing(true);
        mzValueMassimo += 0.1;
        outline->setZValue(mzValueMassimo);
        outline->addLabels();
    }

    if (freeHand) {
        // About half a screen centimetre between free-hand vertices.
        auto* view = qobject_cast<GraphicsView*>(views().value(0));
        const qreal scala = view && view->scala() > 0 ? view->scala() : 1;
        salvaSpaziaturaManoLibera(0.5 * (1 / scala) * m_mainWin->pixelCm());
    }
    polyToDraw = outline;
    outline->createSelectionPolygon();
    outline->setSelected(true);
}

void Scene::polyAddPoint(QPointF currentPos, Qt::KeyboardModifiers modifiers)
{
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw);
    if (!outline || !m_mainWin)
        return;
    QPolygonF poly = outline->polygon();
    if (poly.isEmpty())
        return;
    const QPointF p = outline->mapFromScene(currentPos);
    poly.last() = p;
    poly.append(p);
    // A second click on the vertex just fixed adds nothing.
    if (poly.size() >= 3 && poly.at(poly.size() - 3) == p)
        return;
    polygonLastPoint = p;
    outline->setPolygon(poly);
    outline->setAdjustedPoly(poly.size() - 2, p, modifiers);
    outline->setSelected(true);
    outline->addLabels();

    const int n = poly.size();
    if (arcoTrePunti()) {
        if (n == 3)
            creaArcoTrePunti(outline);
        else if (n == 4)
            completaArcoTrePunti(outline);
        return;
    }
    if (cerchioTrePunti()) {
        if (n == 3)
            creaCerchioTrePunti(outline);
        else if (n == 4)
            completaCerchioTrePunti(outline);
        return;
    }
    if (sceneMode == kDrawMesh) {
        // The fourth corner makes the mesh.
        if (n == 5)
            creaMesh(outline);
        return;
    }
    outline->mz.append(0);
    const bool freeHand = m_mainWin->modoOperativoPoligoni == modoManoLibera;
    if (sceneMode == kDrawPolygon && n >= 3 && (m_mainWin->defaultPolygon()->arrotonda() || freeHand)) {
        outline->setArrotonda(true);
        outline->createSmothedPath();
    }
    if (m_mainWin->selezioneInclusi() || m_mainWin->selezioneIntersecati()) {
        // A lasso needs no fine vertices: half a screen centimetre apart.
        if (auto* view = qobject_cast<GraphicsView*>(views().value(0)))
            salvaSpaziaturaManoLibera(view->scalaVideo() / 2);
    }
}

void Scene::polyEnd(Qt::KeyboardModifiers /*modifiers*/)
{
    auto* outline = dynamic_cast<CTipoSolSpezRec*>(polyToDraw);
    if (!outline || !m_mainWin)
        return;
    QPolygonF poly = outline->polygon();
    const auto scarta = [&] {
        removeItem(outline);
        outline->setParentItem(nullptr);
        outline->deleteLater();
        polyToDraw = nullptr;
        itemFromSnap = nullptr;
        m_faseInserimento = false;
        ripristinaSpaziaturaManoLibera();
    };
    // One click at most: nothing to keep.
    if (poly.size() < 3) {
        scarta();
        return;
    }
    poly.removeLast();
    // A stray click, or a second one where the first was (within the snap
    // distance), marks one place: no outline there, no element, no step.
    // Two places make a line, or a solid's upright face.
    QGraphicsView* view = views().value(0);
    const qreal m11 = view && view->transform().m11() != 0 ? view->transform().m11() : 1;
    const qreal tol = m_mainWin->gPOG.epsAggPix / m11;
    const bool lasso = m_mainWin->selezioneInclusi() || m_mainWin->selezioneIntersecati();
    if (!lasso && sceneMode != kDrawDimension && verticiDistinti(outline->mapToScene(poly), tol) < 2) {
        scarta();
        return;
    }
    outline->setPolygon(poly);
    if (outline->arrotonda())
        outline->createSmothedPath();
    outline->updateSelectionPolygon();
    outline->addHandles();
    outline->addLabels();
    if (m_mainWin->selezioneInclusi() || m_mainWin->selezioneIntersecati()) {
        chiudiLasso(outline);
        return;
    }
    outline->setIsTracing(false);
    if (sceneMode == kDrawDimension) {
        chiudiQuota(outline);
        return;
    }

    if (outline->tipo3D() != dueDim) {
        if (outline->polygon().size() < 3) {
            // An upright face: open, without its top and bottom.
            outline->setChiuso(false);
            outline->setParteVisibile(0, false);
            outline->setParteVisibile(2, false);
        } else {
            outline->mz.append(0);
        }
    }

    if (sceneMode == kDrawPolygon && m_mainWin->modoOperativoPoligoni == modoPadiglione) {
        // The roof's own step deletes the outline; an outline that makes
        // no pitch goes as an unfinished one does.
        TGeneraPadiglione generatore(m_mainWin);
        if (!generatore.Main(outline, m_mainWin->defaultPolygon()->pendenzaSol / 100)) {
            removeItem(outline);
            outline->setParentItem(nullptr);
            outline->deleteLater();
        }
        m_mainWin->finestra()->usaRenderOneFrame();
        m_faseInserimento = false;
        polyToDraw = nullptr;
        itemFromSnap = nullptr;
        ripristinaSpaziaturaManoLibera();
        return;
    }

    QGraphicsItem* parent = outline->parentItem();
    m_mainWin->pushUndoCommand(new AddCommand(outline, this, parent));
    outline->setSelectedAll();
    m_mainWin->finestra()->renderSeCambiato();
    m_faseInserimento = false;
    polyToDraw = nullptr;
    ripristinaSpaziaturaManoLibera();
}
