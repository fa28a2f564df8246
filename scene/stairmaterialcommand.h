#pragma once

#include "elements/ctiposcalarec.h"
#include "scene/refillingmaterialcommand.h"

// One of a stair's materials on the listed stairs; with no stair listed the
// default stair takes it. The named commands only pick the material through
// its getter and setter.
class StairMaterialCommand : public RefillingMaterialCommand
{
protected:
    StairMaterialCommand(const Kind& kind, const QList<QGraphicsItem*>& list, CTipoMateriale* value,
                         Documento* mwin, const QString& text, QUndoCommand* parent);

    // The kind of the material the getter and setter reach; one per pair,
    // alive as long as the program (the command keeps a reference).
    template <CTipoMateriale* (CTipoScalaRec::*Get)() const, void (CTipoScalaRec::*Set)(CTipoMateriale*)>
    static const Kind& kindOf()
    {
        static const Kind k =
            stairKind([](QGraphicsItem* item) { return (static_cast<CTipoScalaRec*>(item)->*Get)(); },
                      [](Documento*, QGraphicsItem* item, CTipoMateriale* const& material) {
                          auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item);
                          if (!stair)
                              return false;
                          (stair->*Set)(material);
                          return true;
                      });
        return k;
    }

private:
    static Kind stairKind(CTipoMateriale* (*read)(QGraphicsItem*),
                          bool (*apply)(Documento*, QGraphicsItem*, CTipoMateriale* const&));
};
