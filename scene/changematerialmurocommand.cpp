/*
 * Changes the material of one wall face and refills the wall page after each step. The face index
 * picks one of five descriptions built at static initialisation; the base class gets that
 * description and does the recording and applying. Undo and redo then add the refill, if it is
 * switched on and the document is still there.
 */
#include "scene/changematerialmurocommand.h"

#include "document/documento.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

// The face is a template argument, so the lambdas can use it without capturing anything.
template <int Face>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_WALL};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoMurRec*>(item)->muroMat(Face); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        // With no scene the result is false and the wall is left alone.
        return w->scene() && w->scene()->changeMaterialeMuroItem(item, Face, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultWall(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kFacce[5] = {kindOf<0>(), kindOf<1>(), kindOf<2>(), kindOf<3>(), kindOf<4>()};

const Command::Kind& kindOfFace(int index)
{
    // An index outside 0 to 4 falls back to face 0: 3 picks kindOf<3>, while 5 or -1 picks
    // kindOf<0>.
    return kFacce[index >= 0 && index < 5 ? index : 0];
}

} // namespace

ChangeMaterialMuroCommand::ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int index,
                                                     CTipoMateriale* value, Documento* mwin,
                                                     QUndoCommand* parent)
    : Command(kindOfFace(index), list, value, mwin, QObject::tr("Materiale muro"), parent)
{
}

// Delegates with a list of one entry, so both constructors share the face choice and the undo
// text.
ChangeMaterialMuroCommand::ChangeMaterialMuroCommand(CTipoMurRec* muro, int index, CTipoMateriale* value,
                                                     Documento* mwin, QUndoCommand* parent)
    : ChangeMaterialMuroCommand(QList<QGraphicsItem*>{muro}, index, value, mwin, parent)
{
}

void ChangeMaterialMuroCommand::redo()
{
    Command::redo();
    // The refill comes after the base step, so the page is filled once the walls have changed.
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, kMuroPanel);
}

void ChangeMaterialMuroCommand::undo()
{
    Command::undo();
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, kMuroPanel);
}
