// The rows of the property table for lights and 3D points.
#include <QUndoStack>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/propertykinds.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/rigacampo.h"

namespace {

bool cambiaLuceAccesa(Documento* w, QGraphicsItem* item, bool on)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setAccesa(on);
    light->update();
    CTipoLuceRec::aggiorna3D(w, light);
    return true;
}

bool cambiaTipoLuce(Documento* w, QGraphicsItem* item, int kind)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light || light->lightType() == kind)
        return false;
    light->update();
    light->setLightType(TipoLuce(kind));
    if (light->objectName() == QStringLiteral("Default") || !w)
        return true;
    // The sun lies over every floor; the other lights on the floor in use.
    QGraphicsItem* sheet = kind == kDirectionLight ? static_cast<QGraphicsItem*>(w->overlayLayer)
                                                   : static_cast<QGraphicsItem*>(w->currentLayer());
    if (sheet)
        light->setParentItem(sheet);
    CTipoLuceRec::aggiorna3D(w, light);
    return true;
}

bool cambiaColoreLuce(Documento* w, QGraphicsItem* item, QColor colour)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setLightColor(colour);
    light->update();
    w->vista3D()->updateAllLights();
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaMarkerPunto(Documento* w, QGraphicsItem* item, int index)
{
    auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(item);
    if (!point)
        return false;
    // The page lists quotasolaio in place of freccie.
    point->setMarkerType(index == freccie ? quotasolaio : MarkerType(index));
    if (point->objectName() != QStringLiteral("Default") && w) {
        QGraphicsItem* sheet = index == attacco ? static_cast<QGraphicsItem*>(w->overlayLayer)
                                                : static_cast<QGraphicsItem*>(w->currentLayer());
        if (sheet)
            point->changeParentItem(sheet);
    }
    point->update();
    return true;
}

} // namespace

// The inner cone angle of the listed spot lights, or of the default light.
// The outer angle grows with it where it would be smaller; undo gives both
// back.
namespace rigaAngoloLuce {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->angolo(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& degrees) {
        return CTipoLuceRec::cambiaAngolo(w, item, degrees);
    };
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.realValue2 = static_cast<CTipoLuceRec*>(item)->angoloEsterno();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        if (!light)
            return;
        light->setAngolo(old.realValue);
        light->setAngoloEsterno(old.realValue2);
        light->update();
        CTipoLuceRec::aggiorna3D(w, light);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.pannello = kLucePanel;
    return k;
}();

} // namespace rigaAngoloLuce

// The horizontal direction of the listed lights, or of the default light.
namespace rigaDirezioneOrizzontale {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoLuceRec*>(item)->angoloOrizzontale(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
        return CTipoLuceRec::cambiaDirezioneOrizzontale(w, item, value);
    };
    // The symbol's turn is kept apart from the angle: the two need not agree
    // before the change (the default light's do not).
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) { record.realValue2 = item->rotation(); };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        if (CTipoLuceRec::cambiaDirezioneOrizzontale(w, item, old.realValue))
            item->setRotation(old.realValue2);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.pannello = kLucePanel;
    return k;
}();

} // namespace rigaDirezioneOrizzontale

// The marker of the listed 3D points, or of the default point. A point that
// changes marker may change sheet; undo puts it back on the sheet it came
// from.
namespace rigaMarkerPunto {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_PUNTO};
    k.read = [](QGraphicsItem* item) { return int(static_cast<MyPuntoGraphicItem*>(item)->markerType()); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& index) {
        return cambiaMarkerPunto(w, item, index);
    };
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.foglio = item->parentItem();
        record.pos = item->pos();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(item);
        if (!point || !cambiaMarkerPunto(w, item, old.intValue))
            return;
        // The setter reads the page's list position; the old kind is stored
        // as it was.
        point->setMarkerType(MarkerType(old.intValue));
        if (point->objectName() != QStringLiteral("Default") && old.foglio) {
            point->changeParentItem(old.foglio);
            point->setPos(old.pos);
        }
        point->update();
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultPunto(); };
    k.pending3D = true;
    k.pannello = kMarkerPanel;
    return k;
}();

} // namespace rigaMarkerPunto

// Point, directional or spot for the listed lights, or for the default
// light. A light that changes kind may change sheet; undo puts it back on
// the sheet it came from.
namespace rigaTipoLuce {

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_LIGHT};
    k.read = [](QGraphicsItem* item) { return int(static_cast<CTipoLuceRec*>(item)->lightType()); };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& value) {
        return cambiaTipoLuce(w, item, value);
    };
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.foglio = item->parentItem();
        record.pos = item->pos();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
        if (!light || !cambiaTipoLuce(w, item, old.intValue))
            return;
        if (light->objectName() == QStringLiteral("Default") || !old.foglio)
            return;
        light->setParentItem(old.foglio);
        light->setPos(old.pos);
        CTipoLuceRec::aggiorna3D(w, light);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
    k.pending3D = true;
    k.pannello = kLucePanel;
    return k;
}();

} // namespace rigaTipoLuce

void righeLuci(TabellaProprieta& t)
{
    // The outer cone angle of the listed spot lights, or of the default light.
    t.aggiungi(Proprieta::AngoloEsternoLuce, QT_TRANSLATE_NOOP("QObject", "Angolo esterno luce spot"),
               lightKind<qreal, &CTipoLuceRec::angoloEsterno, &CTipoLuceRec::cambiaAngoloEsterno>());
    t.aggiungi(Proprieta::AngoloLuce, QT_TRANSLATE_NOOP("QObject", "Angolo luce spot"), rigaAngoloLuce::kind);
    // The costante attenuation of the listed lights, or of the default light, in
    // the page's units (the light keeps the value / 50).
    t.aggiungi(Proprieta::AttenuazioneCostanteLuce, QT_TRANSLATE_NOOP("QObject", "Attenuazione luce"),
               lightAttenuationKind<&CTipoLuceRec::constantAttenuation, &CTipoLuceRec::setConstantAttenuation,
                                    &CTipoLuceRec::cambiaAttenuazioneCostante, 50>());
    // The lineare attenuation of the listed lights, or of the default light, in
    // the page's units (the light keeps the value / 5000).
    t.aggiungi(Proprieta::AttenuazioneLineareLuce, QT_TRANSLATE_NOOP("QObject", "Attenuazione luce"),
               lightAttenuationKind<&CTipoLuceRec::linearAttenuation, &CTipoLuceRec::setLinearAttenuation,
                                    &CTipoLuceRec::cambiaAttenuazioneLineare, 5000>());
    // The quadratica attenuation of the listed lights, or of the default light, in
    // the page's units (the light keeps the value / 500000).
    t.aggiungi(
        Proprieta::AttenuazioneQuadraticaLuce, QT_TRANSLATE_NOOP("QObject", "Attenuazione luce"),
        lightAttenuationKind<&CTipoLuceRec::quadraticAttenuation, &CTipoLuceRec::setQuadraticAttenuation,
                             &CTipoLuceRec::cambiaAttenuazioneQuadratica, 500000>());
    // The colour of the listed lights, or of the default light.
    t.aggiungi(Proprieta::ColoreLuce, QT_TRANSLATE_NOOP("QObject", "Colore luce"),
               lightKind<QColor, &CTipoLuceRec::lightColor, cambiaColoreLuce>());
    t.aggiungi(Proprieta::DirezioneOrizzontale, QT_TRANSLATE_NOOP("QObject", "Direzione luce orizzontale"),
               rigaDirezioneOrizzontale::kind);
    // The vertical direction of the listed lights, or of the default light.
    t.aggiungi(Proprieta::DirezioneVerticale, QT_TRANSLATE_NOOP("QObject", "Direzione luce verticale"),
               lightKind<qreal, &CTipoLuceRec::angoloVerticale, &CTipoLuceRec::cambiaDirezioneVerticale>());
    // The intensity factor of the listed lights, or of the default light.
    t.aggiungi(Proprieta::IntensitaLuce, QT_TRANSLATE_NOOP("QObject", "Intensità luce"),
               lightKind<qreal, &CTipoLuceRec::intensity, &CTipoLuceRec::cambiaIntensita>());
    // Switches lights on or off; with no light among the items it switches the
    // window's default light.
    t.aggiungi(Proprieta::LuceAccesa, QT_TRANSLATE_NOOP("QObject", "Luce accesa/spenta"),
               lightKind<bool, &CTipoLuceRec::accesa, cambiaLuceAccesa>());
    t.aggiungi(Proprieta::MarkerPunto, QT_TRANSLATE_NOOP("QObject", "tipo marker"), rigaMarkerPunto::kind);
    // Switches the height label of the selected 3D points, or of the window's default point when none is
    // selected.
    t.aggiungi(
        Proprieta::MostraAltezza, QT_TRANSLATE_NOOP("QObject", "Mostra altezza"),
        rigaCampoOgnuno<bool, &MyPuntoGraphicItem::mostraAltezza, &MyPuntoGraphicItem::setMostraAltezza,
                        &Documento::defaultPunto, ridisegna<MyPuntoGraphicItem>>(kMarkerPanel, Con3D));
    // Sets the marker scale of the selected 3D points, or of the window's default point when none is
    // selected.
    t.aggiungi(Proprieta::ScalaPunto, QT_TRANSLATE_NOOP("QObject", "Scala marker"),
               rigaCampoOgnuno<qreal, &MyPuntoGraphicItem::scala, &MyPuntoGraphicItem::setScala,
                               &Documento::defaultPunto, ridisegna<MyPuntoGraphicItem>>(kMarkerPanel, Con3D));
    // The scene x of the listed lights, or of the default light; each keeps
    // its scene y and stays on its own sheet.
    t.aggiungi(Proprieta::SpostamentoX, QT_TRANSLATE_NOOP("QObject", "Sposta X luci"),
               lightScenePositionKind<0>());
    // The scene y of the listed lights, or of the default light; each keeps
    // its scene x and stays on its own sheet.
    t.aggiungi(Proprieta::SpostamentoY, QT_TRANSLATE_NOOP("QObject", "Sposta Y luci"),
               lightScenePositionKind<1>());
    // The height of the listed lights, or of the default light, in cm.
    t.aggiungi(Proprieta::SpostamentoZ, QT_TRANSLATE_NOOP("QObject", "Sposta Z luci"),
               rigaCampoOgnuno<qreal, &CTipoLuceRec::z, &CTipoLuceRec::setZ, &Documento::defaultLight,
                               CTipoLuceRec::aggiorna3D>(kLucePanel, Con3D));
    t.aggiungi(Proprieta::TipoLuce, QT_TRANSLATE_NOOP("QObject", "Tipo di luce"), rigaTipoLuce::kind);
}
