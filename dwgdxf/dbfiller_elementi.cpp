/*
 * Writes the items of a plan into a DWG block. exportGraphicElement looks up the item's type in a
 * table built once, and the row found there casts the item and calls the method that writes it.
 * Containers go through scriviFigli, which hands each child back to exportGraphicElement, so
 * nested objects are followed to any depth. Positions in the scene are shifted by the export
 * origin, flipped in y and scaled to the drawing's unit, so the origin and m_exportLayerId must be
 * set before anything is written. The pen, width and fill helpers at the end also serve the
 * writers of polygons, rectangles, dimension chains and points.
 */
#include "dbfiller.h"

#include <QGraphicsItem>

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"

namespace {
// Alpha is dropped. Black comes out as a true 0,0,0 and not as colour index 7, which is why
// callers test for black on their own.
OdCmColor coloreVero(const QColor& c)
{
    return OdCmColor(OdCmEntityColor::fromRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue())));
}
} // namespace

const RegistroTipi<DbFiller::ScriviPianta>& DbFiller::pianta()
{
    using E = const ElementoPianta&;
    // Built at the first call and shared by every DbFiller. The rows therefore capture no instance
    // and get the filler as their first argument. Each static_cast relies on the key of its row,
    // so a type entered with the wrong class would be read as something it is not.
    static const RegistroTipi<ScriviPianta> registro(
        {
            {TYPE_SEGMENTI, &scriviConTratto<CTipoSegRec, &DbFiller::scriviSegmento>},
            {TYPE_CIRCLE, &scriviConTratto<CTipoEllisseRec, &DbFiller::scriviCerchio>},
            {TYPE_SECTOR, &scriviConTratto<MyArcGraphicItem, &DbFiller::scriviSettore>},
            {TYPE_ARC,
             [](DbFiller& f, E e) {
                 f.scriviArco(e.window, e.db, e.block, static_cast<CTipoArcoRec*>(e.item), e.linetypes);
             }},
            {TYPE_TEXT,
             [](DbFiller& f, E e) {
                 f.ScriviTestoDWG(e.window, e.db, e.block, static_cast<CTipoTxtRec*>(e.item), e.item->transform(),
                                  e.docfa);
             }},
            {TYPE_PUNTO,
             [](DbFiller& f, E e) {
                 // The y is flipped here because ScriviPuntoDWG only scales what it gets: with an
                 // export origin of 100, a scene y of 30 is passed as 70.
                 auto* point = static_cast<MyPuntoGraphicItem*>(e.item);
                 const QPointF p = point->scenePos();
                 f.ScriviPuntoDWG(e.window, e.db, e.block, point, p.x() + f.m_exportOriginX,
                                  f.m_exportOriginY - p.y(), point->quotaElemento());
             }},
            {TYPE_IMMAGINI,
             [](DbFiller& f, E e) {
                 f.scriviImmagine(e.window, e.db, e.block, static_cast<CTipoPixmapRec*>(e.item), e.fileName, e.ext);
             }},
            {TYPE_POLYGON, &scriviConTratto<CTipoSolSpezRec, &DbFiller::scriviPoligono>},
            {TYPE_RECT, &scriviConTratto<CTipoRetRec, &DbFiller::scriviRettangolo>},
            {TYPE_DIMENSION,
             [](DbFiller& f, E e) {
                 f.scriviQuote(e.window, e.db, e.block, static_cast<CTipoQuoteRec*>(e.item), e.linetypes, e.docfa);
             }},
            {TYPE_WALL,
             [](DbFiller& f, E e) {
                 f.ScriviMuroDWG(e.window, e.db, e.block, static_cast<CTipoMurRec*>(e.item));
             }},
            {TYPE_STAIRS,
             [](DbFiller& f, E e) {
                 f.ScriviScalaDWG(e.window, e.db, e.block, static_cast<CTipoScalaRec*>(e.item));
             }},
            {TYPE_MESH,
             [](DbFiller& f, E e) {
                 f.ScriviMeshDWG(e.window, e.db, e.block, static_cast<CTipoMeshRec*>(e.item));
             }},
            // A floor sheet's shown children; all those of an object or a
            // DXF block.
            {TYPE_PIANI,
             [](DbFiller& f, E e) { f.scriviFigli(e.window, e.db, e.block, e.item, e.fileName, e.ext, true); }},
            {TYPE_OGGETTI,
             [](DbFiller& f, E e) { f.scriviFigli(e.window, e.db, e.block, e.item, e.fileName, e.ext, false); }},
            {TYPE_DXFGRAPHICITEM,
             [](DbFiller& f, E e) { f.scriviFigli(e.window, e.db, e.block, e.item, e.fileName, e.ext, false); }},
        },
        // Labels, grips, lights, cameras, openings (drawn with their wall),
        // frames and clouds are never written.
        {TYPE_LABEL, TYPE_HANDLE, TYPE_POLYGON_EXT, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA,
         TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_HANDLEDXF, TYPE_INFISSO,
         TYPE_CLOUD});
    return registro;
}

// Entry point for one item, and the step of the recursion through scriviFigli. A null item, one
// that is no CTipiElementi, a deleted one and a type without a writer all end here with nothing
// written and no message.
void DbFiller::exportGraphicElement(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                                    QGraphicsItem* item, const QString& fileName, const QString& ext, bool docfa,
                                    float docfaScale)
{
    const auto* linetypes = OdDbSymbolTable::safeCast(db->getLinetypeTableId().safeOpenObject());
    if (!item)
        return;
    // The cast is dynamic because plain Qt items may sit among the children of a container. Such
    // an item is skipped together with its own children.
    auto* element = dynamic_cast<CTipiElementi*>(item);
    // A hidden element handed over is written; only floor sheets leave out
    // their hidden children.
    if (!element || element->deleted())
        return;
    // Item types are counted from QGraphicsItem::UserType, while the table's keys are the bare
    // TYPE_ values, hence the subtraction.
    if (const ScriviPianta* scrivi = pianta().riga(item->type() - QGraphicsItem::UserType))
        (*scrivi)(*this, {window, db, block, item, linetypes, fileName, ext, docfa, docfaScale});
}

void DbFiller::scriviSegmento(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                              CTipoSegRec* segment, const OdDbSymbolTable* linetypes, bool docfa, float docfaScale)
{
    const QColor penna = segment->pen().color();
    const OdCmColor colore = coloreVero(penna);
    const OdDbObjectId tipoLinea = LinePulvak2DXF(window, linetypes, segment->tipoLineaIndex());
    const QLineF linea = segment->line();
    // Each end has its own height, so a segment can slope in the drawing although the plan shows
    // it flat.
    const OdGePoint3d inizio = puntoEsportato(window, segment->mapToScene(linea.p1()), segment->z1());
    const OdGePoint3d fine = puntoEsportato(window, segment->mapToScene(linea.p2()), segment->z2());
    const double larghezza = larghezzaReale(window, segment->spessore());
    OdDbLine* line = ScriviLineaDWG(inizio, fine, m_exportLayerId, colore, tipoLinea, larghezza, block);
    if (penna == QColor(Qt::black))
        line->setColorIndex(7);
    if (docfa)
        line->setThickness(spessoreCatastale(docfaScale, larghezza));
    // The start terminator points back along the line; the angle is the
    // drawn line's, so that a turned or mirrored segment keeps its ends.
    const double direzione = QLineF(segment->mapToScene(linea.p1()), segment->mapToScene(linea.p2())).angle();
    // The children also hold items that are no terminators, so the type is checked before the
    // static_cast below.
    for (QGraphicsItem* child : segment->childItems()) {
        if (child->type() != MyMarkerGraphicItem::Type)
            continue;
        auto* marker = static_cast<MyMarkerGraphicItem*>(child);
        // QLineF measures its angle counter-clockwise as seen on screen, which suits the drawing's
        // upward y. A line rising to the right at 45 degrees gives its start marker 225 and its
        // end marker 45.
        const double angolo = direzione + (marker->index() == 0 ? 180 : 0);
        const QPointF p = marker->scenePos();
        // Here y is shifted but not flipped, since ScriviMarkerDWG negates it: origin 100 and
        // scene y 30 give -70, which becomes 70 there. Passing a flipped y would mirror the marker
        // about the x axis.
        ScriviMarkerDWG(window, db, block, marker, p.x() + m_exportOriginX, p.y() - m_exportOriginY, 0, angolo,
                        colore, larghezza);
    }
}

void DbFiller::scriviFigli(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                           QGraphicsItem* container, const QString& fileName, const QString& ext, bool soloVisibili)
{
    // Qt returns the children in stacking order, so the lower ones are appended to the block
    // first.
    for (QGraphicsItem* child : container->childItems()) {
        // With nullptr the test climbs through all ancestors, so a sheet that is itself hidden
        // yields none of its children.
        if (soloVisibili && !child->isVisibleTo(nullptr))
            continue;
        // Children are passed on with docfa off, so segments, polygons and rectangles inside a
        // container get no cadastral thickness. These writers read the scale only when docfa is
        // set.
        exportGraphicElement(window, db, block, child, fileName, ext, false, 200);
    }
}

OdGePoint3d DbFiller::puntoEsportato(Documento* window, QPointF scenePoint, double z) const
{
    // The origin is in scene units and is added before scaling. With origin (100, 100) and a
    // factor of 0.01, the scene point (20, 30) at height 5 becomes (1.2, 0.7, 0.05).
    const double f = window->FormatLunghezza()->fattoreConversione();
    return OdGePoint3d((scenePoint.x() + m_exportOriginX) * f, (m_exportOriginY - scenePoint.y()) * f, z * f);
}

void DbFiller::applicaColorePenna(OdDbEntity* entity, const QColor& pen, const OdCmColor& exportColour)
{
    // Index 7 is shown black on a light background and white on a dark one, where a true black
    // would vanish.
    if (pen == QColor(Qt::black))
        entity->setColorIndex(7);
    else
        entity->setColor(exportColour);
}

// Turns an index in the document's pen list into a width, which callers use as millimetres. An
// index out of range falls back to the second entry: with five pens, index 7 gives the width of
// entry 1. A list of one gives that entry, an empty list 0.25.
double DbFiller::larghezzaReale(Documento* window, int thicknessIndex)
{
    const QVector<CSpessoreLinee*>& lista = window->m_listSpessorePenne;
    if (thicknessIndex >= 0 && thicknessIndex < lista.size())
        return lista.at(thicknessIndex)->HPGL2Spess();
    if (lista.size() >= 2)
        return lista.at(1)->HPGL2Spess();
    // A list too short for the second entry.
    return lista.isEmpty() ? 0.25 : lista.last()->HPGL2Spess();
}

// True just for a fill of type bitmap whose index is 0. With any other fill, or none, the callers
// write the outline alone.
bool DbFiller::riempimentoPieno(CTipiElementi* element, Documento* window)
{
    CTipoFill* fill = element ? element->fill() : nullptr;
    return fill && fill->tipo() == bitmap && fill->indexFill(window) == 0;
}

// Returns a hatch that has no boundary yet: the caller must append the loop. The block holds the
// hatch by then, so the caller must not delete it. exportColour is also an output, overwritten by
// any area colour other than black.
OdDbHatch* DbFiller::tratteggioPieno(OdDbDatabase* db, OdDbBlockTableRecord* block, OdDbEntity* outline,
                                     const QColor& areaColour, OdCmColor& exportColour,
                                     OdDbObjectId linetypeId) const
{
    if (areaColour == QColor(Qt::black))
        outline->setColorIndex(7);
    else
        exportColour = coloreVero(areaColour);
    auto entity = OdDbHatch::createObject();
    // The plain pointer is taken before the move below, because entity can no longer be used after
    // it.
    OdDbHatch* hatch = entity.get();
    // The kit's defaults reset colour, layer and line type, so they come
    // first. Its hatch style is always the normal one.
    hatch->setDatabaseDefaults(db);
    hatch->setPattern(OdDbHatch::kPreDefined, OdString("SOLID"));
    hatch->setColor(exportColour);
    hatch->setLayer(m_exportLayerId);
    impostaTipoLinea(hatch, linetypeId);
    hatch->setAssociative(true);
    block->appendOdDbEntity(std::move(entity));
    return hatch;
}
