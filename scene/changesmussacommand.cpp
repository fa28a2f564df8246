/*
 * Switches the chamfer of polygons and circles with one command. Two Kinds built at start-up
 * differ in their default element and panel page; the constructor picks one from the page on show,
 * then names the step after the elements recorded.
 */
#include "scene/changesmussacommand.h"
#include "document/finestradocumento.h"

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<bool>;

Command::Kind kindOf(bool slabPage)
{
    Command::Kind k;
    k.types = {TYPE_POLYGON, TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) {
        // The circle is tried first; what is left can be cast to the polygon class because the
        // type list holds just these two.
        if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(item))
            return circle->smussa();
        return static_cast<CTipoSolSpezRec*>(item)->getMsmussa();
    };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& value) {
        return w->scene()->changeSmussaItem(item, value);
    };
    if (slabPage) {
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
        k.pannello = kPoligonoPanel;
    } else {
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
        k.pannello = kCerchioPanel;
    }
    k.pending3D = true;
    return k;
}

// Which page was shown at construction chooses the default element and the
// page refreshed.
const Command::Kind kSolaio = kindOf(true);
const Command::Kind kCerchio = kindOf(false);

bool circlePageShown(Documento* w)
{
    // With no document this is false, so the slab Kind is chosen.
    return w && w->finestra()->paginaPannello() == kCerchioPanel;
}

} // namespace

// The Kind is picked once, here, so changing page later does not redirect undo or redo to the
// other default element.
ChangeSmussaCommand::ChangeSmussaCommand(QList<QGraphicsItem*> list, bool value, Documento* mwin,
                                         QUndoCommand* parent)
    : Command(circlePageShown(mwin) ? kCerchio : kSolaio, list, value, mwin, QString(), parent)
{
    // The text of the last element kept stands.
    for (const auto& record : changedList) {
        // The base constructor has already filled the records. A polygon followed by a circle ends
        // as Smussa Cilindro.
        if (!record->myItem)
            continue;
        setText(record->myItem->type() == CTipoEllisseRec::Type ? QObject::tr("Smussa Cilindro")
                                                                : QObject::tr("Smussa Solaio"));
    }
}
