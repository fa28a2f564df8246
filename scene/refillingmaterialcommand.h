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
    using FillUserFields = void (*)(Documento* win);

    RefillingMaterialCommand(const Kind& kind, FillUserFields fill, const QList<QGraphicsItem*>& list,
                             CTipoMateriale* value, Documento* mwin, const QString& text,
                             QUndoCommand* parent);

private:
    FillUserFields m_fill;
    bool chiamaUserFill = true;
};
