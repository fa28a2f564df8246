// The visible-edges switch of polygons, rectangles, ellipses and arcs.
#include "scene/scene.h"

#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/changemostrabordivisibilicommand.h"

namespace {

// The selected items of exactly that type: a dimension is no polygon here,
// a sector no ellipse.
QList<QGraphicsItem*> selezionatiDelTipo(const QList<QGraphicsItem*>& selected, int type)
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* item : selected) {
        if (item && item->type() == type)
            out.append(item);
    }
    return out;
}

// One step over the kept items; with none the default takes the flag for
// good, with no step and no modified mark.
template <typename Element>
bool bordiVisibili(Scene* scene, Documento* win, Element* def, bool visible, int pannello)
{
    const QList<QGraphicsItem*> kept = selezionatiDelTipo(scene->selectedItems(), Element::Type);
    if (!kept.isEmpty()) {
        if (win)
            win->pushUndoCommand(new ChangeMostraBordiVisibiliCommand(kept, visible, win));
        return true;
    }
    if (!win)
        return false;
    def->setBordiVisibili(visible);
    Documento::riempiPannello(win, pannello);
    return false;
}

} // namespace

bool Scene::UpdateBordiVisibiliPoligono(bool visible)
{
    return bordiVisibili(this, m_mainWin, m_mainWin ? m_mainWin->defaultPolygon() : nullptr, visible,
                         kPoligonoPanel);
}

bool Scene::UpdateBordiVisibiliRettangoli(bool visible)
{
    return bordiVisibili(this, m_mainWin, m_mainWin ? m_mainWin->defaultRect() : nullptr, visible,
                         kRettangoloPanel);
}

bool Scene::UpdateBordiVisibiliCerchi(bool visible)
{
    return bordiVisibili(this, m_mainWin, m_mainWin ? m_mainWin->defaultCircle() : nullptr, visible,
                         kCerchioPanel);
}

bool Scene::UpdateBordiVisibiliArchi(bool visible)
{
    return bordiVisibili(this, m_mainWin, m_mainWin ? m_mainWin->defaultArcPat() : nullptr, visible,
                         kArcoPanel);
}

bool Scene::changeBordiVisibiliItem(QGraphicsItem* item, bool visible)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return false;
    element->setBordiVisibili(visible);
    item->update();
    return true;
}
