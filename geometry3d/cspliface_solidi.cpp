#include "geometry3d/cspliface.h"

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "geometry3d/triangoli3d.h"

// The solids are described as plates for the slab builder and, for the
// sides of pyramids and cones, as a triangle buffer: none of them ever
// becomes an element of the drawing.

namespace {

// The sides' texture coordinates are the mesh builder's to work out.
const QVector2D kSenzaUV[3];

// The heights of the objects holding an item, without its floor's level.
double quotaContenitori(QGraphicsItem* parent)
{
    if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(parent))
        return object->getAbsoluteQuoteNoLayer();
    return 0;
}

CTipoLucRec* pianoDi(QGraphicsItem* item)
{
    for (QGraphicsItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (auto* floor = qgraphicsitem_cast<CTipoLucRec*>(up))
            return floor;
    }
    return nullptr;
}

CSpliFace::Lastra lastraDi(CTipiElementi* element, CTipoMateriale* mat, const QPolygonF& outline,
                           const QTransform& inScena, double base, double thickness)
{
    CSpliFace::Lastra l;
    l.documento = element->myDocument();
    l.tipo3D = treDim;
    l.base = base;
    l.spessore = thickness;
    l.inScena = inScena;
    l.contorni = {outline};
    l.quote = {QVector<double>(outline.size(), 0)};
    for (CTipoMateriale*& m : l.mat)
        m = mat;
    return l;
}

// A base plate 0.001 thick of which only the bottom shows.
CSpliFace::Lastra fondoDi(CTipiElementi* element, CTipoMateriale* mat, const QPolygonF& outline,
                          const QTransform& inScena, double base)
{
    CSpliFace::Lastra l = lastraDi(element, mat, outline, inScena, base, 0.001);
    l.parti[0] = l.parti[1] = false;
    return l;
}

// Winds every face from `from` on away from the middle of their corners,
// which lies inside a convex solid (the exports write the plan's y upwards).
void fuoriDalCentro(QVector<tipoPolyRec>& faces, int from)
{
    double cx = 0, cy = 0, cz = 0;
    int n = 0;
    for (int k = from; k < faces.size(); ++k) {
        const tipoPolyRec& f = faces.at(k);
        for (int i = 0; i < f.m_polygon.size(); ++i, ++n) {
            cx += f.m_polygon.at(i).x();
            cy -= f.m_polygon.at(i).y();
            cz += f.m_quota + f.qtVert.value(i);
        }
    }
    if (n == 0)
        return;
    cx /= n, cy /= n, cz /= n;
    for (int k = from; k < faces.size(); ++k)
        faces[k].rivolgiFuoriDa(cx, cy, cz);
}

} // namespace

void CSpliFace::SFCuboToSol(CTipoRetRec* rect)
{
    const QRectF r = rect->rect();
    const QPolygonF outline(QVector<QPointF>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    const double e = rect->quotaElemento() + quotaContenitori(rect->parentItem());
    SFLastraToSol(lastraDi(rect, rect->materiale(), outline, rect->sceneTransform(),
                           rect->altezza() + e + m_quotaBase, rect->altezza()),
                  QString(), QString(), QString());
}

void CSpliFace::SFPiramideToSol(CTipoRetRec* rect)
{
    const QRectF r = rect->rect();
    const QPolygonF outline(QVector<QPointF>{r.bottomLeft(), r.bottomRight(), r.topRight(), r.topLeft()});
    const double e = rect->quotaElemento() + quotaContenitori(rect->parentItem());
    const QTransform inScena = rect->sceneTransform();
    const int from = m_facce.size();
    SFLastraToSol(fondoDi(rect, rect->materiale(), outline, inScena, e), QString(), QString(), QString());

    const QPointF apex = rect->origine();
    const double h = rect->altezza();
    Triangoli3D sides;
    for (int i = 0; i < 4; ++i)
        sides.aggiungiTriangolo({outline.at(i), outline.at((i + 1) % 4), apex}, {0, 0, h}, kSenzaUV, true);
    // A buffer has no outline of its own: the texture starts at its origin.
    SFTriangoliToSol(sides, inScena, e, rect->materiale(), inScena.map(QPointF()));
    fuoriDalCentro(m_facce, from);
}

void CSpliFace::SFCilindroToSol(CTipoEllisseRec* ellipse)
{
    const QRectF r = ellipse->rect();
    if (r.width() == 0 || r.height() == 0)
        return;
    // An ellipse outside any floor stands nowhere.
    if (!pianoDi(ellipse))
        return;
    const double e = ellipse->quotaElemento() + quotaContenitori(ellipse->parentItem());
    SFLastraToSol(lastraDi(ellipse, ellipse->materiale(), ConversioniElementi::curveToPolygon(ellipse, 40, false),
                           ellipse->sceneTransform(), ellipse->altezza() + e + m_quotaBase, ellipse->altezza()),
                  QString(), QString(), QString());
}

void CSpliFace::SFConoToSol(CTipoEllisseRec* ellipse)
{
    CTipoLucRec* floor = pianoDi(ellipse);
    if (!floor)
        return;
    const QPolygonF outline = ConversioniElementi::curveToPolygon(ellipse, 40, false);
    const QTransform inScena = ellipse->sceneTransform();
    const double e = ellipse->quotaElemento() + quotaContenitori(ellipse->parentItem());
    const int from = m_facce.size();
    SFLastraToSol(fondoDi(ellipse, ellipse->materiale(), outline, inScena, e), QString(), QString(), QString());

    // The sides in the floor's coordinates, so that their texture starts
    // at the floor's origin.
    const QPolygonF base = floor->mapFromScene(inScena.map(outline));
    const QPointF apex = floor->mapFromScene(ellipse->mapToScene(ellipse->rect().center()));
    const double h = ellipse->altezza();
    Triangoli3D sides;
    for (int i = 0; i < base.size(); ++i)
        sides.aggiungiTriangolo({base.at(i), base.at((i + 1) % base.size()), apex}, {0, 0, h}, kSenzaUV, true);
    SFTriangoliToSol(sides, floor->sceneTransform(), e, ellipse->materiale(), floor->sceneTransform().map(QPointF()));
    fuoriDalCentro(m_facce, from);
}
