#pragma once

#include <QSet>
#include <QStringList>

#include "oddbentity_dumper.h"

class ContestoConversione;
class OdDbAttribute;
class OdDbBlockReference;
class OdDbBlockTableRecord;
class OdDbObject;

// Converts a block reference into a sheet, named after its block, nested
// in its parent's, holding the elements of the block's exploded entities.
// While the block's entities are converted the reference's by-block colour,
// line type and weight and its attribute values are in force; what was in
// force before comes back afterwards, so that a nested reference leaves
// none of it to the entities that follow it. The tag lists stay the last
// reference's.
class OdDbBlockReference_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;

    // The blocks met inside themselves, directly or through others, in the
    // order they were met; their inner references make nothing.
    const QStringList& autoinseriti() const { return m_autoinseriti; }
    // The blocks' entities given a converter in this import, references
    // not counted.
    qint64 parti() const { return m_parti; }
    bool oltreLimite() const { return m_oltre; }
    // The block sheets a document keeps one inside another below a layer
    // of an imported drawing: the references deeper down add their
    // entities to the deepest of them.
    static const int livelliMassimi;

private:
    // The block reference explodes into, celle telling a multiple insert's
    // cells; null when it is not to be entered: no block, a block already
    // being walked (noted), or the parts past the limit (noted).
    OdDbBlockTableRecord* daEntrare(OdDbBlockReference* reference, bool& celle) const;
    void annotaAutoinserito(OdDbBlockTableRecord* block) const;
    // The reference's entities, and those of every reference below it,
    // into sheet.
    void appiattisci(OdDbBlockReference* reference, int indent, CTipiElementi* sheet) const;

    mutable QSet<const OdDbObject*> m_inCorso;
    mutable QStringList m_autoinseriti;
    mutable qint64 m_parti = 0;
    mutable bool m_oltre = false;
    mutable int m_livelli = 0;
};

// The reference's attributes into the context's blockattrib,
// blockvalattrib and blockvisAttrib, after clearing them.
void dumpBlockRefData(OdDbBlockReference* reference, int indent, ContestoConversione& contesto);
void dumpAttributeData(int indent, OdDbAttribute* attribute, int index, ContestoConversione& contesto);
