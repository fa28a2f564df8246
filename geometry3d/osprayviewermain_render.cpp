// The render window's rendering: one worker at a time, its frames, the
// start and stop controls and the end of a rendering.
#include "geometry3d/osprayviewermain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QThread>
#include <QWheelEvent>

#include <OgreCamera.h>
#include <OgreViewport.h>

#include "core/tracce.h"
#include "document/documento.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/osprayworker.h"
#include "geometry3d/serviziorender.h"
#include "ui_osprayviewermain.h"

// Runs a rendering on its own thread and keeps the window's controls in step with it. avvia()
// rebuilds the 3D model, makes a worker and starts its thread; frames and progress texts come back
// as signals, to updatePixmap() and the status bar, until onRenderingFinished() restores the
// controls. A stop only raises m_stop, which the render loop reads between frames, so m_thread
// stays set for a while after m_inCorso has gone false. A new start is refused until m_thread is
// null again.
QGraphicsView* OSPRayViewerMain::view() const
{
    return ui->graphicsView;
}

void OSPRayViewerMain::setBackground()
{
    // White remains when the document's 3D view is missing, is of another kind or has no viewport
    // yet.
    QColor fondo(Qt::white);
    auto* vista = dynamic_cast<Ogre3DWin*>(m_doc->vista3D());
    if (vista && vista->camera() && vista->camera()->getViewport()) {
        const Ogre::ColourValue c = vista->camera()->getViewport()->getBackgroundColour();
        // Ogre colour components may lie outside 0 to 1, the range fromRgbF() takes, so each is
        // clamped first.
        fondo = QColor::fromRgbF(qBound(0.0, double(c.r), 1.0), qBound(0.0, double(c.g), 1.0),
                                 qBound(0.0, double(c.b), 1.0));
    }
    // The frames come with a transparent background, so this brush is what shows around the model.
    m_scena->setBackgroundBrush(fondo);
}

void OSPRayViewerMain::startRender()
{
    // The model is rebuilt before the worker exists, because the pass later reads its geometry
    // from this same view.
    if (auto* vista = dynamic_cast<Ogre3DWin*>(m_doc->vista3D())) {
        vista->clear3DModel();
        vista->create3DModel();
    }
    setBackground();
    statusBar()->showMessage(tr("Sto generando il rendering..."));
    startRenderRay();
}

void OSPRayViewerMain::startRenderRay()
{
    // A second worker would run beside the first, which the cleared stop
    // flag would revive.
    if (m_thread)
        return;
    // Makes updatePixmap() fit the first picture of this rendering to the view; later pictures
    // leave the user's zoom alone.
    m_adatta = true;
    // The item is made once and reused, so the last picture stays visible until the next rendering
    // delivers its first. The scene owns it after addItem().
    if (!m_immagine) {
        m_immagine = new QGraphicsPixmapItem;
        m_immagine->setTransformationMode(Qt::SmoothTransformation);
        m_scena->addItem(m_immagine);
    }
    // Cleared before the worker starts: a flag left raised by the last stop would end the new
    // rendering after one frame.
    m_stop.store(false);
    m_inizio = QTime::currentTime();
    m_worker =
        new OSPRayWorker(m_doc, ui->graphicsView, m_scena, m_immagine, m_pref, m_imageOpt, &m_stop, m_inizio);
    // The thread's lambda captures this local pointer, not the member, which the GUI thread may
    // set to null meanwhile.
    OSPRayWorker* worker = m_worker;
    m_thread = QThread::create([worker] { worker->run(); });
    // The connections are made before start(), so that even a pass that fails at once has its
    // finished signal heard.
    connect(m_worker, &OSPRayWorker::finished, this, &OSPRayViewerMain::onRenderingFinished);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    connect(m_worker, &OSPRayWorker::pixmapReady, this, &OSPRayViewerMain::updatePixmap);
    connect(m_worker, &OSPRayWorker::progressMessage, this,
            [this](const QString& testo) { statusBar()->showMessage(testo); });
    m_thread->start(QThread::InheritPriority);
}

// Stops the rendering and blocks until its thread has ended, so that the caller may then destroy
// what the pass reads. It does nothing when no thread is running. The controls are not restored
// here, since onRenderingFinished() is cut off.
void OSPRayViewerMain::attendiFineRendering()
{
    if (!m_thread)
        return;
    m_stop.store(true);
    // The worker may be waiting for its scene, built here: serve it.
    while (!m_thread->wait(20))
        QCoreApplication::sendPostedEvents(m_worker, QEvent::MetaCall);
    // A finished signal already queued can still arrive after this; onRenderingFinished() then
    // sees a null m_worker and returns.
    disconnect(m_worker, nullptr, this, nullptr);
    // Deleting the two objects directly also discards any deferred deletion still posted for them.
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
    m_inCorso = false;
}

void OSPRayViewerMain::updatePixmap(const QImage& frame)
{
    if (!m_immagine)
        return;
    m_immagine->setPixmap(QPixmap::fromImage(frame));
    // The scene takes the size of the new picture, which may differ from that of the previous
    // rendering.
    m_scena->setSceneRect(m_scena->itemsBoundingRect());
    m_scena->update();
    if (m_adatta) {
        centerImage();
        m_adatta = false;
    }
}

void OSPRayViewerMain::centerImage()
{
    ui->graphicsView->fitInView(m_scena->itemsBoundingRect(), Qt::KeepAspectRatio);
}

void OSPRayViewerMain::on_actionCentra_triggered()
{
    centerImage();
}

void OSPRayViewerMain::wheelEvent(QWheelEvent* event)
{
    // The two factors are reciprocal, so one step up and one step down bring back the same scale.
    const double k = event->angleDelta().y() > 0 ? 1.2 : 1 / 1.2;
    ui->graphicsView->scale(k, k);
    event->accept();
}

void OSPRayViewerMain::abilitaCopiaSalva(bool on)
{
    ui->actionCopia->setEnabled(on);
    ui->actionSalva->setEnabled(on);
    ui->toolButton_copy->setEnabled(on);
    ui->toolButton_save->setEnabled(on);
}

void OSPRayViewerMain::mostraAvvio()
{
    ui->toolButton_startstop->setText(tr("Start rendering"));
    ui->toolButton_startstop->setIcon(QIcon(QStringLiteral(":/icone/renderingOSPRay.png")));
    ui->actionRefresh->setText(tr("Start rendering"));
}

void OSPRayViewerMain::mostraArresto()
{
    ui->toolButton_startstop->setText(tr("Stop rendering"));
    ui->toolButton_startstop->setIcon(QIcon(QStringLiteral(":/icone/rendering_stop.png")));
    ui->actionRefresh->setText(tr("Stop rendering"));
}

// Starts a rendering and returns true, or returns false while the previous worker is still ending.
// Copy and save are switched off first, because the picture is about to change.
bool OSPRayViewerMain::avvia()
{
    if (m_thread) {
        statusBar()->showMessage(tr("Sto terminando..."));
        return false;
    }
    abilitaCopiaSalva(false);
    startRender();
    mostraArresto();
    m_inCorso = true;
    return true;
}

// Starts when idle, otherwise asks the worker to stop. After a stop the button stays disabled
// until onRenderingFinished() enables it again, which keeps a second click from meeting a worker
// that is still ending.
void OSPRayViewerMain::on_toolButton_startstop_clicked()
{
    if (!m_inCorso) {
        avvia();
        return;
    }
    statusBar()->clearMessage();
    m_stop.store(true);
    statusBar()->showMessage(tr("Sto terminando..."));
    ui->toolButton_startstop->setIcon(QIcon(QStringLiteral(":/icone/renderingOSPRay.png")));
    // Back once the worker has ended.
    ui->toolButton_startstop->setEnabled(false);
    m_inCorso = false;
}

// Toggles like the button, but on a stop it shows the start labels at once. A start asked for
// before the worker has ended is turned away by avvia().
void OSPRayViewerMain::on_actionRefresh_triggered()
{
    if (!m_inCorso) {
        avvia();
        return;
    }
    statusBar()->clearMessage();
    m_stop.store(true);
    mostraAvvio();
    abilitaCopiaSalva(true);
    m_inCorso = false;
}

void OSPRayViewerMain::stop()
{
    statusBar()->clearMessage();
    // m_inCorso stays true here; onRenderingFinished() clears it when the worker is done.
    m_stop.store(true);
}

void OSPRayViewerMain::on_actionStop_rendering_triggered()
{
    stop();
}

void OSPRayViewerMain::notifica(const QString& testo)
{
    // The text is kept even when no tray can show it, as onRenderingFinished() puts the last one
    // in the status bar.
    m_notifiche.append(testo);
    if (QSystemTrayIcon::isSystemTrayAvailable() && m_tray)
        m_tray->showMessage(QStringLiteral("Velto.Cad Render"), testo, QSystemTrayIcon::Information, 10000);
}

void OSPRayViewerMain::onRenderingFinished()
{
    // Only the current worker counts: a late signal from one already waited for must not reset a
    // newer rendering.
    if (!m_worker || sender() != m_worker)
        return;
    // The thread and the worker delete themselves once the thread is done.
    m_thread = nullptr;
    m_worker = nullptr;
    m_notifiche.clear();
    const bool vassoio = QSystemTrayIcon::isSystemTrayAvailable();
    if (vassoio) {
        m_tray->setIcon(QIcon(QStringLiteral(":/icone/renderingOSPRay.png")));
        m_tray->setVisible(true);
    }
    m_scena->update();
    mostraAvvio();
    ui->toolButton_startstop->setEnabled(true);
    if (m_richiestaCopia && copyImageFinish())
        notifica(tr("Il render è stato copiato sulla pianta"));
    // The window comes to the front only when no save was requested; with a save pending, a notice
    // appears only if it succeeds.
    if (m_richiestaSalva) {
        if (salvaFinish())
            notifica(tr("Il render è stato salvato sul disco"));
    } else {
        notifica(tr("Render Terminato"));
        raise();
        activateWindow();
    }
    m_inCorso = false;
    statusBar()->clearMessage();
    abilitaCopiaSalva(true);
    // Without a tray the status bar is where the last notice is seen.
    statusBar()->showMessage(!vassoio && !m_notifiche.isEmpty() ? m_notifiche.last()
                                                                : tr("Render Terminato"));
    // Emitted last, so that listeners find the window idle and free to start again.
    emit renderingFinito();
}

void OSPRayViewerMain::messageClicked()
{
    raise();
    activateWindow();
}

void OSPRayViewerMain::raiseAll()
{
    raise();
    if (m_pannelloLuci && ui->actionLuci->isChecked()) {
        m_pannelloLuci->show();
        m_pannelloLuci->raise();
    }
}

void OSPRayViewerMain::closeEvent(QCloseEvent* event)
{
    if (m_pannelloLuci)
        m_pannelloLuci->hide();
    // A running rendering goes on behind the hidden window.
    QMainWindow::closeEvent(event);
}

void OSPRayViewerMain::preferenze()
{
    if (m_servizi && m_servizi->apriPreferenzeRender(this)) {
        mostraValori();
        ui->comboBox->setCurrentIndex(4);
    }
}

void OSPRayViewerMain::on_actionPreferenze_triggered()
{
    preferenze();
}

void OSPRayViewerMain::on_toolButton_preferenze_clicked()
{
    preferenze();
}

void OSPRayViewerMain::on_spinBox_numIterazioni_valueChanged(int value)
{
    // A running worker has its own copy of the settings, so the new count holds from the next
    // start.
    m_pref->nMaxIter = value;
}

void OSPRayViewerMain::on_spinBox_numRIflessioni_valueChanged(int value)
{
    m_pref->maxPathLength = value;
}

void OSPRayViewerMain::updatePreferencesMainWin()
{
    mostraValori();
}

void OSPRayViewerMain::on_actionMaterali_triggered()
{
    if (m_servizi)
        m_servizi->apriMaterialiRender();
}

void OSPRayViewerMain::on_actionCambia_materiali_triggered()
{
    if (m_servizi && m_servizi->apriCambiaMaterialiRender())
        on_toolButton_startstop_clicked();
}

void OSPRayViewerMain::on_actionLuci_triggered()
{
    // The panel is made on first use and afterwards only shown or hidden, so it keeps its state
    // between openings.
    if (m_pannelloLuci) {
        if (m_pannelloLuci->isVisible()) {
            m_pannelloLuci->hide();
            ui->actionLuci->setChecked(false);
        } else {
            m_pannelloLuci->show();
            m_pannelloLuci->raise();
        }
        return;
    }
    if (!m_servizi)
        return;
    m_pannelloLuci = m_servizi->creaPannelloLuci(this);
    if (m_pannelloLuci)
        m_pannelloLuci->show();
}
