/*
 * Turns lights horizontally as an undoable step. Besides the angle, the kind records the rotation
 * of the symbol, and a restore function of its own puts both back.
 */
#include "scene/changedirezioneorizzontalecommand.h"

#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->angoloOrizzontale(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return w->scene()->changeDirezioneLuceOrizzontale(item, value);
    };
    // The symbol's turn is kept apart from the angle: the two need not agree
    // before the change (the default light's do not).
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.realValue2 = item->rotation(); };
    // The angle goes back first and the rotation last, so the recorded turn prevails. A light with
    // angle 30 and rotation 0 that was set to 90 returns to 30 and 0, not to a rotation derived
    // from 30. If the scene refuses the angle, the rotation stays as it is.
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        if (w->scene()->changeDirezioneLuceOrizzontale(item, old.realValue))
            item->setRotation(old.realValue2);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.pannello = kLucePanel;
    return k;
}();

} // namespace

ChangeDirezioneOrizzontaleCommand::ChangeDirezioneOrizzontaleCommand(QList<QGraphicsItem*> list,
                                                                     qreal degrees, Documento* mwin,
                                                                     QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, degrees, mwin, QObject::tr("Direzione luce orizzontale"), parent)
{
}
