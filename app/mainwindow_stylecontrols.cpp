// The style strip of the property panel: line and area colours, thickness,
// line type, material, transparency, the bucket's modes and the print mark.
// Each control changes the selection, or with nothing selected the
// prototype of the element the current tool draws.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include <QAction>
#include <QColorDialog>
#include <QUndoStack>

#include "app/prototipimodo.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/stilitipo.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

using Prototipo = PrototipiModo::Prototipo;
using Tabella = PrototipiModo::Tabella;

// The tool modes in which each prototype takes the line colour, used when nothing is selected.
// Tools that place an element with several clicks list the modes of those clicks too, so a colour
// can be changed halfway through. A new drawing mode must be added to each of these tables that
// concerns it.
const Tabella kColore = {
    {Prototipo::Segmento, {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {Prototipo::Muro, {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {Prototipo::Apertura, {kDrawOpening, kSetClickMouseOpening_1, kSetClickMouseOpening_2}},
    {Prototipo::Poligono, {kDrawPolygon}},
    {Prototipo::Cerchio, {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {Prototipo::Arco, {kDrawArc, kSetClickMouseArc_1, kSetClickMouseArc_2}},
    {Prototipo::Testo, {kDrawText}},
    {Prototipo::Quota, {kDrawDimension}},
    {Prototipo::Rettangolo, {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {Prototipo::Scala, {kDrawStair, kSetClickMouseStair_1, kSetClickMouseStair_2}},
    {Prototipo::Mesh, {kDrawMesh}},
    {Prototipo::Punto, {kDrawPunto}},
};

// The shorter list for the area colour: segments, openings, texts, dimensions, stairs and points
// are in kColore but not here.
const Tabella kColoreArea = {
    {Prototipo::Muro, {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {Prototipo::Poligono, {kDrawPolygon}},
    {Prototipo::Cerchio, {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {Prototipo::Arco, {kDrawArc, kSetClickMouseArc_1, kSetClickMouseArc_2}},
    {Prototipo::Rettangolo, {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {Prototipo::Mesh, {kDrawMesh}},
};

// The second clicks of circles, arcs and rectangles draw no outline.
const Tabella kSpessore = {
    {Prototipo::Segmento, {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {Prototipo::Muro, {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {Prototipo::Poligono, {kDrawPolygon}},
    {Prototipo::Cerchio, {kDrawCircle, kSetClickMouseCircle_1}},
    {Prototipo::Arco, {kDrawArc, kSetClickMouseArc_1}},
    {Prototipo::Quota, {kDrawDimension}},
    {Prototipo::Rettangolo, {kDrawRect, kSetClickMouseRect_1}},
    {Prototipo::Punto, {kDrawPunto}},
};

// The slab mode shares the polygon prototype here and in kMateriale, but not in the colour,
// thickness and transparency tables. As with thickness, the second clicks of circles, arcs and
// rectangles are left out.
const Tabella kTipoLinea = {
    {Prototipo::Segmento, {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {Prototipo::Poligono, {kDrawPolygon, kDrawSlab}},
    {Prototipo::Cerchio, {kDrawCircle, kSetClickMouseCircle_1}},
    {Prototipo::Arco, {kDrawArc, kSetClickMouseArc_1}},
    {Prototipo::Quota, {kDrawDimension}},
    {Prototipo::Rettangolo, {kDrawRect, kSetClickMouseRect_1}},
};

// Lists the prototypes that can take a material. Segments, arcs, texts, dimensions and points are
// absent, so choosing a material with those tools only changes the current material and its
// preview.
const Tabella kMateriale = {
    {Prototipo::Muro, {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {Prototipo::Apertura, {kDrawOpening, kSetClickMouseOpening_1, kSetClickMouseOpening_2}},
    {Prototipo::Poligono, {kDrawPolygon, kDrawSlab}},
    {Prototipo::Cerchio, {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {Prototipo::Rettangolo, {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {Prototipo::Scala, {kDrawStair, kSetClickMouseStair_1, kSetClickMouseStair_2}},
    {Prototipo::Mesh, {kDrawMesh}},
};

// Covers the same prototypes as kColore except openings.
const Tabella kTrasparenza = {
    {Prototipo::Segmento, {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {Prototipo::Muro, {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {Prototipo::Poligono, {kDrawPolygon}},
    {Prototipo::Cerchio, {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {Prototipo::Arco, {kDrawArc, kSetClickMouseArc_1, kSetClickMouseArc_2}},
    {Prototipo::Testo, {kDrawText}},
    {Prototipo::Quota, {kDrawDimension}},
    {Prototipo::Rettangolo, {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {Prototipo::Scala, {kDrawStair}},
    {Prototipo::Mesh, {kDrawMesh}},
    {Prototipo::Punto, {kDrawPunto}},
};

// CTipiElementi and QGraphicsItem are reached from one another by a cross-cast, which needs
// dynamic_cast. The result is null for a null element or one that is not a graphics item.
QGraphicsItem* comeItem(CTipiElementi* element)
{
    return dynamic_cast<QGraphicsItem*>(element);
}

// Every item the selection's commands reach: an object stands for its
// contents, nested ones too.
template <typename F>
void perOgniContenuto(const QList<QGraphicsItem*>& items, F f)
{
    // The object itself is not passed to f, only what it contains. An object holding a wall and an
    // inner object with two segments calls f three times; an empty object calls it never.
    for (QGraphicsItem* item : items) {
        if (qgraphicsitem_cast<CTipoObjRec*>(item))
            perOgniContenuto(item->childItems(), f);
        else
            f(item);
    }
}

// The element kinds a material choice reaches; sectors, arcs, segments and
// texts have no face to take one.
bool prendeMateriale(int type)
{
    // A type without a row in the style table counts as taking no material, so unknown kinds are
    // left out rather than reached by mistake.
    const StiliTipo::Riga* stili = StiliTipo::righe().riga(type);
    return stili && stili->prendeMateriale;
}

void daiMateriale(CTipiElementi* element, CTipoMateriale* material)
{
    auto* item = comeItem(element);
    const StiliTipo::Riga* stili = StiliTipo::di(item);
    // Kinds without a material function are skipped silently, so callers need not test the kind of
    // the prototype first.
    if (stili && stili->materiale)
        stili->materiale(item, material);
}

// The print check box: the element kind of each page and its prototype.
struct PaginaStampa
{
    // Compared with currentPanel to find the row for the page being shown.
    int pagina;
    // A TYPE_ code without the QGraphicsItem::UserType offset, which is added where the items are
    // compared.
    int tipo;
    // When this is false the prototipo field of the row is not read, and the check box has no
    // effect while nothing is selected.
    bool conPrototipo;
    Prototipo prototipo;
};

// One row for each page whose print check box works. On a page that is not listed the click
// changes nothing.
const PaginaStampa kPagineStampa[] = {
    {kSegmentiPanel, TYPE_SEGMENTI, true, Prototipo::Segmento},
    {kPoligonoPanel, TYPE_POLYGON, true, Prototipo::Poligono},
    {kMeshPanel, TYPE_MESH, true, Prototipo::Mesh},
    {kCerchioPanel, TYPE_CIRCLE, true, Prototipo::Cerchio},
    {kArcoPanel, TYPE_ARC, true, Prototipo::Arco},
    {kRettangoloPanel, TYPE_RECT, true, Prototipo::Rettangolo},
    {kScalaPanel, TYPE_STAIRS, true, Prototipo::Scala},
    // No picture is kept as a prototype: new pictures take nothing from one.
    {kImmaginePanel, TYPE_IMMAGINI, false, Prototipo::Segmento},
    // The object marks its contents too.
    {kOggettoPanel, TYPE_OGGETTI, false, Prototipo::Segmento},
    {kMuroPanel, TYPE_WALL, true, Prototipo::Muro},
    {kAperturaPanel, TYPE_OPENING, true, Prototipo::Apertura},
    {kMarkerPanel, TYPE_PUNTO, true, Prototipo::Punto},
};

} // namespace

void MainWindow::on_colori_activated(int row)
{
    // A row without a favourite colour, such as -1, leaves the current colour and the selection
    // alone.
    if (row < 0 || row >= coloriPreferiti.size())
        return;
    coloreAttuale = coloriPreferiti.at(row);
    colori_currentChanged(coloreAttuale);
}

void MainWindow::on_coloriAree_activated(int row)
{
    if (row < 0 || row >= coloriPreferiti.size())
        return;
    coloreAttualeAree = coloriPreferiti.at(row);
    coloriAree_currentChanged(coloreAttualeAree);
}

// Lets a colour be chosen by its row from code, through the same path and the same range check as
// a choice in the list.
void MainWindow::setColor(int row)
{
    on_colori_activated(row);
}

void MainWindow::setAreaColor(int row)
{
    on_coloriAree_activated(row);
}

void MainWindow::setSpessore(int row)
{
    if (row < 0 || row >= ui->spessori->count())
        return;
    ui->spessori->setCurrentIndex(row);
    // QComboBox emits activated only for a choice made by the user, so setCurrentIndex alone would
    // move the list without applying the thickness.
    on_spessori_activated(row);
}

void MainWindow::on_sceltaColore_clicked()
{
    QColorDialog dialog(coloreAttuale, this);
    // The current colour is replaced only after an accepted dialog with a valid colour, so a
    // cancel changes neither the button nor the elements.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    coloreAttuale = dialog.selectedColor();
    ui->sceltaColore->update();
    colori_currentChanged(coloreAttuale);
    ui->sceltaColore->setColor(coloreAttuale);
}

void MainWindow::on_sceltaColoreAree_clicked()
{
    const QColor colour = QColorDialog::getColor(coloreAttualeAree, this, QString());
    // QColorDialog::getColor returns an invalid colour when the dialog is cancelled; the current
    // area colour then stays.
    if (!colour.isValid())
        return;
    coloreAttualeAree = colour;
    ui->sceltaColoreAree->setColor(colour);
    ui->sceltaColoreAree->update();
    coloriAree_currentChanged(colour);
}

void MainWindow::colori_currentChanged(const QColor& colour)
{
    // The selection comes first; the prototype of the current mode is used only when there is
    // none. The button and the favourites follow the colour in both cases, even when the current
    // tool has no line colour.
    if (m_statoSelezione != kNessuna) {
        changeColorSelection(colour);
    } else if (CTipiElementi* def = PrototipiModo::delModo(*this, kColore)) {
        changeColorItem(comeItem(def), colour);
    }
    ui->sceltaColore->setColor(colour);
    ui->sceltaColore->update();
    checkFavoriteColor(colour);
}

void MainWindow::coloriAree_currentChanged(const QColor& colour)
{
    // The same choice as for the line colour, but with kColoreArea, so tools such as segment or
    // text leave their prototype as it is.
    if (m_statoSelezione != kNessuna) {
        changeColorAreaSelection(colour);
    } else if (CTipiElementi* def = PrototipiModo::delModo(*this, kColoreArea)) {
        changeColorAreaItem(comeItem(def), colour);
    }
    ui->sceltaColoreAree->setColor(colour);
    ui->sceltaColoreAree->update();
    checkFavoriteAreaColor(colour);
}

void MainWindow::on_spessori_activated(int row)
{
    // A row the table does not have names no thickness.
    if (row < 0 || row >= m_listSpessorePenne.size())
        return;
    // The current thickness is stored before the branch, so it changes whether the row then goes
    // to the selection, to a prototype or to neither.
    setSpessoreCorrente(row);
    if (m_scene && !m_scene->selectedItems().isEmpty()) {
        changeWidthSelection(row);
    } else if (CTipiElementi* def = PrototipiModo::delModo(*this, kSpessore)) {
        changeWidthItem(comeItem(def), row);
    }
}

void MainWindow::on_tipilinea_activated(int row)
{
    if (row < 0 || row >= m_listTipoLinea.size())
        return;
    // The index and the pointer describe the same line type and have to change together.
    m_tipoLineaAttualeIndex = row;
    m_tipoLineaAttuale = m_listTipoLinea.at(row);
    // With a selection the choice ends at its undoable command; the prototype and the current dash
    // pattern below are set only when nothing is selected.
    if (m_scene && !m_scene->selectedItems().isEmpty()) {
        changeStyleSelection(row);
        return;
    }
    if (CTipiElementi* def = PrototipiModo::delModo(*this, kTipoLinea))
        changeStyleItem(comeItem(def), row);
    // What is drawn next takes it, whatever the tool.
    setTratteggioCorrente(row);
}

void MainWindow::changeColorSelection(const QColor& colour)
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    // Normally the change is one undoable command over the selection. While undo is suspended the
    // colour is applied directly, and perOgniContenuto opens the objects so that their contents
    // are coloured too.
    if (!sospendiUndoRedo()) {
        pushUndoCommand(new PropertyCommand<QColor, QPen>(Proprieta::ColoreLinea, selected, colour));
        return;
    }
    // With undo held back the colour still reaches what the button shows.
    perOgniContenuto(selected, [&](QGraphicsItem* item) { changeColorItem(item, colour); });
}

void MainWindow::changeColorAreaSelection(const QColor& colour)
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    // Follows the same two ways as the line colour: a command normally, a direct change to each
    // item and object content while undo is suspended.
    if (!sospendiUndoRedo())
        pushUndoCommand(new PropertyCommand<QColor>(Proprieta::ColoreArea, selected, colour));
    else
        perOgniContenuto(selected, [&](QGraphicsItem* item) { changeColorAreaItem(item, colour); });
    m_scene->update();
}

void MainWindow::changeStyleSelection(int index)
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    // The command carries the row in the line type table, not the line type itself. An empty
    // selection pushes nothing.
    if (!selected.isEmpty())
        pushUndoCommand(new PropertyCommand<int, QPen>(Proprieta::StileLinea, selected, index));
}

void MainWindow::changeWidthSelection(int index)
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    // Here too the value is a row, that of the pen table; on_spessori_activated has checked it
    // against the table before calling.
    if (!selected.isEmpty())
        pushUndoCommand(new PropertyCommand<int>(Proprieta::SpessoreLinea, selected, index));
}

int MainWindow::getMaterialFromTable(const CTipoMateriale* material) const
{
    if (!material)
        return -1;
    // The list holds non-const pointers, so the const has to be cast away for the search; the
    // material is not modified. The result is -1 when it is not in the table, as for a null
    // material.
    return materiale.indexOf(const_cast<CTipoMateriale*>(material));
}

void MainWindow::on_materiali_activated(int row)
{
    // A row outside the table names no material: nothing changes.
    if (row < 0 || row >= materiale.size())
        return;
    aggiornaSubito3D = false;
    // Row 0 only empties the preview: the current material and its index keep their values. Any
    // later row, say 4, becomes the current index and its entry the current material.
    if (row == 0) {
        ui->mostraMateriale->setTexture(nullptr);
    } else {
        indexMaterialeAttuale = row;
        materialeAttuale = materiale.at(row);
        mostraTextureMaterialeAttuale();
    }
    ui->mostraMateriale->update();

    if (m_statoSelezione != kNessuna) {
        // Held back, the elements change at once and no step is made.
        const bool macro = !sospendiUndoRedo();
        if (macro)
            undoStack->beginMacro(QObject::tr("Modifica materiali"));
        // The loop runs on a copy, so an element that alters the current selection while taking
        // its material cannot disturb the iteration.
        const QList<CTipiElementi*> selection = m_list_currentSelection;
        for (CTipiElementi* element : selection) {
            QGraphicsItem* item = comeItem(element);
            // Elements whose kind takes no material are passed over, so a mixed selection changes
            // only where it can. The element receives the row, and row 0 is passed on like the
            // others.
            if (item && prendeMateriale(item->type() - QGraphicsItem::UserType))
                element->modificaMateriali(row);
        }
        usaRenderOneFrame();
        if (macro)
            undoStack->endMacro();
        return;
    }
    // With nothing selected, the prototype of the current tool takes the table entry itself, row 0
    // included, and no undo step is made.
    if (CTipiElementi* def = PrototipiModo::delModo(*this, kMateriale))
        daiMateriale(def, materiale.at(row));
}

void MainWindow::on_horizontalSliderTrasparenza_sliderPressed()
{
    // A command left from a drag that never reached its release was not pushed and still belongs
    // to this window, so it is deleted before a new one is made. Deleting null does nothing.
    delete m_comandoTrasparenza;
    m_comandoTrasparenza = nullptr;
    // With nothing selected the slider only sets a prototype: no step.
    if (!m_scene || m_statoSelezione == kNessuna)
        return;
    // The command is created before the slider has changed any opacity. Its 1.0 is replaced
    // through setValue on release, and only then is the command pushed.
    m_comandoTrasparenza =
        new PropertyCommand<qreal>(Proprieta::Trasparenza, m_scene->selectedItems(), 1.0, this);
}

void MainWindow::on_horizontalSliderTrasparenza_valueChanged(int value)
{
    if (!m_scene)
        return;
    // The slider counts in hundredths: 35 gives an opacity of 0.35.
    const qreal opacity = value / 100.0;
    // With nothing selected only the prototype of the current tool changes, and only in the modes
    // of kTrasparenza.
    if (m_statoSelezione == kNessuna) {
        if (CTipiElementi* def = PrototipiModo::delModo(*this, kTrasparenza)) {
            if (QGraphicsItem* item = comeItem(def))
                item->setOpacity(opacity);
        }
        return;
    }
    // A step of the keys or the wheel is a whole change of its own.
    const bool alone = !m_comandoTrasparenza;
    // Without a pending command there was no press, so press, change and release all run within
    // this call and give one step. During a drag the command already exists, and the many value
    // changes share the single step made on release.
    if (alone)
        on_horizontalSliderTrasparenza_sliderPressed();
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    // The items are changed directly so that the drag shows at once; the undo stack is not touched
    // here.
    for (QGraphicsItem* item : selected)
        TabellaProprieta::dai(Proprieta::Trasparenza, this, item, opacity);
    if (alone)
        on_horizontalSliderTrasparenza_sliderReleased();
}

void MainWindow::on_horizontalSliderTrasparenza_sliderReleased()
{
    // The member is cleared before the push, so the window no longer holds a command it has handed
    // over and the next press cannot delete it.
    PropertyCommand<qreal>* command = m_comandoTrasparenza;
    m_comandoTrasparenza = nullptr;
    // Null when the drag began with nothing selected: there is no step to record.
    if (!command)
        return;
    // The final value comes from the slider itself, with the same scale as during the drag.
    command->setValue(ui->horizontalSliderTrasparenza->value() / 100.0);
    pushUndoCommand(command);
}

Mode MainWindow::modoSecchiello() const
{
    // Turns the stored option number into a scene mode. Any number other than the click and
    // rectangle ones gives the mode for both.
    switch (gPOF.modoSecchiello) {
    case kSecchielloClickNum: return kSecchielloClick;
    case kSecchielloRettangoloNum: return kSecchielloRettangolo;
    default: return kSecchielloEntrambi;
    }
}

// The action that was triggered is not looked at: the mode comes from the option stored in gPOF.
void MainWindow::on_toolButton_secchiello_triggered(QAction*)
{
    // Straight into the scene, as the bucket's own action does.
    if (Scene* s = scene())
        s->sceneMode = modoSecchiello();
}

void MainWindow::on_checkBox_obj_invisibile_stampa_clicked(bool checked)
{
    const PaginaStampa* page = nullptr;
    for (const PaginaStampa& p : kPagineStampa) {
        if (p.pagina == currentPanel)
            page = &p;
    }
    if (!page)
        return;
    // With nothing selected the mark goes to the prototype of the page. Pictures and objects have
    // none, so there the click changes nothing.
    if (m_statoSelezione == kNessuna) {
        if (page->conPrototipo) {
            if (CTipiElementi* def = PrototipiModo::prototipo(*this, page->prototipo))
                def->setInvisibileInStampa(checked);
        }
        return;
    }
    bool changed = false;
    const QList<CTipiElementi*> selection = m_list_currentSelection;
    for (CTipiElementi* element : selection) {
        QGraphicsItem* item = comeItem(element);
        // Only elements of the page's own kind are marked: on the wall page, a selection of two
        // walls and a segment marks the two walls.
        if (!item || item->type() != QGraphicsItem::UserType + page->tipo)
            continue;
        element->setInvisibileInStampa(checked);
        item->update();
        changed = true;
    }
    // No step records it: the document must still ask to be saved.
    if (changed)
        setWindowModified(true);
}
