// The rows of the property table for slabs and roofs (polygons).

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/propertykinds.h"
#include "scene/rigacampo.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "styles/ctipomateriale.h"

namespace {

bool isDefault(const CTipoSolSpezRec* polygon)
{
    return polygon->objectName() == QStringLiteral("Default");
}

// A slab or roof rebuilds its 3D object; the default polygon has none.
void aggiornaSolaio3D(Documento* w, CTipoSolSpezRec* polygon)
{
    if (w->vista3D()->presente() && !isDefault(polygon))
        polygon->update3D();
}

// A polygon closed or opened: its area and labels, and the outline of its
// body.
void dopoChiuso(Documento*, CTipoSolSpezRec* polygon)
{
    polygon->areaPerimetro();
    polygon->addLabels();
    // A slab or roof shows its new outline in the 3D view as well.
    if (polygon->tipo3D() != dueDim)
        polygon->update3D();
}

bool cambia2D3DPoligoni(Documento* w, QGraphicsItem* item, int index)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    const bool prototype = isDefault(polygon);
    if (index == 0) {
        if (polygon->tipo3D() != dueDim && !prototype)
            polygon->removeFrom3D();
        polygon->setTipo3D(dueDim);
        if (w)
            w->finestra()->mostraPulsantePadiglione(false);
    } else {
        polygon->setTipo3D(index == 1 ? solaio : tetto);
        if (polygon->complanare())
            polygon->calcolaAltezzeVertici();
        if (w)
            w->finestra()->mostraPulsantePadiglione(index != 1);
        if (!prototype) {
            aggiornaSolaio3D(w, polygon);
            // A body just made shows the polygon's selection.
            polygon->mostraSelezione3D(polygon->isSelected());
        }
    }
    polygon->update();
    const tipoSolido kind = polygon->tipo3D();
    polygon->setToolTip(kind == solaio  ? QCoreApplication::translate("QGraphicsScene", "Solaio")
                        : kind == tetto ? QCoreApplication::translate("QGraphicsScene", "Tetto")
                                        : QCoreApplication::translate("QGraphicsScene", "Poligono"));
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaSpessoreSolaio(Documento* w, QGraphicsItem* item, qreal value)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->spessoreSolaio = value;
    aggiornaSolaio3D(w, polygon);
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaQuotaSolaio(Documento* w, QGraphicsItem* item, qreal value)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->quota = value;
    aggiornaSolaio3D(w, polygon);
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaPendenzaSolaio(Documento* w, QGraphicsItem* item, qreal degrees)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->pendenzaSol = degrees;
    if (polygon->complanare())
        polygon->calcolaAltezzeVertici();
    aggiornaSolaio3D(w, polygon);
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaVediParteSolaio(Documento*, QGraphicsItem* item, int index, bool value)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->setParteVisibile(index, value);
    return true;
}

bool cambiaSmussa(Documento* w, QGraphicsItem* item, bool value)
{
    if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
        circle->setSmussa(value);
        circle->update3D();
    } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        polygon->setMsmussa(value);
        polygon->update3D();
    } else {
        return false;
    }
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaMaterialeSolaio(Documento*, QGraphicsItem* item, int index, CTipoMateriale* material)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    polygon->setSolaioMat(index, material);
    QGraphicsItem* parent = polygon->parentItem();
    if (!parent || parent->type() == QGraphicsItem::UserType + TYPE_OGGETTI || !polygon->get3DOgreModel())
        return true;
    // Built again from its materials: a part's faces may lie in several
    // sub-meshes (its back with the cast shadows, one per material), and
    // its 3D material bears the view's own name, so renaming one sub-mesh
    // by a count of parts gave the wrong faces a material the view has not.
    if (polygon->parteVisibile(index))
        polygon->update3D();
    return true;
}

bool cambiaOrdineVerticiSolaio(Documento*, QGraphicsItem* item, int step)
{
    auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!polygon)
        return false;
    if (step > 0)
        polygon->scorriVerticiPiu();
    else
        polygon->scorriVerticiMeno();
    return true;
}

// One length of the polygons kept as a plain member.
template <qreal CTipoSolSpezRec::*Member, bool (*Change)(Documento*, QGraphicsItem*, qreal)>
const PropertyCommand<qreal>::Kind& polygonLengthKind()
{
    static const PropertyCommand<qreal>::Kind kind = [] {
        PropertyCommand<qreal>::Kind k;
        k.types = {TYPE_POLYGON};
        k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->*Member; };
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
            return Change(w, item, value);
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
        k.pending3D = true;
        k.pannello = kPoligonoPanel;
        return k;
    }();
    return kind;
}

} // namespace

// One face material of the listed slabs and roofs: 0 the top, 1 the edges,
// 2 the bottom. With no polygon listed the default polygon takes it.
namespace rigaMaterialeSolaio {

template <int Face>
PropertyCommand<CTipoMateriale*>::Kind kindOf()
{
    return materialSlotKind<CTipoSolSpezRec, Face, &CTipoSolSpezRec::solaioMat, cambiaMaterialeSolaio,
                            &Documento::defaultPolygon>(kPoligonoPanel);
}

} // namespace rigaMaterialeSolaio

// The slope, in degrees, of the listed roofs, or of the default polygon.
namespace rigaPendenzaSolaio {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->pendenzaSol; };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& degrees) {
        return cambiaPendenzaSolaio(w, item, degrees);
    };
    // A coplanar roof's heights follow the slope; undo gives back the
    // heights it had, not the ones the old slope would compute.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.altezze = static_cast<CTipoSolSpezRec*>(item)->altezzeConFori();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (!polygon)
            return;
        polygon->pendenzaSol = old.realValue;
        polygon->setAltezzeConFori(old.altezze);
        aggiornaSolaio3D(w, polygon);
        w->finestra()->usaRenderOneFrame();
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace rigaPendenzaSolaio

// Plain polygon, slab or roof (the page's index 0, 1, 2) for the listed
// polygons, or for the default polygon.
namespace rigaPoligono2D3D {

// The records keep the kind; the item operation takes the page's index.
int indexOfKind(int kind)
{
    return kind == solaio ? 1 : kind == tetto ? 2 : 0;
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return int(static_cast<CTipoSolSpezRec*>(item)->tipo3D()); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        return cambia2D3DPoligoni(w, item, index);
    };
    // A slab or roof that keeps its heights to one plane has them computed
    // again; undo gives back the ones it had.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.altezze = static_cast<CTipoSolSpezRec*>(item)->altezzeConFori();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (!polygon || !cambia2D3DPoligoni(w, item, indexOfKind(old.intValue)))
            return;
        polygon->setAltezzeConFori(old.altezze);
        if (polygon->tipo3D() != dueDim)
            aggiornaSolaio3D(w, polygon);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    // The kind a polygon already has, chosen again, is no step.
    k.lettoIntero = true;
    k.uguale = [](const int& kind, const int& index) {
        return kind == (index == 1 ? solaio : index == 2 ? tetto : dueDim);
    };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace rigaPoligono2D3D

// Moves the start of the listed polygons one vertex on (step above 0) or
// back; undo shifts the other way. The default polygon has no vertices.
namespace rigaScorriSolaio {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem*) { return 0; };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& step) {
        return cambiaOrdineVerticiSolaio(w, item, step);
    };
    // A coplanar polygon's heights are computed again from its new first
    // side; undo gives back the ones it had.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.altezze = static_cast<CTipoSolSpezRec*>(item)->altezzeConFori();
    };
    // A step of 0 shifts back, so its undo shifts on.
    k.undoBy = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old, const int& step) {
        auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (!polygon || !cambiaOrdineVerticiSolaio(w, polygon, step > 0 ? -1 : 1))
            return;
        polygon->setAltezzeConFori(old.altezze);
        polygon->updateLabels();
    };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}();

} // namespace rigaScorriSolaio

// The chamfer of the listed polygons and circle solids. With none listed,
// the default element of the page shown (polygon or circle) takes it.
namespace rigaSmussa {

using Command = PropertyCommand<bool>;

Command::Kind kindOf(bool slabPage)
{
    Command::Kind k;
    k.types = {TYPE_POLYGON, TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) {
        if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(item))
            return circle->smussa();
        return static_cast<CTipoSolSpezRec*>(item)->getMsmussa();
    };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& value) {
        return cambiaSmussa(w, item, value);
    };
    if (slabPage) {
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
        k.pannello = kPoligonoPanel;
    } else {
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
        k.pannello = kCerchioPanel;
    }
    k.pending3D = true;
    return k;
}

// Which page was shown at construction chooses the default element and the
// page refreshed.
Proprieta variante(Documento* w)
{
    return w && w->finestra()->paginaPannello() == kCerchioPanel ? Proprieta::SmussaCerchio
                                                                 : Proprieta::SmussaSolaio;
}

// The text of the last element kept stands.
const char* etichetta(QGraphicsItem* item)
{
    return item->type() == CTipoEllisseRec::Type ? QT_TRANSLATE_NOOP("QObject", "Smussa Cilindro")
                                                 : QT_TRANSLATE_NOOP("QObject", "Smussa Solaio");
}

} // namespace rigaSmussa

// Shows or hides one part (0 top, 1 sides, 2 bottom) of the listed slabs
// and roofs, or of the default polygon.
namespace rigaVediParteSolaio {

using Command = PropertyCommand<bool>;

template <int Part>
Command::Kind kindOf()
{
    Command::Kind k;
    k.types = {TYPE_POLYGON};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item)->parteVisibile(Part); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& value) {
        return cambiaVediParteSolaio(w, item, Part, value);
    };
    k.recordMore = [](QGraphicsItem*, ElaboratedItems& record) { record.intValue = Part; };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        cambiaVediParteSolaio(w, item, old.intValue, old.boolValue);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPolygon(); };
    k.pending3D = true;
    k.pannello = kPoligonoPanel;
    return k;
}

} // namespace rigaVediParteSolaio

void righeSolai(TabellaProprieta& t)
{
    // Closes or opens polygons; with no polygon among the items the window's
    // default polygon takes the choice.
    t.aggiungi(Proprieta::Chiuso, QT_TRANSLATE_NOOP("QObject", "Poligono chiuso"),
               rigaCampo<bool, &CTipoSolSpezRec::chiuso, &CTipoSolSpezRec::setChiuso,
                         &Documento::defaultPolygon, dopoChiuso>(-1, RidisegnaTutto))
        .etichettaNo = QT_TRANSLATE_NOOP("QObject", "Poligono aperto");
    // Whether the vertex heights of the listed polygons keep to one plane.
    t.aggiungi(Proprieta::Complanareita, QT_TRANSLATE_NOOP("QObject", "Complanareità solaio"),
               rigaCampo<bool, &CTipoSolSpezRec::complanare, &CTipoSolSpezRec::setComplanare,
                         &Documento::defaultPolygon>(kPoligonoPanel, Con3D))
        .dopoRedo = [](Documento* w) {
        // The circle page shows the chamfer beside it, refreshed too.
        Documento::riempiPannello(w, kCerchioPanel);
    };
    t.aggiungi(Proprieta::MaterialeSolaioSopra, QT_TRANSLATE_NOOP("QObject", "Materiale Solaio"),
               rigaMaterialeSolaio::kindOf<0>())
        .parti = 3;
    t.aggiungi(Proprieta::MaterialeSolaioFianchi, QT_TRANSLATE_NOOP("QObject", "Materiale Solaio"),
               rigaMaterialeSolaio::kindOf<1>());
    t.aggiungi(Proprieta::MaterialeSolaioSotto, QT_TRANSLATE_NOOP("QObject", "Materiale Solaio"),
               rigaMaterialeSolaio::kindOf<2>());
    t.aggiungi(Proprieta::PendenzaSolaio, QT_TRANSLATE_NOOP("QObject", "Angolo tetto"),
               rigaPendenzaSolaio::kind);
    t.aggiungi(Proprieta::Poligono2D3D, QT_TRANSLATE_NOOP("QObject", "Tipo di poligono"),
               rigaPoligono2D3D::kind);
    // The level of the listed slabs and roofs, or of the default polygon.
    t.aggiungi(Proprieta::QuotaSolaio, QT_TRANSLATE_NOOP("QObject", "Quota solaio"),
               polygonLengthKind<&CTipoSolSpezRec::quota, cambiaQuotaSolaio>());
    t.aggiungi(Proprieta::ScorriSolaio, QT_TRANSLATE_NOOP("QObject", "Scorrimento vertici"),
               rigaScorriSolaio::kind);
    t.aggiungi(Proprieta::SmussaSolaio, QT_TRANSLATE_NOOP("QObject", "Smussa Solaio"),
               rigaSmussa::kindOf(true))
        .etichettaPer = rigaSmussa::etichetta;
    t.aggiungi(Proprieta::SmussaCerchio, QT_TRANSLATE_NOOP("QObject", "Smussa Solaio"),
               rigaSmussa::kindOf(false))
        .etichettaPer = rigaSmussa::etichetta;
    // Stands for the one of the page shown.
    auto& smussaPagina = t.aggiungi(Proprieta::Smussa, QT_TRANSLATE_NOOP("QObject", "Smussa Solaio"),
                                    rigaSmussa::kindOf(true));
    smussaPagina.etichettaPer = rigaSmussa::etichetta;
    smussaPagina.variante = rigaSmussa::variante;
    // The body thickness of the listed slabs and roofs, or of the default polygon.
    t.aggiungi(Proprieta::SpessoreSolaio, QT_TRANSLATE_NOOP("QObject", "Spessore solaio"),
               polygonLengthKind<&CTipoSolSpezRec::spessoreSolaio, cambiaSpessoreSolaio>());
    // Whether the page shows the slope of the listed polygons in degrees or in percent.
    t.aggiungi(Proprieta::TipoPendenza, QT_TRANSLATE_NOOP("QObject", "Tipo di pendenza"),
               rigaCampo<int, &CTipoSolSpezRec::getTipoPendenza, &CTipoSolSpezRec::getTipoPendenza,
                         &Documento::defaultPolygon>(kPoligonoPanel, Con3D));
    t.aggiungi(Proprieta::VediParteSolaioSopra, QT_TRANSLATE_NOOP("QObject", "Visibilità parte solaio"),
               rigaVediParteSolaio::kindOf<0>())
        .parti = 3;
    t.aggiungi(Proprieta::VediParteSolaioFianchi, QT_TRANSLATE_NOOP("QObject", "Visibilità parte solaio"),
               rigaVediParteSolaio::kindOf<1>());
    t.aggiungi(Proprieta::VediParteSolaioSotto, QT_TRANSLATE_NOOP("QObject", "Visibilità parte solaio"),
               rigaVediParteSolaio::kindOf<2>());
}
