// The main window's side of the plan view: status-bar labels and the zoom
// commands.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "elements/ctipolucrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "core/tracce.h"

void MainWindow::setupSceneView()
{
    if (scalaLabel)
        return;
    coordinateLabel = new QLabel(ui->statusBar);
    coordinateLabel->setObjectName(QStringLiteral("coordinateLabel"));
    // A fixed-pitch font keeps the padded numbers from jittering.
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    coordinateLabel->setFont(mono);
    scalaLabel = new QLabel(ui->statusBar);
    scalaLabel->setObjectName(QStringLiteral("scalaLabel"));
    ui->statusBar->addWidget(coordinateLabel, 1);
    ui->statusBar->addPermanentWidget(scalaLabel);

    connect(m_scene->timer(), &QTimer::timeout, m_view, &GraphicsView::upDateScroll);
    m_view->updateScala();
}

void MainWindow::on_actionZoomPiu_triggered()
{
    qCDebug(lcTraccia) << "Start zoom più";
    m_view->scale(2, 2);
    m_view->updateScala();
    m_view->setFocus();
}

void MainWindow::on_actionZoomMeno_triggered()
{
    m_view->scale(0.5, 0.5);
    m_view->updateScala();
    m_view->setFocus();
}

void MainWindow::fitAll()
{
    const QRectF work = gPOG.areaLavoro;
    QRectF bound = work;
    QRectF box;
    bool empty = true;
    for (CTipoLucRec* floor : qAsConst(mainHdl)) {
        if (!floor || !floor->isVisible())
            continue;
        const QList<QGraphicsItem*> children = floor->childItems();
        for (QGraphicsItem* item : children) {
            if (!item->isVisible())
                continue;
            empty = false;
            const QRectF r = item->mapToScene(item->boundingRect())
                                 .boundingRect()
                                 .united(item->mapToScene(item->childrenBoundingRect()).boundingRect());
            bound = bound.united(r);
            box = box.isNull() ? r : box.united(r);
        }
    }
    const QRectF area = empty ? work : bound;
    if (empty)
        box = work;
    m_view->setSceneRect(
        area.adjusted(-area.width() / 10, -area.height() / 10, area.width() / 10, area.height() / 10));
    m_scene->setSceneRect(area);
    if (area.width() > 0 && area.height() > 0)
        adattaVista(box);
}

void MainWindow::adattaVista(const QRectF& box)
{
    m_view->fitInView(box, Qt::KeepAspectRatio);
    // A scroll bar the fit added or took away changed the viewport it was
    // fitted to: fitted again to the one it leaves.
    const QSize fitted = m_view->viewport()->size();
    m_view->assestaBarre();
    if (m_view->viewport()->size() != fitted)
        m_view->fitInView(box, Qt::KeepAspectRatio);
    m_view->updateScala();
}

void MainWindow::on_actionFitAll_triggered()
{
    fitAll();
}

void MainWindow::on_actionScala_Auromatica_triggered()
{
    fitAll();
}

void MainWindow::on_actionScala_Naturale_triggered()
{
    const qreal s = pixelCm() / gPOF.scalaNaturale;
    m_view->resetTransform();
    m_view->scale(s, s);
    m_view->updateScala();
    m_naturalTransform = m_view->transform();
}

void MainWindow::on_actionZoom_area_disegno_triggered()
{
    adattaVista(gPOG.areaLavoro);
}

int MainWindow::tipoTracciamentoMuro() const
{
    return ui->comboBox_tipoTracciamentoMuro->currentIndex();
}

bool MainWindow::menuTestVisibile() const
{
    return ui->menuTest->menuAction()->isVisible();
}

void MainWindow::mostraCoordinate(const QString& text)
{
    if (coordinateLabel)
        coordinateLabel->setText(text);
}

void MainWindow::mostraScala(const QString& text)
{
    if (scalaLabel)
        scalaLabel->setText(text);
}

void MainWindow::mostraMessaggioStato(const QString& text)
{
    // Long enough to be read, then the coordinates come back.
    ui->statusBar->showMessage(text, 8000);
}
