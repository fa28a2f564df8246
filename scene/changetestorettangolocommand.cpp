/*
 * Switches texts between free and boxed as an undoable step. The m_dimFix flag is the value read
 * and recorded, but the wrapping width and the frame rectangle are recorded with it, because
 * applying the flag overwrites them. Both applica and the restore step treat the window's default
 * text apart: it gets the flag and, when free, loses its width, but no frame, handles or repaint.
 */
#include "scene/changetestorettangolocommand.h"

#include <QGraphicsScene>

#include "document/documento.h"
#include "elements/ctipotxtrec.h"

namespace {

bool applica(Documento* w, QGraphicsItem* item, const bool& boxed)
{
    auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
    if (!text)
        return false;
    const bool isDefault = text == w->defaultText();
    // Both rectangles are taken before the flag or the width changes: before is in scene
    // coordinates, for the repaint, and frame in the item's own, for the box.
    const QRectF before = text->sceneBoundingRect();
    // The frame is the text's extent as it is now, taken while it is free.
    const QRectF frame = text->mapFromScene(before).boundingRect();
    text->m_dimFix = boxed;
    if (isDefault) {
        // A width of -1 is Qt's way to say that no width is set, so lines no longer wrap.
        if (!boxed)
            text->setTextWidth(-1);
        return true;
    }
    if (boxed) {
        text->setRectDraw(frame);
        text->aggiornaPos();
        text->addHandles();
        text->setDrawingRect(false);
    } else {
        text->setTextWidth(-1);
        text->addHandles();
        // The text may cover another area once its width is gone, so the area it covered until now
        // must be redrawn as well.
        if (QGraphicsScene* scene = text->scene())
            scene->invalidate(before);
    }
    return true;
}

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    k.types = {TYPE_TEXT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoTxtRec*>(item)->m_dimFix; };
    k.field = &ElaboratedItems::boolValue;
    k.apply = applica;
    // The flag alone could not rebuild a box. A text boxed at width 200 and then set free has
    // width -1; undo sets 200 again from realValue and the old rectangle from rec.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        auto* text = static_cast<CTipoTxtRec*>(item);
        record.realValue = text->textWidth();
        record.rec = text->rectDraw();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
        if (!text)
            return;
        const QRectF before = text->sceneBoundingRect();
        text->m_dimFix = old.boolValue;
        if (text == w->defaultText()) {
            if (!old.boolValue)
                text->setTextWidth(-1);
            return;
        }
        // The recorded width is -1 for a text that had none, so the same call serves texts that
        // were free and texts that were boxed.
        text->setTextWidth(old.realValue);
        text->setRectDraw(old.rec);
        text->addHandles();
        if (QGraphicsScene* scene = text->scene())
            scene->invalidate(before);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    k.repaintScene = true;
    return k;
}();

} // namespace

ChangeTestoRettangoloCommand::ChangeTestoRettangoloCommand(QList<QGraphicsItem*> list, bool boxed,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<bool>(kind, list, boxed, mwin,
                            boxed ? QObject::tr("Testo in un riquadro") : QObject::tr("Testo libero"), parent)
{
}
