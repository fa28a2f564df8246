// The vector view's panel: the refresh in its three modes, the options and
// the picture of the view that a library object takes as its preview.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

#include "Dialog/dialogoptionhiddenremove.h"
#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/vectorscene.h"
#include "scene/scene.h"

namespace {

// A long drawing would ask for hundreds of megabytes.
constexpr double kMaxPixels = 16e6;
constexpr int kEmptyImage = 100;

} // namespace

void MainWindow::on_toolButton_RefreshVR_clicked()
{
    aggiornaVistaVettoriale();
}

void MainWindow::aggiornaVistaVettoriale()
{
    // The whole refresh holds the run flag: its steps let events through,
    // and nothing may free the lists between them.
    HiddenLineUnit& hl = HiddenLineUnit::di(this);
    HiddenLineRun run(hl);
    if (!run.active())
        return;
    QProgressBar* bar = ui->progressBar_vr;
    bar->setMaximum(0);
    bar->setMinimum(0);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->show();
    bar->repaint();
    hl.hiddenLineProcessEvents();

    hl.deinitializeView();
    hl.viewOnlySez = ui->comboBox_Sez_Prosp->currentIndex() != 0;
    m_vectorScene->clear();
    switch (ui->comboBox_remove_hidden->currentIndex()) {
    case 1:
        hl.removeOK = 1;
        hl.forceCreateModel = true;
        hl.forceRemoval = true;
        hl.forceUnion = false;
        break;
    case 2:
        hl.removeOK = 2;
        hl.forceCreateModel = true;
        hl.forceRemoval = true;
        hl.forceUnion = true;
        break;
    default:
        hl.removeOK = 0;
        hl.forceCreateModel = true;
        hl.forceRemoval = false;
        hl.forceUnion = false;
        break;
    }
    hl.createModel(this);
    if (hl.forceRemoval)
        hl.startRemoval(this);
    if (hl.forceUnion)
        hl.joinFace(this);

    bar->hide();
    if (QWidget* parent = bar->parentWidget())
        parent->repaint();
    hl.hiddenLineProcessEvents();

    hl.drawRect(this);
    const QRectF shown = m_vectorScene->itemsBoundingRect();
    if (shown.width() > 0 && shown.height() > 0) {
        const qreal w = shown.width(), h = shown.height();
        ui->graphicsView->setSceneRect(shown.x() - 0.1 * w, shown.y() - 0.1 * h, 1.2 * w, 1.2 * h);
        ui->graphicsView->fitInView(shown, Qt::KeepAspectRatio);
    }
}

void MainWindow::on_toolButton_opzioni_clicked()
{
    DialogOptionHiddenRemove dialog(this);
    dialog.exec();
}

QImage MainWindow::getImageVR(const QColor& background)
{
    Scene picture(nullptr);
    picture.setType(kImage);
    // Moved bottom first both ways, so the picture stacks as the view does.
    const QList<QGraphicsItem*> items = m_vectorScene->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (!item->parentItem()) {
            m_vectorScene->removeItem(item);
            picture.addItem(item);
        }
    }
    const QRectF drawn = picture.itemsBoundingRect();
    const double w = drawn.width(), h = drawn.height();
    const double natural = gPOF.scalaNaturale;
    QImage result;
    const double aspect = w / h;
    if (w > 0 && h > 0 && natural > 0 && std::isfinite(w) && std::isfinite(h) && std::isfinite(aspect)
        && aspect > 0) {
        // The shorter side printed at 1:N gets 1000 pixels.
        const double dpi = std::max(natural * 1000 * 2.54 / w, natural * 1000 * 2.54 / h);
        double width = w / natural * dpi / 2.54, height = h / natural * dpi / 2.54;
        int pixelsWide = 0, pixelsHigh = 0;
        if (!std::isfinite(width * height) || width * height > kMaxPixels) {
            // Down, so that the bound holds after rounding too.
            height = std::sqrt(kMaxPixels / aspect);
            width = height * aspect;
            pixelsHigh = int(std::clamp(std::floor(height), 1.0, kMaxPixels));
            pixelsWide = int(std::clamp(std::floor(width), 1.0, std::floor(kMaxPixels / pixelsHigh)));
        } else {
            pixelsWide = std::max(1, int(std::lround(width)));
            pixelsHigh = std::max(1, int(std::lround(height)));
        }
        // The resolution the picture really has at 1:N.
        const double shownDpi = width * 2.54 * natural / w;
        QImage image(pixelsWide, pixelsHigh, QImage::Format_ARGB32);
        const double perMetre = shownDpi * 39.3701;
        const int dots = std::isfinite(perMetre) ? int(std::lround(std::clamp(perMetre, 1.0, 1e9))) : 1;
        image.setDotsPerMeterX(dots);
        image.setDotsPerMeterY(dots);
        image.fill(background);
        if (!image.isNull()) {
            QPainter painter(&image);
            picture.render(&painter, QRectF(image.rect()), drawn, Qt::KeepAspectRatio);
        }
        result = image.copy();
    }
    if (result.isNull()) {
        result = QImage(kEmptyImage, kEmptyImage, QImage::Format_ARGB32);
        result.fill(background);
    }
    const QList<QGraphicsItem*> back = picture.items(Qt::AscendingOrder);
    for (QGraphicsItem* item : back) {
        if (!item->parentItem()) {
            picture.removeItem(item);
            m_vectorScene->addItem(item);
        }
    }
    picture.clear();
    return result;
}
