// The text page's changes: one undo step each over the selected texts, or
// over the default text when none is selected.
#include "scene/scene.h"

#include <QGraphicsTextItem>

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/tabellaproprieta.h"
#include "scene/testoregistrato.h"

// --- one text ---

bool Scene::changeFontFamilyItem(QGraphicsItem* item, QFont font)
{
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
    QFont given(font.family());
    given.setPointSizeF(text->font().pointSizeF());
    return changeFontItem(text, given);
}

bool Scene::changeFontUnderlineItem(QGraphicsItem* item, bool underline)
{
    return TestoRegistrato::cambiaFont(m_mainWin, item, true,
                                       [underline](QFont& f) { f.setUnderline(underline); });
}

bool Scene::changeFontWeightItem(QGraphicsItem* item, QFont::Weight weight)
{
    return TestoRegistrato::cambiaFont(m_mainWin, item, true, [weight](QFont& f) { f.setWeight(weight); });
}

bool Scene::updateFontItalicItem(QGraphicsItem* item, bool italic)
{
    return TestoRegistrato::cambiaFont(m_mainWin, item, true, [italic](QFont& f) {
        f.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    });
}

bool Scene::changeFontBannedItem(QGraphicsItem* item, bool banned)
{
    return TestoRegistrato::cambiaFont(m_mainWin, item, true, [banned](QFont& f) { f.setStrikeOut(banned); });
}

bool Scene::changeFontBackgroundItem(QGraphicsItem* item, bool on)
{
    auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
    if (!text)
        return false;
    text->setBackground(on);
    text->update();
    return true;
}

bool Scene::changetextRotationItem(QGraphicsItem* item, qreal angle)
{
    if (!qgraphicsitem_cast<CTipoTxtRec*>(item) && !TestoRegistrato::isTestoSemplice(item))
        return false;
    item->setRotation(angle);
    return true;
}
