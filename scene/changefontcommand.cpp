#include "scene/changefontcommand.h"

#include "app/mainwindow.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "scene/testoregistrato.h"

namespace {

const PropertyCommand<QFont>::Kind kind = [] {
    PropertyCommand<QFont>::Kind k;
    k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
    k.read = TestoRegistrato::font;
    k.field = &ElaboratedItems::m_font;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const QFont& font) {
        if (item == w->defaultText()) {
            w->defaultText()->setFont(font);
            return true;
        }
        return w->scene() && w->scene()->changeFontItem(item, font);
    };
    // The new font drops the rich text: undo gives it back.
    k.recordMore = TestoRegistrato::registraHtml;
    k.restore = TestoRegistrato::ripristinaFont;
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}();

} // namespace

ChangeFontCommand::ChangeFontCommand(QList<QGraphicsItem*> list, QFont font, MainWindow* mwin,
                                     QUndoCommand* parent)
    : PropertyCommand<QFont>(kind, list, font, mwin, QObject::tr("Carattere"), parent)
{
}
