// The utility toolbox's conversions of drawing elements, and its census of
// them.

#include "core/utility.h"

#include <algorithm>

#include <QDebug>
#include <QGraphicsLineItem>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/censimentotipi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/punticontorno.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

// The points come from the function in the row of the item's kind; a kind with no row, or a row
// with no curve function, gives an empty polygon, which callers must expect.
QPolygonF utility::curveToPolygon(QGraphicsItem* item, int n, bool)
{
    const PuntiContorno::Riga* riga = PuntiContorno::riga(item);
    return riga && riga->curva ? riga->curva(item, n) : QPolygonF();
}

// Uses the same table as curveToPolygon but the row's outline function. The outline comes in the
// item's own coordinates, so inScene maps it; without it the caller must apply the item's position
// and transform itself, as itemToSol does.
QPolygonF utility::itemToPolygon(QGraphicsItem* item, int n, bool inScene)
{
    const PuntiContorno::Riga* riga = PuntiContorno::riga(item);
    if (!riga || !riga->contorno)
        return QPolygonF();
    const QPolygonF outline = riga->contorno(item, n);
    return inScene ? item->mapToScene(outline) : outline;
}

// Makes a new polygon from the item's outline, then copies style and solid data according to the
// source's kind. With withUndo the polygon's addition and the source's deletion form one undo
// step; without it the source stays and nothing is recorded. Returns null when the item has no
// document, is of a kind not handled here, or has no outline.
CTipoSolSpezRec* utility::itemToSol(QGraphicsItem* item, int n, QGraphicsItem* floor, bool withUndo)
{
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
    if (withUndo && stack)
        stack->beginMacro(tr("trasforma in poligono"));

    auto* polygon = new CTipoSolSpezRec(floor, win);
    polygon->setPolygon(outline);
    // Starting values for the kinds that have no thickness or materials of their own; a source
    // polygon or a solid body overwrites them below.
    polygon->pendenzaSol = 0;
    polygon->spessoreSolaio = 0;
    for (int i = 0; i < 3; ++i)
        polygon->setSolaioMat(i, win->materialeAttuale);
    // A new element of the drawing goes on top; a copy for the faces of
    // another, recorded nowhere, leaves the scene's top where it was.
    ScenaDocumento* scene = win->scenaInstallata();
    if (scene && withUndo) {
        // The scene's top is raised first and then taken: from 5.0 it becomes 5.1, so the polygon
        // lies above whatever held the old top.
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
    // Only the colour goes into the brush; its style stays NoBrush, while the fill is set apart
    // through setIndexFill and setFill.
    auto takeBrushColour = [polygon](const QColor& colour) {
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
            polygon->setIndexFill(source->indexFill(), typefill(source->tipoFill()));
            polygon->setFill(source->fill());
        }
    };
    // A box, pyramid, cylinder or cone becomes the slab that fills its
    // height: a slab stands from its level down by its thickness, so its
    // level is the solid's top.
    auto takeBody = [polygon](tipoSolido kind, qreal base, qreal height, CTipoMateriale* material) {
        // For a solid with base 100 and height 250 the thickness becomes 250 and the level 350, so
        // the slab reaches from 350 down to 100. A flat shape keeps its base as level and returns
        // before any of this.
        polygon->quota = base;
        for (int i = 0; i < 3; ++i)
            polygon->setParteVisibile(i, true);
        if (kind == dueDim)
            return;
        polygon->setTipo3D(solaio);
        polygon->spessoreSolaio = height;
        polygon->quota = base + height;
        // Without a material of its own the solid keeps the document's current one, set when the
        // polygon was made.
        for (int i = 0; material && i < 3; ++i)
            polygon->setSolaioMat(i, material);
    };
    if (sourcePolygon) {
        takeStyle(sourcePolygon->spessore(), sourcePolygon->tipoLineaIndex(), sourcePolygon->pen(),
                  sourcePolygon->codice());
        // A flat source hands over neither thickness nor materials: the new polygon keeps
        // thickness 0 and the current material.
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
        // An arc stays an open line, so just the first of the three parts is shown.
        polygon->setChiuso(false);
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
        // A segment brings its line style only; the area and brush colours come from the
        // document's current ones.
        polygon->setIndexFill(0, bitmap);
        polygon->setColoreArea(win->coloreAttualeAree);
        takeBrushColour(win->coloreAttuale);
        polygon->setChiuso(false);
        polygon->setParteVisibile(0, true);
        polygon->setParteVisibile(1, false);
        polygon->setParteVisibile(2, false);
    }
    // The outline was taken in the item's own coordinates, so position and transform must be
    // copied too, or the polygon would land elsewhere. The position is relative to a parent: floor
    // has to share the coordinates of the source's parent.
    polygon->setPos(item->pos());
    polygon->setTransform(item->transform());
    // The heights of a new outline start flat.
    polygon->mz = QVector<qreal>(outline.size(), 0);
    polygon->createSelectionPolygon();
    polygon->addHandles();
    polygon->addLabels();

    // This condition must match the one that opened the macro, with no return in between, or the
    // macro would stay open. Without a stack neither step is made and the source remains.
    if (withUndo && stack) {
        ScenaDocumento* steps = win->scena();
        // Undo runs a macro's steps backwards: the source comes back first, then the polygon goes.
        // A step that comes back null is skipped.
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

// Climbs to the outermost ancestor, which is the item itself when it has no parent. The type is
// checked before the static cast, so an item under any other kind of top gives null.
CTipoLucRec* utility::lucido(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    QGraphicsItem* top = item->topLevelItem();
    return top->type() == QGraphicsItem::UserType + TYPE_PIANI ? static_cast<CTipoLucRec*>(top) : nullptr;
}

// Sorts the visible items into categories, one counter each, then writes the totals as text. The
// heading gives the size of the whole list, hidden and null entries included: of 10 items with 3
// hidden it says 10, while the counters add up to 7.
QString utility::printList(QList<QGraphicsItem*> items)
{
    using C = CensimentoTipi;
    int count[C::NumVoci] = {};
    QString others;
    auto category = [](QGraphicsItem* item) {
        const int t = item->type();
        // The table is keyed by the type number less UserType. Its entry is final except for
        // points, which are split by marker type.
        if (const C::Voce* voce = C::righe().riga(t - QGraphicsItem::UserType)) {
            if (*voce != C::Punti)
                return *voce;
            const auto* point = dynamic_cast<const MyMarkerGraphicItem*>(item);
            return point && point->markerType() == attacco ? C::PuntiAggancio : C::Punti;
        }
        // The axes are plain line items, told apart only by the name stored under data key 0;
        // other plain lines end in Altri.
        if (t == QGraphicsLineItem::Type) {
            const QString data = item->data(0).toString();
            if (data == QLatin1String("axisX") || data == QLatin1String("axisY"))
                return C::Assi;
        }
        return C::Altri;
    };
    for (QGraphicsItem* item : items) {
        if (!item || !item->isVisible())
            continue;
        const C::Voce c = category(item);
        ++count[c];
        if (c == C::Altri)
            others += QStringLiteral("Type UNKNOW:%1").arg(item->type()) + QLatin1Char('\n');
    }
    QString text = QStringLiteral("**ELEMENTI GRAFICI PESENTI NELLA SCENA:%1**\n").arg(items.size());
    text += QStringLiteral("Piani totali: %1\n").arg(count[C::Piani]);
    text += QStringLiteral("Assi: %1\n").arg(count[C::Assi]);
    // The order here must follow the numbered places in the text below, 22 of each: a category
    // moved in one and not the other would print under the wrong label.
    const int block[] = {C::Oggetti,      C::Segmenti, C::Muri,     C::Aperture,      C::Spezzate,   C::Ovali,
                         C::Archi,        C::Settori,  C::Immagini, C::PuntiAggancio, C::Rettangoli, C::Luci,
                         C::CameraHandle, C::NearFar,  C::Camera,   C::Testi,         C::Scale,      C::Mesh,
                         C::Punti,        C::DwgDxf,   C::Marker,   C::Quote};
    QString counts = QStringLiteral(
        "Oggetti: %1\nSegmenti: %2\nMuri: %3\nAperture: %4\nSpezzate-Solai: %5\nOvali: %6\nArchi: %7\n"
        "Settori: %8\nImmagini: %9\nPunti aggancio: %10\nRettangoli:%11\nLuci: %12\nCamera Handle: %13\n"
        "Near/Far: %14\nCamera: %15\nTesti: %16\nScale:%17\nMesh:%18\nPunti:%19\nDwgDxf:%20\nMarker:%21\n"
        "Quote:%22\n");
    // Each arg call fills the lowest numbered place still left, so the first count goes to %1, the
    // next to %2. The numbers put in hold no percent sign and cannot be taken for a place.
    for (int c : block)
        counts = counts.arg(count[c]);
    text += counts;
    text += QStringLiteral("Handle totali: %1\n").arg(count[C::Handle]);
    text += QStringLiteral("Label totali: %1\n").arg(count[C::Label]);
    text += QStringLiteral("Altri: %1\n").arg(count[C::Altri]);
    // One line for each item of unknown type goes both to the trace log and to the end of the
    // returned text.
    if (!others.isEmpty()) {
        qCDebug(lcTraccia).noquote() << others;
        text += QStringLiteral("List Altri:\n") + others;
    }
    return text;
}
