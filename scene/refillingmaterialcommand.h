#pragma once

#include "scene/propertycommand.h"

class CTipoMateriale;

// A material command whose undo and redo refill the kind's page, unless the
// caller fills it itself.
class RefillingMaterialCommand : public PropertyCommand<CTipoMateriale*>
{
public:
    void undo() override;
    void redo() override;
    // Whether undo and redo refill the page (they do unless told).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

protected:
    using Command = PropertyCommand<CTipoMateriale*>;
    // pannello: the page of the element panel (k...Panel) undo and redo refill.
    RefillingMaterialCommand(const Kind& kind, int pannello, const QList<QGraphicsItem*>& list,
                             CTipoMateriale* value, Documento* mwin, const QString& text,
                             QUndoCommand* parent);

private:
    int m_pannello;
    bool chiamaUserFill = true;
};
