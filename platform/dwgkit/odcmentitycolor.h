#pragma once

#include <QtGlobal>

// An entity's or layer's colour as the drawing stores it: by layer, by
// block, an index of the AutoCAD colour palette, or a true colour.
class OdCmEntityColor
{
public:
    enum ColorMethod : quint8 {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kForeground = 0xC5,
        kNone = 0xC8
    };
    // Index values of the palette's special entries.
    enum : qint16 { kACIbyBlock = 0, kACIforeground = 7, kACIbyLayer = 256 };

    OdCmEntityColor() = default;
    static OdCmEntityColor byLayer();
    static OdCmEntityColor byBlock();
    static OdCmEntityColor fromIndex(int index);
    static OdCmEntityColor fromRgb(quint8 r, quint8 g, quint8 b);

    ColorMethod colorMethod() const { return m_method; }
    bool isByLayer() const { return m_method == kByLayer; }
    bool isByBlock() const { return m_method == kByBlock; }
    bool isByACI() const { return m_method == kByACI; }
    bool isByColor() const { return m_method == kByColor; }
    // The palette index: 256 by layer, 0 by block, 1..255 an index, 7 for
    // the foreground; a true colour answers its nearest index.
    qint16 colorIndex() const;
    quint8 red() const;
    quint8 green() const;
    quint8 blue() const;
    bool operator==(const OdCmEntityColor& o) const { return m_method == o.m_method && m_value == o.m_value; }

    // The palette: 256 RGB entries, 0xRRGGBB; entry 0 is not a colour.
    static const quint32 mLUT[256];
    static qint16 lookUpACI(quint8 r, quint8 g, quint8 b);

private:
    ColorMethod m_method = kByLayer;
    quint32 m_value = 0; // the index, or 0xRRGGBB
};
