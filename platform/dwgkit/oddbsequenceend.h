/*
 * Declares the SEQEND entity, which adds no data to OdDbEntity.
 */
#pragma once

#include "oddbentity.h"

class OdDbSequenceEnd : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbSequenceEnd)
};
