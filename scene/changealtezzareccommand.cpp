#include "scene/changealtezzareccommand.h"

#include <cmath>

#include "app/mainwindow.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_RECT};
    // The prototype is in no scene: its own size is the one it keeps.
    k.read = [](QGraphicsItem* item) {
        auto* r = static_cast<CTipoRetRec*>(item);
        return r->objectName() == QLatin1String("Default") ? r->rect().height() : r->altezzaScena();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](MainWindow* w, QGraphicsItem* item, const qreal& value) {
        if (item == w->defaultRect()) {
            if (!std::isfinite(value) || value <= 0)
                return false;
            const QRectF r = w->defaultRect()->rect();
            w->defaultRect()->setRect(QRectF(r.left(), r.top(), r.width(), value));
            return true;
        }
        return w->scene()->changeAltezzaRecItem(item, value);
    };
    // Resizing back by the recorded side would lose the scaling it folded
    // and leave rounding behind.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.rec = static_cast<CTipoRetRec*>(item)->rect();
        record.transf = item->transform();
        record.pos = item->pos();
    };
    k.restore = [](MainWindow* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* r = static_cast<CTipoRetRec*>(item);
        if (item == w->defaultRect())
            r->setRect(old.rec);
        else
            r->ripristinaForma(old.rec, old.transf, old.pos);
    };
    k.defaultElement = [](MainWindow* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    k.fillUserFields = CTipoRetRec::fillUserFields;
    return k;
}();

} // namespace

ChangeAltezzaRecCommand::ChangeAltezzaRecCommand(QList<QGraphicsItem*> list, qreal altezza, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : PropertyCommand<qreal>(kind, list, altezza, mwin, QObject::tr("Altezza"), parent)
{
}
