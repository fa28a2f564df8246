#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include <QList>

#include "core/globaliunit.h"

#include "scene/propertycommand.h"
#include "scene/proprieta.h"
#include "scene/rigaproprieta.h"

class Documento;
class QGraphicsItem;

// The property table: one row a property id, filled once at first use by
// the rows of each concern (scene/proprieta_*.cpp). A row says which kinds
// carry the property, how it is read, given and given back, its undo label
// and the page it refills; PropertyCommand makes any row an undo step.
class TabellaProprieta
{
public:
    // The row of the id; null for none.
    static const RigaProprieta* riga(Proprieta id);

    // One part of a property of several (a face, an end, a side): the id
    // `indice` places after the first; an index out of range is the first.
    static Proprieta parte(Proprieta prima, int indice);

    // Whether any of the items is of a kind the property reaches.
    static bool raggiunge(Proprieta id, const QList<QGraphicsItem*>& items);

    // The step of the property on the listed items with the value: of the
    // row's value type, or a number, flag or enum the row's number, flag or
    // marker takes as the setters' parameters did. Null for any other type.
    template <typename V>
    static PassoProprieta* crea(Proprieta id, const QList<QGraphicsItem*>& list, const V& value,
                                Documento* win, QUndoCommand* parent = nullptr)
    {
        const RigaProprieta* r = riga(id);
        if (!r || !r->crea || !r->tipoValore)
            return nullptr;
        return comeRiga(*r, value, [&](const void* v) { return r->crea(id, list, v, win, parent); });
    }

    // Gives one item the value as the row does, refreshes included, with no
    // undo step: the row's answer, false for an item of another kind, for no
    // item or no window, and for a value of a type crea refuses.
    template <typename V>
    static bool dai(Proprieta id, Documento* win, QGraphicsItem* item, const V& value)
    {
        const RigaProprieta* r = riga(id);
        if (!r || !r->dai || !r->tipoValore || !item || !win)
            return false;
        return comeRiga(*r, value, [&](const void* v) { return r->dai(*r, win, item, v); });
    }

    // Rows are added by the concern files while the table is built.
    template <typename V, typename R>
    RigaValore<V, R>& aggiungi(Proprieta id, const char* etichetta, const RigaValore<V, R>& kind)
    {
        auto riga = std::make_unique<RigaValore<V, R>>(kind);
        riga->id = id;
        riga->etichetta = etichetta;
        riga->tipoValore = &typeid(V);
        riga->crea = [](Proprieta p, const QList<QGraphicsItem*>& list, const void* valore, Documento* win,
                        QUndoCommand* parent) -> PassoProprieta* {
            return new PropertyCommand<V, R>(p, list, *static_cast<const V*>(valore), win, parent);
        };
        riga->dai = [](const RigaProprieta& r, Documento* win, QGraphicsItem* item, const void* valore) {
            const auto& k = static_cast<const RigaValore<V, R>&>(r);
            return k.apply && k.apply(win, item, *static_cast<const V*>(valore));
        };
        RigaValore<V, R>& ref = *riga;
        m_righe[std::size_t(id)] = std::move(riga);
        return ref;
    }

    // A row already added, for its concern file to complete.
    RigaProprieta& completa(Proprieta id) { return *m_righe[std::size_t(id)]; }

private:
    // The value as the row's type takes it, handed to f; f's empty answer
    // for a type the row cannot take.
    template <typename V, typename F>
    static auto comeRiga(const RigaProprieta& r, const V& value, F f) -> decltype(f(nullptr))
    {
        if (*r.tipoValore == typeid(V))
            return f(&value);
        if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
            if (*r.tipoValore == typeid(qreal))
                return come<qreal>(qreal(value), f);
            if (*r.tipoValore == typeid(int))
                return come<int>(int(value), f);
            if (*r.tipoValore == typeid(bool))
                return come<bool>(bool(value), f);
            if (*r.tipoValore == typeid(MarkerType))
                return come<MarkerType>(MarkerType(int(value)), f);
        }
        return {};
    }
    template <typename T, typename F>
    static auto come(const T& value, F f)
    {
        return f(&value);
    }

    TabellaProprieta();
    static const TabellaProprieta& tabella();

    std::array<std::unique_ptr<RigaProprieta>, std::size_t(Proprieta::Numero)> m_righe;
};
