#pragma once

#include <QRectF>
#include <QVector>

#include <vector>

#include "elements/descrizionemaniglia.h"

class CTipiElementi;
class QGraphicsItem;
class QPainter;
class QPainterPath;
class QTransform;
class RectHandle;

// The grips of an element whose kind draws them (ElementKinds::GripsDrawn).
// Selecting such an element makes no grip items: its floor paints each grip
// the element describes (CTipiElementi::descriviManiglie) where and as its
// item would paint, and an item is made only where one is needed: near the
// pointer, for a press, within a band, for a command on grips. An item
// stands in for its grip's drawing for as long as it is there.
class ManiglieDipinte
{
public:
    ManiglieDipinte() = delete;

    // Whether item's kind draws its grips.
    static bool delTipo(const QGraphicsItem* item);
    // Whether item's grips show now, as the grip items of its own would
    // (neither chosen nor under the pointer): while it is selected, or a
    // door or window that is being drawn, and the gesture's limit of chosen
    // grips not reached.
    static bool mostrate(const QGraphicsItem* item);
    // The same for owner's grips of any kind, items or drawn.
    static bool perIlProprietario(const QGraphicsItem* owner);
    // The grips of item its drawing paints now (those of its kind, shown,
    // with no item of theirs) whose place may lie within area (item
    // coordinates, null for all), in the order their items would stack:
    // by height, then by index.
    static void daDisegnare(const QGraphicsItem* item, QVector<DescrizioneManiglia>& out,
                            const QRectF& area = QRectF());
    // The same whether they show or not.
    static void senzaOggetto(const QGraphicsItem* item, QVector<DescrizioneManiglia>& out,
                             const QRectF& area = QRectF());
    // Paints count of them over what painter holds, as their items would:
    // view maps the scene to the device; with visible (scene coordinates),
    // a grip whose square meets neither it nor one of parts, when there are
    // parts, is left out as its item would be. What it paints is added to
    // drawn, in device coordinates.
    static void disegna(QPainter* painter, const QGraphicsItem* item, const DescrizioneManiglia* grips, int count,
                        const QTransform& view, const QRectF* visible, const std::vector<QRectF>& parts,
                        QRectF& drawn);
    // Where all of item's grips paint, in item coordinates; empty when its
    // kind draws none.
    static QRectF area(const QGraphicsItem* item);

    // The grip items of element within area (scene coordinates), those
    // already there kept.
    static void faiEntro(CTipiElementi* element, const QRectF& area);
    static void faiEntro(CTipiElementi* element, const QPainterPath& area);
    // All of them, unless there are more than kTutteComeOggetti: then the
    // items stand only where one is used (a mesh of thousands of points).
    static void faiTutte(CTipiElementi* element);
    static constexpr int kTutteComeOggetti = 2000;
    // The same, and its items outside area that are not in use go: the
    // items of the grips near the pointer.
    static void soloEntro(CTipiElementi* element, const QRectF& area);
    // All its grip items made anew, one for each grip it describes, of
    // any kind that describes them: for the callers that work on the items
    // themselves. Items that already stand, one for each grip and none in
    // use, are only brought to their places (a grip taken out of the scene
    // makes the toolkit repaint the whole scene while floors follow it).
    static void rifai(CTipiElementi* element);
    // The item of element's grip index, made when missing; null when the
    // element has no such grip.
    static RectHandle* manigliaDi(CTipiElementi* element, int index);
    // Its items brought to where its grips are now; those of grips it has
    // no longer go.
    static void aggiorna(CTipiElementi* element);
    // Its items that are not in use go, but for those within keep (scene
    // coordinates): the drawing takes their place.
    static void togliInutili(CTipiElementi* element, const QRectF& keep = QRectF());
    // Whether grip is chosen, under the pointer, or held by the mouse.
    static bool inUso(const RectHandle* grip);
    // Whether grip is a plain item standing where its element's drawing
    // paints the same grip now, and as it does: shown, enabled, not in use,
    // made from that grip's description and unchanged since.
    static bool comeDisegnata(const RectHandle* grip);
};
