/*
 * Changes the font of a single text item: a plain Qt text takes the given font whole, while the
 * drawing's own texts and labels take only its family and size and keep their style; false means
 * the item holds no such text.
 */
#include "scene/scene.h"

#include <QGraphicsTextItem>

#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"

bool Scene::changeFontItem(QGraphicsItem* item, QFont font)
{
    if (!item)
        return false;
    if (item->type() == QGraphicsTextItem::Type) {
        static_cast<QGraphicsTextItem*>(item)->setFont(font);
        return true;
    }
    if (!qgraphicsitem_cast<CTipoTxtRec*>(item) && !qgraphicsitem_cast<LabelGraphics*>(item))
        return false;
    auto* text = static_cast<CTipoTxtRec*>(item);
    text->annullaHtml();
    const QFont current = text->font();
    QFont next(font.family());
    next.setPointSizeF(font.pointSizeF());
    next.setStretch(current.stretch());
    next.setStrikeOut(current.strikeOut());
    next.setStyle(current.style());
    next.setUnderline(current.underline());
    // The weight is reduced to two values: DemiBold becomes Bold, while Light and Medium become
    // Normal.
    next.setWeight(current.weight() > QFont::Medium ? QFont::Bold : QFont::Normal);
    text->setFont(next);
    return true;
}
