/*
 * Changes the material of one face of a slab or roof and refills the polygon page after each step.
 * Three descriptions, one a face, are built at static initialisation, and the constructor picks
 * one by index for the base class. Undo and redo run the base step first and the refill second.
 */
#include "scene/changematerialsolaiocommand.h"

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<CTipoMateriale*>;

// Read and apply must speak of the same face, or undo would put one face's old material on
// another; the shared template argument keeps them together.
template <int Face>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->solaioMat(Face); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return w->scene()->changeMaterialeSolaioItem(item, Face, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kSopra = kindOf<0>();
const Command::Kind kFianchi = kindOf<1>();
const Command::Kind kSotto = kindOf<2>();

const Command::Kind& kindOfFace(int index)
{
    // Only 1 and 2 are tested, so 0 and an out-of-range index such as 7 or -1 both give the top.
    return index == 1 ? kFianchi : index == 2 ? kSotto : kSopra;
}

} // namespace

ChangeMaterialSolaioCommand::ChangeMaterialSolaioCommand(QList<QGraphicsItem*> list, int index,
                                                         CTipoMateriale* value, Documento* mwin,
                                                         QUndoCommand* parent)
    : Command(kindOfFace(index), list, value, mwin, QObject::tr("Materiale Solaio"), parent)
{
}

void ChangeMaterialSolaioCommand::redo()
{
    Command::redo();
    // Skipped when the caller has switched the refill off, or when the document is gone.
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, kPoligonoPanel);
}

void ChangeMaterialSolaioCommand::undo()
{
    Command::undo();
    if (chiamaUserFill && win)
        Documento::riempiPannello(win, kPoligonoPanel);
}
