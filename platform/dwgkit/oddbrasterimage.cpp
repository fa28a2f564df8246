/*
 * Places an image by its origin and two vectors, stored per pixel but passed in and out for the
 * whole width and height. The pixel size that converts between them comes from the definition, so
 * setImageDefId belongs before setOrientation.
 */
#include "oddbrasterimage.h"

#include "oddbrasterimagedef.h"

ODKIT_DEFINE_MEMBERS(OdDbRasterImage, OdDbEntity, "IMAGE", 0)

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const
{
    origin = m_origin;
    // A stored step of 0.01 across 200 pixels gives a whole width of 2.
    u = OdGeVector3d(m_u.x * m_size.x, m_u.y * m_size.x, m_u.z * m_size.x);
    v = OdGeVector3d(m_v.x * m_size.y, m_v.y * m_size.y, m_v.z * m_size.y);
}

void OdDbRasterImage::setImageDefId(OdDbObjectId def)
{
    // Checked before any field changes, so a throw leaves the image with its former definition and
    // size.
    auto* record = OdDbRasterImageDef::cast(def.openObject());
    if (!record)
        throw OdError(eNullObjectId);
    m_def = def;
    m_defHandle = record->getDbHandle().value();
    m_size = record->size();
}

void OdDbRasterImage::setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v)
{
    // Kept per pixel, as the files give them.
    const double w = m_size.x > 0 ? m_size.x : 1, h = m_size.y > 0 ? m_size.y : 1;
    m_origin = origin;
    m_u = OdGeVector3d(u.x / w, u.y / w, u.z / w);
    m_v = OdGeVector3d(v.x / h, v.y / h, v.z / h);
}
