/*
 * Holds a text entity's placement, size, string and style; the alignment modes are stored as plain
 * ints and become enums only when read.
 */
#pragma once

#include "oddbentity.h"

namespace OdDb {
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}

class OdDbText : public OdDbEntity
{
    ODKIT_DECLARE_MEMBERS(OdDbText)
public:
    OdGePoint3d position() const { return m_position; }
    OdGePoint3d alignmentPoint() const { return m_alignment; }
    double height() const { return m_height; }
    double widthFactor() const { return m_widthFactor; }
    double oblique() const { return m_oblique; }
    double rotation() const { return m_rotation; }
    OdString textString() const { return m_text; }
    OdString textStyleName() const { return m_styleName; }
    OdDbObjectId textStyle() const { return m_style; }
    // The cast checks nothing, so m_horizontal must hold 0 to 5.
    OdDb::TextHorzMode horizontalMode() const { return OdDb::TextHorzMode(m_horizontal); }
    // Likewise unchecked: m_vertical must hold 0 to 3.
    OdDb::TextVertMode verticalMode() const { return OdDb::TextVertMode(m_vertical); }
    // Left-aligned on its baseline: the position is the insertion point.
    void setPosition(const OdGePoint3d& p) { m_position = p; m_alignment = p; }
    void setHeight(double h) { m_height = h; }
    void setRotation(double radians) { m_rotation = radians; }
    void setTextString(const OdString& t) { m_text = t; }
    // Stores the name and the id without comparing them; the caller passes a pair that belongs
    // together.
    void setTextStyle(const OdString& name, OdDbObjectId id) { m_styleName = name; m_style = id; }

protected:
    // setPosition writes both points alike; only derived classes and the friends can make them
    // differ.
    OdGePoint3d m_position, m_alignment;
    // A new text has no height until one is set, while its width factor of 1 leaves the letters
    // unstretched.
    double m_height = 0, m_widthFactor = 1, m_oblique = 0, m_rotation = 0;
    // A new text thus has a style name before it has a style record's id.
    OdString m_text, m_styleName = OdString("Standard");
    OdDbObjectId m_style;
    int m_horizontal = 0, m_vertical = 0;
};
