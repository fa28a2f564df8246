#include "elements/elementkinds.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/globaliunit.h"
#include "core/streamio.h"

namespace {

using K = ElementKinds;

constexpr int kUser = QGraphicsItem::UserType;

constexpr unsigned slot(K::PrototypeSlot s)
{
    return 1u << s;
}

// Where a drawing element of a floor may be.
constexpr unsigned kDrawing = K::InFile | K::InBlock | K::InObject;

#define NOME(text) QT_TRANSLATE_NOOP("CSerialize", text)

// One row per type code, in code order; a function's static, so that a
// kind's registration in another file finds it whatever the order the
// files' statics are made in.
auto& rows()
{
    static K::Kind kinds[] = {
        {TYPE_PIANI, "CTipoLucRec", NOME("piano"), K::InFile | K::InBlock, K::ChildrenListed, 0, 0, nullptr,
         -1, K::PickByButton, K::Sheet | K::Groupable | K::HoldsLengthLabels, 0},
        {TYPE_OGGETTI, "CTipoObjRec", NOME("oggetto"), kDrawing | K::OnClipboard, K::ChildrenInRecord, 0, 0,
         "toolButton_Oggetti", kOggettoPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::GripsWithoutVertices | K::Stackable
             | K::Principal | K::Listed | K::SplitsIntoSegments | K::HoldsLengthLabels | K::OutlinesForBucket,
         TYPE_INFISSO},
        {TYPE_IMMAGINI, "CTipoPixmapRec", NOME("immagine"), kDrawing | K::OnClipboard, K::ChildrenListed, 0,
         0, "toolButton_Immagini", kImmaginePanel, K::PickByButton,
         K::Drawing | K::Groupable | K::GripsWithoutVertices | K::Stackable | K::Principal | K::Listed,
         0},
        {TYPE_SEGMENTI, "CTipoSegRec", NOME("segmento"), kDrawing | K::OnClipboard, K::ChildrenListed,
         TYPE_MARKER, slot(K::ProtoSegment), "toolButton_Linea", kSegmentiPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsOnDemand | K::GripsReshape | K::Groupable | K::GripsWithoutVertices
             | K::Stackable | K::Principal | K::Listed | K::OutlinesForBucket,
         0},
        // Never written any more, but older files list labels as children.
        {TYPE_LABEL, "LabelGraphics", NOME("etichetta"), K::OnClipboard, K::ChildrenListed, 0, 0, nullptr, -1,
         K::PickAsOwner, K::LabelOfOwner | K::Adornment | K::Listed | K::FollowsOwner, 0},
        {TYPE_HANDLE, "RectHandle", NOME("maniglia"), 0, K::ChildrenListed, 0, 0, nullptr, -1, K::PickAsOwner,
         K::Adornment | K::FollowsOwner, 0},
        // Holes travel inside the polygon record.
        {TYPE_POLYGON, "CTipoSolSpezRec", NOME("poligono"), kDrawing | K::OnClipboard, K::ChildrenNone, 0,
         slot(K::ProtoPolygon), "toolButton_Poligoni", kPoligonoPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::Stackable | K::Principal | K::Listed
             | K::SplitsIntoSegments | K::OutlinesForBucket,
         TYPE_WALL},
        {TYPE_CIRCLE, "CTipoEllisseRec", NOME("cerchio"), kDrawing | K::OnClipboard, K::ChildrenListed, 0,
         slot(K::ProtoCircle), "toolButton_Cerchi", kCerchioPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::GripsWithoutVertices | K::Stackable | K::Principal
             | K::Listed | K::SplitsIntoSegments | K::OutlinesForBucket,
         TYPE_WALL},
        // The defaults block holds the arc prototype twice.
        {TYPE_ARC, "CTipoArcoRec", NOME("arco"), kDrawing | K::OnClipboard, K::ChildrenListed, 0,
         slot(K::ProtoArc) | slot(K::ProtoArcAgain), "toolButton_Archi", kArcoPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::GripsWithoutVertices | K::Stackable | K::Principal
             | K::Listed | K::SplitsIntoSegments | K::OutlinesForBucket,
         0},
        // Read from stored files and the clipboard only: no tool draws one.
        {TYPE_SECTOR, "MyArcGraphicItem", NOME("settore"), kDrawing | K::OnClipboard, K::ChildrenListed, 0, 0,
         "toolButton_Archi", kArcoPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::Stackable | K::Listed, 0},
        {TYPE_POLYGON_EXT, nullptr, NOME("poligono esteso"), 0, K::ChildrenListed, 0, 0, nullptr, -1,
         K::PickByButton, 0, 0},
        {TYPE_TEXT, "CTipoTxtRec", NOME("testo"), kDrawing | K::OnClipboard, K::ChildrenListed, 0,
         slot(K::ProtoText), "toolButton_Testo", kTestoPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsOnDemand | K::GripsReshape | K::Groupable | K::GripsWithoutVertices
             | K::Stackable | K::Principal | K::Listed,
         0},
        // Its labels are in its record; its markers, listed after it in a
        // document and nowhere else, are rebuilt from its points.
        {TYPE_DIMENSION, "CTipoQuoteRec", NOME("quota"), kDrawing | K::OnClipboard, K::ChildrenListed,
         TYPE_MARKER, slot(K::ProtoDimension), "toolButton_Dimension", kQuotePanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsOnDemand | K::EditableLabels | K::GripsReshape | K::Groupable
             | K::Stackable | K::Principal | K::Listed | K::SplitsIntoSegments | K::LengthLabels,
         0},
        // End marks belong to their segment or dimension: no block lists them.
        {TYPE_MARKER, "MyMarkerGraphicItem", NOME("marcatore"), K::InFile | K::InObject | K::OnClipboard,
         K::ChildrenListed, 0, 0, "toolButton_Marker", kMarkerPanel, K::PickAsOwner,
         K::Drawing | K::Stackable | K::FollowsOwner, 0},
        {TYPE_SNAP_POINT, nullptr, NOME("punto di aggancio"), 0, K::ChildrenListed, 0, 0, nullptr, -1,
         K::PickByButton, K::FollowsOwner, 0},
        // A document's camera record goes into the window's own camera.
        {TYPE_CAMERA, "cameraItem", NOME("camera"), K::OnOverlayAlways | K::OnClipboard, K::ChildrenListed, 0,
         0, nullptr, kCameraoPanel, K::PickAlways, K::GripsReshape, 0},
        {TYPE_RECT, "CTipoRetRec", NOME("rettangolo"), kDrawing | K::OnClipboard, K::ChildrenListed, 0,
         slot(K::ProtoRect), "toolButton_Rettangolo", kRettangoloPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::GripsWithoutVertices | K::Stackable | K::Principal
             | K::Listed | K::SplitsIntoSegments | K::OutlinesForBucket,
         0},
        {TYPE_STAIRS, "CTipoScalaRec", NOME("scala"), kDrawing | K::OnClipboard, K::ChildrenListed, 0,
         slot(K::ProtoStair), "toolButton_Scale", kScalaPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::GripsWithoutVertices | K::Stackable | K::Principal
             | K::Listed | K::SplitsIntoSegments | K::OutlinesForBucket,
         0},
        {TYPE_MESH, "CTipoMeshRec", NOME("mesh"), kDrawing | K::OnClipboard, K::ChildrenListed, 0,
         slot(K::ProtoMesh), "toolButton_Mesh", kMeshPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsReshape | K::Groupable | K::Stackable | K::Principal | K::Listed
             | K::SplitsIntoSegments | K::OutlinesForBucket,
         0},
        // A floor shown on a print sheet: no drawing holds it.
        {TYPE_PICT, "PictureGraphicsItem", NOME("immagine di impaginazione"), 0, K::ChildrenListed, 0, 0,
         "toolButton_Immagini", -1, K::PickByButton,
         K::GripsReshape | K::GripsWithoutVertices | K::Principal | K::Listed, 0},
        {TYPE_CAMERAHANDLE, "cameraHandle", NOME("maniglia della camera"), 0, K::ChildrenListed, 0, 0,
         nullptr, -1, K::PickAlways, K::FollowsOwner, 0},
        {TYPE_NEARFAR, "NearFarGraphicEement", NOME("piani di ritaglio della camera"), 0, K::ChildrenListed,
         0, 0, nullptr, -1, K::PickAlways, K::FollowsOwner, 0},
        // Older library objects held lights; they are read and no longer written there.
        {TYPE_LIGHT, "CTipoLuceRec", NOME("luce"),
         K::InFile | K::InBlock | K::InOlderObject | K::OnClipboard | K::OnOverlay, K::ChildrenListed, 0,
         slot(K::ProtoLight), "toolButton_Luci", kLucePanel, K::PickByButton,
         K::GivesWayOnOpen | K::Principal | K::Listed, 0},
        {TYPE_WALL, "CTipoMurRec", NOME("muro"), kDrawing | K::OnClipboard, K::ChildrenInRecord, 0,
         slot(K::ProtoWall), "toolButton_Muri", kMuroPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::GripsOnDemand | K::GripsReshape | K::Groupable | K::GripsWithoutVertices
             | K::Stackable | K::Principal | K::Listed | K::SplitsIntoSegments | K::HoldsLengthLabels
             | K::OutlinesForBucket,
         0},
        // Openings travel inside their wall's record.
        {TYPE_OPENING, "CTipoAperturaRec", NOME("porta o finestra"), 0, K::ChildrenListed, 0,
         slot(K::ProtoOpening), "toolButton_Aperture", kAperturaPanel, K::PickByButton,
         K::Drawing | K::GripsDrawn | K::EditableLabels | K::GripsReshape | K::GripsWithoutVertices | K::Principal | K::Listed
             | K::SplitsIntoSegments | K::LengthLabels,
         0},
        {TYPE_PUNTO, "MyPuntoGraphicItem", NOME("punto 3D"), kDrawing | K::OnClipboard | K::OnOverlay,
         K::ChildrenListed, 0, slot(K::ProtoPoint), "toolButton_Marker", kMarkerPanel, K::PickByButton,
         K::Drawing | K::Groupable | K::Stackable | K::Principal | K::Listed, 0},
        {TYPE_DXFGRAPHICITEM, "DXFGraphicsItem", NOME("blocco DWG/DXF"), kDrawing | K::OnClipboard,
         K::ChildrenInRecord, 0, 0, "toolButton_dxf", kDWGDXFPanel, K::PickByButton,
         K::OpacityAfterRecord | K::Drawing | K::Groupable | K::GripsWithoutVertices | K::Stackable
             | K::Principal | K::Listed | K::HoldsLengthLabels,
         0},
        // Block grips answer the bare code.
        {TYPE_HANDLEDXF, "dxfHandle", NOME("maniglia DWG/DXF"), 0, K::ChildrenListed, 0, 0, nullptr, -1,
         K::PickByButton, 0, 0},
        // A frame travels inside its opening's record.
        {TYPE_INFISSO, "CTipoInfissoRec", NOME("infisso"), 0, K::ChildrenListed, 0, 0, nullptr, -1,
         K::PickNever, K::GripsWithoutVertices, 0},
        {TYPE_CLOUD, "CTipoCloudRec", NOME("nuvola di punti"), K::InFile | K::InBlock | K::OnClipboard,
         K::ChildrenListed, 0, 0, "toolButton_cloud", kCloudPanel, K::PickByButton,
         K::Drawing | K::Groupable | K::GripsWithoutVertices | K::Principal | K::Listed, 0},
    };
    return kinds;
}

#undef NOME

// The row of a bare code; the rows run from code 1 without gaps.
K::Kind* bareRow(int kind)
{
    if (kind < 1 || kind > int(std::size(rows())))
        return nullptr;
    return &rows()[kind - 1];
}

K::Kind* row(int code)
{
    return code > kUser ? bareRow(code - kUser) : nullptr;
}

// The box of geometry whose points each pass the bound reaches as far, and
// its pen or halo at most a measure more: its sides are checked, not its
// size, so that a point at the bound counts alike on either axis.
bool ingombroValido(const QRectF& box)
{
    const auto side = [](qreal v) {
        return std::isfinite(v) && std::fabs(v) <= 2 * StreamIO::kMisuraMassima;
    };
    return side(box.left()) && side(box.top()) && side(box.right()) && side(box.bottom());
}

} // namespace

const ElementKinds::Kind* ElementKinds::of(int code)
{
    return row(code);
}

const ElementKinds::Kind* ElementKinds::of(const QGraphicsItem* item)
{
    return item ? row(item->type()) : nullptr;
}

const ElementKinds::Kind* ElementKinds::begin()
{
    return std::begin(rows());
}

const ElementKinds::Kind* ElementKinds::end()
{
    return std::end(rows());
}

const ElementKinds::Kind* ElementKinds::ofPrototypeSlot(int slot)
{
    if (slot < 0 || slot >= NumPrototypeSlots)
        return nullptr;
    const auto found =
        std::find_if(begin(), end(), [slot](const Kind& k) { return k.prototypeSlots & (1u << slot); });
    return found != end() ? found : nullptr;
}

bool ElementKinds::is(const QGraphicsItem* item, int kind)
{
    const Kind* row = of(item);
    return row && row->code == kind;
}

bool ElementKinds::holds(int code, Holder where)
{
    const Kind* kind = row(code);
    return kind && (kind->holders & where);
}

bool ElementKinds::holds(const QGraphicsItem* item, Holder where)
{
    return item && holds(item->type(), where);
}

bool ElementKinds::hasTrait(const QGraphicsItem* item, Trait trait)
{
    const Kind* kind = of(item);
    return kind && (kind->traits & trait);
}

ElementKinds::Riparazione ElementKinds::riparazioneDi(const QGraphicsItem* item)
{
    const Kind* kind = of(item);
    return kind ? kind->ripara : nullptr;
}

bool ElementKinds::isPartOfParent(const QGraphicsItem* item)
{
    const Kind* kind = of(item);
    return kind && kind->partOf && is(item->parentItem(), kind->partOf);
}

ElementKinds::Registrazione::Registrazione(int kind, Reader reader, Prototype prototype, PrototypeMaker maker,
                                          Riparazione ripara)
{
    // Only a kind the table declares with a class of its own, once; the
    // kind's prototype with its maker, for its slots.
    Kind* row = bareRow(kind);
    Q_ASSERT(row && row->className && !row->reader && !row->prototype);
    Q_ASSERT(!prototype == !maker && !prototype == !row->prototypeSlots);
    if (!row)
        return;
    row->reader = reader;
    row->prototype = prototype;
    row->maker = maker;
    row->ripara = ripara;
}

bool ElementKinds::canRead(int code)
{
    const Kind* kind = row(code);
    return kind && kind->reader;
}

QGraphicsItem* ElementKinds::read(int code, QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    const Kind* kind = row(code);
    QGraphicsItem* item = kind && kind->reader ? kind->reader(in, parent, window) : nullptr;
    if (!item && in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    // What every kind places and sizes alike; the kinds check their own
    // points. A refused item goes as a failed read's does.
    if (item && in.status() == QDataStream::Ok && !verificaMisure(in, item, code)) {
        // Only what the reader made goes: a camera record goes into the
        // window's own camera, which stays the document's, and the read's
        // rollback puts its record back.
        if (kind->code == TYPE_CAMERA)
            return nullptr;
        item->setParentItem(nullptr);
        if (item->scene())
            item->scene()->removeItem(item);
        delete item;
        return nullptr;
    }
    return item;
}

bool ElementKinds::verificaMisure(QDataStream& in, const QGraphicsItem* item, int code)
{
    return StreamIO::verificaMisureElemento(in, misureValide(item), nomeTipoSorgente(code));
}

bool ElementKinds::misureValide(const QGraphicsItem* item)
{
    return StreamIO::misuraValida(item->pos()) && StreamIO::misuraValida(item->transform())
           && StreamIO::misuraValida(item->rotation()) && StreamIO::misuraValida(item->scale())
           && ingombroValido(item->boundingRect());
}

ElementKinds::Reader ElementKinds::replaceReader(int code, Reader reader)
{
    Kind* kind = row(code);
    if (!kind)
        return nullptr;
    const Reader before = kind->reader;
    kind->reader = reader;
    return before;
}

CTipiElementi* ElementKinds::makePrototype(int slot, Documento* window)
{
    const Kind* kind = ofPrototypeSlot(slot);
    return kind && kind->maker ? kind->maker(window) : nullptr;
}

QString ElementKinds::nomeTipo(int code)
{
    const char* name = nomeTipoSorgente(code);
    return name ? QCoreApplication::translate("CSerialize", name) : QString();
}

const char* ElementKinds::nomeTipoSorgente(int code)
{
    const Kind* kind = bareRow(code > kUser ? code - kUser : code);
    return kind ? kind->name : nullptr;
}

void ElementKinds::stopUnknownKind(QDataStream& in, int code)
{
    const QString name = nomeTipo(code);
    const int bare = code > kUser ? code - kUser : code;
    // Without the kind's record length nothing after it can be found.
    if (name.isEmpty()) {
        StreamIO::stopRead(
            in, QCoreApplication::translate(
                    "CSerialize",
                    "Il documento contiene un elemento di tipo %1 che questa versione non sa leggere: "
                    "la lettura è stata interrotta.")
                    .arg(bare));
    } else {
        StreamIO::stopRead(
            in, QCoreApplication::translate(
                    "CSerialize",
                    "Il documento contiene un elemento «%1» (tipo %2) che questa versione non sa leggere: "
                    "la lettura è stata interrotta.")
                    .arg(name)
                    .arg(bare));
    }
}

void ElementKinds::stopUnknownPrototype(QDataStream& in, int kind)
{
    StreamIO::stopRead(
        in, QCoreApplication::translate(
                "CSerialize",
                "Il documento contiene le impostazioni predefinite dell'elemento «%1», che questa versione "
                "non sa ancora leggere: la lettura è stata interrotta.")
                .arg(nomeTipo(kind)));
}
