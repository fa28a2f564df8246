/*
 * Changes the line colour of elements as an undoable step that takes a QColor but records a QPen.
 * Redo goes through the window, whereas undo writes the old colour straight to the element.
 */
#include "scene/changecolorcommand.h"

#include "document/documento.h"
#include "elements/ctipielementi.h"

namespace {

const PropertyCommand<QColor, QPen>::Kind kind = [] {
    PropertyCommand<QColor, QPen>::Kind k;
    k.types = {TYPE_SECTOR,    TYPE_CIRCLE, TYPE_ARC,    TYPE_SEGMENTI, TYPE_POLYGON,
               TYPE_DIMENSION, TYPE_RECT,   TYPE_STAIRS, TYPE_WALL,     TYPE_OPENING,
               TYPE_MESH,      TYPE_TEXT,   TYPE_PUNTO,  TYPE_LABEL};
    // Every element answers its own colour, labels included, so that undo
    // gives each its colour back rather than a default.
    k.read = [](QGraphicsItem* item) {
        // The cast goes from the graphics item across to the element interface, and an item
        // without that interface records a default pen.
        auto* element = dynamic_cast<CTipiElementi*>(item);
        return element ? QPen(element->getColorItem()) : QPen();
    };
    k.field = &ElaboratedItems::pen;
    k.apply = [](Documento* w, QGraphicsItem* item, const QColor& colour) {
        w->changeColorItem(item, colour);
        return true;
    };
    k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
        // Only the colour of the recorded pen counts; it was built from a colour alone, so its
        // width and style say nothing about the element.
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            element->setColorItem(old.pen.color());
    };
    k.intoObjects = true;
    return k;
}();

} // namespace

ChangeColorCommand::ChangeColorCommand(QList<QGraphicsItem*> list, QColor colour, QUndoCommand* parent)
    : PropertyCommand<QColor, QPen>(kind, list, colour, windowOfFirst(list), QObject::tr("Colore"), parent)
{
}
