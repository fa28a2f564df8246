// A new document's own: option records, undo stack, formatters, overlay
// sheet and floors, style libraries, prototypes and the plan camera.

#include "document/documento.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPen>
#include <QUndoStack>

#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctiporetrec.h"
#include "elements/mymarkergraphicitem.h"

namespace {

constexpr int kNumeroPiani = 10;
constexpr qreal kAltezzaPiano = 295;
constexpr qreal kZOverlay = 1e6;

// The marker is a child of the overlay, so it enters and leaves the scene with it. It ignores the
// view's transformation, which keeps its 16-unit square the same size at any zoom, and its
// zero-width pen stays a hairline. It accepts no mouse button, so a press goes on to what lies
// beneath.
MyMarkerGraphicItem* overlayMarker(CTipoLucRec* overlay, Documento* window, const QColor& color)
{
    auto* marker = new MyMarkerGraphicItem(0, posizione, QPointF(0, 0), overlay);
    marker->setMyDocument(window);
    marker->setAcceptedMouseButtons(Qt::NoButton);
    marker->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    marker->setRect(QRectF(-8, -8, 16, 16));
    QPen pen(color);
    pen.setWidth(0);
    marker->setPen(pen);
    return marker;
}

} // namespace

void Documento::inizializza()
{
    if (m_inizializzato)
        return;
    // Set before the work starts, so that a call made again from inside one of the steps below
    // returns too; a second run would append another set of floors to mainHdl.
    m_inizializzato = true;
    modoOperativo = modoSegmentoLibero;
    pnAtt = 0;

    // The overlay must exist before createCamera, which makes the camera its child.
    createOverlayLayer();
    createLayer();

    MyFormatter* angle = FormatAngle();
    angle->setFormattazione(1, 4, 0);
    angle->setUnitaAngoli(MyFormatter::ksessadecimali);
    MyFormatter* length = FormatLunghezza();
    length->setFormattazione(1, 1, 0);
    length->setUnitaDiMisura(MyFormatter::kcentimetri);
    MyFormatter* coordinate = FormatCoordinate();
    coordinate->setFormattazione(1, 1, 0);
    coordinate->setUnitaDiMisura(MyFormatter::kcentimetri);
    // Lengths count centimetres at factor 1, so areas and volumes are scaled to metres: 100 by 100
    // gives 10000, times 0.0001 is 1 square metre; a volume takes 0.000001 likewise.
    MyFormatter* area = FormatArea();
    area->setUnitaDiMisuraArea(MyFormatter::kmetri);
    area->setFormattazione(0.0001, 2, 0);
    MyFormatter* volume = FormatVolume();
    volume->setFormattazione(0.000001, 2, 0);
    volume->setUnitaDiMisuraVolume(MyFormatter::kmetri);
    FormatCoefficienti()->setFormattazione(1, 3, 0);

    // Has to be set before leggiRiempimentiDefault, which hands it to aggiustaMenu once the fills
    // file is read.
    m_statoSelezione = kNessuna;
    listaCategorie.append(QCoreApplication::translate("MainWindow", "assente"));
    listaInsieme.append(QCoreApplication::translate("MainWindow", "assente"));

    creaColoriPreferiti();
    materialiDefault();
    // The tables come before the prototypes, whose thickness is an index into them: the walls'
    // index 2 needs at least three entries.
    initSpessoriLinee();
    lineeDefault();
    myfillAttuale = nullptr;

    // Prototypes of the element kinds this program draws; pen thickness 1,
    // walls 2.
    defaultText();
    defaultSegment()->setPenSpessore(1);
    defaultPolygon()->setPenSpessore(1);
    defaultArcPat();
    defaultDimension()->setPenSpessore(1);
    defaultRect()->setPenSpessore(1);
    defaultWall()->setPenSpessore(2);
    defaultLight();
    defaultPunto();
    // A user's table may hold fewer entries than these indices: an index it
    // lacks would be saved as it stands and read back as another.
    spessoriNellaTabella();

    createCamera();

    // Reading a fills file also sets the document's file version to that file's series.
    leggiRiempimentiDefault();
    stratiDefault();
    leggiStratigrafieDefault();
}

void Documento::createOverlayLayer()
{
    overlayLayer = new CTipoLucRec;
    overlayLayer->setMyDocument(this);
    const QString name = QCoreApplication::translate("MainWindow", "Overlay Layer");
    overlayLayer->setNomeLuc(name);
    overlayLayer->setObjectName(name);
    overlayLayer->setQuotaLuc(0);
    overlayLayer->setRotazioneLuc(0);
    overlayLayer->setIxSfondo(-1);
    overlayLayer->setLucAttenuato(false);
    overlayLayer->setSfondoVis(false);
    overlayLayer->setLcVis(true);
    if (QGraphicsScene* scene = scenaGrafica())
        scene->addItem(overlayLayer);
    // Stacks the overlay over the floors, which get no z value here; DrawingPreview::render sorts
    // by the same value and so draws it last.
    overlayLayer->setZValue(kZOverlay);

    m_puntoEnd = overlayMarker(overlayLayer, this, Qt::red);
    m_puntoEnd->hide();
    mpuntoOrigine = overlayMarker(overlayLayer, this, Qt::blue);
    mpuntoOrigine->setOpacity(_TRANSPARENT_REF_POINT_);
}

// Floors are appended in order of height, 295 apart: i = 2 gives "Piano 3" at 590. Each one's
// master index is its own i, which matches its place in mainHdl only if the list was empty at the
// start.
void Documento::createLayer()
{
    for (int i = 0; i < kNumeroPiani; ++i) {
        auto* floor = new CTipoLucRec;
        floor->setMyDocument(this);
        const QString name = QCoreApplication::translate("MainWindow", "Piano %1").arg(i + 1);
        floor->setNomeLuc(name);
        floor->setObjectName(name);
        floor->setQuotaLuc(kAltezzaPiano * i);
        floor->setRotazioneLuc(0);
        floor->setIxSfondo(-1);
        floor->setLucAttenuato(false);
        floor->setMasterLuc(i);
        floor->setSfondoVis(false);
        floor->setLcVis(true);
        mainHdl.append(floor);
        if (QGraphicsScene* scene = scenaGrafica())
            scene->addItem(floor);
    }
    finestra()->mostraNomePiano(mainHdl.first()->getNomeLuc());
}

void Documento::createCamera()
{
    auto* cam = new cameraItem(QLineF(-600, 600, 0, 0), overlayLayer);
    // With an overlay the camera is already in the overlay's scene as its child; only a camera
    // without a parent has to be added by itself.
    if (QGraphicsScene* scene = scenaGrafica(); !overlayLayer && scene)
        scene->addItem(cam);
    mycamera = cam;
    cam->setFlag(QGraphicsItem::ItemIsSelectable, true);
    cam->setFlag(QGraphicsItem::ItemIsMovable, true);
    cam->setMyDocument(this);
    // The width is two steps of pixelCm() / 28, the unit indiciDaiPenne also measures pens in;
    // being cosmetic, it doesn't grow with the zoom.
    QPen pen(QBrush(Qt::red), pixelCm() * 2 / 28, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    cam->setPen(pen);
    cam->setPosNoSignal(QPointF(0, 0));
    // Ranks the camera among the overlay's children only, so being below the overlay's own z value
    // doesn't put it underneath.
    cam->setZValue(100000);
    cam->addHandles();
    cam->CreateNearFar();
    cam->setAltezzaCamera(600);
    cam->setAltezzaOsservato(200);
}
