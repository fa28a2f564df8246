#include "print/printlayoutwindow.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPen>

#include "document/documento.h"
#include "print/picturegraphicsitem.h"
#include "print/sceneprintpreview.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/scene.h"
#include "ui_printlayoutwindow.h"

namespace {

// Below every picture.
constexpr qreal kZFoglio = -1e6;

} // namespace

void PrintLayoutWindow::dimensionaFoglio()
{
    if (!itemFoglio)
        return;
    const TipoLayout* sheet = tavolaCorrente();
    const QRectF foglio = sheet ? sheet->foglio : QRectF(QPointF(0, 0), paginaCm());
    const QRectF r(foglio.x() * pixelCm, foglio.y() * pixelCm, foglio.width() * pixelCm, foglio.height() * pixelCm);
    itemFoglio->setRect(r);
    // The scene's origin is the sheet's lower-left corner.
    itemFoglio->setPos(0, -foglio.height() * pixelCm);
    scene->setSceneRect(-r.width(), -2 * r.height(), 3 * r.width(), 3 * r.height());
}

void PrintLayoutWindow::nuovoFoglio()
{
    // The pictures stay with their entries; the old sheet goes with its lines.
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        if (!item->parentItem() && item != itemFoglio)
            scene->removeItem(item);
    }
    delete itemFoglio;
    itemFoglio = new QGraphicsRectItem();
    itemFoglio->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    itemFoglio->setPen(Qt::NoPen);
    itemFoglio->setZValue(kZFoglio);
    scene->addItem(itemFoglio);
    dimensionaFoglio();
}

void PrintLayoutWindow::updatePagesView()
{
    if (!itemFoglio)
        return;
    const QList<QGraphicsItem*> old = itemFoglio->childItems();
    for (QGraphicsItem* line : old) {
        scene->removeItem(line);
        delete line;
    }
    const TipoLayout* sheet = tavolaCorrente();
    if (!sheet)
        return;
    const double w = sheet->foglio.width();
    const double h = sheet->foglio.height();
    const QSizeF page = paginaCm();
    if (page.width() <= 0 || page.height() <= 0)
        return;
    QPen pen(Qt::gray);
    pen.setWidth(0);
    pen.setCosmetic(true);
    const QRectF r = itemFoglio->rect();
    const int rows = int(h / page.height() - 0.001 + 1);
    for (int i = 0; i < rows; ++i) {
        const qreal y = r.bottom() - i * page.height() * pixelCm;
        auto* line = new QGraphicsLineItem(r.left(), y, r.right(), y, itemFoglio);
        line->setPen(pen);
        line->setVisible(mostraPagine);
    }
    const int columns = int(w / page.width() - 0.001 + 1);
    for (int j = 0; j < columns; ++j) {
        const qreal x = j * page.width() * pixelCm;
        auto* line = new QGraphicsLineItem(x, r.top(), x, r.bottom(), itemFoglio);
        line->setPen(pen);
        line->setVisible(mostraPagine);
    }
}

void PrintLayoutWindow::on_checkBox_mostrapagine_clicked(bool checked)
{
    mostraPagine = checked;
    if (!itemFoglio)
        return;
    const QList<QGraphicsItem*> lines = itemFoglio->childItems();
    for (QGraphicsItem* line : lines) {
        line->setVisible(mostraPagine);
        line->update();
    }
}

void PrintLayoutWindow::riempiTavole()
{
    const QSignalBlocker block(ui->comboBox_Tavole);
    ui->comboBox_Tavole->clear();
    if (!m_documento)
        return;
    int current = 0;
    for (int i = 0; i < m_documento->layoutList.size(); ++i) {
        const TipoLayout* sheet = m_documento->layoutList.at(i);
        if (!sheet || sheet->deleted)
            continue;
        if (i == m_documento->layoutCorrente)
            current = ui->comboBox_Tavole->count();
        ui->comboBox_Tavole->addItem(sheet->nome, i);
    }
    ui->comboBox_Tavole->setCurrentIndex(ui->comboBox_Tavole->count() ? current : -1);
}

void PrintLayoutWindow::on_comboBox_Tavole_currentIndexChanged(int index)
{
    if (!m_documento)
        return;
    m_documento->layoutCorrente = ui->comboBox_Tavole->itemData(index).toInt();
    nuovoFoglio();
    aggiornaTavola(m_documento->layoutCorrente);
    updatePagesView();
    zoomTavola();
}

void PrintLayoutWindow::duplicaTavola(const QString& nome, int source)
{
    TipoLayout* from = m_documento ? m_documento->layoutList.value(source, nullptr) : nullptr;
    if (!from)
        return;
    TipoLayout* copy = nuovaTavola(nome);
    m_documento->layoutList.append(copy);
    riempiTavole();
    // The switch to the new sheet, as a user's choice in the list makes it.
    ui->comboBox_Tavole->setCurrentIndex(ui->comboBox_Tavole->count() - 1);

    for (const TipoLayoutPiano* entry : qAsConst(from->layoutPiano)) {
        const PictureGraphicsItem* shown = entry ? entry->mypicture : nullptr;
        if (!shown)
            continue;
        auto* item = new PictureGraphicsItem();
        item->setMyDocument(m_documento);
        item->setScale(shown->scale());
        item->setScalaRiferimento(shown->getScalaRiferimento());
        item->setPos(shown->pos());
        if (entry->piano && m_documento->mainHdl.contains(entry->piano))
            item->setPicture(registraPiano(entry->piano, shown->scale() > 0 ? pixelCm / shown->scale() : 100));
        else
            item->setPicture(new QPicture);
        auto* placed = new TipoLayoutPiano(m_documento->oggetto());
        placed->piano = entry->piano;
        placed->indexPiano = entry->indexPiano;
        placed->offset = entry->offset;
        placed->path = entry->path;
        placed->mypicture = item;
        item->setIndexPiano(entry->indexPiano);
        item->tipoLayoutPiano = placed;
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        copy->layoutPiano.append(placed);
    }
    copy->foglio = from->foglio;
    dimensionaFoglio();
    updatePagesView();
    if (m_documento->scene())
        m_documento->scene()->clearSelection();
    aggiornaTavola(m_documento->layoutCorrente);
    segnaModificato();
}

void PrintLayoutWindow::riprendiPicture()
{
    TipoLayout* sheet = tavolaCorrente();
    if (sheet) {
        for (TipoLayoutPiano* entry : qAsConst(sheet->layoutPiano)) {
            if (entry && entry->mypicture && entry->mypicture->scene() != scene)
                scene->addItem(entry->mypicture);
        }
    }
    riempiPianiImpaginati();
}

void PrintLayoutWindow::documentoLetto()
{
    if (!m_documento)
        return;
    const int sheets = m_documento->layoutList.size();
    m_documento->layoutCorrente = sheets ? qBound(0, m_documento->layoutCorrente, sheets - 1) : 0;
    // The read may have given the document a system printer, or taken it.
    ui->actionFormato_di_stampa->setEnabled(m_documento->printSetup);
    nuovoFoglio();
    updatePagesView();
    riempiTavole();
    riempiPianiImpaginati();
}
