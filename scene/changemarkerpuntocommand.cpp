/*
 * Changes the marker of a 3D point through the scene and records the parent and position next to
 * the old marker. Restoring runs the same scene function, then writes the marker, the parent and
 * the position on the point itself.
 */
#include "scene/changemarkerpuntocommand.h"

#include "document/documento.h"
#include "elements/mypuntographicitem.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_PUNTO};
    k.read = [](QGraphicsItem* item) { return int(static_cast<MyPuntoGraphicItem*>(item)->markerType()); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        return w->scene()->changeMarkerPunto(item, index);
    };
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.foglio = item->parentItem();
        record.pos = item->pos();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(item);
        // The scene function runs first; if it refuses the old marker, the point is left without
        // the steps below.
        if (!point || !w->scene()->changeMarkerPunto(item, old.intValue))
            return;
        // The setter reads the page's list position; the old kind is stored
        // as it was.
        point->setMarkerType(MarkerType(old.intValue));
        // The default point keeps its place, and so does a point recorded without a parent.
        if (point->objectName() != QStringLiteral("Default") && old.foglio) {
            // Goes before setPos, because the recorded position is in the coordinates of that
            // parent.
            point->changeParentItem(old.foglio);
            point->setPos(old.pos);
        }
        // The marker was written directly on the point, so a repaint is asked for here.
        point->update();
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPunto(); };
    k.pending3D = true;
    k.pannello = kMarkerPanel;
    return k;
}();

} // namespace

ChangeMarkerPuntoCommand::ChangeMarkerPuntoCommand(QList<QGraphicsItem*> list, int index, Documento* mwin,
                                                   QUndoCommand* parent)
    : PropertyCommand<int>(kind, list, index, mwin, QObject::tr("tipo marker"), parent)
{
}
