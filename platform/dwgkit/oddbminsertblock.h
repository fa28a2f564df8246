#pragma once

#include <memory>
#include <vector>

#include "oddbblockreference.h"

// An INSERT with rows and columns.
class OdDbMInsertBlock : public OdDbBlockReference
{
    ODKIT_DECLARE_MEMBERS(OdDbMInsertBlock)
public:
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    double columnSpacing() const { return m_columnSpacing; }
    double rowSpacing() const { return m_rowSpacing; }
    // One reference of the block for each row and column.
    OdResult explode(std::vector<std::unique_ptr<OdDbEntity>>& parts) const override;

private:
    int m_columns = 1, m_rows = 1;
    double m_columnSpacing = 0, m_rowSpacing = 0;
};
