// The main window's global initialisation: floors and overlay, units,
// start-up libraries, prototypes, presets and the status bar.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>

#include "app/codicipannello.h"
#include "app/mainwindow_p.h"
#include "document/tipoolocalita.h"
#include "core/cartelleimpostazioni.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "platform/installpaths.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "core/tracce.h"

namespace {


struct Localita
{
    const char* nome;
    qreal latitudine;
};

// The places of the sun settings; their names are translated.
const Localita kLocalita[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Buenos Aires"), -34.36},
    {QT_TRANSLATE_NOOP("MainWindow", "Città del Capo"), -25.45},
    {QT_TRANSLATE_NOOP("MainWindow", "Firenze"), 43.46},
    {QT_TRANSLATE_NOOP("MainWindow", "Londra"), 51.3},
    {QT_TRANSLATE_NOOP("MainWindow", "Kinshasa"), -4.18},
    {QT_TRANSLATE_NOOP("MainWindow", "Madrid"), 40.24},
    {QT_TRANSLATE_NOOP("MainWindow", "Milano"), 45.28},
    {QT_TRANSLATE_NOOP("MainWindow", "New York"), 42.39},
    {QT_TRANSLATE_NOOP("MainWindow", "Parigi"), 48.52},
    {QT_TRANSLATE_NOOP("MainWindow", "Pechino"), 39.55},
    {QT_TRANSLATE_NOOP("MainWindow", "Roma"), 41.54},
    {QT_TRANSLATE_NOOP("MainWindow", "Sydney"), -33.52},
    {QT_TRANSLATE_NOOP("MainWindow", "Tokyo"), 35.42},
    {QT_TRANSLATE_NOOP("MainWindow", "Washington"), 38.54},
};

QLabel* separatorLabel(QWidget* parent, bool dark)
{
    auto* label = new QLabel(QStringLiteral("|"), parent);
    label->setStyleSheet(dark ? QStringLiteral("QLabel { color : #BBBBBB; }")
                              : QStringLiteral("QLabel { color : blue; }"));
    return label;
}

} // namespace


void MainWindow::initGlobal()
{
    qCDebug(lcTraccia) << "Init Global";
    ui->horizontalSliderScala->setValue(50);
    // The document's own first, then what shows it.
    inizializza();

    QDir().mkpath(CartelleImpostazioni::cartellaUtente() + QLatin1Char('/') + LINGUAGGIO_SAVE);

    ui->menuTest->menuAction()->setVisible(false);
    creaClientiAI();

    // No fallback for the units: only the user's own file counts.
    QFile units(CartelleImpostazioni::lookupD(UNIT_SAVE));
    if (units.open(QIODevice::ReadOnly)) {
        QDataStream in(&units);
        in.setVersion(_DataStream_);
        openParametriUnitaMisura(in);
        if (in.status() != QDataStream::Ok) {
            qCDebug(lcTraccia) << "units file damaged:" << units.fileName();
            utility::alertMessage(tr("Il file delle unità di misura \"%1\" è danneggiato: si usano le unità "
                                     "predefinite.")
                                      .arg(QDir::toNativeSeparators(units.fileName())));
        }
        units.close();
    }

    menuColori();
    menuSpessoriLinee();
    aggiornaMenuTipiLinea();
    menuMarker();
    menuTerminatori();
    aggiornaMenuMateriali();

    setFillAttuale(nullptr);

    qDeleteAll(localitaLatitudine);
    localitaLatitudine.clear();
    for (const Localita& place : kLocalita)
        localitaLatitudine.append(new TipooLocalita(tr(place.nome), place.latitudine));

    leggiDefault();
    ui->actionVista_tridimensionale->setChecked(!ui->dockWidget_Window3D->isHidden());

    leggiParametriSoleDefault();

    setFillAttuale(nullptr);

    {
        const QSignalBlocker block(ui->comboBox_2);
        ui->comboBox_2->setCurrentIndex(CodiciPannello::indiceModoInserimento(gPOX.tipoTracciamentoPorFin));
    }

    aggiornaMenuMateriali();
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
    aggiornaMenuPiani();
    // The floors shown, dimmed and stacked by the options just read, as
    // after a read: a new document saves as it reopens.
    aggiornaPiani(true);
    creaAngoliTecnigrafoPreferiti();
    ui->actionOffset_Coordinate->setChecked(true);

    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    ui->statusBar->setFont(courier);

    classiIfc = CodiciPannello::classiIfc();

    // The pages keep the form's own texts until the user picks a tool.
    m_riempiPannelli = false;
    on_toolButton_Disegna_clicked();
    on_toolButton_Linea_clicked();
    m_riempiPannelli = true;

    // The scene's own labels (cursor text and scale) join the others in order.
    setupSceneView();
    QStatusBar* bar = ui->statusBar;
    bar->removeWidget(coordinateLabel);
    bar->removeWidget(scalaLabel);
    coordinateLabel->setText(tr("Coordinate"));
    coordinateLabel->setFont(courier);
    coordinateLabel->setMinimumWidth(300);
    currentLayerLabel = new QLabel(QStringLiteral("Layer"), bar);
    currentLayerLabel->setObjectName(QStringLiteral("currentLayerLabel"));
    if (CTipoLucRec* floor = currentLayer())
        currentLayerLabel->setText(floor->getNomeLuc());
    currentLayerLabel->setMaximumWidth(350);
    scalaLabel->setText(QStringLiteral("1:100.00"));
    scalaLabel->setBackgroundRole(QPalette::Light);
    scalaLabel->setMaximumWidth(200);
    quotaLabel = new QLabel(bar);
    quotaLabel->setObjectName(QStringLiteral("quotaLabel"));
    quotaLabel->setText(tr("Quota ")
                        + FormatLunghezza()->formatReal(currentLayer() ? currentLayer()->getQuotaLuc() : 0));
    selezioneLabel = new QLabel(QStringLiteral("Selezione;"), bar);
    selezioneLabel->setObjectName(QStringLiteral("selezioneLabel"));
    selezioneLabel->setText(tr("Selezione: Nessuna"));
    selezioneLabel->setMaximumWidth(450);
    const bool dark = isDarkTheme();
    bar->addWidget(coordinateLabel);
    coordinateLabel->show();
    bar->addWidget(separatorLabel(bar, dark));
    bar->addWidget(currentLayerLabel);
    bar->addWidget(separatorLabel(bar, dark));
    bar->addWidget(scalaLabel);
    scalaLabel->show();
    bar->addWidget(quotaLabel);
    bar->addWidget(separatorLabel(bar, dark));
    bar->addWidget(selezioneLabel);
    bar->addWidget(separatorLabel(bar, dark));
    m_view->updateScala();

    if (posizionePannelloElementi == 0) {
        ui->splitter->insertWidget(0, ui->parametri);
        ui->splitter->insertWidget(1, ui->graphicsViewPrincipale);
    } else {
        ui->splitter->insertWidget(0, ui->graphicsViewPrincipale);
        ui->splitter->insertWidget(1, ui->parametri);
    }

    // A new drawing has no file yet.
    impostaPercorsoFinestra(QString());

    createMenus();
    ui->toolButton_secchiello->setMenu(secchielloMenu);
    ui->toolButton_secchiello->setDefaultAction(ui->actionEsegui_Secchiello);
    ui->toolButton_suddividi_porzioni_2->setMenu(tagliaMenu);
    ui->toolButton_suddividi_porzioni_2->setDefaultAction(ui->actionElementi_attivi);

    if (gPOG.visibilitaAsseMuro)
        ui->actionAsse_muri->setChecked(true);

    urls.clear();
    for (QStandardPaths::StandardLocation place :
         {QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation, QStandardPaths::DesktopLocation,
          QStandardPaths::DownloadLocation, QStandardPaths::PicturesLocation})
        urls << QUrl::fromLocalFile(QStandardPaths::standardLocations(place).value(0));
    // The installation's data folder stands where the bundle's folder was.
    const QString programFolder = InstallPaths::dataDir();
    urls << QUrl::fromLocalFile(programFolder + tr("/Texture"))
         << QUrl::fromLocalFile(programFolder + tr("/Esempi"))
         << QUrl::fromLocalFile(programFolder + tr("/Librerie"))
         << QUrl::fromLocalFile(QStringLiteral("/Volumes"));

    if (QGraphicsLineItem* axis = m_scene->getAxisMouseX())
        axis->setVisible(gPOG.assiMsVisibili);
    if (QGraphicsLineItem* axis = m_scene->getAxisMouseY())
        axis->setVisible(gPOG.assiMsVisibili);
    ui->actionMouse_con_assi->setChecked(gPOG.assiMsVisibili);

    // Outside reading, the series is the program's own.
    setFileVersion(serieDocumento);

    leggiFileRecenti();
    updateMenuRecenti();
    ui->pushButton_coloresezione->setColor(gPOE.colorePianoSezione);
    connect(ui->menuApri_recenti, &QMenu::triggered, this, &MainWindow::menuRecentiSlot);
}

void MainWindow::createMenus()
{
    secchielloMenu = new QMenu(this);
    secchielloMenu->addAction(ui->actionEsegui_Secchiello);
    secchielloMenu->addAction(ui->actionPreferenze_secchiello);
    tagliaMenu = new QMenu(this);
    tagliaMenu->addAction(ui->actionTaglia_tutto);
    tagliaMenu->addAction(ui->actionElementi_attivi);
}
