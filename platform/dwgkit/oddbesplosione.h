#pragma once

#include <memory>
#include <vector>

#include "odgematrix3d.h"
#include "platform/odbase/oderror.h"

class OdDbBlockReference;
class OdDbEntity;
class OdDbMInsertBlock;

// The kit's explosion of block references: transformed copies of a block's
// entities, outside the database. Under a scale that is not the same on
// both plan axes a circle becomes an ellipse, an arc an elliptical arc and
// a bulged polyline the points along its arcs.
class OdDbEsplosione
{
public:
    static OdResult esplodi(const OdDbBlockReference& reference, std::vector<std::unique_ptr<OdDbEntity>>& parts);
    // One plain reference of the block per row and column.
    static OdResult celle(const OdDbMInsertBlock& multi, std::vector<std::unique_ptr<OdDbEntity>>& parts);
    // The copy of one entity under m; null for one whose transformed values
    // are not finite. A kind with no geometry read here is copied as it is.
    static std::unique_ptr<OdDbEntity> copia(const OdDbEntity& entity, const OdGeMatrix3d& m);
    // The most copies one multiple insert gives.
    static constexpr int kMassimoCopie = 10000;
};
