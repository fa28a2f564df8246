/*
 * Pairs an OdCmEntityColor with a name and forwards the colour queries to it. The name is kept
 * apart: setting the colour leaves it as it was, and setting the name does not touch the colour.
 */
#pragma once

#include "odcmentitycolor.h"
#include "odstring.h"

// A colour with its optional name and book (DXF 430), as entities and
// layers hand it out.
class OdCmColor
{
public:
    OdCmColor() = default;
    // Not explicit, so a plain entity colour converts by itself, with an empty name.
    OdCmColor(const OdCmEntityColor& color) : m_color(color) {}

    OdCmEntityColor entityColor() const { return m_color; }
    OdCmEntityColor::ColorMethod colorMethod() const { return m_color.colorMethod(); }
    bool isByLayer() const { return m_color.isByLayer(); }
    bool isByBlock() const { return m_color.isByBlock(); }
    bool isByACI() const { return m_color.isByACI(); }
    bool isByColor() const { return m_color.isByColor(); }
    qint16 colorIndex() const { return m_color.colorIndex(); }
    quint8 red() const { return m_color.red(); }
    quint8 green() const { return m_color.green(); }
    quint8 blue() const { return m_color.blue(); }
    OdString colorName() const { return m_name; }
    void setColor(const OdCmEntityColor& color) { m_color = color; }
    void setColorName(const OdString& name) { m_name = name; }
    // Names take no part: two colours with equal values but different names compare equal.
    bool operator==(const OdCmColor& o) const { return m_color == o.m_color; }

private:
    OdCmEntityColor m_color;
    OdString m_name;
};
