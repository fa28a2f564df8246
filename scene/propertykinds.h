#pragma once

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/propertycommand.h"
#include "scene/rigacampo.h"
#include "scene/scene.h"
#include "scene/testoregistrato.h"

#include <type_traits>

// Kinds shared by commands that differ only in the value they read and the
// scene change they call. Each instantiation is one static kind, as a command keeps
// a reference to it.

// One attenuation coefficient of the lights, shown as the coefficient times
// Scale.
template <double (CTipoLuceRec::*Get)() const, void (CTipoLuceRec::*Set)(double),
          bool (*Change)(Documento*, QGraphicsItem*, double), int Scale>
const PropertyCommand<qreal>::Kind& lightAttenuationKind()
{
    static const PropertyCommand<qreal>::Kind kind = [] {
        PropertyCommand<qreal>::Kind k;
        k.types = {TYPE_LIGHT};
        k.read = [](QGraphicsItem* item) { return (static_cast<CTipoLuceRec*>(item)->*Get)() * Scale; };
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
            return Change(w, item, value);
        };
        // The coefficient itself, which the page's units would not give back
        // to the last digit.
        k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
            record.realValue2 = (static_cast<CTipoLuceRec*>(item)->*Get)();
        };
        k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
            auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
            if (!light)
                return;
            (light->*Set)(old.realValue2);
            light->update();
            CTipoLuceRec::aggiorna3D(w, light);
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
        k.pending3D = true;
        k.pannello = kLucePanel;
        return k;
    }();
    return kind;
}

// One value of one end (0 or 1) of the walls, given by the row's Change.
template <typename Index, double (CTipoMurRec::*Get)(Index) const,
          bool (*Change)(Documento*, QGraphicsItem*, double, short), short End>
const PropertyCommand<qreal>::Kind& wallEndKind()
{
    static const PropertyCommand<qreal>::Kind kind = [] {
        PropertyCommand<qreal>::Kind k;
        k.types = {TYPE_WALL};
        k.read = [](QGraphicsItem* item) { return qreal((static_cast<CTipoMurRec*>(item)->*Get)(End)); };
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& v) {
            return w->scene() && Change(w, item, v, End);
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultWall(); };
        k.pending3D = true;
        k.pannello = kMuroPanel;
        return k;
    }();
    return kind;
}

// One scene coordinate (0 x, 1 y) of the lights; each keeps the other one
// and stays on its own sheet.
template <int Axis>
const PropertyCommand<qreal>::Kind& lightScenePositionKind()
{
    static const PropertyCommand<qreal>::Kind kind = [] {
        PropertyCommand<qreal>::Kind k;
        k.types = {TYPE_LIGHT};
        k.read = [](QGraphicsItem* item) { return Axis == 0 ? item->scenePos().x() : item->scenePos().y(); };
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& value) {
            auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
            if (!light)
                return false;
            QPointF scene = light->scenePos();
            if (Axis == 0)
                scene.setX(value);
            else
                scene.setY(value);
            light->setPos(light->parentItem() ? light->parentItem()->mapFromScene(scene) : scene);
            CTipoLuceRec::aggiorna3D(w, light);
            return true;
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
        k.pending3D = true;
        k.pannello = kLucePanel;
        return k;
    }();
    return kind;
}

// One value of one side (0 or 1) of the openings' mazzette, given by the
// row's Change.
template <double (CTipoAperturaRec::*Get)(int) const,
          bool (*Change)(Documento*, QGraphicsItem*, double, short), short Side>
const PropertyCommand<qreal>::Kind& openingSideKind()
{
    static const PropertyCommand<qreal>::Kind kind = [] {
        PropertyCommand<qreal>::Kind k;
        k.types = {TYPE_OPENING};
        k.read = [](QGraphicsItem* item) {
            return qreal((static_cast<CTipoAperturaRec*>(item)->*Get)(Side));
        };
        k.field = &ElaboratedItems::realValue;
        k.apply = [](Documento* w, QGraphicsItem* item, const qreal& v) {
            return w->scene() && Change(w, item, v, Side);
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultOpening(); };
        k.pending3D = true;
        k.pannello = kAperturaPanel;
        return k;
    }();
    return kind;
}

// The font of the texts, or whole of the default text, through one of the
// texts' font changes.
template <bool (*Change)(QGraphicsItem*, const QFont&)>
const PropertyCommand<QFont>::Kind& textFontKind()
{
    static const PropertyCommand<QFont>::Kind kind = [] {
        PropertyCommand<QFont>::Kind k;
        k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
        k.read = TestoRegistrato::font;
        k.field = &ElaboratedItems::m_font;
        k.apply = [](Documento* w, QGraphicsItem* item, const QFont& font) {
            if (item == w->defaultText()) {
                w->defaultText()->setFont(font);
                return true;
            }
            return w->scene() && Change(item, font);
        };
        // The new font drops the rich text: undo gives it back.
        k.recordMore = TestoRegistrato::registraHtml;
        k.restore = TestoRegistrato::ripristinaFont;
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
        return k;
    }();
    return kind;
}

namespace propertykinds_detail {
// The value type a row's change takes after the item.
template <typename>
struct ChangeArg;
template <typename A>
struct ChangeArg<bool (*)(Documento*, QGraphicsItem*, A)>
{
    using type = A;
};
} // namespace propertykinds_detail

// One plain value of the openings: read with Get, given through the row's
// Change, kept in the record's field of its type.
template <typename V, auto Get, auto Change>
const typename PropertyCommand<V>::Kind& openingKind()
{
    static const typename PropertyCommand<V>::Kind kind = [] {
        typename PropertyCommand<V>::Kind k;
        k.types = {TYPE_OPENING};
        k.read = [](QGraphicsItem* item) { return V((static_cast<CTipoAperturaRec*>(item)->*Get)()); };
        k.field = rigacampo_detail::campoDi<V>();
        k.apply = [](Documento* w, QGraphicsItem* item, const V& v) {
            using Arg = typename propertykinds_detail::ChangeArg<decltype(Change)>::type;
            return w->scene() && Change(w, item, Arg(v));
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultOpening(); };
        k.pending3D = true;
        k.pannello = kAperturaPanel;
        return k;
    }();
    return kind;
}

// One plain value of the lights, as openingKind for the openings.
template <typename V, auto Get, auto Change>
const typename PropertyCommand<V>::Kind& lightKind()
{
    static const typename PropertyCommand<V>::Kind kind = [] {
        typename PropertyCommand<V>::Kind k;
        k.types = {TYPE_LIGHT};
        k.read = [](QGraphicsItem* item) { return V((static_cast<CTipoLuceRec*>(item)->*Get)()); };
        k.field = rigacampo_detail::campoDi<V>();
        k.apply = [](Documento* w, QGraphicsItem* item, const V& v) {
            using Arg = typename propertykinds_detail::ChangeArg<decltype(Change)>::type;
            return Change(w, item, Arg(v));
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultLight(); };
        k.pending3D = true;
        k.pannello = kLucePanel;
        return k;
    }();
    return kind;
}

// One value of the dimensions; the default dimension takes it through Set,
// the others through the row's Change.
template <typename V, auto Get, void (CTipoQuoteRec::*Set)(const V&), auto Change>
const typename PropertyCommand<V>::Kind& dimensionKind()
{
    static const typename PropertyCommand<V>::Kind kind = [] {
        typename PropertyCommand<V>::Kind k;
        k.types = {TYPE_DIMENSION};
        k.read = [](QGraphicsItem* item) { return V((static_cast<CTipoQuoteRec*>(item)->*Get)()); };
        k.field = rigacampo_detail::campoDi<V>();
        k.apply = [](Documento* w, QGraphicsItem* item, const V& v) {
            if (item == w->defaultDimension()) {
                (w->defaultDimension()->*Set)(v);
                return true;
            }
            return w->scene() && Change(w, item, v);
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultDimension(); };
        return k;
    }();
    return kind;
}

// One material slot of the listed elements of kind K (a face of a wall or a
// slab, the frame or glass of an opening), read by the element's Get and
// given by Give; with none listed the element the document's Default gives
// takes it. The 3D model is flagged and the page refilled after undo and
// redo.
template <typename K, int Slot, CTipoMateriale* (K::*Get)(int) const,
          bool (*Give)(Documento*, QGraphicsItem*, int, CTipoMateriale*), K* (Documento::*Default)()>
PropertyCommand<CTipoMateriale*>::Kind materialSlotKind(int pagina)
{
    PropertyCommand<CTipoMateriale*>::Kind k;
    k.types = {K::Type - QGraphicsItem::UserType};
    k.read = [](QGraphicsItem* item) { return (static_cast<K*>(item)->*Get)(Slot); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return Give(w, item, Slot, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return (w->*Default)(); };
    k.pending3D = true;
    k.pannelloDopo = pagina;
    return k;
}
