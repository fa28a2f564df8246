#include "print/printlayoutwindow.h"

#include <QGraphicsRectItem>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "print/graphicsviewprintpreview.h"
#include "print/picturegraphicsitem.h"
#include "print/sceneprintpreview.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/scene.h"
#include "ui_printlayoutwindow.h"

void PrintLayoutWindow::on_actionAggiorna_triggered()
{
    if (!m_documento)
        return;
    if (m_documento->scene())
        m_documento->scene()->clearSelection();
    aggiornaTavola(m_documento->layoutCorrente);
}

void PrintLayoutWindow::on_actionTavola_triggered()
{
    zoomTavola();
}

void PrintLayoutWindow::on_actionDimensione_reale_triggered()
{
    ui->graphicsView->setTransform(trasformazioneReale);
    ui->graphicsView->updateScala();
}

void PrintLayoutWindow::on_actionZoom_Piu_triggered()
{
    ui->graphicsView->scale(2, 2);
    ui->graphicsView->updateScala();
}

void PrintLayoutWindow::on_actionZoom_Meno_triggered()
{
    ui->graphicsView->scale(0.5, 0.5);
    ui->graphicsView->updateScala();
}

void PrintLayoutWindow::on_actionZoom_selezione_triggered()
{
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    QRectF area;
    for (const QGraphicsItem* item : selected)
        area |= item->sceneBoundingRect();
    ui->graphicsView->fitInView(area, Qt::KeepAspectRatio);
    ui->graphicsView->updateScala();
}

void PrintLayoutWindow::on_actionPorta_sopra_triggered()
{
    scene->PortaAvanti();
}

void PrintLayoutWindow::on_actionPorta_sotto_triggered()
{
    scene->PortaIndietro();
}

void PrintLayoutWindow::on_actionCancella_triggered()
{
    TipoLayout* sheet = tavolaCorrente();
    if (!sheet)
        return;
    bool removed = false;
    const QList<PictureGraphicsItem*> pictures = pictureSelezionate();
    for (PictureGraphicsItem* picture : pictures) {
        TipoLayoutPiano* entry = picture->tipoLayoutPiano;
        const int j = sheet->layoutPiano.indexOf(entry);
        if (j < 0)
            continue;
        sheet->layoutPiano.remove(j);
        scene->removeItem(picture);
        ui->comboBox_pianiimpaginati->removeItem(j);
        // The entry takes its picture item and pictures with it.
        delete entry;
        removed = true;
    }
    if (!removed)
        return;
    segnaModificato();
    m_documento->finestra()->aggiornaMenuPiani();
}

void PrintLayoutWindow::riportaDentro()
{
    if (!itemFoglio)
        return;
    const QPointF centre = itemFoglio->mapRectToScene(itemFoglio->rect()).center();
    const QList<PictureGraphicsItem*> pictures = pictureSelezionate();
    for (PictureGraphicsItem* picture : pictures) {
        const QPointF shift = centre - picture->sceneBoundingRect().center();
        picture->moveBy(shift.x(), shift.y());
    }
    if (!pictures.isEmpty())
        segnaModificato();
}

void PrintLayoutWindow::on_actionRiporta_dentro_triggered()
{
    riportaDentro();
}
