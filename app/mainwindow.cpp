#include "mainwindow.h"
#include "cursoriluce.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUndoStack>
#include <QWindow>

#include "app/postofinestra.h"
#include "app/selezioneseguita.h"
#include "core/utility.h"
#include "styles/keypresstab.h"
#include "core/cartelleimpostazioni.h"
#include "messageboxes.h"
#include "Dialog/riduzioneincorso.h"
#include "geometry3d/hiddenlinerunsignal.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/vectorscene.h"
#include "myapplication.h"
#include "myservices.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "core/tracce.h"

// The order matters: the option records exist before the scene, the scene
// before the global initialisation, and the remembered folders come last.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    qCDebug(lcTraccia) << "INIZIO mainwindow";
    // The window is its document's object and its window from the start.
    setOggetto(this);
    setFinestra(this);
    // Where there is a window, what the lower folders tell the user is a box.
    MessageBoxes::install();
    buildForm();
    disableActionsWithoutHandler();
    preparaMetodiCurve();
    aggiornaSeparaInSegmenti();

    isDarkTheme();

    m_currentVersion = 3993;
    m_currentStringVersion = QStringLiteral("-  26.2.0  -");

    if (MyApplication* app = MyApplication::instance())
        app->m_MainWindow = this;

    ui->dockWidget_Window3D->hide();
    ui->groupBox_larghezza->hide();
    ui->groupBox_distanza->hide();
    setUpdatesEnabled(true);
    ui->tabWidgetGeometria->setCurrentIndex(0);
    ui->progressBar_vr->hide();
    m_apertoFile = false;
    m_dockWidget = ui->dockWidget;

    m_vectorScene = new VectorScene(this);
    ui->graphicsView->setScene(m_vectorScene);

    m_listdefaultPath.resize(totDefaultPath);

    // The tool palette cannot be closed.
    ui->dockWidget->setFeatures(ui->dockWidget->features() & ~QDockWidget::DockWidgetClosable);

    ui->toolButton_altroimmagini->hide();
    ui->toolButton_altroluce->hide();
    ui->groupBox_mazzette->hide();
    ui->actionRitaglia_immagine->setVisible(false);
    spuntaModoSelezione();

    luceAmbiente.intensita = 0.4;
    luceAmbiente.colore = qRgba(255, 255, 255, 255);

    ui->widget3DContainer->show();
    ui->widget3DContainer->resize(600, 220);
    ui->horizontalSlider_angolocampo->setMainWin(this);

    bindUndoStack();

    qCDebug(lcTraccia) << "Un cm quanti pixel:" << m_pixelCm << m_pixelCmLogical;

    m_view = ui->graphicsViewPrincipale;
    m_view->m_win = this;
    m_view->setRubberBandSelectionMode(Qt::ContainsItemShape);

    m_scene = new Scene(this);
    m_view->setScene(m_scene);
    m_selezioneSeguita = new SelezioneSeguita(this);
    m_view->setRenderHint(QPainter::Antialiasing, gPOE.antialiasing);
    m_scene->setSceneRect(gPOG.areaLavoro);

    scalavidNaturale = m_pixelCm / gPOF.scalaNaturale;

    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::quitMyApp);

    imagesPath = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    dwgPath = CartelleImpostazioni::cartellaDocumenti();

    initGlobal();
    HiddenLineUnit::di(this).initGlobalVR();
    leggiParametriDefaultVR();
    connect(HiddenLineRunSignal::instance(), &HiddenLineRunSignal::runningChanged, this,
            &MainWindow::vistaVettorialeInCorso);
    connect(RiduzioneInCorso::instance(), &RiduzioneInCorso::runningChanged, this,
            &MainWindow::riduzioneNuvolaInCorso);

    connect(ui->tableWidget, &QTableWidget::itemPressed, this, &MainWindow::myItemPressed);
    angoloAttuale = 0;
    connect(ui->menuTracciamento, &QMenu::triggered, this, &MainWindow::actionReaction);
    ui->toolButton_Tecnigrafo->setMenu(ui->menuTracciamento);
    ui->toolButton_Tecnigrafo->setDocument(this);
    m_isEscapePressed = false;

    ui->pushButton_ColoreSfondo->setColor(QColor::fromRgba(gPOG.coloreSfondo3D));
    ui->pushButton_ColoreSfondo_2->setColor(QColor::fromRgba(gPOG.coloreSfondoVR));
    m_vectorScene->setBackgroundBrush(QBrush(QColor::fromRgba(gPOG.coloreSfondoVR), Qt::SolidPattern));

    ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(luceAmbiente.colore));
    {
        const QSignalBlocker block(ui->horizontalSlider_IntensitaLuceAmbiene);
        ui->horizontalSlider_IntensitaLuceAmbiene->setValue(qRound(luceAmbiente.intensita * 100));
    }

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        printer = new QPrinter(QPrinter::ScreenResolution);
    else
        printer = new QPrinter(defaultPrinter, QPrinter::ScreenResolution);
    qCDebug(lcTraccia) << "printer valid" << printer->isValid();
    // The page set-up dialog serves only a system printer; without one the
    // printer writes PDF and is set up where it is used.
    if (printer->outputFormat() == QPrinter::NativeFormat)
        printSetup = new QPageSetupDialog(printer, this);

    m_view->resetTransform();
    m_view->scale(pixelCm() / gPOF.scalaNaturale, pixelCm() / gPOF.scalaNaturale);
    m_naturalTransform = m_view->transform();
    setupSceneView();
    m_view->updateScala();

    {
        const QSignalBlocker block(ui->comboBox_tipodiluce);
        ui->comboBox_tipodiluce->setCurrentIndex(1);
    }
    new CursoriLuce(this);
    m_statoSelezione = kNessuna;

    // The coordinate fields cycle among themselves with Tab.
    ui->xassolute->setNextWidget(ui->yassolute);
    ui->yassolute->setNextWidget(ui->zassolute);
    ui->zassolute->setNextWidget(ui->xassolute);
    auto* keyFilter = new KeyPressTab(this);
    for (QWidget* field : {static_cast<QWidget*>(ui->xassolute), static_cast<QWidget*>(ui->yassolute),
                           static_cast<QWidget*>(ui->zassolute), static_cast<QWidget*>(ui->dx),
                           static_cast<QWidget*>(ui->dy), static_cast<QWidget*>(ui->dz),
                           static_cast<QWidget*>(ui->lunghezza), static_cast<QWidget*>(ui->angolo)})
        field->installEventFilter(keyFilter);

    // A kit that fails to start is reported there; the window goes on.
    MyServices::attuale().init(this);

    // First run (no user defaults yet): show the 3D dock, use the whole screen.
    if (!m_esisteDefault) {
        ui->dockWidget_Window3D->show();
        on_actionMassimizza_triggered();
    }

    preparaVista3D();
    setVisible(true);
    if (QWindow* native = windowHandle())
        connect(native, &QWindow::screenChanged, this, &MainWindow::screenChanged);

    if (m_minuteSave > 0 && m_salvataggioAutomatico)
        m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);

    setupWindows(false);
    // Where the user left the window, when that still fits a screen.
    PostoFinestra::riprendi(*this);

    // The 3D view is not built yet: the window reads the camera in its place.
    if (m_leggiCameraDefault) {
        m_leggiCameraDefault = false;
        leggiParametriCameraDefault();
    }

    m_listdefaultPath.resize(totDefaultPath);
    m_listdefaultPath = loadListdefaultPath(lastPathFile());

    // Two strokes: the Alt key alone, then the backslash.
    ui->actionCongiungi_e_taglia->setShortcut(QKeySequence(Qt::Key_Alt, Qt::Key_Backslash));

    m_naturalTransform = m_view->transform();
    lunghezzaManoLibera = gPOF.scalaNaturale / 2;
}

QGraphicsScene* MainWindow::getVectorScene() const
{
    return m_vectorScene;
}

void MainWindow::setUpdatesEnabled(bool enable)
{
    if (enable && !updatesEnabled()) {
        // Its changed items, then the areas it tells of them: the view's
        // repaints they ask for are let go while the window does not
        // repaint, and the window's own repaint covers them.
        if (QGraphicsScene* s = scene()) {
            for (int i = 0; i < 2; ++i)
                QCoreApplication::sendPostedEvents(s, QEvent::MetaCall);
        }
    }
    QMainWindow::setUpdatesEnabled(enable);
}

void MainWindow::screenChanged(QScreen* screen)
{
    // The drawing scale keeps the first screen's value: only reported.
    if (screen)
        qCDebug(lcTraccia) << "Cambio monitor" << screen->physicalDotsPerInch()
                           << screen->logicalDotsPerInchX() << screen->name();
}

QString MainWindow::lastPathFile() const
{
    return CartelleImpostazioni::fileUtente(LAST_PATH);
}

QString MainWindow::defaultPath(defaultPathListIndex slot) const
{
    return m_listdefaultPath.value(slot);
}

void MainWindow::setDefaultPath(defaultPathListIndex slot, const QString& folder)
{
    if (slot < 0 || slot >= totDefaultPath)
        return;
    // A longer file's extra lines live until the first store, and no further.
    m_listdefaultPath.resize(totDefaultPath);
    m_listdefaultPath[slot] = folder;
}
