/*
 * Builds the two descriptors, one for the base and one for the height of a rectangle, that the
 * shared property command uses to read, apply, record and undo a side. One template serves both,
 * with the axis fixed at compile time, and the constructor only picks a descriptor by side.
 * Reading, applying and undoing treat the document's default rectangle apart, because it is
 * resized directly and not through the scene.
 */
#include "scene/rectsidecommand.h"

#include <cmath>

#include "document/documento.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

namespace {

using Kind = PropertyCommand<qreal>::Kind;

template <bool Height>
Kind sideKind()
{
    Kind k;
    k.types = {TYPE_RECT};
    // The prototype is in no scene: its own size is the one it keeps.
    k.read = [](QGraphicsItem* item) {
        auto* r = static_cast<CTipoRetRec*>(item);
        if (r->objectName() == QLatin1String("Default"))
            return Height ? r->rect().height() : r->rect().width();
        return Height ? r->altezzaScena() : r->baseScena();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        if (item == w->defaultRect()) {
            // NaN and positive infinity would both pass a bare comparison with zero, so finiteness
            // is tested as well; a refused value leaves the rectangle untouched.
            if (!std::isfinite(value) || value <= 0)
                return false;
            const QRectF r = w->defaultRect()->rect();
            // A default of 100 by 50 given a height of 80 becomes 100 by 80.
            w->defaultRect()->setRect(Height ? QRectF(r.left(), r.top(), r.width(), value)
                                             : QRectF(r.left(), r.top(), value, r.height()));
            return true;
        }
        return Height ? w->scene()->changeAltezzaRecItem(item, value)
                      : w->scene()->changeBaseRecItem(item, value);
    };
    // Resizing back by the recorded side would lose the scaling it folded
    // and leave rounding behind.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.rec = static_cast<CTipoRetRec*>(item)->rect();
        record.transf = item->transform();
        record.pos = item->pos();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* r = static_cast<CTipoRetRec*>(item);
        if (item == w->defaultRect())
            r->setRect(old.rec);
        else
            r->ripristinaForma(old.rec, old.transf, old.pos);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    k.pannello = kRettangoloPanel;
    return k;
}

// kindOf hands out references to these two, so they need static lifetime.
const Kind kBase = sideKind<false>();
const Kind kAltezza = sideKind<true>();

} // namespace

RectSideCommand::RectSideCommand(Side side, const QList<QGraphicsItem*>& list, qreal value, Documento* mwin,
                                 const QString& text, QUndoCommand* parent)
    : PropertyCommand<qreal>(kindOf(side), list, value, mwin, text, parent)
{
}

const RectSideCommand::Kind& RectSideCommand::kindOf(Side side)
{
    return side == Side::Altezza ? kAltezza : kBase;
}
