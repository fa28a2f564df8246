/*
 * Works out a text's rotation and sets its style. A direction of (0, 1) gives a quarter turn,
 * while (0, 0) has no angle and falls back to the stored rotation.
 */
#include "oddbmtext.h"

#include <cmath>

#include "oddbtextstyletablerecord.h"

ODKIT_DEFINE_MEMBERS(OdDbMText, OdDbEntity, "MTEXT", 44)

double OdDbMText::rotation() const
{
    if (m_hasDirection && (m_direction.x != 0 || m_direction.y != 0))
        return std::atan2(m_direction.y, m_direction.x);
    return m_rotation;
}

void OdDbMText::setTextStyle(OdDbObjectId style)
{
    auto* record = OdDbTextStyleTableRecord::cast(style.openObject());
    // Checked before either field changes, so the style's id and name stay in step.
    if (!record)
        throw OdError(eNullObjectId);
    m_style = style;
    m_styleName = record->getName();
}
