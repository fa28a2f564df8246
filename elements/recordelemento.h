#pragma once

#include <QDataStream>
#include <QGraphicsItem>
#include <QTransform>

#include "elements/ctipielementi.h"
#include "elements/formacomune.h"

class Vista3D;
namespace Ogre {
class Entity;
}

// The window's prototype of element's kind (prototipo) takes element's
// properties for a paste, without a turn or a scale of its own; the
// prototype, or null with no window.
template <class K, class D>
K* copiaProprietaNelPrototipo(K& element, D* win, K* (D::*prototipo)())
{
    K* def = win ? (win->*prototipo)() : nullptr;
    if (!def)
        return nullptr;
    win->setTipoCopiaProprieta(element.type());
    def->clone(&element);
    def->setTransform(QTransform());
    def->setScale(1);
    def->setRotation(0);
    return def;
}

// The record steps the element kinds take alike, for a kind K that derives
// from its graphics item and from RecordElemento<K>: the copy made by K's
// copying constructor, the copy of another element's record, the clipboard
// record (the type word, then the record), the stream operators, the
// reader of the table of kinds and the change of parent item. A kind with steps of its own overrides them.
template <class K>
class RecordElemento : public CTipiElementi
{
public:
    explicit RecordElemento(QObject* parent = nullptr)
        : CTipiElementi(parent)
    {
    }

    // Under the same parent, with the same document and flags; K's
    // copiaAncheIn gives the copy what its copying constructor leaves out.
    CTipiElementi* newclone() override
    {
        K& self = kind();
        auto* copy = new K(&self, self.parentItem());
        self.copiaAncheIn(*copy);
        copy->setMyDocument(myDocument());
        copy->setFlags(self.flags());
        return copy;
    }

    bool clone(CTipiElementi* other) override
    {
        if (!other)
            return false;
        copiaDaRecord(*other);
        return true;
    }

    void copia(QDataStream& out) override
    {
        out << qint32(kind().type());
        kind().serialize(out);
    }

    void changeParentItem(QGraphicsItem* parent) override { kind().setParentItem(parent); }

    // The kind's reader in the table of element kinds: an element of the
    // window read from in, placed under parent; null for a bad record.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
    {
        auto* element = new K(parent, window);
        in >> *element;
        return FormaComune::concludiLettura(in, element, parent);
    }

    // The colour of the pen the element is drawn with.
    void setColorItem(const QColor& colour) override
    {
        QPen p = kind().pen();
        p.setColor(colour);
        kind().setPen(p);
    }
    QColor getColorItem() override { return kind().pen().color(); }

    // Nothing beyond the copying constructor, unless K says otherwise.
    void copiaAncheIn(K&) const {}

    friend QDataStream& operator<<(QDataStream& out, K& element)
    {
        element.serialize(out);
        return out;
    }

    friend QDataStream& operator>>(QDataStream& in, K& element)
    {
        element.deserialize(in);
        return in;
    }

protected:
    // This element's properties in the window's prototype of the kind.
    template <class D = Documento>
    K* copiaNelPrototipo(K* (D::*prototipo)())
    {
        D* win = myDocument();
        return copiaProprietaNelPrototipo(kind(), win, prototipo);
    }

    // The solid of a kind with two bodies in 3D (body for the solid kind
    // primo, else secondo) added to the view, or rebuilt when it has one:
    // nothing while the view is missing or the element is flat (solido
    // false). The view's builders hold the body in the element.
    template <class V = Vista3D>
    Ogre::MovableObject* aggiungiSolido3D(bool solido, bool primo, Ogre::Entity* (V::*aggiorna)(K*),
                                          Ogre::Entity* (V::*corpoPrimo)(K*), Ogre::Entity* (V::*corpoSecondo)(K*))
    {
        V* view = vista3D();
        if (!view->presente() || !solido)
            return get3DOgreModel();
        K* self = &kind();
        if (get3DOgreModel())
            (view->*aggiorna)(self);
        else
            (view->*(primo ? corpoPrimo : corpoSecondo))(self);
        return get3DOgreModel();
    }

    // Whether a move of the pointer drags the element it pressed: always
    // with no window, else while the window's state lets the move through.
    template <class D = Documento>
    bool trascinaDopoPressione(bool premuto)
    {
        D* win = myDocument();
        return premuto && (!win || win->currentStateId(&kind()));
    }

private:
    K& kind() { return static_cast<K&>(*this); }
};
