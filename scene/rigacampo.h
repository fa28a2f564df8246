#pragma once

#include <type_traits>

#include <QGraphicsItem>

#include "document/documento.h"
#include "scene/propertycommand.h"

class CTipoMateriale;

// A row of the property table for a plain field of one element class:
// read by its getter or member, given by its setter or member, kept in the
// record's field of the value's type, undone by giving the old value back.
//
//   rigaCampo<qreal, &K::quota, &K::setQuota, &Documento::defaultK, dopoQuota>(kKPanel, Con3D)
//
// Predefinito, when given, is the document's default element of the kind:
// it takes the value when nothing is listed, by the setter alone, as it
// draws nothing (with rigaCampoOgnuno it redoes Dopo as the others do).
// Dopo(w, element), when given, is what the other elements redo once they
// hold the value (their labels, their 3D body). Valido(v) or Valido(w, v),
// when given, refuses a value every element refuses.

// The closing steps of the row's command, besides refilling the page:
// flag the 3D model, repaint the whole scene.
enum Chiusura { Con3D = 1, RidisegnaTutto = 2 };

namespace rigacampo_detail {

// The element class a getter or member belongs to.
template <typename>
struct Classe;
template <typename R, typename C>
struct Classe<R (C::*)() const>
{
    using type = C;
};
template <typename R, typename C>
struct Classe<R C::*>
{
    using type = C;
};

// The value type a setter takes.
template <typename>
struct Parametro;
template <typename C, typename A>
struct Parametro<void (C::*)(A)>
{
    using type = std::decay_t<A>;
};

template <typename V, auto Get, typename K>
V leggi(const K* element)
{
    if constexpr (std::is_member_function_pointer_v<decltype(Get)>)
        return V((element->*Get)());
    else
        return V(element->*Get);
}

template <auto Set, typename K, typename V>
void scrivi(K* element, const V& value)
{
    if constexpr (std::is_member_function_pointer_v<decltype(Set)>) {
        using A = typename Parametro<decltype(Set)>::type;
        (element->*Set)(A(value));
    } else {
        using M = std::remove_reference_t<decltype(element->*Set)>;
        element->*Set = M(value);
    }
}

// Where a record keeps a value of type V.
template <typename V>
constexpr V ElaboratedItems::*campoDi()
{
    if constexpr (std::is_same_v<V, bool>)
        return &ElaboratedItems::boolValue;
    else if constexpr (std::is_same_v<V, int>)
        return &ElaboratedItems::intValue;
    else if constexpr (std::is_same_v<V, QColor>)
        return &ElaboratedItems::m_color;
    else if constexpr (std::is_same_v<V, QFont>)
        return &ElaboratedItems::m_font;
    else if constexpr (std::is_same_v<V, MarkerType>)
        return &ElaboratedItems::mark;
    else if constexpr (std::is_same_v<V, CTipoMateriale*>)
        return &ElaboratedItems::mat;
    else
        return &ElaboratedItems::realValue;
}

} // namespace rigacampo_detail

// A Valido for rows that act only in a document shown in a scene.
template <typename V>
bool conScena(Documento* w, const V&)
{
    return w->scene();
}

namespace rigacampo_detail {

template <bool DopoAlPredefinito, typename V, auto Get, auto Set, auto Predefinito, auto Dopo, auto Valido>
RigaValore<V> riga(int pannello, int chiusura)
{
    using K = typename Classe<decltype(Get)>::type;
    RigaValore<V> k;
    k.types = {K::Type - QGraphicsItem::UserType};
    k.read = [](QGraphicsItem* item) { return leggi<V, Get>(static_cast<K*>(item)); };
    k.field = campoDi<V>();
    k.apply = [](Documento* w, QGraphicsItem* item, const V& value) {
        if constexpr (std::is_invocable_v<decltype(Valido), Documento*, const V&>) {
            if (!Valido(w, value))
                return false;
        } else if constexpr (!std::is_same_v<decltype(Valido), std::nullptr_t>) {
            if (!Valido(value))
                return false;
        }
        if constexpr (!DopoAlPredefinito && !std::is_same_v<decltype(Predefinito), std::nullptr_t>) {
            if (K* predefinito = (w->*Predefinito)(); item == predefinito) {
                scrivi<Set>(predefinito, value);
                return true;
            }
        }
        auto* element = qgraphicsitem_cast<K*>(item);
        if (!element)
            return false;
        scrivi<Set>(element, value);
        if constexpr (!std::is_same_v<decltype(Dopo), std::nullptr_t>)
            Dopo(w, element);
        return true;
    };
    if constexpr (!std::is_same_v<decltype(Predefinito), std::nullptr_t>)
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return (w->*Predefinito)(); };
    k.pannello = pannello;
    k.pending3D = chiusura & Con3D;
    k.repaintScene = chiusura & RidisegnaTutto;
    return k;
}

} // namespace rigacampo_detail

template <typename V, auto Get, auto Set, auto Predefinito = nullptr, auto Dopo = nullptr,
          auto Valido = nullptr>
RigaValore<V> rigaCampo(int pannello = -1, int chiusura = 0)
{
    return rigacampo_detail::riga<false, V, Get, Set, Predefinito, Dopo, Valido>(pannello, chiusura);
}

// The same where the default element redoes Dopo as the others do.
template <typename V, auto Get, auto Set, auto Predefinito = nullptr, auto Dopo = nullptr,
          auto Valido = nullptr>
RigaValore<V> rigaCampoOgnuno(int pannello = -1, int chiusura = 0)
{
    return rigacampo_detail::riga<true, V, Get, Set, Predefinito, Dopo, Valido>(pannello, chiusura);
}

// A Dopo for a field the element's plan symbol shows.
template <typename K>
void ridisegna(Documento*, K* element)
{
    element->update();
}
