/*
 * Gathers the scene's locked elements once, at construction, and switches their lock off in redo
 * and on in undo. Both go through elementi, so elements destroyed in the meantime are left out.
 * Elements locked after construction are not part of the step.
 */
#include "scene/sbloccacommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"

SbloccaCommand::SbloccaCommand(QGraphicsScene* scene, QUndoCommand* /*parent*/)
{
    if (scene) {
        // The scene's items include children, so elements nested in others are found without any
        // recursion.
        const QList<QGraphicsItem*> items = scene->items(Qt::DescendingOrder);
        for (QGraphicsItem* item : items) {
            auto* element = dynamic_cast<CTipiElementi*>(item);
            // A deleted element waits for an undo as it was.
            if (element && element->bloccato() && !element->deleted())
                m_list.append(element);
        }
    }
    setText(QObject::tr("Sblocca tutto"));
}

QList<CTipiElementi*> SbloccaCommand::elementi() const
{
    QList<CTipiElementi*> out;
    for (const QPointer<CTipiElementi>& element : m_list) {
        // A QPointer turns null when its element is destroyed; m_list itself keeps the empty
        // entry.
        if (element)
            out.append(element.data());
    }
    return out;
}

void SbloccaCommand::redo()
{
    const QList<CTipiElementi*> list = elementi();
    for (CTipiElementi* element : list) {
        element->setBloccato(false);
        if (Documento* win = element->myDocument())
            win->finestra()->setModificato(true);
    }
    // Tests the list as gathered, not the living elements: the message means nothing was locked at
    // construction, and it comes back at each redo of such a step.
    if (m_list.isEmpty())
        utility::alertMessage(QObject::tr("Non ci sono elementi bloccati"));
}

void SbloccaCommand::undo()
{
    const QList<CTipiElementi*> list = elementi();
    for (CTipiElementi* element : list) {
        element->setBloccato(true);
        if (Documento* win = element->myDocument())
            win->finestra()->setModificato(true);
    }
}
