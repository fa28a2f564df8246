#pragma once

#include <QtGlobal>

// The traits of what the kit draws next: its colour, by value or as an
// index of the device's palette, and its transparency.
class OdGiSubEntityTraitsData
{
public:
    enum ColorMethod { kByColor, kByACI };

    void setTrueColor(quint8 r, quint8 g, quint8 b)
    {
        m_method = kByColor;
        m_rgb[0] = r;
        m_rgb[1] = g;
        m_rgb[2] = b;
    }
    void setColorIndex(int index)
    {
        m_method = kByACI;
        m_index = index;
    }
    // Alpha 0 (clear) to 255 (opaque); by default none is given.
    void setAlpha(quint8 alpha)
    {
        m_alphaGiven = true;
        m_alpha = alpha;
    }

    ColorMethod colorMethod() const { return m_method; }
    quint8 red() const { return m_rgb[0]; }
    quint8 green() const { return m_rgb[1]; }
    quint8 blue() const { return m_rgb[2]; }
    int colorIndex() const { return m_index; }
    bool isAlphaGiven() const { return m_alphaGiven; }
    quint8 alpha() const { return m_alpha; }

private:
    ColorMethod m_method = kByACI;
    quint8 m_rgb[3] = {0, 0, 0};
    int m_index = 7;
    bool m_alphaGiven = false;
    quint8 m_alpha = 255;
};
