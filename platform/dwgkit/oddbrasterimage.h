#pragma once

#include "oddbentity.h"

class OdDbRasterImage : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbRasterImage)
public:
    // The lower-left corner and the vectors along the image's whole width
    // and height.
    void getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const;
    OdDbObjectId imageDefId() const { return m_def; }
    OdGePoint2d imageSize() const { return m_size; }
    // The image takes its size in pixels from the definition.
    void setImageDefId(OdDbObjectId def);
    void setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v);
    // DXF group 70; clipping is also told in group 280.
    enum ImageDisplayOpt { kShow = 1, kShowUnAligned = 2, kClip = 4, kTransparent = 8 };
    void setDisplayOpt(ImageDisplayOpt option, bool on) { m_display = on ? (m_display | option) : (m_display & ~option); }
    bool isSetDisplayOpt(ImageDisplayOpt option) const { return m_display & option; }
    int displayOptions() const { return m_display; }

protected:
    OdGePoint3d m_origin;
    OdGeVector3d m_u, m_v;
    OdGePoint2d m_size;
    OdDbObjectId m_def;
    quint64 m_defHandle = 0;
    int m_display = kShow;
};
