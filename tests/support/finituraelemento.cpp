#include "finituraelemento.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipotxtrec.h"
#include "elements/misurequota.h"

QString finituraElemento(const QGraphicsItem* item)
{
    int grips = 0, labels = 0;
    for (const QGraphicsItem* child : item->childItems()) {
        grips += child->type() == QGraphicsItem::UserType + TYPE_HANDLE;
        labels += child->type() == QGraphicsItem::UserType + TYPE_LABEL && child->isVisible();
        // A chain's measures held as records, painted by it.
        if (child->type() == MisureQuota::Type && child->isVisible())
            labels += static_cast<const MisureQuota*>(child)->misure().size();
    }
    QString out = QStringLiteral("grips %1 labels %2").arg(grips > 0).arg(labels);
    if (auto* text = qgraphicsitem_cast<const CTipoTxtRec*>(item))
        out += QStringLiteral(" typing %1 focus %2")
                   .arg(int(text->textInteractionFlags()))
                   .arg(bool(text->flags() & QGraphicsItem::ItemIsFocusable));
    return out;
}
