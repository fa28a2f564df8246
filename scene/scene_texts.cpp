// The text page's changes: one undo step each over the selected texts, or
// over the default text when none is selected.
#include "scene/scene.h"

#include <QGraphicsTextItem>

#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "scene/tabellaproprieta.h"
#include "scene/testoregistrato.h"

namespace {

bool conTesti(const QList<QGraphicsItem*>& items, bool conSemplici)
{
    for (const QGraphicsItem* item : items) {
        if (qgraphicsitem_cast<const CTipoTxtRec*>(item)
            || (conSemplici && TestoRegistrato::isTestoSemplice(item)))
            return true;
    }
    return false;
}

} // namespace

bool Scene::UpdateFontText(QFont font)
{
    if (!m_mainWin)
        return false;
    m_mainWin->pushUndoCommand(new PropertyCommand<QFont>(Proprieta::Font, selectedItems(), font, m_mainWin));
    return true;
}

bool Scene::UpdateFontFamilyText(QFont font)
{
    if (!m_mainWin)
        return false;
    m_mainWin->pushUndoCommand(
        new PropertyCommand<QFont>(Proprieta::FontFamily, selectedItems(), font, m_mainWin));
    return true;
}

bool Scene::UpdateFontUnderline(bool underline)
{
    if (!m_mainWin)
        return false;
    m_mainWin->pushUndoCommand(
        new PropertyCommand<bool, QFont>(Proprieta::Sottolineato, selectedItems(), underline, m_mainWin));
    return true;
}

namespace {

bool stile(Scene* scene, Documento* win, Proprieta attributo, int value)
{
    if (!win)
        return false;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    const bool reached = TabellaProprieta::raggiunge(attributo, selected);
    win->pushUndoCommand(new PropertyCommand<int, QFont>(attributo, selected, value, win));
    return reached;
}

} // namespace

bool Scene::UpdateFontWeight(QFont::Weight weight)
{
    return stile(this, m_mainWin, Proprieta::PesoCarattere, weight);
}

bool Scene::UpdateFontInclinazione(QFont::Style style)
{
    return stile(this, m_mainWin, Proprieta::InclinazioneCarattere, style);
}

bool Scene::UpdateFontStretch(QFont::Stretch stretch)
{
    return stile(this, m_mainWin, Proprieta::LarghezzaCarattere, stretch);
}

bool Scene::UpdateFontBold(bool bold)
{
    return stile(this, m_mainWin, Proprieta::Grassetto, bold);
}

bool Scene::UpdateFontItalic(bool italic)
{
    return stile(this, m_mainWin, Proprieta::Corsivo, italic);
}

bool Scene::UpdateFontBanned(bool banned)
{
    return stile(this, m_mainWin, Proprieta::Barrato, banned);
}

bool Scene::UpdateFontBackground(bool on)
{
    if (!m_mainWin)
        return false;
    const QList<QGraphicsItem*> selected = selectedItems();
    m_mainWin->pushUndoCommand(new PropertyCommand<bool>(Proprieta::SfondoTesto, selected, on, m_mainWin));
    return conTesti(selected, false);
}

bool Scene::UpdateTextRotation(qreal angle)
{
    if (!m_mainWin)
        return false;
    const QList<QGraphicsItem*> selected = selectedItems();
    m_mainWin->pushUndoCommand(
        new PropertyCommand<qreal>(Proprieta::RotazioneTesto, selected, angle, m_mainWin));
    return conTesti(selected, true);
}

bool Scene::UpdateTextAlignement(Qt::Alignment alignment)
{
    if (!m_mainWin)
        return false;
    const QList<QGraphicsItem*> selected = selectedItems();
    m_mainWin->pushUndoCommand(
        new PropertyCommand<int>(Proprieta::AllineamentoTesto, selected, alignment, m_mainWin));
    return conTesti(selected, true);
}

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
