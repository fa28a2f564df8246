/*
 * Rotates drawing elements to a given angle. The Kind takes its types from the element table, and
 * angoloDi supplies the present angle from the item's transform; redo adds the 3D flag and the
 * page refresh on top of the shared behaviour.
 */
#include "scene/changeruotaimmaginecommand.h"

#include <cmath>

#include <QtMath>

#include "core/utility.h"
#include "document/documento.h"
#include "elements/elementkinds.h"
#include "scene/scene.h"

namespace {

// Built at first use: it reads the table of element kinds.
const PropertyCommand<qreal>::Kind& kind()
{
    static const PropertyCommand<qreal>::Kind built = [] {
        PropertyCommand<qreal>::Kind k;
        for (const ElementKinds::Kind* e = ElementKinds::begin(); e != ElementKinds::end(); ++e) {
            // An entry needs both a class name and the Drawing trait to be accepted.
            if (e->className && (e->traits & ElementKinds::Drawing))
                k.types.append(e->code);
        }
        k.read = &ChangeRuotaImmagineCommand::angoloDi;
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& angle) {
            return w->scene() && w->scene()->changeRuotaImmagineItem(item, angle);
        };
        return k;
    }();
    return built;
}

} // namespace

ChangeRuotaImmagineCommand::ChangeRuotaImmagineCommand(QList<QGraphicsItem*> list, qreal angle,
                                                       Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(kind(), list, angle, mwin, QObject::tr("Rotazione"), parent)
{
}

void ChangeRuotaImmagineCommand::redo()
{
    PropertyCommand<qreal>::redo();
    if (!win)
        return;
    win->daAggiornare3D = true;
    Documento::riempiPannello(win, kImmaginePanel);
}

qreal ChangeRuotaImmagineCommand::angoloDi(QGraphicsItem* item)
{
    // A mirrored element reads its turn the other way round.
    const QTransform t = item->transform();
    // This is the direction of the transformed x axis: a plain turn of 30 degrees reads 30.
    qreal a = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    double sx = 1, sy = 1;
    utility::scaleTrasformazione(t, sx, sy);
    // Scales of opposite sign mean a mirror. A pure left-right flip has m11 = -1 and m12 = 0, so
    // atan2 gives 180 and the result is 0.
    if ((sx < 0) != (sy < 0))
        a = 180 - a;
    return a;
}
