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
        if (*r->tipoValore == typeid(V))
            return r->crea(id, list, &value, win, parent);
        if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
            if (*r->tipoValore == typeid(qreal))
                return creaCome<qreal>(*r, id, list, qreal(value), win, parent);
            if (*r->tipoValore == typeid(int))
                return creaCome<int>(*r, id, list, int(value), win, parent);
            if (*r->tipoValore == typeid(bool))
                return creaCome<bool>(*r, id, list, bool(value), win, parent);
            if (*r->tipoValore == typeid(MarkerType))
                return creaCome<MarkerType>(*r, id, list, MarkerType(int(value)), win, parent);
        }
        return nullptr;
    }

    // The row gives one item the value with its refreshes, no undo step:
    // false for an item of another kind, for none or no window, and for a
    // value type the row cannot take (converted as crea converts it).
    template <typename V>
    static bool dai(Proprieta id, Documento* win, QGraphicsItem* item, const V& value)
    {
        const RigaProprieta* r = riga(id);
        if (!r || !r->dai || !r->tipoValore || !item || !win)
            return false;
        if (*r->tipoValore == typeid(V))
            return r->dai(*r, win, item, &value);
        if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
            if (*r->tipoValore == typeid(qreal))
                return daiCome<qreal>(*r, win, item, qreal(value));
            if (*r->tipoValore == typeid(int))
                return daiCome<int>(*r, win, item, int(value));
            if (*r->tipoValore == typeid(bool))
                return daiCome<bool>(*r, win, item, bool(value));
            if (*r->tipoValore == typeid(MarkerType))
                return daiCome<MarkerType>(*r, win, item, MarkerType(int(value)));
        }
        return false;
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
            const auto& typed = static_cast<const RigaValore<V, R>&>(r);
            return typed.apply && typed.apply(win, item, *static_cast<const V*>(valore));
        };
        RigaValore<V, R>& ref = *riga;
        m_righe[std::size_t(id)] = std::move(riga);
        return ref;
    }

    // A row already added, for its concern file to complete.
    RigaProprieta& completa(Proprieta id) { return *m_righe[std::size_t(id)]; }

private:
    template <typename T>
    static bool daiCome(const RigaProprieta& r, Documento* win, QGraphicsItem* item, const T& value)
    {
        return r.dai(r, win, item, &value);
    }

    template <typename T>
    static PassoProprieta* creaCome(const RigaProprieta& r, Proprieta id, const QList<QGraphicsItem*>& list,
                                    const T& value, Documento* win, QUndoCommand* parent)
    {
        return r.crea(id, list, &value, win, parent);
    }

    TabellaProprieta();
    static const TabellaProprieta& tabella();

    std::array<std::unique_ptr<RigaProprieta>, std::size_t(Proprieta::Numero)> m_righe;
};
