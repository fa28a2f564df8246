// The rows of the property table for lines, fills and the properties of any drawn element.
#include <cmath>

#include <QGraphicsItem>
#include <QtMath>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/pennetipo.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/rigacampo.h"

namespace {

// The pen a row keeps for its undo; none for a kind that draws with none.
QPen penOf(QGraphicsItem* item)
{
    QPen pen;
    PenneTipo::leggi(item, pen);
    return pen;
}

// Drops the old marker items and makes one per end that has a kind; end 0
// is the first, any other the second.
bool cambiaTerminatore(QGraphicsItem* item, MarkerType marker, int end)
{
    auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item);
    if (!seg)
        return false;
    if (end == 0)
        seg->setTerminatore1(marker);
    else
        seg->setTerminatore2(marker);
    seg->addMarkers();
    return true;
}

// The end markers drawn at the segment's new marker size; the default
// segment has none.
void ridimensionaTerminatori(Documento*, CTipoSegRec* seg)
{
    const double size = seg->terminatoreSize();
    const QList<QGraphicsItem*> children = seg->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(child))
            marker->setRect(-size / 2, -size / 2, size, size);
    }
}

// The element's turn becomes angle degrees (not an increment); false only
// for an item that is no element.
bool ruotaElemento(Documento* w, QGraphicsItem* item, qreal angle)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return false;
    // Turned in place: the transform turns about the element's origin.
    element->ruota(QPointF(), angle, true, false);
    if (auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item))
        picture->derivaDaTrasformazione();
    item->update();
    if (w && w->aggiornaSubito3D)
        w->finestra()->usaRenderOneFrame();
    return true;
}

// Above 0.05 the opacity is taken as it is and an element's print-only
// mark cleared; at 0.05 or less the item keeps a faint 0.049 on screen and
// an element is marked to show in print only.
bool cambiaOpacita(QGraphicsItem* item, qreal value)
{
    if (!item)
        return false;
    const bool printOnly = !(value > 0.05);
    item->setOpacity(printOnly ? 0.049 : value);
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->setVisibileSoloInStampa(printOnly);
    return true;
}

} // namespace

namespace {

// What one kind of element answers for a row: its type code and how it
// reads the value. The row's kinds are the codes of its table.
template <typename T>
struct PerTipo
{
    int code;
    T (*leggi)(QGraphicsItem* item);
};

template <typename R, std::size_t N>
const R* rigaPerTipo(const R (&tabella)[N], const QGraphicsItem* item)
{
    const int code = item->type() - QGraphicsItem::UserType;
    for (const R& r : tabella) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

template <typename T, std::size_t N>
T leggiPerTipo(const PerTipo<T> (&tabella)[N], QGraphicsItem* item)
{
    const PerTipo<T>* r = rigaPerTipo(tabella, item);
    return r ? r->leggi(item) : T();
}

template <typename R, std::size_t N>
QVector<int> codiciDi(const R (&tabella)[N])
{
    QVector<int> codes;
    for (const R& r : tabella)
        codes.append(r.code);
    return codes;
}

} // namespace

// The area colour of the listed elements (objects: their contents); the
// whole scene is repainted. The list must not be empty.
namespace rigaColoreArea {

template <typename E>
QColor areaDi(QGraphicsItem* item)
{
    return static_cast<E*>(item)->coloreArea();
}

// The area colour as each kind keeps it; undo hands it back through the
// same applier, so a text without background stays untouched both ways.
const PerTipo<QColor> kAree[] = {
    {TYPE_SECTOR, areaDi<CTipoEllisseRec>},
    {TYPE_CIRCLE, areaDi<CTipoEllisseRec>},
    {TYPE_ARC, areaDi<CTipoArcoRec>},
    {TYPE_POLYGON, areaDi<CTipoSolSpezRec>},
    {TYPE_DIMENSION, areaDi<CTipoSolSpezRec>},
    {TYPE_RECT, areaDi<CTipoRetRec>},
    {TYPE_MESH, areaDi<CTipoMeshRec>},
    {TYPE_WALL, areaDi<CTipoMurRec>},
    {TYPE_IMMAGINI, [](QGraphicsItem* item) { return static_cast<CTipoPixmapRec*>(item)->penColor(); }},
    {TYPE_TEXT, [](QGraphicsItem* item) { return static_cast<CTipoTxtRec*>(item)->areaColor(); }},
};

const PropertyCommand<QColor>::Kind kind = [] {
    PropertyCommand<QColor>::Kind k;
    k.types = codiciDi(kAree);
    k.read = [](QGraphicsItem* item) { return leggiPerTipo(kAree, item); };
    k.field = &ElaboratedItems::m_color;
    k.apply = [](Documento* w, QGraphicsItem* item, const QColor& colour) {
        w->changeColorAreaItem(item, colour);
        return true;
    };
    k.intoObjects = true;
    k.repaintScene = true;
    return k;
}();

} // namespace rigaColoreArea

// The line colour of the listed elements (objects: their contents). The
// list must not be empty.
namespace rigaColoreLinea {

const PropertyCommand<QColor, QPen>::Kind kind = [] {
    PropertyCommand<QColor, QPen>::Kind k;
    k.types = {TYPE_SECTOR,    TYPE_CIRCLE, TYPE_ARC,    TYPE_SEGMENTI, TYPE_POLYGON,
               TYPE_DIMENSION, TYPE_RECT,   TYPE_STAIRS, TYPE_WALL,     TYPE_OPENING,
               TYPE_MESH,      TYPE_TEXT,   TYPE_PUNTO,  TYPE_LABEL};
    // Every element answers its own colour, labels included, so that undo
    // gives each its colour back rather than a default.
    k.read = [](QGraphicsItem* item) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        return element ? QPen(element->getColorItem()) : QPen();
    };
    k.field = &ElaboratedItems::pen;
    k.apply = [](Documento* w, QGraphicsItem* item, const QColor& colour) {
        w->changeColorItem(item, colour);
        return true;
    };
    // A chain's measures come back as they were, each in its own colour:
    // the new one reaches their own colours as well as their texts'.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.tieniMisureDi(item); };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            element->setColorItem(old.pen.color());
        old.rimettiMisureIn(w, item);
    };
    k.intoObjects = true;
    return k;
}();

} // namespace rigaColoreLinea

// The fill of the listed polygons, circles, sectors, arcs, rectangles,
// meshes and walls, and of those inside
// listed objects. Undo gives each its own fill back, or none when it had none.
namespace rigaRiempimento {

using Command = PropertyCommand<ValoreRiempimento, int>;

// The element's fill index, the kind of the fill it has (undefined when it
// has none) and whether it has one.
template <typename E>
void leggiDi(QGraphicsItem* item, int& index, int& kind, bool& has)
{
    auto* element = static_cast<E*>(item);
    index = element->indexFill();
    has = element->fill() != nullptr;
    kind = has ? int(element->tipoFill()) : int(undefined);
}

template <typename E>
void ripristinaDi(QGraphicsItem* item, int index, typefill kind)
{
    static_cast<E*>(item)->setIndexFill(index, kind);
}

// Each kind that carries a fill, as its element class; sectors are
// ellipses.
struct RiempimentoPerTipo
{
    int code;
    void (*leggi)(QGraphicsItem* item, int& index, int& kind, bool& has);
    void (*ripristina)(QGraphicsItem* item, int index, typefill kind);
};

template <typename E>
constexpr RiempimentoPerTipo perTipo(int code)
{
    return {code, leggiDi<E>, ripristinaDi<E>};
}

const RiempimentoPerTipo kRiempiti[] = {
    perTipo<CTipoMurRec>(TYPE_WALL),       perTipo<CTipoSolSpezRec>(TYPE_POLYGON),
    perTipo<CTipoEllisseRec>(TYPE_SECTOR), perTipo<CTipoEllisseRec>(TYPE_CIRCLE),
    perTipo<CTipoArcoRec>(TYPE_ARC),       perTipo<CTipoRetRec>(TYPE_RECT),
    perTipo<CTipoMeshRec>(TYPE_MESH),
};

void leggi(QGraphicsItem* item, int& index, int& kind, bool& has)
{
    if (const RiempimentoPerTipo* r = rigaPerTipo(kRiempiti, item))
        r->leggi(item, index, kind, has);
}

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = codiciDi(kRiempiti);
    k.read = [](QGraphicsItem* item) {
        int index = 0, fillKind = 0;
        bool has = false;
        leggi(item, index, fillKind, has);
        return index;
    };
    k.field = &ElaboratedItems::intValue;
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        leggi(item, record.intValue, record.intValue2, record.boolValue);
    };
    k.apply = [](Documento* w, QGraphicsItem* item, const ValoreRiempimento& value) {
        w->changeFillAreaItem(item, value.indice, value.tipo);
        return true;
    };
    k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
        const int index = old.boolValue ? old.intValue : 0;
        const typefill fillKind = old.boolValue ? typefill(old.intValue2) : undefined;
        if (const RiempimentoPerTipo* r = rigaPerTipo(kRiempiti, item))
            r->ripristina(item, index, fillKind);
    };
    k.intoObjects = true;
    k.repaintScene = true;
    return k;
}();

} // namespace rigaRiempimento

// The turn of the listed elements of any kind, as an angle in degrees (not
// an increment).
namespace rigaRuotaImmagine {

// The angle an element's turn answers, as the turn reads it.
qreal angoloDi(QGraphicsItem* item)
{
    // A mirrored element reads its turn the other way round.
    const QTransform t = item->transform();
    qreal a = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    double sx = 1, sy = 1;
    utility::scaleTrasformazione(t, sx, sy);
    if ((sx < 0) != (sy < 0))
        a = 180 - a;
    return a;
}

// Built at first use: it reads the table of element kinds.
const PropertyCommand<qreal>::Kind& kind()
{
    static const PropertyCommand<qreal>::Kind built = [] {
        PropertyCommand<qreal>::Kind k;
        for (const ElementKinds::Kind* e = ElementKinds::begin(); e != ElementKinds::end(); ++e) {
            if (e->className && (e->traits & ElementKinds::Drawing))
                k.types.append(e->code);
        }
        k.read = &angoloDi;
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& angle) {
            return w->scene() && ruotaElemento(w, item, angle);
        };
        return k;
    }();
    return built;
}

} // namespace rigaRuotaImmagine

// The turn of the listed pictures from the page's dial: built at the press,
// before anything turns, given the final angle and pushed at the release.
namespace rigaRuotaDialImmagine {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_IMMAGINI};
    k.read = &rigaRuotaImmagine::angoloDi;
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& angle) {
        return w->scene() && ruotaElemento(w, item, angle);
    };
    k.pending3D = true;
    k.pannello = kImmaginePanel;
    return k;
}();

} // namespace rigaRuotaDialImmagine

// The pen thickness of the listed elements (not inside objects). The list
// must not be empty; a negative index stands for 1.
namespace rigaSpessoreLinea {


template <typename E>
int spessoreDi(QGraphicsItem* item)
{
    return static_cast<E*>(item)->spessore();
}

const PerTipo<int> kSpessori[] = {
    {TYPE_SECTOR, spessoreDi<CTipoEllisseRec>},   {TYPE_CIRCLE, spessoreDi<CTipoEllisseRec>},
    {TYPE_ARC, spessoreDi<CTipoArcoRec>},         {TYPE_SEGMENTI, spessoreDi<CTipoSegRec>},
    {TYPE_POLYGON, spessoreDi<CTipoSolSpezRec>},  {TYPE_DIMENSION, spessoreDi<CTipoSolSpezRec>},
    {TYPE_RECT, spessoreDi<CTipoRetRec>},         {TYPE_WALL, spessoreDi<CTipoMurRec>},
    {TYPE_PUNTO, spessoreDi<MyPuntoGraphicItem>},
};

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = codiciDi(kSpessori);
    k.read = [](QGraphicsItem* item) { return leggiPerTipo(kSpessori, item); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        w->changeWidthItem(item, index < 0 ? 1 : index);
        return true;
    };
    // The pen goes back whole: its width need not be the table's.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.pen = penOf(item); };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        w->changeWidthItem(item, old.intValue);
        PenneTipo::scrivi(item, old.pen);
    };
    return k;
}();

} // namespace rigaSpessoreLinea

// The line type of the listed elements (objects: their contents). The list
// must not be empty; a negative index stands for 1.
namespace rigaStileLinea {


template <typename E>
int indiceDi(QGraphicsItem* item)
{
    return static_cast<E*>(item)->tipoLineaIndex();
}

const PerTipo<int> kStili[] = {
    {TYPE_SECTOR, indiceDi<CTipoEllisseRec>},  {TYPE_CIRCLE, indiceDi<CTipoEllisseRec>},
    {TYPE_ARC, indiceDi<CTipoArcoRec>},        {TYPE_SEGMENTI, indiceDi<CTipoSegRec>},
    {TYPE_POLYGON, indiceDi<CTipoSolSpezRec>}, {TYPE_DIMENSION, indiceDi<CTipoSolSpezRec>},
    {TYPE_RECT, indiceDi<CTipoRetRec>},
};

const PropertyCommand<int, QPen>::Kind kind = [] {
    PropertyCommand<int, QPen>::Kind k;
    k.types = codiciDi(kStili);
    k.read = penOf;
    k.field = &ElaboratedItems::pen;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        w->changeStyleItem(item, index < 0 ? 1 : index);
        return true;
    };
    // The line-type index goes back with the pen, or a saved file would
    // keep the undone line type.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.intValue = leggiPerTipo(kStili, item);
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        if (qgraphicsitem_cast<CTipoSegRec*>(item))
            static_cast<CTipoSegRec*>(item)->setTipoLineaIndex(old.intValue);
        else
            w->changeStyleItem(item, old.intValue);
        // Then the whole pen: its dashes need not be the table's.
        PenneTipo::scrivi(item, old.pen);
    };
    k.intoObjects = true;
    return k;
}();

} // namespace rigaStileLinea

// The terminator at one end of the listed segments (index 0 the first end,
// any other the second); with no segment among the items it sets that end
// of the window's default segment.
namespace rigaTerminatore {

// One kind per end: the kind is what the command reads and writes.
template <bool second>
const PropertyCommand<int>::Kind& kindOfEnd()
{
    static const PropertyCommand<int>::Kind k = [] {
        PropertyCommand<int>::Kind kind;
        kind.types = {TYPE_SEGMENTI};
        kind.read = [](QGraphicsItem* item) {
            auto* seg = static_cast<CTipoSegRec*>(item);
            return int(second ? seg->getTerminatore2() : seg->getTerminatore1());
        };
        kind.field = &ElaboratedItems::intValue;
        kind.apply = [](Documento*, QGraphicsItem* item, const int& marker) {
            // The default segment lives outside the scene: it keeps the
            // kind for the next segment and needs no marker items.
            if (!item->scene()) {
                auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item);
                if (!seg)
                    return false;
                second ? seg->setTerminatore2(MarkerType(marker)) : seg->setTerminatore1(MarkerType(marker));
                return true;
            }
            return cambiaTerminatore(item, MarkerType(marker), second ? 1 : 0);
        };
        kind.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultSegment(); };
        return kind;
    }();
    return k;
}

} // namespace rigaTerminatore

// The opacity of the listed items, of any kind, from the panel's slider:
// built at the press, before anything moves, given the final opacity and
// pushed at the release.
namespace rigaTrasparenza {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.anyType = true;
    k.read = [](QGraphicsItem* item) { return item->opacity(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& opacity) {
        return w->scene() && cambiaOpacita(item, opacity);
    };
    k.pending3D = true;
    // The picture page, whatever was listed: its slider shows the value.
    k.pannello = kImmaginePanel;
    return k;
}();

} // namespace rigaTrasparenza

void righeLinee(TabellaProprieta& t)
{
    t.aggiungi(Proprieta::ColoreArea, QT_TRANSLATE_NOOP("QObject", "Colore"), rigaColoreArea::kind);
    t.aggiungi(Proprieta::ColoreLinea, QT_TRANSLATE_NOOP("QObject", "Colore"), rigaColoreLinea::kind);
    // The size of the end markers of the listed segments; with no segment
    // listed the default segment takes it.
    t.aggiungi(Proprieta::DimensioneTerminatore, QT_TRANSLATE_NOOP("QObject", "Dimensioni terminatore"),
               rigaCampoOgnuno<qreal, &CTipoSegRec::terminatoreSize, &CTipoSegRec::setTerminatoreSize,
                               &Documento::defaultSegment, ridimensionaTerminatori>());
    t.aggiungi(Proprieta::Riempimento, QT_TRANSLATE_NOOP("QObject", "Riempimento"), rigaRiempimento::kind);
    t.aggiungi(Proprieta::RuotaImmagine, QT_TRANSLATE_NOOP("QObject", "Rotazione"), rigaRuotaImmagine::kind())
        .dopoRedo = [](Documento* w) {
        // Undo only gives the angles back: it leaves the page and the 3D flag.
        w->daAggiornare3D = true;
        Documento::riempiPannello(w, kImmaginePanel);
    };
    t.aggiungi(Proprieta::RuotaDialImmagine, QT_TRANSLATE_NOOP("QObject", "Rotazione immagine"),
               rigaRuotaDialImmagine::kind);
    t.aggiungi(Proprieta::SpessoreLinea, QT_TRANSLATE_NOOP("QObject", "Spessore linea"),
               rigaSpessoreLinea::kind);
    t.aggiungi(Proprieta::StileLinea, QT_TRANSLATE_NOOP("QObject", "Stile linea"), rigaStileLinea::kind);
    t.aggiungi(Proprieta::Terminatore1, QT_TRANSLATE_NOOP("QObject", "Tipo terminatore"),
               rigaTerminatore::kindOfEnd<false>())
        .parti = 2;
    t.aggiungi(Proprieta::Terminatore2, QT_TRANSLATE_NOOP("QObject", "Tipo terminatore"),
               rigaTerminatore::kindOfEnd<true>());
    t.aggiungi(Proprieta::Trasparenza, QT_TRANSLATE_NOOP("QObject", "Trasparenza"), rigaTrasparenza::kind);
}
