/*
 * Sets up the render window, tears it down and manages its quality settings. m_pref and m_imageOpt
 * point into the document, so a preset or a loaded custom set changes the document's own records,
 * and the document has to outlive their use here. The quality combo leads to a preset through
 * applica, or to the custom file through loadCustomRender, and mostraValori then shows the result.
 * serialize and deserialize define one stream layout, used here for the custom file, and have to
 * stay in step field by field.
 */
#include "geometry3d/osprayviewermain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <QSystemTrayIcon>

#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "geometry3d/extendedlight.h"
#include "geometry3d/serviziorender.h"
#include "ui_osprayviewermain.h"

ServiziRender::~ServiziRender() = default;

namespace {

// The values are the combo's positions, so a new order of its entries must be followed here.
enum VoceQualita { kRapido = 0, kNormale, kAltaQualita, kPersonalizzato, kValoriCorrenti };

// Filled by position from the braces in the preset methods: moving a field here hands it another
// field's number, without an error where the types still fit.
struct Preset
{
    int aoSamples;
    float varianceThreshold;
    int maxPathLength;
    float minContribution;
    int pixelSamples;
    int lightSamples;
    int roulettePathLength;
    float volumeSamplingRate;
    int nMaxIter;
    int maxScatteringEvents;
};

// What the three presets share is fixed here: shadows, the path tracer, denoising and a 1024 x 768
// image. That size replaces one chosen earlier for a copy or a save.
void applica(PreferencesOSPray* p, const Preset& v)
{
    p->aoSamples = v.aoSamples;
    p->varianceThreshold = v.varianceThreshold;
    p->enableShadow = true;
    p->maxPathLength = v.maxPathLength;
    p->minContribution = v.minContribution;
    p->pixelSamples = v.pixelSamples;
    p->lightSamples = v.lightSamples;
    p->renderName = QStringLiteral("pathtracer");
    p->roulettePathLength = v.roulettePathLength;
    p->volumeSamplingRate = v.volumeSamplingRate;
    p->nMaxIter = v.nMaxIter;
    p->dimImg = QSize(1024, 768);
    p->maxScatteringEvents = v.maxScatteringEvents;
    p->denoise = true;
}

} // namespace

OSPRayViewerMain::OSPRayViewerMain(Documento* doc, QWidget* parent, bool letti)
    : QMainWindow(parent)
    , m_doc(doc)
    , m_pref(&doc->m_ospPrefViewer)
    , m_imageOpt(&doc->m_ospImageOpt)
    , ui(new Ui::OSPRayViewerMain)
{
    // Must come first: the lines below use the widgets it creates, and it connects the slots named
    // after an object and its signal.
    ui->setupUi(this);
    m_scena = new QGraphicsScene(this);
    ui->graphicsView->setScene(m_scena);
    setBackground();
    ui->graphicsView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    ui->graphicsView->setDragMode(QGraphicsView::ScrollHandDrag);
    ui->graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Settings the document read back are the user's: they stay.
    if (letti) {
        ui->comboBox->setCurrentIndex(kValoriCorrenti);
    } else {
        // The combo's slot runs on a user's choice, not on setCurrentIndex, so the preset needs
        // its own call.
        createNormalPreferences();
        ui->comboBox->setCurrentIndex(kNormale);
    }
    mostraValori();
    ui->actionLuci->setVisible(false);
    m_tray = new QSystemTrayIcon(this);
    connect(m_tray, &QSystemTrayIcon::messageClicked, this, &OSPRayViewerMain::messageClicked);
    // These two buttons have no slot named after them, so they are connected by hand.
    connect(ui->toolButton_materiali, &QToolButton::clicked, this,
            &OSPRayViewerMain::on_actionMaterali_triggered);
    connect(ui->toolButton_cambiaMat, &QToolButton::clicked, this,
            &OSPRayViewerMain::on_actionCambia_materiali_triggered);
}

OSPRayViewerMain::~OSPRayViewerMain()
{
    // The worker has to end before anything is freed. The panel goes before the lights it fills.
    // Deleting ui frees only the struct of pointers; the widgets go later with the window, their
    // parent.
    attendiFineRendering();
    delete m_pannelloLuci;
    qDeleteAll(m_luci);
    m_luci.clear();
    delete m_tray;
    m_tray = nullptr;
    delete ui;
}

void OSPRayViewerMain::createNormalPreferences()
{
    // Read against Preset, the list sets maxPathLength to 20 and nMaxIter to 5, the two numbers
    // mostraValori shows.
    applica(m_pref, {1, 0.05f, 20, 0.005f, 1, -1, 4, 1.0f, 5, 20});
}

void OSPRayViewerMain::createFastPreviewPreferences()
{
    // Cheaper than Normal through shorter paths and fewer iterations, 4 against 20 and 3 against
    // 5, and a looser varianceThreshold, 0.2 against 0.05.
    applica(m_pref, {0, 0.2f, 4, 0.01f, 1, 1, 1, 2.0f, 3, 5});
}

void OSPRayViewerMain::createHighQualityPreferences()
{
    applica(m_pref, {2, 0.01f, 30, 0.001f, 16, 8, 8, 0.5f, 10, 20});
}

void OSPRayViewerMain::resetDefaultImgOpt()
{
    *m_imageOpt = ImageOptionOSPray();
}

void OSPRayViewerMain::on_comboBox_activated(int index)
{
    // The three presets also reset the tone mapping, which applica does not touch. The custom
    // entry takes both records from the file; the entry for the current values falls to the
    // default and changes no setting.
    switch (index) {
    case kRapido:
        resetDefaultImgOpt();
        createFastPreviewPreferences();
        break;
    case kNormale:
        resetDefaultImgOpt();
        createNormalPreferences();
        break;
    case kAltaQualita:
        resetDefaultImgOpt();
        createHighQualityPreferences();
        break;
    case kPersonalizzato:
        if (!loadCustomRender()) {
            utility::alertMessage(
                tr("Non è presente un render personalizzato. Verranno utilizzati i parametri "
                   "del render di default"));
            // Setting the index does not activate the entry again.
            ui->comboBox->setCurrentIndex(kNormale);
            createNormalPreferences();
        }
        break;
    default: break;
    }
    mostraValori();
}

void OSPRayViewerMain::mostraValori()
{
    // A spin box emits valueChanged whenever its number changes, so the slots connected to it run
    // on this refresh too, not just on the user's edits.
    ui->spinBox_numIterazioni->setValue(m_pref->nMaxIter);
    ui->spinBox_numRIflessioni->setValue(m_pref->maxPathLength);
}

QString OSPRayViewerMain::customRenderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/ospray.vltcfg");
}

bool OSPRayViewerMain::saveCustomRender()
{
    // Opening a file does not create its folder, which may be absent on first use.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QFile file(customRenderPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    serialize(out, m_pref, m_imageOpt);
    return true;
}

bool OSPRayViewerMain::loadCustomRender()
{
    QFile file(customRenderPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    deserialize(in, m_pref, m_imageOpt);
    return true;
}

void OSPRayViewerMain::serialize(QDataStream& out, PreferencesOSPray* pref, ImageOptionOSPray* image)
{
    // Writing has a side effect on pref: its reserved lists are emptied, so the record in memory
    // agrees with the four zeros written at the end in their place.
    pref->listaReal.clear();
    pref->listaInt.clear();
    pref->listaBool.clear();
    pref->listaString.clear();
    out << qint32(pref->aoSamples) << pref->varianceThreshold << pref->enableShadow
        << qint32(pref->maxPathLength) << pref->minContribution << qint32(pref->pixelSamples)
        << qint32(pref->lightSamples) << pref->renderName << qint32(pref->roulettePathLength)
        << pref->volumeSamplingRate << qint32(pref->nMaxIter) << pref->dimImg
        << qint32(pref->maxScatteringEvents) << pref->denoise << image->exposure << image->contrast
        << image->shoulder << image->midIn << image->hdrMax << image->acesColor << qint32(0) << qint32(0)
        << qint32(0) << qint32(0);
}

void OSPRayViewerMain::deserialize(QDataStream& in, PreferencesOSPray* pref, ImageOptionOSPray* image)
{
    // Integers pass through a qint32, the width serialize casts them to, whatever the field's own
    // type. QDataStream yields zeros once the data run out, so a record cut before dimImg reads as
    // 0 x 0 and the closing test makes it 1024 x 768.
    qint32 i32 = 0;
    in >> i32;
    pref->aoSamples = i32;
    in >> pref->varianceThreshold >> pref->enableShadow;
    in >> i32;
    pref->maxPathLength = i32;
    in >> pref->minContribution;
    in >> i32;
    pref->pixelSamples = i32;
    in >> i32;
    pref->lightSamples = i32;
    in >> pref->renderName;
    in >> i32;
    pref->roulettePathLength = i32;
    in >> pref->volumeSamplingRate;
    in >> i32;
    pref->nMaxIter = i32;
    in >> pref->dimImg;
    in >> i32;
    pref->maxScatteringEvents = i32;
    in >> pref->denoise;
    in >> image->exposure >> image->contrast >> image->shoulder >> image->midIn >> image->hdrMax
        >> image->acesColor;
    // These four reads meet the four zeros that end serialize's record, so a list added here needs
    // its count written there.
    StreamIO::readVector(in, pref->listaReal, 8);
    StreamIO::readVector(in, pref->listaInt, 4);
    StreamIO::readVector(in, pref->listaBool, 1);
    StreamIO::readVector(in, pref->listaString, 4);
    // A short record must not hand the renderer an empty image.
    if (pref->dimImg.width() < 1 || pref->dimImg.height() < 1)
        pref->dimImg = QSize(1024, 768);
}
