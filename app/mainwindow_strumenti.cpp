// The small geometric tools of the edit menus and the palette: diagonals,
// conversions, portions, smoothing, alignment onto a segment, points on
// centroids and the cut along a line from the menu.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QInputDialog>
#include <QUndoStack>

#include "Dialog/dialogintersezionediagonali.h"
#include "Dialog/dialognumerovertici.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"

namespace {

// Gives the TYPE_ code of an item by taking off the QGraphicsItem::UserType offset, so that it can
// be compared with the TYPE_ constants directly. A null item gives 0.
int codice(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : 0;
}

// Keeps the selected items that qgraphicsitem_cast recognises as polygons by their type(). A null
// scene gives an empty list, which sends the smoothing controls to the default polygon.
QList<CTipoSolSpezRec*> poligoniSelezionati(Scene* scene)
{
    QList<CTipoSolSpezRec*> out;
    const QList<QGraphicsItem*> selected = scene ? scene->selectedItems() : QList<QGraphicsItem*>();
    for (QGraphicsItem* item : selected) {
        if (auto* poly = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            out << poly;
    }
    return out;
}

} // namespace

// --- intersection of diagonals ---

void MainWindow::on_actionIntersezione_diagonali_triggered()
{
    const QList<QGraphicsItem*> selected = m_scene->listSelectedItemPrincipali();
    // With nothing selected the tool switches to drawing, so that the user traces the base line.
    // With a selection, exactly one segment is required before the dialog opens.
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Non ci sono elementi selezionati. Disegna direttamente la linea di base"));
        setDisegna();
        m_scene->setMode(kIntersezioneDiagonali);
        m_view->setCursor(Qt::CrossCursor);
        // value(0) gives null when the scene has no view, so the pointer is tested before use.
        if (QGraphicsView* first = m_scene->views().value(0))
            first->setCursor(Qt::CrossCursor);
        return;
    }
    if (selected.size() > 1) {
        utility::alertMessage(tr("Devi selezionare un solo elemento"));
        return;
    }
    // The size checks above leave exactly one item here, so first() is that item and there is no
    // order to depend on.
    if (!qgraphicsitem_cast<CTipoSegRec*>(selected.first())) {
        utility::alertMessage(tr("L'elemento selezionato non è un segmento"));
        return;
    }
    DialogIntersezioneDiagonali dialog(this);
    dialog.exec();
}

// Opens the same dialog with a base handed over by the caller; the menu action opens it without
// one.
void MainWindow::apriIntersezioneDiagonali(QGraphicsItem* base)
{
    DialogIntersezioneDiagonali dialog(this, base);
    dialog.exec();
}

// --- conversions ---

void MainWindow::on_actionTrasforma_in_poligono_triggered()
{
    DialogNumeroVertici dialog(this);
    // The dialog comes before any conversion, so refusing it leaves every element as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The selection is held in a local list, so conversions that change what is selected do not
    // disturb the loop.
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected)
        ConversioniElementi::itemToSol(item, gPOE.maxSegSpezzata, currentLayer(), true);
}

void MainWindow::on_actionConverti_mesh_in_trymesh_triggered()
{
    const QList<QGraphicsItem*> selected = m_scene->listSelectedItemPrincipali();
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati"));
        return;
    }
    if (selected.size() > 1) {
        utility::alertMessage(tr("Attenzione! devi selezionare un solo elemento"));
        return;
    }
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(selected.first());
    if (!mesh) {
        utility::alertMessage(tr("Attenzione! L'elemento selezionato non è una mesh!"));
        return;
    }
    // Only grid meshes are converted. Another kind of mesh ends here without a message and without
    // an undo step.
    if (mesh->m_tipoMesh != kGridMesh)
        return;
    // Replaced as the cut replaces a grid mesh, so that undo gives it back
    // and closing asks to save.
    auto* copy = static_cast<CTipoMeshRec*>(mesh->newclone());
    if (!copy)
        return;
    // The conversion is tried on the clone, before the macro opens. If it fails the clone is
    // deleted, the selected mesh is untouched and the undo stack has no empty step.
    if (!copy->convertiMeshinTriMesh()) {
        delete copy;
        return;
    }
    // Removal and insertion form one macro, so a single undo takes out the converted copy and
    // brings the grid mesh back.
    undoStack->beginMacro(tr("Converti mesh in trymesh"));
    undoStack->push(new DeleteCommand(mesh));
    undoStack->push(new AddCommand(copy, m_scene, copy->parentItem(), true));
    undoStack->endMacro();
}

// --- portions ---

bool MainWindow::chiediPorzioni()
{
    bool ok = false;
    // The last count used is proposed again, and the dialog accepts 1 to 100 in steps of 1.
    const int n = QInputDialog::getInt(this, tr("Inserimento dati"), tr("Numero porzioni:"), gPOF.numPorzioni, 1, 100,
                                       1, &ok);
    // The shared count changes only on confirmation. After a cancel the false result tells the
    // caller to stop, and the earlier count stays for the next time.
    if (ok)
        gPOF.numPorzioni = n;
    return ok;
}

// Shared by the two portion buttons: asPoints is handed to each element and macro names the undo
// step. The count is not passed on, since chiediPorzioni leaves it in gPOF.numPorzioni.
void MainWindow::suddividiSelezione(bool asPoints, const QString& macro)
{
    const QList<CTipiElementi*> elements = m_scene->listSelectedItem(true, false);
    // The order of the two tests matters: with nothing selected the question is never asked. Both
    // come before beginMacro, so a cancel leaves no empty step.
    if (elements.isEmpty() || !chiediPorzioni())
        return;
    undoStack->beginMacro(macro);
    for (CTipiElementi* element : elements)
        element->suddividiInPorzioni(asPoints);
    undoStack->endMacro();
}

void MainWindow::on_toolButton_spezzoni_ptAgg_clicked()
{
    suddividiSelezione(true, tr("Genera punti aggancio"));
}

void MainWindow::on_toolButton_suddividi_porzioni_clicked()
{
    suddividiSelezione(false, tr("Suddivisione in porzioni"));
}

// --- smoothing of polylines ---

void MainWindow::on_arrotondaCheckBox_clicked(bool on)
{
    // With no polygon selected the check box only sets the default polygon; nothing is redrawn and
    // the document is not marked as changed.
    const QList<CTipoSolSpezRec*> polygons = poligoniSelezionati(m_scene);
    if (polygons.isEmpty()) {
        defaultPolygon()->setArrotonda(on);
        return;
    }
    for (CTipoSolSpezRec* poly : polygons) {
        // The flag and the path must agree: switching on builds the smoothed path, switching off
        // drops it. The 3D shape is refreshed after either one.
        poly->setArrotonda(on);
        if (on)
            poly->createSmothedPath();
        else
            poly->setPath(nullptr);
        poly->update3D();
    }
    usaRenderOneFrame();
    // Saved data changed: closing asks first.
    setModificato(true);
    m_scene->update();
}

void MainWindow::on_arrotondaSlider_valueChanged(int value)
{
    // Maps the slider onto a coefficient starting at 0.5: a value of 0 gives 0.5, 50 gives 0.75
    // and 100 gives 1.0. Dividing by 200.0 rather than 200 keeps the fraction.
    const qreal coeff = 0.5 + value / 200.0;
    const QList<CTipoSolSpezRec*> polygons = poligoniSelezionati(m_scene);
    if (polygons.isEmpty()) {
        defaultPolygon()->setCoeffArrotondamento(coeff);
        return;
    }
    for (CTipoSolSpezRec* poly : polygons) {
        // A selected polygon takes the coefficient only while its smoothing is on, and its path is
        // rebuilt at once to match. The default polygon above takes it in either state.
        if (poly->arrotonda()) {
            poly->setCoeffArrotondamento(coeff);
            poly->createSmothedPath();
        }
        poly->update3D();
    }
    usaRenderOneFrame();
    setModificato(true);
    m_scene->update();
}

// --- alignment onto a segment ---

void MainWindow::on_toolButton_allinea_su_segmento_clicked()
{
    // Only the segments selected now are aligned: without one the click
    // that follows would do nothing.
    bool anySegment = false;
    // One segment among the selected elements is enough; elements of other kinds do not stop the
    // tool.
    for (QGraphicsItem* item : m_scene->listSelectedItemPrincipali())
        anySegment = anySegment || qgraphicsitem_cast<CTipoSegRec*>(item);
    if (!anySegment) {
        mostraMessaggioStato(tr("Seleziona i segmenti da adeguare all'allineamento"));
        return;
    }
    mostraMessaggioStato(tr("Clicca il segmento o il lato su cui allineare i segmenti selezionati"));
    // The axis snap setting is saved before it is forced on. In the other order the user's own
    // setting would be lost.
    salvaAggancioAsse = gPOG.aggancioAsse;
    gPOG.aggancioAsse = true;
    // The same order holds for the mode: previousMode has to take the present mode before kSetTrim
    // replaces it.
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->sceneMode = kSetTrim;
    m_scene->setTrimCursor();
    // The selection is stored while it still holds the segments to align, because the next click
    // is meant for the target segment or side.
    m_scene->saveCurrentSelection();
}

void MainWindow::on_actionAdegua_segmenti_su_allineamento_triggered()
{
    on_toolButton_allinea_su_segmento_clicked();
}

// --- snap points on centroids ---

void MainWindow::on_actionGenera_punto_aggancio_su_baricentro_triggered()
{
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati"));
        return;
    }
    // Kinds for which no centroid point is made. They are TYPE_ codes without the UserType offset,
    // so the item's type goes through codice before the lookup.
    static const QList<int> esclusi{TYPE_HANDLE, TYPE_PUNTO, TYPE_MARKER, TYPE_CAMERA, TYPE_DIMENSION, TYPE_LIGHT};
    // All centroids are computed before the first point is added, so nothing the insertions do to
    // the scene or the selection can alter them.
    QList<QPointF> centri;
    for (QGraphicsItem* item : selected) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (element && !esclusi.contains(codice(item)))
            centri << element->baricentro();
    }
    undoStack->beginMacro(tr("Punti su baricentro"));
    MyPuntoGraphicItem* prototipo = defaultPunto();
    // The point prototype is switched to the attacco marker while the points are made. Its own
    // type is kept here and put back after the loop, so points drawn later by hand keep the user's
    // choice.
    const MarkerType tipo = prototipo->markerType();
    prototipo->setMarkerType(attacco);
    for (const QPointF& at : centri) {
        MyPuntoGraphicItem* point = m_scene->markerAdd(overlayLayer);
        // A failed insertion leaves the loop but not the function: the prototype still has to be
        // restored and the macro closed.
        if (!point)
            break;
        // setPos works in the parent's coordinates while the centroid is in scene coordinates.
        // With an unrotated, unscaled parent at (100, 50), the scene point (130, 70) becomes (30,
        // 20). Without a parent the two systems are the same.
        point->setPos(point->parentItem() ? point->parentItem()->mapFromScene(at) : at);
        // Drawn with the pen and at the height of the moment, not the marker's.
        const int index = spessoreCorrente();
        // The pen index can be outside the table, or its entry can be null; the thickness then
        // falls back to 1.
        const qreal thickness =
            index >= 0 && index < m_listSpessorePenne.size() && m_listSpessorePenne.at(index)
                ? m_listSpessorePenne.at(index)->spessorePixel()
                : 1;
        // The outline is drawn at the pen's thickness divided by 2.5: 5 pixels become 2, and the
        // fallback of 1 becomes 0.4.
        point->setPen(QPen(coloreAttuale, thickness / 2.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        point->setQuotaELemento(m_scene->currentZeta());
    }
    prototipo->setMarkerType(tipo);
    undoStack->endMacro();
}

// --- measurements ---

void MainWindow::on_pushButton_rigeneraMisure_clicked()
{
    // The selection list holds elements of every kind; only the polygons have their labels added
    // again.
    for (CTipiElementi* element : m_list_currentSelection) {
        if (auto* poly = dynamic_cast<CTipoSolSpezRec*>(element))
            poly->addLabels();
    }
}

// --- the cut along a line, from the menu ---

namespace {

// Cuts the active floor along the segment (every kind, or the active one).
// A line that crosses nothing leaves no step: the user is told why.
void tagliaCon(MainWindow& w, CTipoSegRec* cutter, bool tutti)
{
    CTipoLucRec* floor = w.currentLayer();
    // Count and index are both noted, because a push after an undo can leave the count as it was.
    // With 5 steps and the index at 4, a push discards the undone step and adds its own: the count
    // is still 5 but the index is now 5.
    const int steps = w.undoStack->count();
    const int at = w.undoStack->index();
    CTipoObjRec::ritaglia(&w, floor, floor, floor, cutter, tutti);
    if (w.undoStack->count() == steps && w.undoStack->index() == at)
        w.mostraMessaggioStato(MainWindow::tr("Il segmento di taglio non attraversa alcun elemento"));
}

} // namespace

// One selected segment cuts at once. With nothing selected the line is drawn first, in
// kTagliaAttivi mode. Any other selection is refused with a message.
void MainWindow::on_actionElementi_attivi_triggered()
{
    const QList<QGraphicsItem*> selected = m_scene->listSelectedItemPrincipali();
    if (selected.isEmpty()) {
        m_view->setToolTip(tr("Traccia la linea di taglio"));
        setDisegna();
        m_scene->setMode(kTagliaAttivi);
        m_view->setCursor(Qt::CrossCursor);
        m_scene->setFaseInserimento(true);
        m_scene->setTagliaCursor();
        mostraMessaggioStato(tr("Traccia la linea di taglio"));
        return;
    }
    if (selected.size() > 1) {
        utility::alertMessage(
            tr("Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di taglio"));
        return;
    }
    auto* cutter = qgraphicsitem_cast<CTipoSegRec*>(selected.first());
    if (!cutter) {
        utility::alertMessage(tr("Attenzione! L'elemento selezionato non è un segmento!"));
        return;
    }
    // False limits the cut to the active kind; on_actionTaglia_tutto_triggered passes true to
    // reach every kind.
    tagliaCon(*this, cutter, false);
}

void MainWindow::on_actionTaglia_tutto_triggered()
{
    const QList<QGraphicsItem*> selected = m_scene->listSelectedItemPrincipali();
    int segments = 0;
    // Only segments are counted, so other selected elements neither block the cut nor serve as
    // cutter.
    for (QGraphicsItem* item : selected)
        segments += qgraphicsitem_cast<CTipoSegRec*>(item) ? 1 : 0;
    if (segments == 0) {
        // Other elements may be selected at this point; they are deselected before the cutting
        // line is drawn.
        m_scene->clearSelection();
        m_view->setToolTip(tr("Traccia la linea di taglio"));
        setDisegna();
        m_scene->setMode(kTaglia);
        m_scene->setFaseInserimento(true);
        m_scene->setTagliaCursor();
        mostraMessaggioStato(tr("Traccia la linea di taglio"));
        return;
    }
    if (segments > 1) {
        utility::alertMessage(
            tr("Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di taglio"));
        return;
    }
    // The scene hands its selection back in no fixed order: the one segment
    // among the selected elements is the cutter, whichever comes first.
    CTipoSegRec* cutter = nullptr;
    // The count above proved that there is exactly one segment, so the loop assigns once and the
    // cutter is not null when it is used.
    for (QGraphicsItem* item : selected)
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
            cutter = seg;
    tagliaCon(*this, cutter, true);
}
