/*
 * Converts drawing elements into outlines and into new polygon elements. The two outline functions
 * look up the item's row in PuntiContorno and run its point function, giving an empty polygon when
 * there is none. itemToSol builds on that outline: it creates the polygon, copies style and body
 * from the source according to its kind, places it, and with undo swaps it for the source in one
 * macro.
 */
#include "elements/conversionielementi.h"

#include <algorithm>

#include <QCoreApplication>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/punticontorno.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "document/scenadocumento.h"

QPolygonF ConversioniElementi::curveToPolygon(QGraphicsItem* item, int n, bool)
{
    // Both the row and its function may be absent: a kind can be known to the table and still have
    // no curve. The unnamed bool has no effect.
    const PuntiContorno::Riga* riga = PuntiContorno::riga(item);
    return riga && riga->curva ? riga->curva(item, n) : QPolygonF();
}

QPolygonF ConversioniElementi::itemToPolygon(QGraphicsItem* item, int n, bool inScene)
{
    const PuntiContorno::Riga* riga = PuntiContorno::riga(item);
    if (!riga || !riga->contorno)
        return QPolygonF();
    const QPolygonF outline = riga->contorno(item, n);
    // The row's points are in the item's own coordinates, so mapping is needed only for the scene.
    return inScene ? item->mapToScene(outline) : outline;
}

CTipoSolSpezRec* ConversioniElementi::itemToSol(QGraphicsItem* item, int n, QGraphicsItem* floor, bool withUndo)
{
    // A null item makes each of these casts null and ends in the nullptr return below, as does an
    // element that belongs to no document.
    auto* element = dynamic_cast<CTipiElementi*>(item);
    auto* sourcePolygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    auto* sourceSegment = qgraphicsitem_cast<CTipoSegRec*>(item);
    auto* sourceEllipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    auto* sourceRect = qgraphicsitem_cast<CTipoRetRec*>(item);
    auto* sourceArc = qgraphicsitem_cast<CTipoArcoRec*>(item);
    Documento* win = element ? element->myDocument() : nullptr;
    if (!win || (!sourcePolygon && !sourceSegment && !sourceEllipse && !sourceArc && !sourceRect))
        return nullptr;
    // The outline comes first: an element without one opens no undo step.
    const QPolygonF outline = itemToPolygon(item, n, false);
    if (outline.isEmpty())
        return nullptr;
    QUndoStack* stack = win->getUndoStack();
    // From here to endMacro() there must be no early return, or the macro would stay open and
    // swallow later commands.
    if (withUndo && stack)
        stack->beginMacro(QCoreApplication::translate("utility", "trasforma in poligono"));

    auto* polygon = new CTipoSolSpezRec(floor, win);
    polygon->setPolygon(outline);
    polygon->pendenzaSol = 0;
    polygon->spessoreSolaio = 0;
    // The document's current material is the default; the branches below replace it only where the
    // source has a body with its own material.
    for (int i = 0; i < 3; ++i)
        polygon->setSolaioMat(i, win->materialeAttuale);
    // A new element of the drawing goes on top; a copy for the faces of
    // another, recorded nowhere, leaves the scene's top where it was.
    ScenaDocumento* scene = win->scenaInstallata();
    if (scene && withUndo) {
        // The scene's maximum rises with the new polygon: from 3.0, both become 3.1, so the next
        // element goes above this one.
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        polygon->setZValue(scene->zValueMassimo());
    } else {
        polygon->setZValue(item->zValue());
    }

    // The pen is set last: the style indices must not change it.
    auto takeStyle = [polygon](int thickness, int lineType, const QPen& pen, const QString& code) {
        polygon->setPenSpessore(thickness);
        polygon->setTratteggio(lineType);
        polygon->setPen(pen);
        polygon->setCodice(code);
    };
    auto takeBrushColour = [polygon](const QColor& colour) {
        // NoBrush paints nothing, but the brush still carries the colour for later reading.
        QBrush b(Qt::NoBrush);
        b.setColor(colour);
        polygon->setBrush(b);
    };
    // Line, area colour and fill of an arc, ellipse or rectangle.
    auto takeShapeStyle = [&](auto* source) {
        takeStyle(source->spessore(), source->tipoLineaIndex(), source->pen(), source->codice());
        takeBrushColour(source->brush().color());
        polygon->setColoreArea(source->coloreArea());
        if (source->fill()) {
            // The index and type of the fill are set before the fill itself, and a source without
            // a fill leaves the polygon's own untouched.
            polygon->setIndexFill(source->indexFill(), typefill(source->tipoFill()));
            polygon->setFill(source->fill());
        }
    };
    // A box, pyramid, cylinder or cone becomes the slab that fills its
    // height: a slab stands from its level down by its thickness, so its
    // level is the solid's top.
    auto takeBody = [polygon](tipoSolido kind, qreal base, qreal height, CTipoMateriale* material) {
        // A flat shape stops after this level and the visible parts, keeping the zero thickness
        // set earlier. A solid with base 100 and height 250 gets thickness 250 and level 350, so
        // it still fills 100 to 350. A null material leaves the default in place.
        polygon->quota = base;
        for (int i = 0; i < 3; ++i)
            polygon->setParteVisibile(i, true);
        if (kind == dueDim)
            return;
        polygon->setTipo3D(solaio);
        polygon->spessoreSolaio = height;
        polygon->quota = base + height;
        for (int i = 0; material && i < 3; ++i)
            polygon->setSolaioMat(i, material);
    };
    if (sourcePolygon) {
        takeStyle(sourcePolygon->spessore(), sourcePolygon->tipoLineaIndex(), sourcePolygon->pen(),
                  sourcePolygon->codice());
        // Thickness and materials are taken only from a solid source; a flat one leaves the
        // polygon with thickness 0 and the current material.
        const bool solid = sourcePolygon->tipo3D() != dueDim;
        if (solid)
            polygon->spessoreSolaio = sourcePolygon->spessoreSolaio;
        takeBrushColour(sourcePolygon->brush().color());
        polygon->setColoreArea(sourcePolygon->coloreArea());
        polygon->setChiuso(sourcePolygon->chiuso());
        if (sourcePolygon->fill()) {
            polygon->setIndexFill(sourcePolygon->indexFill(), typefill(sourcePolygon->tipoFill()));
            polygon->setFill(sourcePolygon->fill());
        }
        polygon->quota = sourcePolygon->quota;
        polygon->pendenzaSol = sourcePolygon->pendenzaSol;
        polygon->getTipoPendenza = sourcePolygon->getTipoPendenza;
        for (int i = 0; i < 3; ++i) {
            polygon->setParteVisibile(i, sourcePolygon->parteVisibile(i));
            if (solid)
                polygon->setSolaioMat(i, sourcePolygon->solaioMat(i));
        }
        polygon->setMsmussa(sourcePolygon->getMsmussa());
        polygon->setTipo3D(sourcePolygon->tipo3D());
        polygon->setColorItem(sourcePolygon->getColor());
    } else if (sourceArc) {
        takeShapeStyle(sourceArc);
        polygon->setChiuso(false);
        // An arc has no body to take over, so only part 0 is shown and the level is not copied.
        polygon->setParteVisibile(0, true);
        polygon->setParteVisibile(1, false);
        polygon->setParteVisibile(2, false);
    } else if (sourceEllipse) {
        takeShapeStyle(sourceEllipse);
        polygon->setChiuso(true);
        takeBody(sourceEllipse->tipo3D(), sourceEllipse->quota(), sourceEllipse->altezza(),
                 sourceEllipse->materiale());
    } else if (sourceRect) {
        takeShapeStyle(sourceRect);
        polygon->setChiuso(true);
        takeBody(sourceRect->tipo3D(), sourceRect->quota(), sourceRect->altezza(), sourceRect->materiale());
    } else {
        takeStyle(sourceSegment->spessore(), sourceSegment->tipoLineaIndex(), sourceSegment->pen(),
                  sourceSegment->codice());
        // A segment has no area or fill of its own: the area and brush colours come from the
        // document's current settings.
        polygon->setIndexFill(0, bitmap);
        polygon->setColoreArea(win->coloreAttualeAree);
        takeBrushColour(win->coloreAttuale);
        polygon->setChiuso(false);
        polygon->setParteVisibile(0, true);
        polygon->setParteVisibile(1, false);
        polygon->setParteVisibile(2, false);
    }
    // The outline was taken in item coordinates, so the same position and transform put the
    // polygon exactly over its source.
    polygon->setPos(item->pos());
    polygon->setTransform(item->transform());
    // The heights of a new outline start flat.
    polygon->mz = QVector<qreal>(outline.size(), 0);
    polygon->createSelectionPolygon();
    polygon->addHandles();
    polygon->addLabels();

    if (withUndo && stack) {
        ScenaDocumento* steps = win->scena();
        // Adding comes before deleting, and a macro undoes its commands in reverse, so undo brings
        // the source back before the polygon goes. Either step may be null and is then skipped.
        for (QUndoCommand* step : {steps->passoAggiungi(polygon, steps->grafica(), polygon->parentItem()),
                                   steps->passoCancella(item)}) {
            if (step)
                stack->push(step);
        }
        stack->endMacro();
    }
    polygon->setSelectableMovable();
    polygon->aggiornaPos();
    polygon->updateLabels();
    polygon->updateHandles();
    return polygon;
}
