// The 3D view in its dock: started the first time the dock is shown, after
// the dock's first paint, so that a window whose dock is hidden starts with
// no GL driver loaded; shown and hidden with the 3D-view action.
#include "mainwindow.h"
#include "avvioalprimodisegno.h"
#include "immagini3d.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>

#include "core/tracce.h"
#include "core/utility.h"
#include "geometry3d/dockwidget3dwin.h"
#include "geometry3d/mywindowogre.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/graphicsview.h"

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
    m_ogreApp = view;
    setVista3D(view);
    new Immagini3D(this, view);
    view->postInit(m_documentoLetto3D);
    // A window with nothing read and no name yet points at the documents.
    if (!m_documentoLetto3D && windowTitle().isEmpty())
        setWindowFilePath(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0));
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
