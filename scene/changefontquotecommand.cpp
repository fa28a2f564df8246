#include "scene/changefontquotecommand.h"

#include "app/mainwindow.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<QFont>::Kind kind = [] {
    PropertyCommand<QFont>::Kind k;
    k.types = {TYPE_DIMENSION};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoQuoteRec*>(item)->font(); };
    k.field = &ElaboratedItems::m_font;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const QFont& font) {
        if (item == w->defaultDimension()) {
            w->defaultDimension()->setFont(font);
            return true;
        }
        return w->scene() && w->scene()->changeFontQuoteItem(item, font);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultDimension(); };
    return k;
}();

} // namespace

ChangeFontQuoteCommand::ChangeFontQuoteCommand(QList<QGraphicsItem*> list, QFont font, MainWindow* mwin,
                                               QUndoCommand* parent)
    : PropertyCommand<QFont>(kind, list, font, mwin, QObject::tr("Carattere quote"), parent)
{
}
