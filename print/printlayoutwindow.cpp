/*
 * Shows one print sheet of the document and keeps its floor pictures up to date. The sheets live
 * in the document's layoutList, with layoutCorrente as the index of the current one; each sheet's
 * entries point to a floor and to the graphics item that shows it. registraPiano records a floor,
 * posaPianoCorrente places the first one on a new sheet, and aggiornaTavola records a whole sheet
 * again through aggiornaPicture. The scene only borrows the items, so they are taken out before it
 * is destroyed.
 */
#include "print/printlayoutwindow.h"

#include <QCloseEvent>
#include <QGraphicsRectItem>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPicture>
#include <QPrinter>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "print/dialogstostampando.h"
#include "print/graphicsviewprintpreview.h"
#include "print/picturegraphicsitem.h"
#include "print/sceneprintpreview.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/immaginielementi.h"
#include "scene/scene.h"
#include "ui_printlayoutwindow.h"

PrintLayoutWindow::PrintLayoutWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_documento(Documento::di(parent))
    , ui(new Ui::PrintLayoutWindow)
{
    ui->setupUi(this);
    // No scale is shown before a picture brings its own.
    mostraScalaInElenco(ui->comboScalaStampa, 0);
    mostraPagine = true;
    scene = new ScenePrintPreview(this);
    ui->graphicsView->setScene(scene);
    scene->setBackgroundBrush(QColor(Qt::lightGray));
    pixelCm = m_documento ? m_documento->pixelCm() : Documento::pixelCmSchermo();
    ui->actionImmagine->setIcon(
        QIcon::fromTheme(QStringLiteral("image-x-generic"), QIcon(QStringLiteral(":/icons/actions/Immagine.svg"))));
    // The toolkit sets up pages of a system printer only.
    ui->actionFormato_di_stampa->setEnabled(m_documento && m_documento->printSetup);

    // Needs scene and pixelCm to be set: it may put the current floor's picture into the scene,
    // scaled by pixelCm.
    preparaTavolaCorrente();
    nuovoFoglio();
    ui->checkBox_mostrapagine->setChecked(mostraPagine);
    trasformazioneReale = ui->graphicsView->transform();
    updatePagesView();
    riempiPianiImpaginati();
    riempiTavole();
    showMaximized();
}

PrintLayoutWindow::~PrintLayoutWindow()
{
    // The pictures belong to their entries, not to the scene going now.
    const QList<QGraphicsItem*> items = scene->items();
    // The walk runs over a copy of the item list, so removing items does not disturb it. A
    // picture's children leave the scene with it.
    for (QGraphicsItem* item : items) {
        if (item->type() == PictureGraphicsItem::Type && !item->parentItem())
            scene->removeItem(item);
    }
    delete ui;
}

GraphicsViewPrintPreview* PrintLayoutWindow::getView() const
{
    return ui->graphicsView;
}

// Null without a document or when layoutCorrente is outside the list.
TipoLayout* PrintLayoutWindow::tavolaCorrente() const
{
    return m_documento ? m_documento->layoutList.value(m_documento->layoutCorrente, nullptr) : nullptr;
}

// The printable area, margins left out, in cm. Without a printer an A4 portrait with no margins is
// used: 210 x 297 mm gives 21 x 29.7 cm.
QSizeF PrintLayoutWindow::paginaCm() const
{
    QPrinter* printer = m_documento ? m_documento->printer : nullptr;
    const QPageLayout layout =
        printer ? printer->pageLayout()
                : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return layout.paintRect(QPageLayout::Millimeter).size() / 10;
}

// The sheet is not in layoutList yet: the caller appends it. The document must exist, which
// callers check first.
TipoLayout* PrintLayoutWindow::nuovaTavola(const QString& nome)
{
    auto* sheet = new TipoLayout(m_documento->oggetto());
    sheet->foglio = QRectF(QPointF(0, 0), paginaCm());
    sheet->nome = nome;
    return sheet;
}

// Leaves layoutCorrente on a sheet that is not flagged as deleted, making one if there is none,
// and fills a leading placeholder entry with the current floor.
void PrintLayoutWindow::preparaTavolaCorrente()
{
    if (!m_documento)
        return;
    QVector<TipoLayout*>& sheets = m_documento->layoutList;
    int& current = m_documento->layoutCorrente;
    const bool usable = std::any_of(sheets.cbegin(), sheets.cend(), [](const TipoLayout* s) {
        return s && !s->deleted;
    });
    if (!usable) {
        // The default sheet, with a placeholder the current floor takes. It
        // is made to show the drawing: the document is changed only once the
        // user changes the sheet.
        TipoLayout* sheet = nuovaTavola(tr("Senza titolo"));
        sheet->layoutPiano.append(new TipoLayoutPiano(m_documento->oggetto()));
        sheets.append(sheet);
        current = sheets.size() - 1;
    }
    if (current < 0 || current >= sheets.size() || !sheets.at(current) || sheets.at(current)->deleted) {
        // A usable sheet exists by now, so the search stops on the first one: with sheet 0 flagged
        // and sheet 1 not, an index of 5 becomes 1.
        current = 0;
        while (current < sheets.size() - 1 && (!sheets.at(current) || sheets.at(current)->deleted))
            ++current;
    }
    TipoLayout* sheet = tavolaCorrente();
    if (sheet && !sheet->layoutPiano.isEmpty() && sheet->layoutPiano.first()
        && !sheet->layoutPiano.first()->piano)
        posaPianoCorrente(sheet);
}

// The caller owns the picture returned. The print scale is the inverse of the item's scale: at 40
// pixels per cm and 1:100 it is 100 / 40 = 2.5, against an item scale of 0.4.
QPicture* PrintLayoutWindow::registraPiano(CTipoLucRec* floor, double scala)
{
    // Elements paint for print, their pens and hatches at the sheet's scale.
    m_documento->setScalaStampa(scala / pixelCm);
    auto* picture = new QPicture(ImmaginiElementi::pictureFromObject(floor, m_documento->scene(), 1, 1));
    // Back to 1 because PictureGraphicsItem::paint divides by this scale; any other value would
    // shrink the pictures on screen and bypass their cached image.
    m_documento->setScalaStampa(1);
    return picture;
}

// The sheet's first entry must be a placeholder. It is replaced by an entry for the current floor,
// or just removed when there is no current floor.
void PrintLayoutWindow::posaPianoCorrente(TipoLayout* sheet)
{
    TipoLayoutPiano* placeholder = sheet->layoutPiano.first();
    CTipoLucRec* floor = m_documento->currentLayer();
    if (!floor) {
        sheet->layoutPiano.removeFirst();
        delete placeholder;
        return;
    }
    // A scale that is zero or negative falls back to 1:100, as it divides pixelCm below.
    const double natural = m_documento->gPOF.scalaNaturale > 0 ? m_documento->gPOF.scalaNaturale : 100;
    auto* item = new PictureGraphicsItem();
    item->setMyDocument(m_documento);
    item->setPicture(registraPiano(floor, natural));
    const double k = pixelCm / natural;
    // Known only once the picture is set. With k = 0.4 and bounds x -50, y -200, height 250, the
    // position is (20, -20): the left edge falls at 20 - 20 = 0 and the bottom at -20 + 20 = 0.
    const QRectF bounds = item->boundingRect();
    // The lower-left corner of the floor's bounds on the sheet's.
    item->setPos(-k * bounds.x(), -k * (bounds.y() + bounds.height()));
    item->setScale(k);
    item->setScalaRiferimento(natural);
    item->setIndexPiano(m_documento->mainHdl.indexOf(floor));
    scene->addItem(item);
    fillFieldX(item->x());
    fillFieldY(item->y());
    fillFieldScala(natural);

    auto* entry = new TipoLayoutPiano(m_documento->oggetto());
    entry->piano = floor;
    entry->indexPiano = item->getIndexPiano();
    entry->mypicture = item;
    // Entry and item point to each other, so either can be reached from the other.
    item->tipoLayoutPiano = entry;
    // The new entry takes the slot before the placeholder is deleted, so the sheet holds no
    // dangling pointer.
    sheet->layoutPiano[0] = entry;
    delete placeholder;
    // The flags come first: setSelected has no effect on an item that is not selectable.
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    item->setSelected(true);
}

void PrintLayoutWindow::zoomTavola()
{
    if (!itemFoglio)
        return;
    ui->graphicsView->fitInView(itemFoglio->mapRectToScene(itemFoglio->rect()), Qt::KeepAspectRatio);
    // fitInView changes the transform behind the view's own zoom value.
    ui->graphicsView->updateScala();
}

// Records each floor of the sheet again at the scale its picture had, and leaves in the scene only
// the pictures of this sheet.
void PrintLayoutWindow::aggiornaTavola(int index)
{
    TipoLayout* sheet = m_documento ? m_documento->layoutList.value(index, nullptr) : nullptr;
    if (!sheet)
        return;
    // Strata and tiles are recorded whatever the zoom of the plan view.
    const qreal kept = m_documento->m_scalaVediStratigrafia;
    m_documento->m_scalaVediStratigrafia = 1e99;
    zoomTavola();
    DialogStoStampando progress(this);
    progress.setMeterMax(sheet->layoutPiano.size());
    // open() returns at once, so the recording below runs while the box is up.
    progress.open();

    // The picture on show is kept as myOldPic and the one kept before it is freed. An entry whose
    // two pointers are already equal is skipped, or the delete would free the picture still on
    // show.
    for (TipoLayoutPiano* entry : qAsConst(sheet->layoutPiano)) {
        QPicture* shown = entry && entry->mypicture ? entry->mypicture->getPicture() : nullptr;
        if (!shown || shown == entry->myOldPic)
            continue;
        delete entry->myOldPic;
        entry->myOldPic = shown;
    }
    // Pictures of other sheets leave the scene here too; aggiornaPicture adds back those of this
    // sheet.
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        if (item->type() == PictureGraphicsItem::Type && !item->parentItem())
            scene->removeItem(item);
    }
    for (int j = 0; j < sheet->layoutPiano.size(); ++j) {
        TipoLayoutPiano* entry = sheet->layoutPiano.at(j);
        if (!entry)
            continue;
        // The index is -1 for a floor no longer in the list; its pointer is then compared but not
        // followed.
        const int floor = m_documento->mainHdl.indexOf(entry->piano);
        progress.setTesto(floor >= 0 ? entry->piano->getNomeLuc() : QString());
        progress.setMeterValue(j + 1);
        // An entry without a picture yet starts at 1:100.
        const double scala = entry->mypicture ? entry->mypicture->getScalaRiferimento() : 100;
        aggiornaPicture(entry, scala, floor);
        entry->mypicture->setVisible(true);
    }
    riempiPianiImpaginati();
    progress.close();
    m_documento->m_scalaVediStratigrafia = kept;
}

// Creates the entry's item if needed and gives it a fresh recording at 1:scala. The item's
// position is left as it is, so a floor the user has moved stays in place.
void PrintLayoutWindow::aggiornaPicture(TipoLayoutPiano* entry, double scala, int floorIndex)
{
    if (!entry || !m_documento || scala <= 0)
        return;
    PictureGraphicsItem* item = entry->mypicture;
    if (!item) {
        item = new PictureGraphicsItem();
        item->tipoLayoutPiano = entry;
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        entry->mypicture = item;
    }
    QPicture* old = item->getPicture();
    // The item lets go of the old picture before it is freed. A picture kept as myOldPic belongs
    // to the entry and is not deleted here.
    item->setPicture(nullptr);
    if (old != entry->myOldPic)
        delete old;
    // A floor no longer in the list is not recorded: its sheet is stale.
    QPicture* picture = floorIndex >= 0 && entry->piano ? registraPiano(entry->piano, scala) : new QPicture;
    item->setIndexPiano(floorIndex);
    item->setPicture(picture);
    item->setMyDocument(m_documento);
    // At 40 pixels per cm, a scale of 1:50 gives 40 / 50 = 0.8.
    item->setScale(pixelCm / scala);
    item->setScalaRiferimento(scala);
    if (item->scene() != scene)
        scene->addItem(item);
    item->update();
}

void PrintLayoutWindow::deselectSceneElements()
{
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected)
        item->setSelected(false);
}

void PrintLayoutWindow::aggiornaVisibilitaAssi(int index, bool visible)
{
    TipoLayout* sheet = m_documento ? m_documento->layoutList.value(index, nullptr) : nullptr;
    if (!sheet)
        return;
    for (TipoLayoutPiano* entry : qAsConst(sheet->layoutPiano)) {
        if (entry && entry->mypicture) {
            entry->mypicture->assiVisibili = visible;
            // A repaint is enough: the axes are drawn over the cached image and are not part of
            // it.
            entry->mypicture->update();
        }
    }
}

bool PrintLayoutWindow::fastPrint() const
{
    return m_documento && m_documento->m_fastPrint;
}

void PrintLayoutWindow::setFastPrint(bool on)
{
    if (m_documento)
        m_documento->m_fastPrint = on;
}

bool PrintLayoutWindow::vectorialPrinting() const
{
    return m_documento && m_documento->m_vectorialPrinting;
}

void PrintLayoutWindow::setVectorialPrinting(bool on)
{
    if (m_documento)
        m_documento->m_vectorialPrinting = on;
}

void PrintLayoutWindow::segnaModificato()
{
    if (m_documento)
        m_documento->finestra()->setModificato(true);
}

void PrintLayoutWindow::closeEvent(QCloseEvent* event)
{
    // The window and its state stay for the next print action.
    hide();
    event->accept();
}

void PrintLayoutWindow::on_actionChiudi_triggered()
{
    close();
}

void PrintLayoutWindow::on_actionFormato_di_stampa_triggered()
{
    if (!m_documento || !m_documento->printSetup)
        return;
    // The flag keeps the setup a window of its own; setParent without it would embed the dialog in
    // this window as a child widget.
    m_documento->printSetup->setParent(this, Qt::Dialog);
    m_documento->printSetup->exec();
}
