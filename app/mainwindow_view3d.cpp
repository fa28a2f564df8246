// The 3D view in its dock: started the first time the dock is shown, after
// the dock's first paint, so that a window whose dock is hidden starts with
// no GL driver loaded; shown and hidden with the 3D-view action.
#include "mainwindow.h"
#include "avvioalprimodisegno.h"
#include "immagini3d.h"
#include "pulsantivista3d.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include "Dialog/dialog3dparam.h"
#include "core/cartelleimpostazioni.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "elements/cameraitem.h"
#include "elements/ctipielementi.h"
#include "geometry3d/dockwidget3dwin.h"
#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/mywindowogre.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

void MainWindow::preparaVista3D()
{
    auto* dock = static_cast<DockWidget3DWin*>(ui->dockWidget_Window3D);
    connect(dock, &DockWidget3DWin::chiusuraRichiesta, this,
            [this] { on_actionVista_tridimensionale_triggered(false); });
    // Shown at start-up or later: the first paint of the dock starts it.
    new AvvioAlPrimoDisegno(dock, [this] { startOgre3D(); });
}

void MainWindow::startOgre3D()
{
    qCDebug(lcTraccia) << " Start startOgre3D";
    if (m_ogreApp || m_avvio3DFatto)
        return;
    m_avvio3DFatto = true;
    const bool allAvvio = !m_documentoLetto3D && m_avvioProgramma;
    m_avvioProgramma = false;
    // OGRE's GL plug-ins need an X display: elsewhere the quiet view stays.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QString plugins = m_filePlugins3D.isEmpty()
                                ? QCoreApplication::applicationDirPath() + QStringLiteral("/plugins.cfg")
                                : m_filePlugins3D;
    if (!QFileInfo::exists(plugins)) {
        utility::alertMessage(tr("Manca il file plugins.cfg"));
        // Only a start that has nothing of the user's yet ends.
        if (allAvvio)
            QCoreApplication::exit(1);
        return;
    }
    if (!m_mainOgre3D) {
        m_mainOgre3D = new myWindowOgre(this);
        m_mainOgre3D->setGeometry(100, 100, 500, 500);
        m_container3D = QWidget::createWindowContainer(m_mainOgre3D);
        m_container3D->setMinimumSize(0, 0);
        auto* layout = new QHBoxLayout(ui->widget3D);
        layout->addWidget(m_container3D, 1);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* view = new Ogre3DWin(this);
    view->injectMainWindow(m_mainOgre3D);
    const QString writable = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(writable);
    if (view->initAppEx(plugins, writable) != Ogre3DWin::Avvio::Avviata) {
        delete view;
        delete m_container3D;
        m_container3D = nullptr;
        m_mainOgre3D = nullptr;
        delete ui->widget3D->layout();
        utility::alertMessage(tr("Nessun sistema grafico 3D disponibile: la vista 3D resta spenta."));
        return;
    }
    // Drawn without them, far faces would show through near ones.
    static_cast<myWindowOgre*>(m_mainOgre3D)->bufferOttenuti();
    m_ogreApp = view;
    setVista3D(view);
    new Immagini3D(this, view);
    view->postInit(m_documentoLetto3D);
    // A window with nothing read and no name yet points at the documents.
    if (!m_documentoLetto3D && windowTitle().isEmpty())
        setWindowFilePath(CartelleImpostazioni::cartellaDocumenti());
    m_documentoLetto3D = true;
    setupWindows(false);
}

void MainWindow::chiudiVista3D()
{
    if (!m_ogreApp)
        return;
    setVista3D(nullptr);
    delete m_ogreApp;
    m_ogreApp = nullptr;
}

qreal MainWindow::scalaPianta() const
{
    return m_view ? m_view->scalaVideo() : 0;
}

void MainWindow::on_actionVista_tridimensionale_triggered(bool checked)
{
    // A start already asked for is not asked again.
    m_avvioProgramma = false;
    ui->dockWidget_Window3D->setVisible(checked);
    if (checked) {
        ui->stackedWidget_Palette_1->setCurrentIndex(1);
        setStackedWidget(kCameraoPanel);
        currentPanel = kCameraoPanel;
        aggiornaSubito3D = true;
        if (mycamera)
            mostraCampiCamera(mycamera);
        // Asked for by the user: started once the dock's showing is handled.
        if (!m_avvio3DFatto)
            QMetaObject::invokeMethod(this, &MainWindow::startOgre3D, Qt::QueuedConnection);
    }
    ui->actionVista_tridimensionale->setChecked(checked);
}

void MainWindow::on_radioButton_Orbital_clicked()
{
    if (!m_ogreApp)
        return;
    m_ogreApp->setModeNavigation(OgreBites::CS_ORBIT);
    m_ogreApp->setCameraUpdate(mycamera);
}

void MainWindow::aggiornaModello3D()
{
    if (!m_ogreApp || m_ogreApp->getMainWindow() != this)
        return;
    QElapsedTimer timer;
    qCDebug(lcTraccia) << "Start cancellazione scena";
    timer.start();
    m_ogreApp->clear3DModel();
    qCDebug(lcTraccia) << "Tempo cancellazione scena:"
                       << QTime(0, 0).addMSecs(int(timer.restart())).toString(QStringLiteral("hh:mm:ss.zzz"));
    qCDebug(lcTraccia) << "Start generazione modello 3D";
    m_ogreApp->create3DModel();
    qCDebug(lcTraccia) << "Tempo generazione modello 3D:"
                       << QTime(0, 0).addMSecs(int(timer.elapsed())).toString(QStringLiteral("hh:mm:ss.zzz"));
    ui->radioButton_Orbital->animateClick(100);
}

void MainWindow::on_toolButton_clicked()
{
    aggiornaModello3D();
}

void MainWindow::hidePointViewOgre()
{
    if (m_ogreApp)
        m_ogreApp->hidePointofView();
}

void MainWindow::on_radioButton_Personal_clicked()
{
    if (m_ogreApp)
        m_ogreApp->setModeNavigation(OgreBites::CS_MANUAL);
}

qreal MainWindow::rapportoPixel3D() const
{
    const QScreen* screen = ui ? ui->dockWidget_Window3D->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

// An animated click, as the user's: the button's slot shows and fills the
// kind's page.
void MainWindow::cliccaStrumentoElemento(int tipo)
{
    if (!ui)
        return;
    const PulsantiVista3D::Pulsante* button = PulsantiVista3D::pulsanti().riga(tipo);
    if (!button)
        return;
    (ui->*(*button))->animateClick(100);
}

void MainWindow::on_toolButton_seleziona3D_clicked(bool checked)
{
    m_selezione3d = checked;
}

void MainWindow::on_splitter_3D_splitterMoved(int, int)
{
    usaRenderOneFrame();
}

void MainWindow::on_actionShow_Pgre3D_boxes_triggered()
{
    if (Ogre::SceneManager* manager = m_ogreApp ? m_ogreApp->sceneManager() : nullptr)
        manager->showBoundingBoxes(!manager->getShowBoundingBoxes());
    usaRenderOneFrame();
}

void MainWindow::on_pushButton_ColoreLuceAmbiente_clicked()
{
    const QColor colour = QColorDialog::getColor(QColor::fromRgba(luceAmbiente.colore), this, QString());
    if (!colour.isValid())
        return;
    luceAmbiente.colore = qRgba(colour.red(), colour.green(), colour.blue(), 255);
    ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(luceAmbiente.colore));
    ui->pushButton_ColoreLuceAmbiente->update();
    ui->pushButton_ColoreLuceAmbiente->repaint();
    Ogre::SceneManager* manager = m_ogreApp ? m_ogreApp->sceneManager() : nullptr;
    if (!manager)
        return;
    const double k = luceAmbiente.intensita / 255;
    manager->setAmbientLight(Ogre::ColourValue(Ogre::Real(colour.red() * k), Ogre::Real(colour.green() * k),
                                               Ogre::Real(colour.blue() * k), 1));
    usaRenderOneFrame();
}

// The switches are the dialog's to store; a 3D view then takes the shadows
// and is built again.
void MainWindow::on_actionParametri_3D_triggered()
{
    Dialog3DParam dialog(this);
    if (dialog.exec() != QDialog::Accepted || !m_ogreApp || m_ogreApp->getMainWindow() != this)
        return;
    const bool shadows = gPOG.proiettaOmbre3D;
    if (Ogre::SceneManager* manager = m_ogreApp->sceneManager())
        manager->setShadowTechnique(shadows ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    m_ogreApp->enableTwoSided(!shadows);
    aggiornaModello3D();
}

// Not an undoable edit; without a 3D view there is nothing to light.
void MainWindow::on_horizontalSlider_IntensitaLuceAmbiene_valueChanged(int value)
{
    Ogre::SceneManager* manager = m_ogreApp ? m_ogreApp->sceneManager() : nullptr;
    if (!manager)
        return;
    luceAmbiente.intensita = value / 100.0;
    const QColor colour = QColor::fromRgba(luceAmbiente.colore);
    const double k = luceAmbiente.intensita / 255;
    manager->setAmbientLight(Ogre::ColourValue(Ogre::Real(colour.red() * k), Ogre::Real(colour.green() * k),
                                               Ogre::Real(colour.blue() * k), 1));
    usaRenderOneFrame();
}

void MainWindow::on_actionCentra_vista_3D_su_elemento_triggered()
{
    cameraItem* cam = mycamera;
    if (!m_ogreApp || !m_scene || !cam) {
        mostraMessaggioStato(tr("La vista 3D non è avviata"));
        return;
    }
    // The first main element of the selection with a body in 3D.
    Ogre::SceneNode* node = nullptr;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        CTipiElementi* element = CTipiElementi::di(item);
        if (!element || !m_scene->isElementoPrincipale(item) || !element->get3DOgreModel())
            continue;
        node = element->get3DOgreModel()->getParentSceneNode();
        if (node)
            break;
    }
    if (!node) {
        mostraMessaggioStato(tr("Seleziona un elemento visibile nella vista 3D"));
        return;
    }
    const Ogre::Vector3 centre = m_ogreApp->computeSceneNodeCentroid(node);
    cam->setP2SceneNoUndo(QPointF(double(centre.x), double(centre.z)));
    cam->setAltezzaOsservato(double(centre.y));
    cam->updateMarkers();
    cam->updateHandle();
    cam->CreateNearFar();
    m_ogreApp->updateCamera();
    usaRenderOneFrame();
}

void MainWindow::setPositionStandard()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    ui->dockWidget_Window3D->setFloating(false);
    ui->dockWidget->setFloating(false);
    if (ui->mainToolBar->isFloating()) {
        ui->mainToolBar->hide();
        addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
        ui->mainToolBar->show();
    }
    QApplication::beep();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    setGeometry(screen->availableGeometry());
}

void MainWindow::on_actionPosizione_standard_triggered()
{
    setPositionStandard();
}

GraphicsViewVR* MainWindow::getVRGraphicsView() const
{
    return ui ? ui->graphicsView : nullptr;
}

QProgressBar* MainWindow::getProgressBarVR() const
{
    return ui ? ui->progressBar_vr : nullptr;
}

QRect MainWindow::getRectRenderView() const
{
    return ui ? QRect(0, 0, ui->graphicsView->width(), ui->graphicsView->height()) : QRect();
}
