/*
 * A text that carries a tag, a prompt and flag bits. The flags use the same bits as OdDbAttribute:
 * 1 for invisible, 2 for constant.
 */
#pragma once

#include "oddbtext.h"

class OdDbAttributeDefinition : public OdDbText
{
    ODKIT_DECLARE_MEMBERS(OdDbAttributeDefinition)
public:
    OdString tag() const { return m_tag; }
    OdString prompt() const { return m_prompt; }
    bool isInvisible() const { return m_attFlags & 1; }
    bool isConstant() const { return m_attFlags & 2; }

private:
    OdString m_tag, m_prompt;
    int m_attFlags = 0;
};
