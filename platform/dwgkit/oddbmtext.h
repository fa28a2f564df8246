#pragma once

#include "oddbentity.h"
#include "oddbmtextfragment.h"

class OdDbMText : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbMText)
public:
    OdGePoint3d location() const { return m_location; }
    double textHeight() const { return m_height; }
    double width() const { return m_width; }
    int attachment() const { return m_attachment; }
    // The raw contents, with their formatting codes.
    OdString contents() const { return m_contents; }
    OdGeVector3d direction() const { return m_direction; }
    // Radians; from the direction when the file gives one.
    double rotation() const;
    OdString textStyleName() const { return m_styleName; }
    OdDbObjectId textStyle() const { return m_style; }
    // Attachment 1 top left ... 9 bottom right.
    void setAttachment(int a) { m_attachment = a; }
    void setRotation(double radians) { m_rotation = radians; m_hasDirection = false; }
    void setLocation(const OdGePoint3d& p) { m_location = p; }
    void setTextHeight(double h) { m_height = h; }
    void setWidth(double w) { m_width = w; }
    void setContents(const OdString& c) { m_contents = c; }
    void setTextStyle(OdDbObjectId style);
    // Splits the contents into runs of one format, line by line, and hands
    // each to fn with param until fn answers 0. The style gives the first
    // font, the text height the first height, the entity the first colour.
    void explodeFragments(OdDbMTextEnum fn, void* param, void* worldDraw = nullptr) const;

private:
    OdGePoint3d m_location;
    double m_height = 0, m_width = 0, m_rotation = 0;
    int m_attachment = 1;
    OdString m_contents, m_styleName = OdString("Standard");
    OdDbObjectId m_style;
    OdGeVector3d m_direction;
    bool m_hasDirection = false;
};
