// Grouping the selection into one object and dissolving objects into their
// members again, each one undo step.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsItemGroup>
#include <QGraphicsTextItem>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

#include "Dialog/dialogscegliseparadwg.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "elements/annidamento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/elementkinds.h"
#include "elements/finituranuovi.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

namespace {

// kind is an offset from QGraphicsItem::UserType, which is 65536, so kind 5 matches type 65541. A
// null item is of no kind.
bool diTipo(const QGraphicsItem* item, int kind)
{
    return item && item->type() == QGraphicsItem::UserType + kind;
}

} // namespace

void MainWindow::on_pushButton_raggruppa_oggetto_clicked()
{
    on_actionRaggruppa_in_oggetto_triggered();
}

void MainWindow::on_pushButton_separa_oggetto_clicked()
{
    on_actionSepara_oggetto_triggered();
}

// The object is made of copies: the selection is duplicated in place, the originals are deleted
// and the copies become the members. All of it is one macro, so a single undo takes the object
// away and brings the originals back.
void MainWindow::on_actionRaggruppa_in_oggetto_triggered()
{
    QList<QGraphicsItem*> originals = m_scene->selectedItems();
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        QGraphicsItem* parent = item->parentItem();
        const FinituraNuovi::Riga* riga = FinituraNuovi::di(item);
        const FinituraNuovi::Riga* holder = FinituraNuovi::di(parent);
        // An item stays out by its own row, by its parent's row or by lying on the overlay. The
        // overlayLayer test matters for items without a parent: null would otherwise equal a
        // missing overlay.
        const bool out = (riga && riga->nonRaggruppabile) || (holder && holder->figliNonRaggruppabili)
                         || (overlayLayer && parent == overlayLayer);
        if (out) {
            originals.removeAll(item);
            item->setSelected(false);
        }
    }
    if (originals.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return;
    }
    // In the object the elements lie one level deeper.
    if (!Annidamento::entra(currentLayer(), originals, 1)) {
        // Both refusals return before beginMacro, so they leave no step in the history.
        utility::alertMessage(tr("Impossibile raggruppare in oggetto: %1.").arg(Annidamento::oltreIlLimite()));
        return;
    }
    undoStack->beginMacro(tr("Raggruppa in oggetto"));

    // In-place copies: the duplication with every offset at nought.
    const tipoPOG savedG = gPOG;
    // The structures are saved whole but put back field by field below: another field overridden
    // here needs its own line there.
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

    // The duplication must leave its copies selected, since they are picked up from the selection
    // here.
    QList<QGraphicsItem*> copies;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        const FinituraNuovi::Riga* riga = FinituraNuovi::di(item);
        const FinituraNuovi::Riga* holder = FinituraNuovi::di(item->parentItem());
        // A copy left out here is not made a member, while its original is still deleted with the
        // rest.
        if ((riga && riga->fuoriDalGruppo && riga->fuoriDalGruppo(item)) || (holder && holder->figliFuoriDalGruppo))
            continue;
        copies.append(item);
    }
    if (!copies.isEmpty()) {
        undoStack->push(new DeleteCommand(originals));
        aggiornaSubito3D = true;
        daAggiornare3D = false;
        m_scene->clearSelection();
        CTipoObjRec* obj = CTipoObjRec::createObjFromList(this, copies, currentLayer(), true);
        if (obj) {
            obj->setSelectableMovable();
            obj->setMyDocument(this);
            obj->calcolaAltezza();
            m_list_currentSelection.clear();
            m_statoSelezione = kOggetto;
            // setChecked emits no clicked signal, so the two button slots are called by hand, the
            // arrow's before the object is selected and the objects' after it.
            ui->toolButton_Oggetti->setChecked(true);
            on_toolButton_Freccia_clicked();
            obj->selectItem();
            on_toolButton_Oggetti_clicked();
            obj->calcolaAltezza();
            verificaSelezione(false, false);
            // As members the copies must not act alone: their own 3D bodies go before the object
            // is added with its own, and they can no longer be dragged or report geometry changes.
            for (QGraphicsItem* item : qAsConst(copies)) {
                if (auto* element = dynamic_cast<CTipiElementi*>(item))
                    element->removeFrom3D();
                item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                item->setFlag(QGraphicsItem::ItemIsMovable, false);
            }
            // Adding it builds the whole object in the 3D view.
            undoStack->push(new AddCommand(obj, m_scene, currentLayer(), false));
        }
    }
    undoStack->endMacro();
}

// The real members move out to the object's parent and clones take their places in the object,
// which is then deleted. Undo therefore brings back an object filled with clones.
void MainWindow::on_actionSepara_oggetto_triggered()
{
    QList<CTipoObjRec*> objects;
    QList<QGraphicsItem*> drawings;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        if (!item->isVisible())
            continue;
        if (auto* obj = qgraphicsitem_cast<CTipoObjRec*>(item))
            objects.append(obj);
        else if (qgraphicsitem_cast<DXFGraphicsItem*>(item))
            drawings.append(item);
    }
    // Nothing to split: no step to undo for nothing, and the user told why.
    if (objects.isEmpty() && drawings.isEmpty()) {
        mostraMessaggioStato(tr("Seleziona un oggetto o un disegno importato da separare"));
        return;
    }
    m_list_currentSelection.clear();
    // Taking drawings apart is no step of the history: alone, it opens none.
    if (!objects.isEmpty())
        undoStack->beginMacro(tr("Separa oggetto"));
    for (CTipoObjRec* obj : qAsConst(objects)) {
        // Taken before any clone exists, so the loops below never walk over the clones.
        const QList<QGraphicsItem*> members = obj->childItems();
        // The group is only a carrier: addToGroup keeps each item's place and transformation in
        // the scene, and destroyItemGroup hands the items to the group's parent, here the object's
        // own. A member at (5, 2) in an unturned object at (100, 0) ends at (105, 2).
        auto* group = new QGraphicsItemGroup(obj->parentItem());
        QList<QGraphicsItem*> moved;
        for (QGraphicsItem* c : members) {
            // Adornments and plain items stay in the object and go with it; the freed elements get
            // new handles and labels below.
            auto* element = dynamic_cast<CTipiElementi*>(c);
            if (!element || ElementKinds::hasTrait(c, ElementKinds::Adornment))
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
                // Holes are cloned only when the clone has none, or each would be there twice. The
                // original holes leave with their polygon as its children.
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
            // Only one level is dissolved: a nested object comes out whole.
            if (auto* inner = qgraphicsitem_cast<CTipoObjRec*>(m)) {
                const QTransform own = inner->transform();
                // The handles are made and the object selected while it carries the inverse of its
                // own transformation, a scale of 2 becoming 0.5; the real one returns last. The
                // flags are off meanwhile so that adding handles sends no geometry changes.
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
                // A row can replace the positioning, drop the labels or add a step after the
                // selection. Without a row the element takes the default path.
                const FinituraNuovi::Riga* riga = FinituraNuovi::di(m);
                if (riga && riga->posaSeparato)
                    riga->posaSeparato(m);
                else
                    element->aggiornaPos();
                element->addHandles();
                if (!riga || !riga->senzaEtichette)
                    element->addLabels();
                m_list_currentSelection.append(element);
                selezionaTutto = true;
                element->selectItem();
                selezionaTutto = false;
                if (riga && riga->dopoSelezione)
                    riga->dopoSelezione(m);
                // Grouping switched this off on its members, so a freed element needs it back to
                // report its moves.
                m->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            }
            undoStack->push(new AddCommand(m, m_scene, floor, false));
        }
        // Deleted after its members are added: undo runs backwards, so the object returns before
        // the additions are undone.
        undoStack->push(new DeleteCommand(static_cast<QGraphicsItem*>(obj)));
    }
    // Cancelling this question leaves the drawings whole but keeps the split of the objects.
    if (!drawings.isEmpty()) {
        DialogScegliSeparaDWG ask(this);
        if (ask.exec() == QDialog::Accepted)
            separaDWGDXF(drawings, ask.okSeparazioneInPiani());
    }
    // The list has not changed since beginMacro, so the same test pairs the two calls.
    if (!objects.isEmpty())
        undoStack->endMacro();
    m_scene->makeItemsControllable(true);
    m_statoSelezione = verificaSelezione(false, false);
}
