#include "scene/changesmussacommand.h"

#include "app/mainwindow.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

using Command = PropertyCommand<bool>;

Command::Kind kindOf(bool slabPage)
{
    Command::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->getMsmussa(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const bool& value) {
        return w->scene()->changeSmussaItem(item, value);
    };
    // From the circle page the default polygon is not the one meant.
    if (slabPage)
        k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kSolaio = kindOf(true);
const Command::Kind kCerchio = kindOf(false);

bool circlePageShown(MainWindow* w)
{
    return w && w->paginaPannello() == kCerchioPanel;
}

} // namespace

ChangeSmussaCommand::ChangeSmussaCommand(QList<QGraphicsItem*> list, bool value, MainWindow* mwin,
                                         QUndoCommand* parent)
    : Command(circlePageShown(mwin) ? kCerchio : kSolaio, list, value, mwin, QString(), parent)
    , m_isSolaio(!circlePageShown(mwin))
{
    // The text of the last element kept stands.
    for (const auto& record : changedList) {
        if (record->myItem && record->myItem->type() == QGraphicsItem::UserType + TYPE_POLYGON)
            setText(QObject::tr("Smussa Solaio"));
    }
}

void ChangeSmussaCommand::redo()
{
    Command::redo();
    if (win && m_isSolaio)
        CTipoSolSpezRec::fillUserFields(win);
}

void ChangeSmussaCommand::undo()
{
    Command::undo();
    if (win && m_isSolaio)
        CTipoSolSpezRec::fillUserFields(win);
}
