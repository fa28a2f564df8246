#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QUndoStack>
#include <QWindow>

#include "core/utility.h"
#include "defaultpathlist.h"
#include "geometry3d/vectorscene.h"
#include "myapplication.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

// The order matters: the option records exist before the scene, the scene
// before the global initialisation, and the remembered folders come last.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    qDebug() << "INIZIO mainwindow";
    ui->setupUi(this);
    disableActionsWithoutHandler();

    isDarkTheme();

    m_currentVersion = 3993;
    m_currentStringVersion = QStringLiteral("-  26.2.0  -");

    if (MyApplication* app = MyApplication::instance())
        app->m_MainWindow = this;

    ui->dockWidget_Window3D->hide();
    setUpdatesEnabled(true);
    m_apertoFile = false;
    m_dockWidget = ui->dockWidget;

    m_vectorScene = new VectorScene(this);
    ui->graphicsView->setScene(m_vectorScene);

    m_listdefaultPath.resize(totDefaultPath);

    // The tool palette cannot be closed.
    ui->dockWidget->setFeatures(ui->dockWidget->features() & ~QDockWidget::DockWidgetClosable);

    qDebug() << "Init POG,POF,POX,POE";
    initPOG();
    initPOF();
    initPOX();
    initPOE();

    luceAmbiente.intensita = 0.4;
    luceAmbiente.colore = qRgba(255, 255, 255, 255);

    ui->widget3DContainer->show();
    ui->widget3DContainer->resize(600, 220);

    undoStack = new QUndoStack();
    undoStack->setUndoLimit(50);

    // The drawing scale follows the first screen for the whole run.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        dotsPerInch = screen->physicalDotsPerInch();
        m_pixelCm = dotsPerInch / 2.54;
        m_pixelCmLogical = screen->logicalDotsPerInchX() / 2.54;
    }
    qDebug() << "Un cm quanti pixel:" << m_pixelCm << m_pixelCmLogical;

    m_view = ui->graphicsViewPrincipale;
    m_view->m_win = this;
    m_view->setRubberBandSelectionMode(Qt::ContainsItemShape);

    m_scene = new Scene(this);
    m_view->setScene(m_scene);
    m_view->setRenderHint(QPainter::Antialiasing, gPOE.antialiasing);
    m_scene->setSceneRect(gPOG.areaLavoro);

    scalavidNaturale = m_pixelCm / gPOF.scalaNaturale;

    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::quitMyApp);

    imagesPath = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    dwgPath = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);

    angoloAttuale = 0;
    m_isEscapePressed = false;

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        printer = new QPrinter(QPrinter::ScreenResolution);
    else
        printer = new QPrinter(defaultPrinter, QPrinter::ScreenResolution);
    qDebug() << "printer valid" << printer->isValid();
    // The page set-up dialog serves only a system printer; without one the
    // printer writes PDF and is set up where it is used.
    if (printer->outputFormat() == QPrinter::NativeFormat)
        printSetup = new QPageSetupDialog(printer, this);

    m_view->resetTransform();
    m_view->scale(pixelCm() / gPOF.scalaNaturale, pixelCm() / gPOF.scalaNaturale);
    m_naturalTransform = m_view->transform();

    m_statoSelezione = kNessuna;

    // First run (no user defaults yet): show the 3D dock, use the whole screen.
    if (!m_esisteDefault) {
        ui->dockWidget_Window3D->show();
        on_actionMassimizza_triggered();
    }

    setVisible(true);
    if (QWindow* native = windowHandle())
        connect(native, &QWindow::screenChanged, this, &MainWindow::screenChanged);

    if (m_minuteSave > 0 && m_salvataggioAutomatico)
        m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);

    setupWindows(false);

    m_listdefaultPath.resize(totDefaultPath);
    m_listdefaultPath = loadListdefaultPath(lastPathFile());

    m_naturalTransform = m_view->transform();
    lunghezzaManoLibera = gPOF.scalaNaturale / 2;
}

QGraphicsScene* MainWindow::getVectorScene() const
{
    return m_vectorScene;
}

void MainWindow::screenChanged(QScreen* screen)
{
    // The drawing scale keeps the first screen's value: only reported.
    if (screen)
        qDebug() << "Cambio monitor" << screen->physicalDotsPerInch()
                 << screen->logicalDotsPerInchX() << screen->name();
}

bool MainWindow::isOccupied() const
{
    return isWindowModified();
}

QString MainWindow::lastPathFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QLatin1Char('/') + LAST_PATH;
}

QString MainWindow::defaultPath(defaultPathListIndex slot) const
{
    return m_listdefaultPath.value(slot);
}

void MainWindow::setDefaultPath(defaultPathListIndex slot, const QString& folder)
{
    if (slot < 0 || slot >= totDefaultPath)
        return;
    if (m_listdefaultPath.size() < totDefaultPath)
        m_listdefaultPath.resize(totDefaultPath);
    m_listdefaultPath[slot] = folder;
}
