// The rows of the property table for stairs.
#include "scene/propertykinds.h"
#include "scene/tabellaproprieta.h"

namespace {

// One of a stair's materials, reached through its getter and setter; with
// no stair listed the default stair takes it.
template <CTipoMateriale* (CTipoScalaRec::*Get)() const, void (CTipoScalaRec::*Set)(CTipoMateriale*)>
PropertyCommand<CTipoMateriale*>::Kind materialeScala()
{
    PropertyCommand<CTipoMateriale*>::Kind k;
    k.types = {TYPE_STAIRS};
    k.read = [](QGraphicsItem* item) { return (static_cast<CTipoScalaRec*>(item)->*Get)(); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento*, QGraphicsItem* item, CTipoMateriale* const& material) {
        auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item);
        if (!stair)
            return false;
        (stair->*Set)(material);
        return true;
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultStairs(); };
    k.pending3D = true;
    k.pannelloDopo = kScalaPanel;
    return k;
}

} // namespace

void righeScale(TabellaProprieta& t)
{
    // The tread nosing of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::AggettoPedata, QT_TRANSLATE_NOOP("QObject", "Aggetto pedata"),
               stairKind<qreal, &CTipoScalaRec::aggettoPedata, &Scene::changeAggettoPedataItem,
                         SeguitoScala::Nessuno>());
    // The riser height of the listed stairs; the total rise follows, or of the default stair when none is
    // listed.
    t.aggiungi(
        Proprieta::Alzata, QT_TRANSLATE_NOOP("QObject", "Alzata scala"),
        stairKind<qreal, &CTipoScalaRec::alzata, &Scene::changeAlzataItem, SeguitoScala::Dislivello>());
    // The total rise of the listed stairs; the riser follows, or of the default stair when none is listed.
    t.aggiungi(
        Proprieta::Dislivello, QT_TRANSLATE_NOOP("QObject", "Dislivello scala"),
        stairKind<qreal, &CTipoScalaRec::dislivello, &Scene::changeDislivelloItem, SeguitoScala::Alzata>());
    // The width of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(
        Proprieta::LarghezzaScala, QT_TRANSLATE_NOOP("QObject", "Larghezza scala"),
        stairKind<qreal, &CTipoScalaRec::largScal, &Scene::changeLargezzaScalaItem, SeguitoScala::Nessuno>());
    // The material of the risers of the listed stairs.
    t.aggiungi(Proprieta::MaterialeAlzata, QT_TRANSLATE_NOOP("QObject", "Materiale alzata"),
               materialeScala<&CTipoScalaRec::getScalAlzateMat, &CTipoScalaRec::setScalAlzateMat>());
    // The material of the sides of the listed stairs.
    t.aggiungi(Proprieta::MaterialeFianchi, QT_TRANSLATE_NOOP("QObject", "Materiale fianchi"),
               materialeScala<&CTipoScalaRec::getScalFianchiMat, &CTipoScalaRec::setScalFianchiMat>());
    // The material of the underside of the listed stairs.
    t.aggiungi(Proprieta::MaterialeInferiore, QT_TRANSLATE_NOOP("QObject", "Materiale inferiore"),
               materialeScala<&CTipoScalaRec::getScalInfMat, &CTipoScalaRec::setScalInfMat>());
    // The material of the treads of the listed stairs.
    t.aggiungi(Proprieta::MaterialePedata, QT_TRANSLATE_NOOP("QObject", "Materiale pedata"),
               materialeScala<&CTipoScalaRec::getScalMat, &CTipoScalaRec::setScalMat>());
    // Whether the listed stairs draw their direction arrow, or of the default stair when none is listed.
    t.aggiungi(Proprieta::MostraFreccia, QT_TRANSLATE_NOOP("QObject", "Freccia visibile"),
               stairKind<bool, &CTipoScalaRec::frecciaVisibile, &Scene::changeMostraFrecciaItem,
                         SeguitoScala::Nessuno>());
    // Whether the listed stairs show their structure, or of the default stair when none is listed.
    t.aggiungi(Proprieta::MostraStruttura, QT_TRANSLATE_NOOP("QObject", "Mostra struttura"),
               stairKind<bool, &CTipoScalaRec::mostraStruttura, &Scene::changeMostraStrutturaItem,
                         SeguitoScala::Nessuno>());
    // The number of treads of the listed stairs; flight and riser follow, or of the default stair when none
    // is listed.
    t.aggiungi(
        Proprieta::NumeroPedate, QT_TRANSLATE_NOOP("QObject", "Numero pedate"),
        stairKind<int, &CTipoScalaRec::numPedate, &Scene::changeNumeroPedateItem, SeguitoScala::Alzata>());
    // The tread depth of the listed stairs; their flights follow, or of the default stair when none is
    // listed.
    t.aggiungi(Proprieta::Pedata, QT_TRANSLATE_NOOP("QObject", "Pedata scala"),
               stairKind<qreal, &CTipoScalaRec::pedata, &Scene::changPedataItem, SeguitoScala::Nessuno>());
    // How many treads of the listed stairs the plan draws, or of the default stair when none is listed.
    t.aggiungi(
        Proprieta::PedateVis, QT_TRANSLATE_NOOP("QObject", "Pedate visibili"),
        stairKind<int, &CTipoScalaRec::pedateVis, &Scene::changPedateVisibiliItem, SeguitoScala::Nessuno>());
    // The end landing of the listed stairs; the flight follows, or of the default stair when none is listed.
    t.aggiungi(Proprieta::PianerottoloFinale, QT_TRANSLATE_NOOP("QObject", "Pianerottolo finale"),
               stairKind<qreal, &CTipoScalaRec::pianerottolo, &Scene::changePianerottoloFinaleItem,
                         SeguitoScala::Alzata>());
    // The start landing of the listed stairs; flight and riser follow, or of the default stair when none is
    // listed.
    t.aggiungi(Proprieta::PianerottoloIniziale, QT_TRANSLATE_NOOP("QObject", "Pianerottolo iniziale"),
               stairKind<qreal, &CTipoScalaRec::pianerottoloIniziale, &Scene::changePianerottoloInizialeItem,
                         SeguitoScala::Alzata>());
    // The start level of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::QuotaIniziale, QT_TRANSLATE_NOOP("QObject", "Quota scala"),
               stairKind<qreal, &CTipoScalaRec::scalaQuota, &Scene::changeQuotaInizialeItem,
                         SeguitoScala::Nessuno>());
    // The tread thickness of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::SpessorePedata, QT_TRANSLATE_NOOP("QObject", "Spessore pedata"),
               stairKind<qreal, &CTipoScalaRec::spessorePedata, &Scene::changeSpessorePedataItem,
                         SeguitoScala::Nessuno>());
    // The slab thickness of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::SpessoreSoletta, QT_TRANSLATE_NOOP("QObject", "Spessore soletta"),
               stairKind<qreal, &CTipoScalaRec::soletta, &Scene::changeSpessoreSolettaItem,
                         SeguitoScala::Nessuno>());
    // The winders at the end of the listed stairs (0 none, 1 left, 2 right), or of the default stair when
    // none is listed.
    t.aggiungi(
        Proprieta::VentaglioFinale, QT_TRANSLATE_NOOP("QObject", "Ventaglio finale"),
        stairKind<int, &CTipoScalaRec::ventaglio, &Scene::changeVentaglioFinaleItem, SeguitoScala::Alzata>());
    // The winders at the start of the listed stairs (0 none, 1 left, 2 right), or of the default stair when
    // none is listed.
    t.aggiungi(Proprieta::VentaglioIniziale, QT_TRANSLATE_NOOP("QObject", "Ventaglio iniziale"),
               stairKind<int, &CTipoScalaRec::ventaglioIniziale, &Scene::changeVentaglioInizialeItem,
                         SeguitoScala::Alzata>());
}
