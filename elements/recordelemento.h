#pragma once

#include <QDataStream>
#include <QGraphicsItem>

#include "elements/ctipielementi.h"

// The record steps the element kinds take alike, for a kind K that derives
// from its graphics item and from RecordElemento<K>: the copy made by K's
// copying constructor, the copy of another element's record, the clipboard
// record (the type word, then the record), the stream operators and the
// change of parent item. A kind with steps of its own overrides them.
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

private:
    K& kind() { return static_cast<K&>(*this); }
};
