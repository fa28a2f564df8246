#include "scene/addcommand.h"

#include <QGraphicsScene>

#include "core/utility.h"
#include "document/documento.h"
#include "document/scenadocumento.h"
#include "elements/ctipielementi.h"
#include "scene/undokindsteps.h"
#include "elements/ctiposegrec.h"
#include "elements/figlielemento.h"

QString createCommandString(QGraphicsItem* item)
{
    if (item && qgraphicsitem_cast<CTipoSegRec*>(item))
        return QObject::tr("linea");
    return QObject::tr("elemento");
}

AddCommand::AddCommand(QGraphicsItem* item, QGraphicsScene* graphicsScene, QGraphicsItem*,
                       bool clearSelection, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myCustomItem(item)
    , myGraphicsScene(graphicsScene)
    , m_clearSelection(clearSelection)
{
    setText(QObject::tr("Aggiungi %1").arg(createCommandString(item)));
}

AddCommand::~AddCommand()
{
    // Done, the item is the drawing's, even when a later delete hid it.
    QGraphicsItem* item = myCustomItem;
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (m_done || !element || !element->deleted() || item->isVisible())
        return;
    // Undone and dropped: out of its floor with the others the history
    // drops with it, which one by one would each move the floor's list.
    if (ScenaDocumento* owner = ScenaDocumento::di(item->scene()); owner && owner->mainWin()) {
        owner->liberaAnnullato(item);
        return;
    }
    // Freed on return to the event loop, so that a caller still holding it
    // this turn stays safe.
    item->setParentItem(nullptr);
    if (item->scene())
        item->scene()->removeItem(item);
    element->deleteLater();
}

QGraphicsItem* AddCommand::liveItem() const
{
    QGraphicsItem* item = myCustomItem;
    return item && item->scene() == myGraphicsScene ? item : nullptr;
}

void AddCommand::redo()
{
    m_done = true;
    QGraphicsItem* item = liveItem();
    if (!item)
        return;
    item->setVisible(true);
    item->setEnabled(true);
    if (auto* e = dynamic_cast<CTipiElementi*>(item))
        e->setDeleted(false);
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    if (const auto restored = UndoKindSteps::of(item).restored)
        restored(item, win, false);
    if (m_clearSelection)
        myGraphicsScene->clearSelection();
    myGraphicsScene->update(FigliElemento::sceneArea(item));
}

void AddCommand::undo()
{
    m_done = false;
    QGraphicsItem* item = liveItem();
    if (!item)
        return;
    item->setVisible(false);
    item->setEnabled(false);
    if (auto* e = dynamic_cast<CTipiElementi*>(item))
        e->setDeleted(true);
    if (const auto withdrawn = UndoKindSteps::of(item).withdrawn)
        withdrawn(item, ScenaDocumento::documentoDi(myGraphicsScene), false);
    myGraphicsScene->update(FigliElemento::sceneArea(item));
}
