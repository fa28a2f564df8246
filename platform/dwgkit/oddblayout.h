/*
 * Ties a layout's name and tab position to the block table record it refers to; the setters store
 * their values without checking them.
 */
#pragma once

#include "oddbobject.h"

class OdDbLayout : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbLayout)
public:
    OdString getLayoutName() const { return m_name; }
    void setLayoutName(const OdString& n) { m_name = n; }
    int getTabOrder() const { return m_tabOrder; }
    void setTabOrder(int order) { m_tabOrder = order; }
    OdDbObjectId getBlockTableRecordId() const { return m_block; }
    void setBlockTableRecordId(OdDbObjectId id) { m_block = id; }

private:
    OdString m_name;
    int m_tabOrder = 0;
    /* A reference only; null until set. */
    OdDbObjectId m_block;
};
