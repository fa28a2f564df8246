/*
 * Holds a drawing's image frame and image quality as two enum values with plain getters and
 * setters; openRasterVariables finds the object that carries them for a database.
 */
#pragma once

#include "oddbobject.h"

// The raster settings of the drawing ("ACAD_IMAGE_VARS").
class OdDbRasterVariables : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbRasterVariables)
public:
    enum FrameSettings { kImageFrameInvalid = -1, kImageFrameOff = 0, kImageFrameAbove = 1, kImageFrameBelow = 2 };
    enum ImageQuality { kImageQualityInvalid = -1, kImageQualityDraft = 0, kImageQualityHigh = 1 };
    // Made in the named-objects dictionary when missing.
    static OdDbRasterVariables* openRasterVariables(OdDbDatabase* db);
    FrameSettings imageFrame() const { return m_frame; }
    void setImageFrame(FrameSettings f) { m_frame = f; }
    ImageQuality imageQuality() const { return m_quality; }
    void setImageQuality(ImageQuality q) { m_quality = q; }

private:
    // A newly made object reports the frame above the image and high quality until a setter
    // changes them.
    FrameSettings m_frame = kImageFrameAbove;
    ImageQuality m_quality = kImageQualityHigh;
};
