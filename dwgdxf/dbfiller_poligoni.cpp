/*
 * Writes polygons, rectangles and dimension chains as flat polylines. Their points are mapped to
 * the scene first, so an element's turn and scale are kept, and then go through puntoEsportato. A
 * polygon or rectangle with a typology above 0 leaves the common path: scriviTipologia puts its
 * outline into model space and the method returns, with no pen, line type or fill applied. The
 * others are styled, appended to the block, given their vertices and, if the fill is solid, a
 * hatch along the same vertices. A chain then goes on to its child items for markers and measure
 * texts.
 */
#include "dbfiller.h"

#include <QGraphicsItem>

#include "document/documento.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/verticidistinti.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
OdCmColor coloreVero(const QColor& c)
{
    return OdCmColor(OdCmEntityColor::fromRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue())));
}

// Drops the height, since a polyline vertex here has just x and y.
OdGePoint2d piano(const OdGePoint3d& p)
{
    return OdGePoint2d(p.x, p.y);
}

// The four corners of a rectangle in the order the drawing walks them.
QPolygonF angoli(const QRectF& r)
{
    // Exactly four points: building a QPolygonF from the rectangle itself would repeat the first
    // corner as a fifth, and the polylines are closed by their flag.
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

const char* const kNomeCornice = "Docfa_Ret";
} // namespace

// Maps typologies 1 to 8 to a colour index: 1 gives 1, 2 gives 8, 3 gives 2 and so on up to 8,
// which gives 7. Any other value gives -1, and the caller then sets no colour.
int DbFiller::coloreTipologia(int tipologia)
{
    static const int indici[] = {1, 8, 2, 3, 4, 5, 6, 7};
    return tipologia >= 1 && tipologia <= 8 ? indici[tipologia - 1] : -1;
}

// Takes scene points and exports them itself, so they must not have gone through puntoEsportato
// before. It ignores the block its callers are filling.
void DbFiller::scriviTipologia(Documento* window, OdDbDatabase* db, const QPolygonF& scenePoints, int tipologia)
{
    auto entity = OdDbPolyline::createObject();
    OdDbPolyline* polyline = entity.get();
    polyline->setClosed(true);
    const int indice = coloreTipologia(tipologia);
    if (indice >= 0)
        polyline->setColorIndex(indice);
    polyline->setLineWeight(OdDb::kLnWt005);
    for (int i = 0; i < scenePoints.size(); ++i)
        polyline->addVertexAt(i, piano(puntoEsportato(window, scenePoints.at(i))), 0, -1, -1);
    // Outside the cadastral export there is no typology layer: the floor's
    // own keeps the polyline on a layer the reader knows.
    polyline->setLayer(m_docfaLayerId.isNull() ? m_exportLayerId : m_docfaLayerId);
    // The outline goes straight into model space, opened for writing, and so is not repeated or
    // moved with any block.
    auto* model = OdDbBlockTableRecord::safeCast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite));
    model->appendOdDbEntity(std::move(entity));
}

void DbFiller::scriviPoligono(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                              CTipoSolSpezRec* polygon, const OdDbSymbolTable* linetypes, bool docfa,
                              float docfaScale)
{
    const QPolygonF punti = polygon->mapToScene(polygon->polygon());
    // A polygon of one point (a stray click) is no entity.
    const int distinti = verticiDistinti(punti);
    // Coinciding points count once, so several clicks on one spot are left out too.
    if (distinti < 2)
        return;
    if (polygon->tipologia > 0) {
        // Just the first getNumVertex points are passed on, the polygon's outline.
        scriviTipologia(window, db, punti.mid(0, polygon->getNumVertex()), polygon->tipologia);
        return;
    }
    auto entity = OdDbPolyline::createObject();
    OdDbPolyline* polyline = entity.get();
    // The kit's defaults reset colour, layer, line type and weight.
    polyline->setDatabaseDefaults(block->database());
    const double larghezza = larghezzaReale(window, polygon->spessore());
    SetSpessoreDwg(polyline, larghezza);
    // The index is looked up in the document's list, and falls back to the continuous type when
    // there is no record for it.
    const OdDbObjectId tipoLinea = LinePulvak2DXF(window, linetypes, polygon->tipoLineaIndex());
    // Two points closed would be the segment there and back.
    polyline->setClosed(polygon->chiuso() && distinti > 2);
    const QColor penna = polygon->pen().color();
    // Not const, because tratteggioPieno may replace it with the area's colour. The outline must
    // take its pen colour before that call.
    OdCmColor colore = coloreVero(penna);
    applicaColorePenna(polyline, penna, colore);
    polyline->setLayer(m_exportLayerId);
    impostaTipoLinea(polyline, tipoLinea);
    if (docfa)
        polyline->setThickness(spessoreCatastale(docfaScale, larghezza));
    block->appendOdDbEntity(std::move(entity));
    // Only the outline: holes and further contours are left out.
    std::vector<OdGePoint2d> bordo;
    for (int i = 0; i < punti.size(); ++i) {
        // Each point is kept a second time in bordo, so the hatch boundary matches the polyline
        // vertex by vertex.
        const OdGePoint2d p = piano(puntoEsportato(window, punti.at(i)));
        polyline->addVertexAt(i, p, 0, -1, -1);
        bordo.push_back(p);
    }
    // Two distinct points enclose no area, so there is nothing to fill.
    if (distinti > 2 && riempimentoPieno(polygon, window)) {
        OdDbHatch* hatch = tratteggioPieno(db, block, polyline, polygon->coloreArea(), colore, tipoLinea);
        hatch->appendLoop(OdDbHatchLoop::kExternal | OdDbHatchLoop::kPolyline, bordo, {});
    }
}

void DbFiller::scriviRettangolo(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                                CTipoRetRec* rect, const OdDbSymbolTable* linetypes, bool docfa, float docfaScale)
{
    // The four corners are mapped one by one, so a turned rectangle arrives as a turned outline
    // and not as its bounding box.
    const QPolygonF punti = rect->mapToScene(angoli(rect->rect()));
    if (rect->getTipologia() > 0) {
        scriviTipologia(window, db, punti, rect->getTipologia());
        return;
    }
    auto entity = OdDbPolyline::createObject();
    OdDbPolyline* polyline = entity.get();
    polyline->setDatabaseDefaults(block->database());
    const QColor penna = rect->pen().color();
    OdCmColor colore = coloreVero(penna);
    const double larghezza = larghezzaReale(window, rect->spessore());
    const OdDbObjectId tipoLinea = LinePulvak2DXF(window, linetypes, rect->tipoLineaIndex());
    polyline->setClosed(true);
    // The sheet frame keeps one colour whatever its pen, and no thickness.
    if (rect->objectName() == QLatin1String(kNomeCornice)) {
        polyline->setColorIndex(7);
    } else {
        applicaColorePenna(polyline, penna, colore);
        if (docfa)
            polyline->setThickness(spessoreCatastale(docfaScale, larghezza));
    }
    polyline->setLayer(m_exportLayerId);
    impostaTipoLinea(polyline, tipoLinea);
    // The outline has a fixed weight of 0.13 mm whatever the pen; the pen's width reaches the
    // drawing through the cadastral thickness.
    polyline->setLineWeight(OdDb::kLnWt013);
    block->appendOdDbEntity(std::move(entity));
    std::vector<OdGePoint2d> bordo;
    for (int i = 0; i < punti.size(); ++i) {
        const OdGePoint2d p = piano(puntoEsportato(window, punti.at(i)));
        polyline->addVertexAt(i, p, 0, -1, -1);
        bordo.push_back(p);
    }
    // No count of points is needed as for polygons, since there are always four corners.
    if (riempimentoPieno(rect, window)) {
        OdDbHatch* hatch = tratteggioPieno(db, block, polyline, rect->coloreArea(), colore, tipoLinea);
        hatch->appendLoop(OdDbHatchLoop::kExternal | OdDbHatchLoop::kPolyline, bordo, {});
    }
}

// Writes the chain's line, then its children in their stacking order. The measures must be up to
// date as child items before the loop, or their texts would be missing from the drawing.
void DbFiller::scriviQuote(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoQuoteRec* chain,
                           const OdDbSymbolTable* linetypes, bool docfa)
{
    auto entity = OdDbPolyline::createObject();
    OdDbPolyline* polyline = entity.get();
    polyline->setDatabaseDefaults(block->database());
    const QColor penna = chain->pen().color();
    OdCmColor colore = coloreVero(penna);
    const double larghezza = larghezzaReale(window, chain->spessore());
    SetSpessoreDwg(polyline, larghezza);
    const OdDbObjectId tipoLinea = LinePulvak2DXF(window, linetypes, chain->tipoLineaIndex());
    polyline->setClosed(false);
    const QPolygonF punti = chain->mapToScene(chain->polygon());
    const int n = punti.size();
    applicaColorePenna(polyline, penna, colore);
    polyline->setLayer(m_exportLayerId);
    impostaTipoLinea(polyline, tipoLinea);
    polyline->setLineWeight(OdDb::kLnWt013);
    block->appendOdDbEntity(std::move(entity));
    for (int i = 0; i < n; ++i)
        polyline->addVertexAt(i, piano(puntoEsportato(window, punti.at(i))), 0, -1, -1);

    // Its measures as items, in their place among its markers.
    chain->misure();
    // Markers and labels are written; children of any other type are passed over.
    for (QGraphicsItem* child : chain->childItems()) {
        if (child->type() == MyMarkerGraphicItem::Type) {
            auto* marker = static_cast<MyMarkerGraphicItem*>(child);
            // The marker's index is that of its point on the chain, which is why it can be
            // compared with n to find the two ends.
            const int i = marker->index();
            const MarkerType t = marker->markerType();
            const QPointF s = marker->scenePos();
            // y is shifted but not flipped, as ScriviMarkerDWG expects.
            const double x = s.x() + m_exportOriginX, y = s.y() - m_exportOriginY;
            double a = chain->getAngolo();
            // The marker looking back along the chain, then the one looking on.
            if (i > 0)
                ScriviMarkerDWG(window, db, block, marker, x, y, 0, a, colore, larghezza);
            a += 180;
            // With three points, arrows come out as one at index 0, two facing opposite ways at
            // index 1 and one at index 2, so every stretch has an arrow at both of its ends.
            const bool estremo = i == 0 || i == n - 1;
            const bool freccia = t == freccie || t == frecciepiene;
            if (freccia ? i < n - 1 : estremo)
                ScriviMarkerDWG(window, db, block, marker, x, y, 0, a, colore, larghezza);
            // Squares and circles call ScriviTrattinoQuoteDWG at inner points alone, crosses
            // nowhere, and the remaining types at every marker.
            if (t == quadrato || t == cerchio) {
                if (!estremo)
                    ScriviTrattinoQuoteDWG(window, db, block, marker, x, y, 0, a, colore, larghezza);
            } else if (t != croce) {
                ScriviTrattinoQuoteDWG(window, db, block, marker, x, y, 0, a, colore, larghezza);
            }
        } else if (child->type() == LabelGraphics::Type) {
            // A positive angle turns a QTransform clockwise where y points down, while the chain's
            // angle is used counter-clockwise for its markers; the minus sign makes the text run
            // along the chain.
            QTransform verso;
            verso.rotate(-chain->getAngolo(), Qt::ZAxis);
            ScriviTestoDWG(window, db, block, static_cast<LabelGraphics*>(child), verso, docfa);
        }
    }
}
