#pragma once

#include <QFont>

#include "scene/propertycommand.h"

// One style attribute of the font of texts: weight, slant, stretch, bold,
// italic or strike-out; the default text takes it when no text is listed.
// Stretch reaches text elements only.
class ChangeStileCarattereCommand : public PropertyCommand<int, QFont>
{
public:
    enum Attributo { Peso, Inclinazione, Larghezza, Grassetto, Corsivo, Barrato };

    // value: a QFont::Weight, QFont::Style or QFont::Stretch, or 0 and 1 for
    // the three on/off attributes.
    ChangeStileCarattereCommand(QList<QGraphicsItem*> list, Attributo attributo, int value, Documento* mwin,
                                QUndoCommand* parent = nullptr);

    // The texts among items that the attribute reaches.
    static bool raggiunge(const QList<QGraphicsItem*>& items, Attributo attributo);
};
