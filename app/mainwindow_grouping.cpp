// Grouping the selection into one object and dissolving objects into their
// members again, each one undo step; and the in-place or offset copies of
// the selection that grouping starts from.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsItemGroup>
#include <QGraphicsTextItem>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

namespace {

bool diTipo(const QGraphicsItem* item, int kind)
{
    return item && item->type() == QGraphicsItem::UserType + kind;
}

// A clone of e standing where e stands, on destination.
CTipiElementi* cloneSu(CTipiElementi* e, QGraphicsItem* item, CTipoLucRec* destination)
{
    CTipiElementi* c = e->newclone();
    auto* ci = dynamic_cast<QGraphicsItem*>(c);
    if (!ci)
        return nullptr;
    QGraphicsItem* parent = item->parentItem();
    if (parent && diTipo(parent->parentItem(), TYPE_DXFGRAPHICITEM)) {
        // An element of an imported drawing takes the drawing's turn and
        // scale, at its own place in the scene.
        const QTransform m = parent->parentItem()->transform();
        QTransform t;
        t.rotate(std::atan2(m.m12(), m.m11()) * 180 / M_PI);
        t.scale(std::hypot(m.m11(), m.m12()), std::hypot(m.m21(), m.m22()));
        const QPointF at = parent->mapToScene(item->pos());
        ci->setParentItem(destination);
        ci->setTransform(t);
        ci->setPos(destination ? destination->mapFromScene(at) : at);
    } else {
        ci->setParentItem(destination);
    }
    return c;
}

} // namespace

bool MainWindow::duplicaSelToLuc(CTipoLucRec* destination)
{
    const bool offset = gPOG.offsetAttivo;
    qreal a = offset ? gPOG.dupOffAng : 0;
    qreal x = offset ? gPOG.dupOffXCm : 0;
    qreal y = offset ? -gPOG.dupOffYCm : 0;
    qreal p = offset ? gPOF.dupOffParalleloCm : 0;
    const qreal z = gPOG.dupOffZCm;

    QList<CTipiElementi*> list = m_scene->listSelectedItem(false, false);
    if (list.isEmpty())
        list = m_scene->listSelectedItem(true, false);
    if (list.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return false;
    }
    undoStack->beginMacro(tr("Duplica"));
    QList<CTipiElementi*> pass = list;
    for (int n = 0; n < gPOX.nRipetiOffset; ++n) {
        x = offset ? gPOG.dupOffXCm : 0;
        p = offset ? gPOF.dupOffParalleloCm : 0;
        if (!offset)
            a = y = 0;
        QList<CTipiElementi*> copies;
        for (CTipiElementi* e : qAsConst(pass)) {
            auto* item = dynamic_cast<QGraphicsItem*>(e);
            if (!item || !item->parentItem() || diTipo(item, TYPE_CLOUD))
                continue;
            CTipiElementi* c = nullptr;
            if (diTipo(item->parentItem()->parentItem(), TYPE_DXFGRAPHICITEM)) {
                c = cloneSu(e, item, destination);
            } else if (diTipo(item, TYPE_POLYGON) && diTipo(item->parentItem(), TYPE_WALL)) {
                continue;
            } else {
                c = e->newclone();
                auto* ci = dynamic_cast<QGraphicsItem*>(c);
                if (!ci)
                    continue;
                ci->setZValue(item->zValue());
                if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
                    ci->setParentItem(item->parentItem());
                    x += opening->larghezza();
                    p += opening->larghezza();
                } else {
                    ci->setParentItem(destination);
                }
            }
            auto* ci = dynamic_cast<QGraphicsItem*>(c);
            if (!ci)
                continue;
            if (offset) {
                const auto oldFlags = ci->flags();
                ci->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                if (gPOF.elaboraParallelo) {
                    c->elaboraParallelo(p, false);
                } else {
                    const QPointF centre =
                        gPOX.origineLocale ? QPointF(gPOF.origLocX, gPOF.origLocY) : QPointF();
                    c->ruota(centre, a, false, true);
                    c->trasla(x, y);
                    c->traslaZ(z, false);
                }
                ci->setFlags(oldFlags);
            }
            c->setSelectableMovable();
            if (!diTipo(ci, TYPE_MESH))
                c->addHandles();
            if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(ci)) {
                text->setFlag(QGraphicsItem::ItemIsFocusable, true);
                text->setTextInteractionFlags(Qt::NoTextInteraction);
            }
            if (!diTipo(ci, TYPE_DIMENSION))
                c->addLabels();
            undoStack->push(new AddCommand(ci, ci->scene(), ci->parentItem(), true));
            copies.append(c);
        }
        pass = copies;
    }
    selezionaTutto = true;
    for (CTipiElementi* c : qAsConst(pass)) {
        c->setSelectableMovable();
        c->selectItem();
        auto* wall = dynamic_cast<CTipoMurRec*>(c);
        if (wall && (y != 0 || a != 0 || x != 0 || p != 0)) {
            wall->recalculateOpeningPos();
            CTipoMurRec::aggiornaPos(wall);
            if (CTipoLucRec* floor = currentLayer()) {
                QList<QGraphicsItem*> children = floor->childItems();
                CTipoMurRec::fondiMuro(wall, children, false, -1);
            }
        }
    }
    selezionaTutto = false;
    undoStack->endMacro();
    return true;
}

void MainWindow::on_pushButton_raggruppa_oggetto_clicked()
{
    on_actionRaggruppa_in_oggetto_triggered();
}

void MainWindow::on_pushButton_separa_oggetto_clicked()
{
    on_actionSepara_oggetto_triggered();
}

void MainWindow::on_actionRaggruppa_in_oggetto_triggered()
{
    QList<QGraphicsItem*> originals = m_scene->selectedItems();
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        QGraphicsItem* parent = item->parentItem();
        const bool out = diTipo(item, TYPE_CAMERA) || diTipo(parent, TYPE_CAMERA) || diTipo(item, TYPE_LIGHT)
                         || (overlayLayer && parent == overlayLayer) || diTipo(parent, TYPE_INFISSO)
                         || diTipo(item, TYPE_CLOUD) || diTipo(item, TYPE_HANDLE);
        if (out) {
            originals.removeAll(item);
            item->setSelected(false);
        }
    }
    if (originals.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return;
    }
    undoStack->beginMacro(tr("Raggruppa in oggetto"));

    // In-place copies: the duplication with every offset at nought.
    const tipoPOG savedG = gPOG;
    const tipoPOF savedF = gPOF;
    const tipoPOX savedX = gPOX;
    gPOG.dupOffXCm = gPOG.dupOffYCm = gPOG.dupOffZCm = gPOG.dupOffAng = 0;
    gPOF.dupOffParalleloCm = 0;
    gPOG.offsetAttivo = true;
    gPOX.nRipetiOffset = 1;
    gPOF.elaboraParallelo = false;
    gPOG.elaborazioneInterattiva3D = false;
    setUpdatesEnabled(false);
    duplicaSelToLuc(currentLayer());
    setUpdatesEnabled(true);
    gPOG.dupOffXCm = savedG.dupOffXCm;
    gPOG.dupOffYCm = savedG.dupOffYCm;
    gPOG.dupOffZCm = savedG.dupOffZCm;
    gPOG.dupOffAng = savedG.dupOffAng;
    gPOG.offsetAttivo = savedG.offsetAttivo;
    gPOG.elaborazioneInterattiva3D = savedG.elaborazioneInterattiva3D;
    gPOF.dupOffParalleloCm = savedF.dupOffParalleloCm;
    gPOF.elaboraParallelo = savedF.elaboraParallelo;
    gPOX.nRipetiOffset = savedX.nRipetiOffset;

    QList<QGraphicsItem*> copies;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        if (diTipo(item, TYPE_HANDLE) || diTipo(item->parentItem(), TYPE_INFISSO))
            continue;
        if (diTipo(item, TYPE_LABEL) && !diTipo(item->parentItem(), TYPE_OPENING))
            continue;
        copies.append(item);
    }
    if (!copies.isEmpty()) {
        undoStack->push(new DeleteCommand(originals));
        aggiornaSubito3D = true;
        daAggiornare3D = false;
        m_scene->clearSelection();
        CTipoObjRec* obj = createObjFromList(copies, currentLayer(), true);
        if (obj) {
            obj->setSelectableMovable();
            obj->setMyDocument(this);
            obj->calcolaAltezza();
            m_list_currentSelection.clear();
            m_statoSelezione = kOggetto;
            ui->toolButton_Oggetti->setChecked(true);
            on_toolButton_Freccia_clicked();
            obj->selectItem();
            on_toolButton_Oggetti_clicked();
            obj->calcolaAltezza();
            verificaSelezione(false, false);
            for (QGraphicsItem* item : qAsConst(copies)) {
                if (auto* element = dynamic_cast<CTipiElementi*>(item))
                    element->removeFrom3D();
                item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                item->setFlag(QGraphicsItem::ItemIsMovable, false);
            }
            // The 3D view has no entry for a whole object yet: it shows the
            // object once it is rebuilt.
            undoStack->push(new AddCommand(obj, m_scene, currentLayer(), false));
        }
    }
    undoStack->endMacro();
}

void MainWindow::on_actionSepara_oggetto_triggered()
{
    QList<CTipoObjRec*> objects;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        if (!item->isVisible())
            continue;
        if (auto* obj = qgraphicsitem_cast<CTipoObjRec*>(item))
            objects.append(obj);
    }
    // Nothing to split: no step to undo for nothing.
    if (objects.isEmpty())
        return;
    m_list_currentSelection.clear();
    undoStack->beginMacro(tr("Separa oggetto"));
    for (CTipoObjRec* obj : qAsConst(objects)) {
        const QList<QGraphicsItem*> members = obj->childItems();
        auto* group = new QGraphicsItemGroup(obj->parentItem());
        QList<QGraphicsItem*> moved;
        for (QGraphicsItem* c : members) {
            auto* element = dynamic_cast<CTipiElementi*>(c);
            if (!element || diTipo(c, TYPE_HANDLE) || diTipo(c, TYPE_LABEL))
                continue;
            // The clone stays in the object, so that undo shows it whole.
            CTipiElementi* clone = element->newclone();
            auto* cloneItem = dynamic_cast<QGraphicsItem*>(clone);
            auto hasHoles = [](const QGraphicsItem* polygon) {
                const QList<QGraphicsItem*> children = polygon->childItems();
                return std::any_of(children.begin(), children.end(),
                                   [](const QGraphicsItem* k) { return diTipo(k, TYPE_POLYGON); });
            };
            // A polygon's clone may come with its holes already.
            if (diTipo(c, TYPE_POLYGON) && cloneItem && !hasHoles(cloneItem)) {
                for (QGraphicsItem* hole : c->childItems()) {
                    if (!diTipo(hole, TYPE_POLYGON))
                        continue;
                    auto* holeElement = dynamic_cast<CTipiElementi*>(hole);
                    CTipiElementi* holeClone = holeElement ? holeElement->newclone() : nullptr;
                    if (auto* holeItem = dynamic_cast<QGraphicsItem*>(holeClone))
                        holeItem->setParentItem(cloneItem);
                }
            }
            group->addToGroup(c);
            moved.append(c);
        }
        m_scene->destroyItemGroup(group);
        for (QGraphicsItem* c : members) {
            if (auto* element = dynamic_cast<CTipiElementi*>(c))
                element->removeFrom3D();
        }
        CTipoLucRec* floor = CTipoObjRec::getLayer(obj);
        for (QGraphicsItem* m : qAsConst(moved)) {
            auto* element = dynamic_cast<CTipiElementi*>(m);
            if (auto* inner = qgraphicsitem_cast<CTipoObjRec*>(m)) {
                const QTransform own = inner->transform();
                inner->setTransform(own.inverted());
                inner->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                inner->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, false);
                inner->addHandles();
                inner->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
                inner->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, true);
                m_list_currentSelection.append(inner);
                inner->setFlag(QGraphicsItem::ItemIsSelectable, true);
                inner->setSelectableMovable();
                inner->selectItem();
                inner->setTransform(own);
            } else {
                element->setMyDocument(this);
                element->setSelectableMovable();
                if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(m))
                    seg->aggiornaPosNoLabels();
                else
                    element->aggiornaPos();
                element->addHandles();
                if (!diTipo(m, TYPE_DIMENSION))
                    element->addLabels();
                m_list_currentSelection.append(element);
                selezionaTutto = true;
                element->selectItem();
                selezionaTutto = false;
                if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(m))
                    mesh->createSelectionPolygon();
                m->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            }
            undoStack->push(new AddCommand(m, m_scene, floor, false));
        }
        undoStack->push(new DeleteCommand(static_cast<QGraphicsItem*>(obj)));
    }
    // Imported drawings are taken apart by their own command, not built
    // yet: they stay as they are.
    undoStack->endMacro();
    m_scene->makeItemsControllable(true);
    m_statoSelezione = verificaSelezione(false, false);
}
