/*
 * Makes hidden copies of walls marked as deleted, disposes of such copies, and completes inserted
 * walls with labels and handles, ending their tracing state.
 */
#include "scene/copiemuri.h"

#include <QGraphicsScene>

#include "elements/ctipomurrec.h"
#include "scene/scene.h"

CTipoMurRec* copiaNascostaMuro(CTipoMurRec* wall)
{
    auto* copy = new CTipoMurRec(wall, nullptr);
    copy->setDeleted(true);
    copy->hide();
    // Parented only now: this also brings the copy into the parent's scene, where it arrives
    // already hidden and marked deleted.
    copy->setParentItem(wall->parentItem());
    copy->removeFrom3D();
    return copy;
}

void scartaCopieMuri(QList<CTipoMurRec*>& copies)
{
    // Together: one by one, each would move the scene's list of items.
    if (auto* scene = copies.isEmpty() ? nullptr : dynamic_cast<Scene*>(copies.first()->scene())) {
        scene->liberaInBlocco(QVector<QGraphicsItem*>(copies.cbegin(), copies.cend()));
        copies.clear();
        return;
    }
    for (CTipoMurRec* copy : qAsConst(copies)) {
        if (copy->scene())
            copy->scene()->removeItem(copy);
        // Detached so that the parent cannot destroy a copy still waiting for its deferred
        // deletion.
        copy->setParentItem(nullptr);
        copy->deleteLater();
    }
    copies.clear();
}

void rifinisciMuriInseriti(CTipoMurRec* wall, const QVector<QGraphicsItem*>& added)
{
    // A deleted wall gets no labels or handles, yet its tracing still ends below; deleted walls
    // among the added are skipped altogether.
    if (!wall->deleted()) {
        wall->addLabels();
        if (!wall->hasHandles())
            wall->remakeHandles();
    }
    for (QGraphicsItem* child : added) {
        auto* w = qgraphicsitem_cast<CTipoMurRec*>(child);
        if (!w || w->deleted())
            continue;
        if (!w->getLabel())
            w->addLabels();
        if (!w->hasHandles())
            w->remakeHandles();
        w->setIsTracing(false);
    }
    wall->setIsTracing(false);
}
