// The family of one text or label, its style kept.
#include "scene/scene.h"

#include <QGraphicsTextItem>

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/testoregistrato.h"

// --- one text ---

bool Scene::changeFontFamilyItem(QGraphicsItem* item, QFont font)
{
    // A plain text item keeps its whole font except the family.
    if (TestoRegistrato::isTestoSemplice(item)) {
        auto* plain = static_cast<QGraphicsTextItem*>(item);
        QFont f = plain->font();
        f.setFamily(font.family());
        plain->setFont(f);
        return true;
    }
    auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
    if (!text)
        return false;
    // Only the family is taken from the argument; the size comes from the text itself, so a size
    // set in the given font has no effect.
    QFont given(font.family());
    given.setPointSizeF(text->font().pointSizeF());
    return changeFontItem(text, given);
}
