/*
 * Shows or hides one part of polygons as an undoable step. There is one kind per part, and the
 * constructor picks it by index; from then on the part number is fixed in the kind's functions,
 * and the command's value is just the visibility.
 */
#include "scene/changevedipartesolaiocommand.h"

#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<bool>;

// The functions of a kind receive no part number, so it is built in as a template argument.
template <int Part>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->parteVisibile(Part); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& value) {
        return w->scene()->changeVediParteSolaioItem(item, Part, value);
    };
    // The record carries the part beside the old visibility, as restore passes both to the scene.
    k.recordMore = [](QGraphicsItem*, ElaboratedItems& record) { record.intValue = Part; };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        w->scene()->changeVediParteSolaioItem(item, old.intValue, old.boolValue);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}

const Command::Kind kParti[3] = {kindOf<0>(), kindOf<1>(), kindOf<2>()};

} // namespace

// An index other than 1 or 2 falls back to part 0, so -1 or 7 picks the top and never reads past
// the array.
ChangeVediParteSolaioCommand::ChangeVediParteSolaioCommand(QList<QGraphicsItem*> list, int index, bool value,
                                                           Documento* mwin, QUndoCommand* parent)
    : Command(kParti[index == 1 || index == 2 ? index : 0], list, value, mwin,
              QObject::tr("Visibilità parte solaio"), parent)
{
}
