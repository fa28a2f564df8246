// The rows of the property table for stairs.
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "scene/propertykinds.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"

namespace {

// What a stair redoes after one of its values changed, in this order.
enum Seguito {
    Rampa = 1,      // the flight's length from treads and landings
    Larghezza = 2,  // the rectangle's height from the width
    Alzata = 4,     // the riser height from the total rise
    Dislivello = 8, // the total rise from the riser height
    Etichette = 16, // labels and grips
    Ridisegna = 32, // the plan
};

template <typename M, typename V>
bool cambiaScala(Documento* win, QGraphicsItem* item, M CTipoScalaRec::*member, V value, int seguito)
{
    auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item);
    if (!stair)
        return false;
    stair->*member = M(value);
    if (seguito & (Rampa | Larghezza)) {
        QRectF r = stair->rect();
        if (seguito & Rampa)
            r.setWidth(stair->numPedate * stair->pedata + stair->pianerottolo + stair->pianerottoloIniziale);
        if (seguito & Larghezza)
            r.setHeight(stair->largScal);
        stair->setRect(r);
    }
    if (seguito & Alzata)
        stair->calcolaAlzata();
    if (seguito & Dislivello)
        stair->calcolaDislivello();
    if (seguito & Etichette) {
        stair->updateLabels();
        stair->updateHandles();
    }
    if (seguito & Ridisegna)
        stair->update();
    // Its body is built from these values: left for later, undo and redo
    // would show the one before.
    stair->update3D();
    if (win)
        win->finestra()->usaRenderOneFrame();
    return true;
}

// What the default stair recomputes after one of its values is written:
// the riser height from the total rise, or the total rise from the riser.
enum class SeguitoScala { Nessuno, Alzata, Dislivello };

// One value of the stairs, a plain member. The selected stairs take it with
// what follows from it (Dopo, Seguito flags); the default stair is written
// directly, its rectangle left alone, and recomputes as Then says.
template <typename V, auto Member, int Dopo, SeguitoScala Then>
const typename PropertyCommand<V>::Kind& stairKind()
{
    static const typename PropertyCommand<V>::Kind kind = [] {
        typename PropertyCommand<V>::Kind k;
        k.types = {TYPE_STAIRS};
        k.read = [](QGraphicsItem* item) { return V(static_cast<CTipoScalaRec*>(item)->*Member); };
        k.field = rigacampo_detail::campoDi<V>();
        k.apply = [](Documento* w, QGraphicsItem* item, const V& v) {
            if (CTipoScalaRec* def = w->defaultStairs(); item == def) {
                using M = std::remove_reference_t<decltype(def->*Member)>;
                def->*Member = M(v);
                if constexpr (Then == SeguitoScala::Alzata)
                    def->calcolaAlzata();
                else if constexpr (Then == SeguitoScala::Dislivello)
                    def->calcolaDislivello();
                return true;
            }
            return w->scene() && cambiaScala(w, item, Member, v, Dopo);
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultStairs(); };
        k.pending3D = true;
        k.pannello = kScalaPanel;
        return k;
    }();
    return kind;
}

// One of a stair's materials, reached through its getter and setter; with
// no stair listed the default stair takes it.
template <CTipoMateriale* (CTipoScalaRec::*Get)() const, void (CTipoScalaRec::*Set)(CTipoMateriale*)>
PropertyCommand<CTipoMateriale*>::Kind materialeScala()
{
    PropertyCommand<CTipoMateriale*>::Kind k;
    k.types = {TYPE_STAIRS};
    k.read = [](QGraphicsItem* item) { return (static_cast<CTipoScalaRec*>(item)->*Get)(); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item);
        if (!stair)
            return false;
        (stair->*Set)(material);
        // Its body, or the object's it is part of, built again in the new
        // material; the prototype has none.
        if (w && w->scene() && w->vista3D()->presente()
            && (stair->get3DOgreModel() || CTipoObjRec::finddFirsObj(stair)))
            stair->update3D();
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
               stairKind<qreal, &CTipoScalaRec::aggettoPedata, 0, SeguitoScala::Nessuno>());
    // The riser height of the listed stairs; the total rise follows, or of the default stair when none is
    // listed.
    t.aggiungi(Proprieta::Alzata, QT_TRANSLATE_NOOP("QObject", "Alzata scala"),
               stairKind<qreal, &CTipoScalaRec::alzata, Dislivello, SeguitoScala::Dislivello>());
    // The total rise of the listed stairs; the riser follows, or of the default stair when none is listed.
    t.aggiungi(Proprieta::Dislivello, QT_TRANSLATE_NOOP("QObject", "Dislivello scala"),
               stairKind<qreal, &CTipoScalaRec::dislivello, Alzata, SeguitoScala::Alzata>());
    // The width of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::LarghezzaScala, QT_TRANSLATE_NOOP("QObject", "Larghezza scala"),
               stairKind<qreal, &CTipoScalaRec::largScal, Larghezza | Etichette | Ridisegna,
                         SeguitoScala::Nessuno>());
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
               stairKind<bool, &CTipoScalaRec::frecciaVisibile, Ridisegna, SeguitoScala::Nessuno>());
    // Whether the listed stairs show their structure, or of the default stair when none is listed.
    t.aggiungi(Proprieta::MostraStruttura, QT_TRANSLATE_NOOP("QObject", "Mostra struttura"),
               stairKind<bool, &CTipoScalaRec::mostraStruttura, 0, SeguitoScala::Nessuno>());
    // The number of treads of the listed stairs; flight and riser follow, or of the default stair when none
    // is listed.
    t.aggiungi(Proprieta::NumeroPedate, QT_TRANSLATE_NOOP("QObject", "Numero pedate"),
               stairKind<int, &CTipoScalaRec::numPedate, Rampa | Etichette | Alzata | Ridisegna,
                         SeguitoScala::Alzata>());
    // The tread depth of the listed stairs; their flights follow, or of the default stair when none is
    // listed.
    t.aggiungi(
        Proprieta::Pedata, QT_TRANSLATE_NOOP("QObject", "Pedata scala"),
        stairKind<qreal, &CTipoScalaRec::pedata, Rampa | Etichette | Ridisegna, SeguitoScala::Nessuno>());
    // How many treads of the listed stairs the plan draws, or of the default stair when none is listed.
    t.aggiungi(Proprieta::PedateVis, QT_TRANSLATE_NOOP("QObject", "Pedate visibili"),
               stairKind<int, &CTipoScalaRec::pedateVis, Ridisegna, SeguitoScala::Nessuno>());
    // The end landing of the listed stairs; the flight follows, or of the default stair when none is listed.
    t.aggiungi(Proprieta::PianerottoloFinale, QT_TRANSLATE_NOOP("QObject", "Pianerottolo finale"),
               stairKind<qreal, &CTipoScalaRec::pianerottolo, Rampa | Etichette | Ridisegna,
                         SeguitoScala::Alzata>());
    // The start landing of the listed stairs; flight and riser follow, or of the default stair when none is
    // listed.
    t.aggiungi(Proprieta::PianerottoloIniziale, QT_TRANSLATE_NOOP("QObject", "Pianerottolo iniziale"),
               stairKind<qreal, &CTipoScalaRec::pianerottoloIniziale, Rampa | Alzata | Etichette | Ridisegna,
                         SeguitoScala::Alzata>());
    // The start level of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::QuotaIniziale, QT_TRANSLATE_NOOP("QObject", "Quota scala"),
               stairKind<qreal, &CTipoScalaRec::scalaQuota, 0, SeguitoScala::Nessuno>());
    // The tread thickness of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::SpessorePedata, QT_TRANSLATE_NOOP("QObject", "Spessore pedata"),
               stairKind<qreal, &CTipoScalaRec::spessorePedata, 0, SeguitoScala::Nessuno>());
    // The slab thickness of the listed stairs, or of the default stair when none is listed.
    t.aggiungi(Proprieta::SpessoreSoletta, QT_TRANSLATE_NOOP("QObject", "Spessore soletta"),
               stairKind<qreal, &CTipoScalaRec::soletta, 0, SeguitoScala::Nessuno>());
    // The winders at the end of the listed stairs (0 none, 1 left, 2 right), or of the default stair when
    // none is listed.
    t.aggiungi(Proprieta::VentaglioFinale, QT_TRANSLATE_NOOP("QObject", "Ventaglio finale"),
               stairKind<int, &CTipoScalaRec::ventaglio, Alzata | Ridisegna, SeguitoScala::Alzata>());
    // The winders at the start of the listed stairs (0 none, 1 left, 2 right), or of the default stair when
    // none is listed.
    t.aggiungi(Proprieta::VentaglioIniziale, QT_TRANSLATE_NOOP("QObject", "Ventaglio iniziale"),
               stairKind<int, &CTipoScalaRec::ventaglioIniziale, Alzata | Ridisegna, SeguitoScala::Alzata>());
}
