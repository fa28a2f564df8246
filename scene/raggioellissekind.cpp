#include "scene/raggioellissekind.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

namespace {

template <bool asseX>
PropertyCommand<qreal>::Kind kindOfAxis()
{
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_CIRCLE};
    // The prototype is in no scene: its own radius is the one it keeps.
    k.read = [](QGraphicsItem* item) {
        auto* ellipse = static_cast<CTipoEllisseRec*>(item);
        if (ellipse->objectName() == QLatin1String("Default"))
            return asseX ? ellipse->radius() : ellipse->radius2();
        return asseX ? ellipse->raggioXScena() : ellipse->raggioYScena();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& raggio) {
        if (item == w->defaultCircle()) {
            if constexpr (asseX)
                w->defaultCircle()->setRadius(raggio);
            else
                w->defaultCircle()->setRadius2(raggio);
            return true;
        }
        // False for a radius that is not positive, or an ellipse shown flat
        // along that axis: its transform is left as it is.
        auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
        if (!ellipse || !(asseX ? ellipse->cambiaRaggioXScena(raggio) : ellipse->cambiaRaggioYScena(raggio)))
            return false;
        if (ellipse->collegaRaggi() && w)
            w->finestra()->mostraRaggioCollegato(asseX, asseX ? ellipse->raggioYScena() : ellipse->raggioXScena());
        return true;
    };
    // Scaling back by the recorded radius would leave rounding behind.
    // The default circle takes a new X radius as both: undo gives back its Y
    // radius too.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.transf = item->transform();
        if constexpr (asseX)
            record.realValue2 = static_cast<CTipoEllisseRec*>(item)->radius2();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* ellipse = static_cast<CTipoEllisseRec*>(item);
        if (item == w->defaultCircle()) {
            if constexpr (asseX) {
                ellipse->setRadius(old.realValue);
                ellipse->setRadius2(old.realValue2);
            } else {
                ellipse->setRadius2(old.realValue);
            }
            return;
        }
        ellipse->ripristinaTrasformazione(old.transf);
        if (ellipse->collegaRaggi())
            w->finestra()->mostraRaggioCollegato(asseX, asseX ? ellipse->raggioYScena() : ellipse->raggioXScena());
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    return k;
}

} // namespace

const PropertyCommand<qreal>::Kind& raggioEllisseKind(bool asseX)
{
    static const PropertyCommand<qreal>::Kind x = kindOfAxis<true>();
    static const PropertyCommand<qreal>::Kind y = kindOfAxis<false>();
    return asseX ? x : y;
}
