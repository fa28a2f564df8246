/*
 * Writes arcs, sectors, circles and ellipses into a drawing block, as true arc or circle entities
 * where the shape allows and as polylines of straight pieces otherwise. An unfilled arc is first
 * tried by scriviArcoVero, and scriviArco falls back to a polyline if that writes nothing.
 * Ellipses and sector items share scriviContornoChiuso. A solid fill is a hatch added once its
 * boundary entity is in the block. All of them use the layer in m_exportLayerId, which must be set
 * beforehand.
 */
#include "dbfiller.h"

#include <QPainterPath>
#include <QtMath>

#include "core/calcstatic.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/myarcgraphicitem.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
OdCmColor coloreVero(const QColor& c)
{
    return OdCmColor(OdCmEntityColor::fromRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue())));
}

// Drops the height, for the polylines and hatch loops that take flat points.
OdGePoint2d piano(const OdGePoint3d& p)
{
    return OdGePoint2d(p.x, p.y);
}
} // namespace

void DbFiller::scriviArco(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoArcoRec* arc,
                          const OdDbSymbolTable* linetypes)
{
    // The outline from the start to the end point: the fill polygon less its
    // closing point, and a sector's centre too.
    const QPolygonF intero = arc->mapToScene(arc->path().toFillPolygon(QTransform()));
    QPolygonF contorno = intero;
    if (!contorno.isEmpty())
        contorno.removeLast();
    if (arc->TipoArco() == settore && !contorno.isEmpty())
        contorno.removeLast();
    const OdDbObjectId tipoLinea = LinePulvak2DXF(window, linetypes, arc->tipoLineaIndex());
    const bool pieno = riempimentoPieno(arc, window);

    // A filled arc skips the true arc, because its hatch takes its boundary from the points
    // gathered for the polyline below.
    if (!pieno && arc->isArc()) {
        if (contorno.isEmpty())
            return;
        bool scritto = false;
        scriviArcoVero(window, block, arc, contorno, tipoLinea, scritto);
        // Points in line have no circle: the polyline draws them instead.
        if (scritto)
            return;
    }

    auto entity = OdDbPolyline::createObject();
    OdDbPolyline* polyline = entity.get();
    polyline->setClosed(false);
    // Comes ahead of colour, width, layer and linetype, which the defaults would otherwise
    // overwrite.
    polyline->setDatabaseDefaults(block->database());
    if (intero.isEmpty())
        qCDebug(lcTraccia) << "arco degenere";
    OdCmColor colore = coloreVero(arc->pen().color());
    const double larghezza = larghezzaReale(window, arc->spessore());
    SetSpessoreDwg(polyline, larghezza);
    applicaColorePenna(polyline, arc->pen().color(), colore);
    polyline->setLayer(m_exportLayerId);
    impostaTipoLinea(polyline, tipoLinea);
    // Collects the same points as the polyline, so fill and outline coincide. A sector adds its
    // centre at both ends and fills the wedge; a plain arc is filled up to its chord.
    std::vector<OdGePoint2d> bordo;
    for (int i = 0; i < contorno.size(); ++i) {
        const OdGePoint2d p = piano(puntoEsportato(window, contorno.at(i)));
        // The bulge of 0 makes each piece straight; the curve is only as smooth as the points of
        // the outline.
        polyline->addVertexAt(i, p, 0, -1, -1);
        bordo.push_back(p);
    }
    if (arc->TipoArco() == settore && !contorno.isEmpty()) {
        const QPointF centro = arc->mapToScene(arc->center());
        // The polyline stays open and covers the curve alone, so the two straight sides of a
        // sector are drawn as lines of their own.
        scriviRaggi(window, block, arc, centro, contorno.first(), contorno.last(), colore, tipoLinea);
        const OdGePoint2d c = piano(puntoEsportato(window, centro));
        bordo.insert(bordo.begin(), c);
        bordo.push_back(c);
    }
    block->appendOdDbEntity(std::move(entity));
    if (pieno) {
        OdDbHatch* hatch = tratteggioPieno(db, block, polyline, arc->coloreArea(), colore, tipoLinea);
        hatch->appendLoop(OdDbHatchLoop::kExternal | OdDbHatchLoop::kPolyline, bordo, {});
    }
}

void DbFiller::scriviArcoVero(Documento* window, OdDbBlockTableRecord* block, CTipoArcoRec* arc,
                              const QPolygonF& outline, OdDbObjectId linetypeId, bool& scritto)
{
    // Start, end and middle point determine the circle; of 41 points the middle one is number 20.
    // The outline must not be empty, which the caller has checked.
    const QPointF p0 = outline.first(), pl = outline.last(), pm = outline.at(int(outline.size() * 0.5));
    const QPointF centro = arc->mapToScene(arc->center());
    bool orario = false;
    QPointF baricentro;
    double area = 0, perimetro = 0, lunghezza = 0;
    // Only the direction flag is used from this call; the other results are just required by its
    // signature.
    utility::areaPerimetro(outline, false, orario, baricentro, area, perimetro, lunghezza);
    // The flag is set for an outline that turns counter-clockwise on the
    // sheet (its y-down area is negative): it runs from the start angle to
    // the end angle; a mirrored one the other way.
    QPointF pc;
    double r = 0, inizio = 0, ampiezza = 0;
    // An arc entity runs counter-clockwise from its start angle to its end angle. Exchanging the
    // two ends for the other direction keeps the drawn part the same instead of its complement.
    const bool ok = orario ? calcStatic::CalcolaArco3Pt(p0, pl, pm, pc, r, inizio, ampiezza)
                           : calcStatic::CalcolaArco3Pt(pl, p0, pm, pc, r, inizio, ampiezza);
    // Reported before anything reaches the block, so the caller can draw the polyline without
    // doubling the arc.
    scritto = ok;
    if (!ok)
        return;
    const double f = window->FormatLunghezza()->fattoreConversione();
    const QColor penna = arc->pen().color();
    const OdCmColor colore = coloreVero(penna);
    auto entity = OdDbArc::createObject();
    OdDbArc* dbArc = entity.get();
    dbArc->setCenter(puntoEsportato(window, centro));
    dbArc->setRadius(r * f);
    applicaColorePenna(dbArc, penna, colore);
    // The angles come in degrees and the entity takes radians: a start of 90 with a sweep of 45
    // gives about 1.571 and 2.356.
    dbArc->setStartAngle(inizio * M_PI / 180);
    dbArc->setEndAngle((inizio + ampiezza) * M_PI / 180);
    const double larghezza = larghezzaReale(window, arc->spessore());
    SetSpessoreDwg(dbArc, larghezza);
    // On the floor's layer as every other entity, not on layer 0.
    dbArc->setLayer(m_exportLayerId);
    block->appendOdDbEntity(std::move(entity));
    impostaTipoLinea(dbArc, linetypeId);
    if (arc->TipoArco() == settore)
        scriviRaggi(window, block, arc, centro, p0, pl, colore, linetypeId);
}

void DbFiller::scriviRaggi(Documento* window, OdDbBlockTableRecord* block, CTipoArcoRec* arc, QPointF centre,
                           QPointF first, QPointF last, const OdCmColor& colour, OdDbObjectId linetypeId)
{
    // Centre and both outer ends share the element's height, so the radii lie level.
    const double z = arc->quotaElemento();
    const double larghezza = larghezzaReale(window, arc->spessore());
    const OdGePoint3d c = puntoEsportato(window, centre, z);
    ScriviLineaDWG(c, puntoEsportato(window, first, z), m_exportLayerId, colour, linetypeId, larghezza, block);
    ScriviLineaDWG(c, puntoEsportato(window, last, z), m_exportLayerId, colour, linetypeId, larghezza, block);
}

void DbFiller::scriviCerchio(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                             CTipoEllisseRec* circle, const OdDbSymbolTable* linetypes, bool docfa, float docfaScale)
{
    const QColor penna = circle->pen().color();
    OdCmColor colore = coloreVero(penna);
    const double larghezza = larghezzaReale(window, circle->spessore());
    const OdDbObjectId tipoLinea = LinePulvak2DXF(window, linetypes, circle->tipoLineaIndex());
    const bool pieno = riempimentoPieno(circle, window);

    if (circle->isCircle()) {
        auto entity = OdDbCircle::createObject();
        OdDbCircle* dbCircle = entity.get();
        dbCircle->setCenter(puntoEsportato(window, circle->mapToScene(circle->center())));
        // The corners are measured in the scene, so the item's own scaling is included. A
        // rectangle 10 wide in an item scaled by 2 has a side of 20 and gives radius 10, before
        // the conversion to drawing units.
        const QPolygonF angoli = circle->mapToScene(circle->rect());
        dbCircle->setRadius(QLineF(angoli.at(0), angoli.at(1)).length() / 2
                            * window->FormatLunghezza()->fattoreConversione());
        applicaColorePenna(dbCircle, penna, colore);
        SetSpessoreDwg(dbCircle, larghezza);
        impostaTipoLinea(dbCircle, tipoLinea);
        if (docfa)
            dbCircle->setThickness(spessoreCatastale(docfaScale, larghezza));
        // On the floor's layer as every other entity, not on layer 0.
        dbCircle->setLayer(m_exportLayerId);
        // The id is kept for the fill: the hatch loop refers to the circle itself, so the boundary
        // stays a true curve rather than a list of points.
        const OdDbObjectId id = block->appendOdDbEntity(std::move(entity));
        if (pieno) {
            OdDbHatch* hatch = tratteggioPieno(db, block, dbCircle, circle->coloreArea(), colore, tipoLinea);
            hatch->appendLoop(OdDbHatchLoop::kDefault, OdDbObjectIdArray{id});
        }
        return;
    }

    // A shape with two different axes is approximated by a closed polygon.
    scriviContornoChiuso(window, db, block, circle, circle->mapToScene(ConversioniElementi::curveToPolygon(circle, 40, true)),
                         tipoLinea, docfa, docfaScale);
}

void DbFiller::scriviSettore(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                             MyArcGraphicItem* sector, const OdDbSymbolTable* linetypes, bool docfa, float docfaScale)
{
    // The wedge as an ellipse is written, a point every 9 degrees of its
    // arc as the ellipse's 40 round: the centre, then the arc from its
    // start to its end.
    const int passi = qMax(2, qCeil(sector->span() / 9) + 1);
    // A span of 90 degrees gives 90 / 9 + 1 = 11 points, both ends included. However small the
    // span, two remain, so the wedge still has its two sides.
    scriviContornoChiuso(window, db, block, sector, sector->mapToScene(sector->wedge(passi)),
                         LinePulvak2DXF(window, linetypes, sector->tipoLineaIndex()), docfa, docfaScale);
}

void DbFiller::scriviContornoChiuso(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                                    CTipoEllisseRec* element, const QPolygonF& contorno, OdDbObjectId tipoLinea,
                                    bool docfa, float docfaScale)
{
    const QColor penna = element->pen().color();
    OdCmColor colore = coloreVero(penna);
    // This width serves only the thickness under docfa; the line weight is fixed below.
    const double larghezza = larghezzaReale(window, element->spessore());
    auto entity = OdDbPolyline::createObject();
    OdDbPolyline* polyline = entity.get();
    // The kit's defaults reset what is set before them, so they come first.
    polyline->setDatabaseDefaults(block->database());
    polyline->setClosed(true);
    applicaColorePenna(polyline, penna, colore);
    polyline->setLayer(m_exportLayerId);
    impostaTipoLinea(polyline, tipoLinea);
    // An ellipse is drawn thin, whatever its pen.
    polyline->setLineWeight(OdDb::kLnWt013);
    if (docfa)
        polyline->setThickness(spessoreCatastale(docfaScale, larghezza));
    block->appendOdDbEntity(std::move(entity));
    std::vector<OdGePoint2d> bordo;
    // The polyline is already in the block and receives its points through the plain pointer,
    // while bordo gathers the same ones for the hatch.
    for (int i = 0; i < contorno.size(); ++i) {
        const OdGePoint2d p = piano(puntoEsportato(window, contorno.at(i)));
        polyline->addVertexAt(i, p, 0, -1, -1);
        bordo.push_back(p);
    }
    if (riempimentoPieno(element, window)) {
        OdDbHatch* hatch = tratteggioPieno(db, block, polyline, element->coloreArea(), colore, tipoLinea);
        hatch->appendLoop(OdDbHatchLoop::kExternal | OdDbHatchLoop::kPolyline, bordo, {});
    }
}
