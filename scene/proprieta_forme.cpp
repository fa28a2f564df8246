// The rows of the property table for circles, arcs, rectangles, objects and pictures.
#include <cmath>

#include <QCoreApplication>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/changemostrabordivisibilicommand.h"
#include "scene/raggioellissekind.h"
#include "scene/rigacampo.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"

namespace {

// The outline follows the stored geometry; a sector stays closed through
// its centre.
void ridisegnaArco(Documento*, CTipoArcoRec* arc)
{
    arc->rebuildPath();
    arc->updateHandles();
    arc->updateLabels();
    arc->update();
}

// A solid ellipse built again at its new level or height.
void dopoSolidoEllisse(Documento* w, CTipoEllisseRec* ellipse)
{
    if (w)
        w->aggiornaSubito3D = true;
    ellipse->update3D();
    ellipse->update();
}

void dopoSolidoRettangolo(Documento* w, CTipoRetRec* r)
{
    r->update();
    if (w)
        w->aggiornaSubito3D = true;
    r->update3D();
}

// The rectangle as the solid it now stands as, and its tooltip.
void dopoTipoSolidoRettangolo(Documento* w, CTipoRetRec* r)
{
    r->update();
    w->aggiornaSubito3D = true;
    r->update3D();
    switch (r->tipoSolidoRet()) {
    case prisma: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Parallelepipedo")); break;
    case piramide: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Piramide")); break;
    default: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Retangolo")); break;
    }
}

// True only when the 3D view exists to show it.
bool cambiaMaterialeCerchio(Documento* w, QGraphicsItem* item, CTipoMateriale* materiale)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse)
        return false;
    ellipse->setMateriale(materiale);
    // Its body, or the object's it is part of, built again in the new
    // material; a solid left without one shows the neutral one.
    const bool presente = w->vista3D()->presente();
    if (presente && ellipse->parentItem()
        && (ellipse->get3DOgreModel() || CTipoObjRec::finddFirsObj(ellipse)))
        ellipse->applicaMeteriali(materiale);
    return presente;
}

bool cambiaMaterialeRettangolo(Documento* w, QGraphicsItem* item, CTipoMateriale* materiale)
{
    auto* r = qgraphicsitem_cast<CTipoRetRec*>(item);
    if (!r)
        return false;
    r->setMateriale(materiale);
    // Its body, or the object's it is part of, built again in the new
    // material; a solid left without one shows the neutral one.
    const bool presente = w->vista3D()->presente();
    if (presente && r->parentItem() && (r->get3DOgreModel() || CTipoObjRec::finddFirsObj(r)))
        r->applicaMeteriali(materiale);
    return presente;
}

// False too, and the rectangle left as it is, for a side that is not
// positive or a rectangle with nothing to scale from.
template <bool Height>
bool cambiaLatoRettangolo(QGraphicsItem* item, qreal lato)
{
    auto* r = qgraphicsitem_cast<CTipoRetRec*>(item);
    return r && (Height ? r->setAltezzaScena(lato) : r->setBaseScena(lato));
}

} // namespace

namespace {

// Base (0-1) and length (1-2) of the frame as the plan shows it.
void misure(const CTipoObjRec* object, qreal& base, qreal& length)
{
    const QPolygonF p = object->mapToScene(object->boundingRect());
    base = QLineF(p.at(0), p.at(1)).length();
    length = QLineF(p.at(1), p.at(2)).length();
}

// Scales the object along its own axes; with linked sides both ways.
void scala(CTipoObjRec* object, qreal f, bool alongBase)
{
    QTransform t = object->transform();
    if (object->collegati())
        t.scale(f, f);
    else if (alongBase)
        t.scale(f, 1);
    else
        t.scale(1, f);
    object->setTransform(t);
    object->updateLabels();
    object->update3D();
}

bool cambiaBaseOggetto(Documento* w, QGraphicsItem* item, qreal base)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return false;
    qreal b = 0;
    qreal l = 0;
    misure(object, b, l);
    // An object with no extent has nothing to scale from.
    if (b > 0)
        scala(object, base / b, true);
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

// The sizes are given by scaling from the measured ones: undo puts the
// recorded transform back, as a scale back from the new size would not.
void registraTrasformazione(QGraphicsItem* item, ElaboratedItems& record)
{
    record.transf = item->transform();
}

void ripristinaTrasformazione(Documento* w, QGraphicsItem* item, const ElaboratedItems& old)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return;
    object->setTransform(old.transf);
    object->updateLabels();
    object->update3D();
    if (w)
        w->finestra()->usaRenderOneFrame();
}

bool cambiaLunghezzaOggetto(Documento* w, QGraphicsItem* item, qreal lunghezza)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return false;
    qreal b = 0;
    qreal l = 0;
    misure(object, b, l);
    if (l > 0)
        scala(object, lunghezza / l, false);
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaAltezzaOggetto(Documento* w, QGraphicsItem* item, qreal altezza)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return false;
    // A flat object has no height to stretch from: it only takes the value.
    if (object->altezza() != 0)
        object->deformaZeta(altezza / object->altezza());
    object->setAltezza(altezza);
    object->update3D();
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

} // namespace

namespace {

// One axis of the picture takes scale centimetres a pixel; with linked
// sides the other axis keeps its ratio to it. The scaling acts along the
// picture's own axes, so that its turn stays.
bool scalaAsse(CTipoPixmapRec* picture, bool vertical, qreal scale)
{
    if (!std::isfinite(scale) || scale <= 0)
        return false;
    QTransform t = picture->transform();
    const qreal now = vertical ? CTipoPixmapRec::scalaYDi(t) : CTipoPixmapRec::scalaXDi(t);
    if (now <= 0)
        return false;
    const qreal f = scale / now;
    if (picture->collegati())
        t.scale(f, f);
    else if (vertical)
        t.scale(1, f);
    else
        t.scale(f, 1);
    picture->setTransform(t);
    picture->derivaDaTrasformazione();
    picture->updateHandles();
    picture->updateLabels();
    return true;
}

bool cambiaBaseImmagine(Documento*, QGraphicsItem* item, qreal base)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    if (!picture || picture->pixmap().width() <= 0)
        return false;
    return scalaAsse(picture, false, base / picture->pixmap().width());
}

bool cambiaAltezzaImmagine(Documento*, QGraphicsItem* item, qreal altezza)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    if (!picture || picture->pixmap().height() <= 0)
        return false;
    return scalaAsse(picture, true, altezza / picture->pixmap().height());
}

bool cambiaRisoluzioneXImmagine(Documento*, QGraphicsItem* item, qreal dpi)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    Documento* w = picture ? picture->myDocument() : nullptr;
    if (!picture || !w || dpi <= 0)
        return false;
    return scalaAsse(picture, false, 2.54 / dpi * w->gPOF.scalaNaturale);
}

bool cambiaRisoluzioneYImmagine(Documento*, QGraphicsItem* item, qreal dpi)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    Documento* w = picture ? picture->myDocument() : nullptr;
    if (!picture || !w || dpi <= 0)
        return false;
    return scalaAsse(picture, true, 2.54 / dpi * w->gPOF.scalaNaturale);
}

// The size of pictures along one axis (Vertical), given as a length or as a
// resolution (Change). A record keeps the scale of that axis, and the
// whole placement so that undo gives back the picture exactly.
template <bool Vertical, bool (*Change)(Documento*, QGraphicsItem*, qreal)>
const PropertyCommand<qreal>::Kind& pictureAxisKind()
{
    static const PropertyCommand<qreal>::Kind kind = [] {
        PropertyCommand<qreal>::Kind k;
        k.types = {TYPE_IMMAGINI};
        k.read = [](QGraphicsItem* item) {
            const QTransform t = item->transform();
            return Vertical ? CTipoPixmapRec::scalaYDi(t) : CTipoPixmapRec::scalaXDi(t);
        };
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
            return w->scene() && Change(w, item, value);
        };
        k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
            record.transf = item->transform();
            record.pos = item->pos();
        };
        k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
            auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
            if (!picture)
                return;
            picture->setTransform(old.transf);
            picture->setPos(old.pos);
            picture->derivaDaTrasformazione();
            picture->updateHandles();
            picture->updateLabels();
        };
        k.pending3D = true;
        k.pannello = kImmaginePanel;
        return k;
    }();
    return kind;
}

} // namespace

namespace {

} // namespace

namespace {

} // namespace

// The 3D height of the listed objects; their contents stretch along z.
// There is no default object: with none listed the step changes nothing
// but still refreshes the page.
namespace rigaAltezzaOggetto {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_OGGETTI};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoObjRec*>(item)->altezza(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return w->scene() && cambiaAltezzaOggetto(w, item, value);
    };
    k.pending3D = true;
    k.pannello = kOggettoPanel;
    return k;
}();

} // namespace rigaAltezzaOggetto

// The base of the listed objects, as the plan measures it.
// There is no default object: with none listed the step changes nothing
// but still refreshes the page.
namespace rigaBaseOggetto {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_OGGETTI};
    k.read = [](QGraphicsItem* item) {
        const QPolygonF p = item->mapToScene(item->boundingRect());
        return QLineF(p.at(0), p.at(1)).length();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return w->scene() && cambiaBaseOggetto(w, item, value);
    };
    k.recordMore = registraTrasformazione;
    k.restore = ripristinaTrasformazione;
    k.pending3D = true;
    k.pannello = kOggettoPanel;
    return k;
}();

} // namespace rigaBaseOggetto

// The length of the listed objects, as the plan measures it.
// There is no default object: with none listed the step changes nothing
// but still refreshes the page.
namespace rigaLunghezzaOggetto {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_OGGETTI};
    k.read = [](QGraphicsItem* item) {
        const QPolygonF p = item->mapToScene(item->boundingRect());
        return QLineF(p.at(1), p.at(2)).length();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return w->scene() && cambiaLunghezzaOggetto(w, item, value);
    };
    k.recordMore = registraTrasformazione;
    k.restore = ripristinaTrasformazione;
    k.pending3D = true;
    k.pannello = kOggettoPanel;
    return k;
}();

} // namespace rigaLunghezzaOggetto

// The solid material of the listed circles and ellipses. With no ellipse
// listed the default circle takes it.
namespace rigaMaterialeCerchio {

using Command = PropertyCommand<CTipoMateriale*>;

Command::Kind kindOfCircle()
{
    Command::Kind k;
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoEllisseRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    // The prototype goes through the setter too: with no floor and no 3D
    // body only its material changes.
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return cambiaMaterialeCerchio(w, item, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kCerchio = kindOfCircle();

} // namespace rigaMaterialeCerchio

// The solid material of the listed rectangles. With no rectangle listed the
// default rectangle takes it.
namespace rigaMaterialeRettangolo {

using Command = PropertyCommand<CTipoMateriale*>;

const Command::Kind kind = [] {
    Command::Kind k;
    k.types = {TYPE_RECT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoRetRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    // The prototype goes through the setter too: with no floor and no 3D
    // body only its material changes.
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return cambiaMaterialeRettangolo(w, item, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    return k;
}();

} // namespace rigaMaterialeRettangolo

// One side (base or height) the sheet shows of the listed rectangles, their
// scaling folded into their own size; with none listed the default
// rectangle's own side, its top-left corner in place.
namespace rigaLatoRettangolo {

using Kind = PropertyCommand<qreal>::Kind;

template <bool Height>
Kind kind()
{
    Kind k;
    k.types = {TYPE_RECT};
    // The prototype is in no scene: its own size is the one it keeps.
    k.read = [](QGraphicsItem* item) {
        auto* r = static_cast<CTipoRetRec*>(item);
        if (r->objectName() == QLatin1String("Default"))
            return Height ? r->rect().height() : r->rect().width();
        return Height ? r->altezzaScena() : r->baseScena();
    };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        if (item == w->defaultRect()) {
            if (!std::isfinite(value) || value <= 0)
                return false;
            const QRectF r = w->defaultRect()->rect();
            w->defaultRect()->setRect(Height ? QRectF(r.left(), r.top(), r.width(), value)
                                             : QRectF(r.left(), r.top(), value, r.height()));
            return true;
        }
        return cambiaLatoRettangolo<Height>(item, value);
    };
    // Resizing back by the recorded side would lose the scaling it folded
    // and leave rounding behind.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.rec = static_cast<CTipoRetRec*>(item)->rect();
        record.transf = item->transform();
        record.pos = item->pos();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* r = static_cast<CTipoRetRec*>(item);
        if (item == w->defaultRect())
            r->setRect(old.rec);
        else
            r->ripristinaForma(old.rec, old.transf, old.pos);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultRect(); };
    k.pending3D = true;
    k.pannello = kRettangoloPanel;
    return k;
}

} // namespace rigaLatoRettangolo

// Sector or open arc for the listed arcs; with none listed the default arc
// takes the kind.
namespace rigaTipoArco {

bool cambiaTipoArco(QGraphicsItem* item, ArcType tipo)
{
    auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item);
    if (!arc)
        return false;
    arc->setTipoArco(tipo);
    // Setting the outline repaints it; the labels tell the area, which the
    // two radii of a sector change.
    arc->rebuildPath();
    arc->updateLabels();
    return true;
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_ARC};
    k.read = [](QGraphicsItem* item) {
        return static_cast<CTipoArcoRec*>(item)->TipoArco() == settore ? 0 : 1;
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& tipo) {
        const ArcType kind = tipo == 0 ? settore : arco;
        // The prototype draws nothing: it only keeps the kind.
        if (item == w->defaultArcPat()) {
            w->defaultArcPat()->setTipoArco(kind);
            return true;
        }
        return cambiaTipoArco(item, kind);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultArcPat(); };
    return k;
}();

} // namespace rigaTipoArco

// The computation kind (a TipoComputazione) of the listed elements of any
// kind, for the bill of quantities.
namespace rigaTipoComputazione {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.anyType = true;
    k.read = [](QGraphicsItem* item) {
        const auto* element = dynamic_cast<CTipiElementi*>(item);
        return element ? int(element->tipoDiComputazione()) : int(kNiente);
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento*, QGraphicsItem* item, const int& value) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            return false;
        element->setTipoDiComputazione(TipoComputazione(value));
        return true;
    };
    return k;
}();

} // namespace rigaTipoComputazione

// Flat, cylinder or cone for the listed circles and ellipses; with none
// listed the default circle takes it.
namespace rigaTipoSolidoCerchio {

bool cambiaTipoSolido(QGraphicsItem* item, tipoSolido tipo)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse)
        return false;
    ellipse->cambiaTipoSolido(tipo);
    return true;
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_CIRCLE};
    k.read = [](QGraphicsItem* item) {
        return int(static_cast<CTipoEllisseRec*>(item)->tipoSolidoCorrente());
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& tipo) {
        // The prototype has no 3D body nor a tooltip to show.
        if (item == w->defaultCircle()) {
            w->defaultCircle()->setTipo3D(tipoSolido(tipo));
            return true;
        }
        return cambiaTipoSolido(item, tipoSolido(tipo));
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultCircle(); };
    k.pending3D = true;
    k.pannello = kCerchioPanel;
    return k;
}();

} // namespace rigaTipoSolidoCerchio

// Whether the selected elements of exactly one kind draw their edges (a
// dimension is no polygon here, a sector no ellipse); with none selected the
// kind's default element takes the flag at once and its page is refilled.
namespace rigaBordiVisibili {

template <typename Element, Element* (Documento::*Predefinito)(), int Pannello>
PropertyCommand<bool>::Kind kind()
{
    PropertyCommand<bool>::Kind k;
    k.types = {Element::Type - QGraphicsItem::UserType};
    k.read = [](QGraphicsItem* item) { return static_cast<Element*>(item)->bordiVisibili(); };
    k.field = &ElaboratedItems::boolValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& visible) {
        if (item == (w->*Predefinito)()) {
            (w->*Predefinito)()->setBordiVisibili(visible);
            Documento::riempiPannello(w, Pannello);
            return true;
        }
        return ChangeMostraBordiVisibiliCommand::dai(item, visible);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return (w->*Predefinito)(); };
    k.diceSeRaggiunge = true;
    return k;
}

} // namespace rigaBordiVisibili

void righeForme(TabellaProprieta& t)
{
    t.aggiungi(Proprieta::BordiVisibiliArco, QT_TRANSLATE_NOOP("QObject", "Bordi visibili"),
               rigaBordiVisibili::kind<CTipoArcoRec, &Documento::defaultArcPat, kArcoPanel>());
    t.aggiungi(Proprieta::BordiVisibiliCerchio, QT_TRANSLATE_NOOP("QObject", "Bordi visibili"),
               rigaBordiVisibili::kind<CTipoEllisseRec, &Documento::defaultCircle, kCerchioPanel>());
    t.aggiungi(Proprieta::BordiVisibiliPoligono, QT_TRANSLATE_NOOP("QObject", "Bordi visibili"),
               rigaBordiVisibili::kind<CTipoSolSpezRec, &Documento::defaultPolygon, kPoligonoPanel>());
    t.aggiungi(Proprieta::BordiVisibiliRettangolo, QT_TRANSLATE_NOOP("QObject", "Bordi visibili"),
               rigaBordiVisibili::kind<CTipoRetRec, &Documento::defaultRect, kRettangoloPanel>());
    // The solid height of the listed circles and ellipses; with none listed the
    // default circle takes it.
    t.aggiungi(Proprieta::AltezzaEllisse, QT_TRANSLATE_NOOP("QObject", "Altezza"),
               rigaCampo<qreal, &CTipoEllisseRec::altezza, &CTipoEllisseRec::setAltezza,
                         &Documento::defaultCircle, dopoSolidoEllisse>());
    // The height of the listed pictures, in centimetres.
    t.aggiungi(Proprieta::AltezzaImmagine, QT_TRANSLATE_NOOP("QObject", "Altezza immagine"),
               pictureAxisKind<true, cambiaAltezzaImmagine>());
    t.aggiungi(Proprieta::AltezzaOggetto, QT_TRANSLATE_NOOP("QObject", "Altezza oggetto"),
               rigaAltezzaOggetto::kind);
    // The height of the listed rectangles.
    t.aggiungi(Proprieta::AltezzaRec, QT_TRANSLATE_NOOP("QObject", "Altezza"),
               rigaLatoRettangolo::kind<true>());
    // The height of the listed rectangles' boxes and pyramids; with none listed
    // the default rectangle takes it.
    t.aggiungi(Proprieta::AltezzaRec3D, QT_TRANSLATE_NOOP("QObject", "Altezza"),
               rigaCampo<qreal, &CTipoRetRec::altezza, &CTipoRetRec::setAltezza, &Documento::defaultRect,
                         dopoSolidoRettangolo>(kRettangoloPanel, Con3D));
    // The end angle of the listed arcs, degrees counter-clockwise; with none
    // listed the default arc takes it.
    t.aggiungi(Proprieta::AngoloFinale, QT_TRANSLATE_NOOP("QObject", "Angolo finale"),
               rigaCampo<qreal, &CTipoArcoRec::angoloFinale, &CTipoArcoRec::setAngoloFinale,
                         &Documento::defaultArcPat, ridisegnaArco, CTipoArcoRec::angoloValido>());
    // The start angle of the listed arcs, degrees counter-clockwise; with none
    // listed the default arc takes it.
    t.aggiungi(Proprieta::AngoloIniziale, QT_TRANSLATE_NOOP("QObject", "Angolo iniziale"),
               rigaCampo<qreal, &CTipoArcoRec::angoloIniziale, &CTipoArcoRec::setAngoloIniziale,
                         &Documento::defaultArcPat, ridisegnaArco, CTipoArcoRec::angoloValido>());
    // The base of the listed pictures, in centimetres.
    t.aggiungi(Proprieta::BaseImmagine, QT_TRANSLATE_NOOP("QObject", "Base immagine"),
               pictureAxisKind<false, cambiaBaseImmagine>());
    t.aggiungi(Proprieta::BaseOggetto, QT_TRANSLATE_NOOP("QObject", "Base oggetto"), rigaBaseOggetto::kind);
    // The base of the listed rectangles.
    t.aggiungi(Proprieta::BaseRec, QT_TRANSLATE_NOOP("QObject", "Base"), rigaLatoRettangolo::kind<false>());
    // Whether a change of one radius of the listed ellipses scales the other
    // too; with none listed the default circle takes it.
    t.aggiungi(Proprieta::Collegamento, QT_TRANSLATE_NOOP("QObject", "Collegamento"),
               rigaCampo<bool, &CTipoEllisseRec::collegaRaggi, &CTipoEllisseRec::setCollegaRaggi,
                         &Documento::defaultCircle>());
    // Whether base and length of the listed objects change together.
    // There is no default object: with none listed the step changes nothing
    // but still refreshes the page.
    t.aggiungi(Proprieta::CollegamentoOggetto, QT_TRANSLATE_NOOP("QObject", "Dimensioni collegate"),
               rigaCampo<bool, &CTipoObjRec::collegati, &CTipoObjRec::setCollegati, nullptr, nullptr,
                         conScena<bool>>(kOggettoPanel, Con3D));
    // Whether a change of one side of the listed rectangles scales the other
    // too; with none listed the default rectangle takes it.
    t.aggiungi(Proprieta::CollegamentoRec, QT_TRANSLATE_NOOP("QObject", "Collegamento"),
               rigaCampo<bool, &CTipoRetRec::collegaDimensioni, &CTipoRetRec::setCollegaDimensioni,
                         &Documento::defaultRect>());
    // Whether a change of one side of the listed pictures scales the other too.
    t.aggiungi(Proprieta::CollegatiImmagine, QT_TRANSLATE_NOOP("QObject", "Dimensioni collegate"),
               rigaCampo<bool, &CTipoPixmapRec::collegati, &CTipoPixmapRec::setCollegati, nullptr, nullptr,
                         conScena<bool>>(kImmaginePanel, Con3D));
    t.aggiungi(Proprieta::LunghezzaOggetto, QT_TRANSLATE_NOOP("QObject", "Lunghezza oggetto"),
               rigaLunghezzaOggetto::kind);
    t.aggiungi(Proprieta::MaterialeCerchio, QT_TRANSLATE_NOOP("QObject", "Materiale"),
               rigaMaterialeCerchio::kCerchio)
        .pannelloDopo = kCerchioPanel;
    t.aggiungi(Proprieta::MaterialeRettangolo, QT_TRANSLATE_NOOP("QObject", "Materiale"),
               rigaMaterialeRettangolo::kind)
        .pannelloDopo = kRettangoloPanel;
    // The base level of the listed circles and ellipses; with none listed the
    // default circle takes it.
    t.aggiungi(Proprieta::QuotaEllisse, QT_TRANSLATE_NOOP("QObject", "Quota"),
               rigaCampo<qreal, &CTipoEllisseRec::quota, &CTipoEllisseRec::setQuota,
                         &Documento::defaultCircle, dopoSolidoEllisse>());
    // The level of the base of the listed rectangles' solids; with none listed
    // the default rectangle takes it.
    t.aggiungi(Proprieta::QuotaRec3D, QT_TRANSLATE_NOOP("QObject", "Quota"),
               rigaCampo<qreal, &CTipoRetRec::quota, &CTipoRetRec::setQuota, &Documento::defaultRect,
                         dopoSolidoRettangolo>(kRettangoloPanel, Con3D));
    // The radius of the listed arcs about their own centres; with none listed the
    // default arc takes it.
    t.aggiungi(Proprieta::RaggioArco, QT_TRANSLATE_NOOP("QObject", "Raggio"),
               rigaCampo<qreal, &CTipoArcoRec::radius, &CTipoArcoRec::setRadius, &Documento::defaultArcPat,
                         ridisegnaArco, CTipoArcoRec::raggioValido>());
    // The X radius the sheet shows of the listed ellipses, by scaling their
    // transforms; with none listed the default circle takes it as both radii.
    t.aggiungi(Proprieta::RaggioX, QT_TRANSLATE_NOOP("QObject", "Raggio X"), raggioEllisseKind(true));
    // The Y radius the sheet shows of the listed ellipses, by scaling their
    // transforms; with none listed the default circle takes it.
    t.aggiungi(Proprieta::RaggioY, QT_TRANSLATE_NOOP("QObject", "Raggio Y"), raggioEllisseKind(false));
    // The horizontal resolution of the listed pictures, dots per inch at the natural scale.
    t.aggiungi(Proprieta::RisoluzioneXImmagine, QT_TRANSLATE_NOOP("QObject", "Risoluzione immagine"),
               pictureAxisKind<false, cambiaRisoluzioneXImmagine>());
    // The vertical resolution of the listed pictures, dots per inch at the natural scale.
    t.aggiungi(Proprieta::RisoluzioneYImmagine, QT_TRANSLATE_NOOP("QObject", "Risoluzione immagine"),
               pictureAxisKind<true, cambiaRisoluzioneYImmagine>());
    t.aggiungi(Proprieta::TipoArco, QT_TRANSLATE_NOOP("QObject", "Tipo arco"), rigaTipoArco::kind);
    t.aggiungi(Proprieta::TipoComputazione, QT_TRANSLATE_NOOP("QObject", "Tipo di computazione"),
               rigaTipoComputazione::kind);
    t.aggiungi(Proprieta::TipoSolidoCerchio, QT_TRANSLATE_NOOP("QObject", "Tipo"),
               rigaTipoSolidoCerchio::kind);
    // The solid the listed rectangles stand as: flat, box or pyramid; with none
    // listed the default rectangle takes it.
    t.aggiungi(Proprieta::TipoSolidoRettangolo, QT_TRANSLATE_NOOP("QObject", "Tipo"),
               rigaCampo<int, &CTipoRetRec::tipoSolidoRet, &CTipoRetRec::setTipo3D, &Documento::defaultRect,
                         dopoTipoSolidoRettangolo>(kRettangoloPanel, Con3D));
}
