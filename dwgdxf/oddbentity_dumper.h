#pragma once

#include <QMatrix4x4>

#include "platform/dwgkit/oddbentity.h"

class CTipiElementi;
class ContestoConversione;

// The converter of one kit entity class into program elements, attached to
// the class as its protocol extension for the length of one import. This
// base makes nothing: every class without a converter of its own falls to
// it through its nearest base.
class OdDbEntity_Dumper : public OdRxObject
{
    ODKIT_DECLARE_MEMBERS(OdDbEntity_Dumper)
public:
    // Makes the entity's elements as children of parent (the sheet of its
    // layer, or of the enclosing block), never null.
    virtual void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const;

    // Copied from the walk before each top-level entity: the identity.
    QMatrix4x4 transform;
    // The context of the import the entity belongs to, handed by its walk
    // before each top-level entity and by the block converter to the
    // converters of a block's entities.
    ContestoConversione* contesto = nullptr;
};

// The entity's converter: its class's, else its nearest base's; null only
// while no converter is registered.
OdDbEntity_Dumper* convertitoreDi(const OdDbEntity* entity);
