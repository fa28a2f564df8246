// The door and window property builders and setters.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"
#include "document/vista3d.h"

// The opening's own values changed: its wall is cut again in 3D and the
// render window follows. The prototype has no wall and stays out of 3D.
namespace {

// Applies single property edits to a door or window and refreshes what shows it. Each setter casts
// the item, returns false untouched if it is no opening, stores the value and returns true, even
// when the value is the same as before. The setters share this function as their last step, after
// the value is stored, except the material one, which decides on its own whether to update 3D.
// Where the prototype is told apart by pointer, it skips the label update. No setter here pushes
// an undo command itself.
void dopoModifica(Documento* win, CTipoAperturaRec* opening)
{
    opening->update3D();
    if (win)
        win->finestra()->usaRenderOneFrame();
}

} // namespace

bool Scene::changeAltezzaAperturaItem(QGraphicsItem* item, double value)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    // The window is tested first because it may be null; the item is then treated as a placed
    // opening. For the prototype, 210 given while getPortaSI is true changes the door height and
    // leaves the window height alone.
    if (m_mainWin && opening == m_mainWin->m_defaultOpening) {
        // The prototype keeps the height of each kind; the page copies the
        // one of its kind into its own height when it shows it.
        if (opening->getPortaSI())
            opening->setAltezzaPorta(value);
        else
            opening->setAltezzaFinestra(value);
    } else {
        opening->setAltezza(value);
        opening->updateLabels();
    }
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeSoglDavAperturaItem(QGraphicsItem* item, double value)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    opening->setDavSoglia(value);
    if (!m_mainWin || opening != m_mainWin->m_defaultOpening)
        opening->updateLabels();
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeIsPortaAperturaItem(QGraphicsItem* item, bool door)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    // The flag must be set before the labels are rebuilt. On the prototype it also decides which
    // of the two heights changeAltezzaAperturaItem writes next.
    opening->setPortaSI(door);
    // A door's symbol and labels are not a window's; the prototype has none.
    if (!m_mainWin || opening != m_mainWin->m_defaultOpening)
        opening->updateLabels();
    opening->update();
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeTipoAperturaItem(QGraphicsItem* item, short code)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    opening->setTipoPF(code);
    opening->update();
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeAperturaSemplificataItem(QGraphicsItem* item, bool automatic)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    opening->setDimAutoPF(automatic);
    opening->update();
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeSpessoreDavanzaleAperturaItem(QGraphicsItem* item, double value)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    opening->setSpessDavPF(value);
    opening->update();
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeDimMazRLAperturaItem(QGraphicsItem* item, double value, short part)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    // The setter takes the part first and the value second, the reverse of this method. Both are
    // numbers that convert into each other, so swapped arguments would still compile.
    opening->setDimMazzPF(part, value);
    opening->update();
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeAmpMazRLAperturaItem(QGraphicsItem* item, double value, short part)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    // Same reversed order as in changeDimMazRLAperturaItem: part, then value.
    opening->setAmpMazzPF(part, value);
    opening->update();
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeGeometriaAperturaItem(QGraphicsItem* item, short code)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    // Unlike the setters above, this one asks for no update() or label change itself; only the
    // shared 3D and render step follows.
    opening->setFormaPF(code);
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeFrecciaAperturaItem(QGraphicsItem* item, double value)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    opening->setValPF(value);
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeIsVisibileAperturaItem(QGraphicsItem* item, bool visible)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    // The flag is stored as a number: true gives 1, false gives 0.
    opening->setTipoVisibilita(visible ? 1 : 0);
    dopoModifica(m_mainWin, opening);
    return true;
}

bool Scene::changeMaterialeAperturaItem(QGraphicsItem* item, int index, CTipoMateriale* material)
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
    if (!opening)
        return false;
    opening->setMateriale(index, material);
    QGraphicsItem* parent = opening->parentItem();
    // 3D is updated only for an opening that has a parent which is not a CTipoObjRec, while the 3D
    // view is present. The prototype is recognised here by its object name, not by pointer, so
    // renaming it would change this test. When the test fails the material is still set and the
    // result is still true.
    if (parent && !qgraphicsitem_cast<CTipoObjRec*>(parent) && vista3D()->presente()
        && opening->objectName() != QStringLiteral("Default"))
        opening->update3D();
    return true;
}
