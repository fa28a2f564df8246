/*
 * A text with a tag, flag bits and, for some attributes, a multi-line text. Whether m_mtext is set
 * decides isMTextAttribute; no flag records it.
 */
#pragma once

#include <memory>

#include "oddbmtext.h"
#include "oddbtext.h"

class OdDbAttribute : public OdDbText
{
    ODKIT_DECLARE_MEMBERS(OdDbAttribute)
public:
    OdString tag() const { return m_tag; }
    // The bits are independent: m_attFlags 3 means both invisible and constant.
    bool isInvisible() const { return m_attFlags & 1; }
    bool isConstant() const { return m_attFlags & 2; }
    bool isMTextAttribute() const { return m_mtext != nullptr; }
    // The multi-line text of an attribute that holds one, else null.
    const OdDbMText* getMTextAttribute() const { return m_mtext.get(); }

private:
    OdString m_tag;
    int m_attFlags = 0;
    std::shared_ptr<OdDbMText> m_mtext;
};
