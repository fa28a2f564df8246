/*
 * Computes the 256-entry palette at compile time and converts between the ways a colour can be
 * stored. The method field decides how the value is read: as a palette index or as packed RGB. The
 * channel getters go from index to RGB through the table, and colorIndex goes back by searching it
 * for the nearest entry.
 */
#include "odcmentitycolor.h"

#include <array>
#include <utility>

namespace {
// Entries 10..249 run through 24 hues 15 degrees apart; each hue has five
// values, each at full and at half saturation. 1..9 and 250..255 are fixed.
constexpr quint32 canale(int valore, double frazione)
{
    // The conversion cuts the fraction off: 127 at 0.5 gives 63, not 64.
    return quint32(valore * frazione);
}

constexpr quint32 voce(int i)
{
    if (i <= 0)
        return 0x000000;
    constexpr quint32 fisse[10] = {0,        0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                   0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    if (i < 10)
        return fisse[i];
    if (i >= 250) {
        constexpr quint32 grigi[6] = {0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, 0xFFFFFF};
        return grigi[i - 250];
    }
    // The tens give the hue and the last digit the shade: its half picks the value, and an odd
    // digit means half saturation. Index 35 has hue 2 and value 153; its fractions 1, 0.5 and 0
    // are lifted to 1, 0.75 and 0.5, which gives 153, 114, 76 or 0x99724C.
    const int tinta = i / 10 - 1; // 0..23
    const int variante = i % 10;
    constexpr int valori[5] = {255, 204, 153, 127, 76};
    const int v = valori[variante / 2];
    const double minimo = (variante % 2) ? 0.5 : 0.0;
    // Fractions of red, green and blue at full saturation for this hue.
    const int settore = tinta / 4; // 60 degrees each
    const double f = (tinta % 4) / 4.0;
    double r = 0, g = 0, b = 0;
    // In each sector one channel is full, one rises or falls with f and one stays at zero, going
    // from red through yellow, green, cyan, blue and magenta back to red.
    switch (settore) {
    case 0: r = 1; g = f; break;
    case 1: r = 1 - f; g = 1; break;
    case 2: g = 1; b = f; break;
    case 3: g = 1 - f; b = 1; break;
    case 4: r = f; b = 1; break;
    default: r = 1; b = 1 - f; break;
    }
    // Raises the lowest channel to minimo and leaves a full one at 1, so the colour pales without
    // losing brightness.
    const auto mezza = [&](double c) { return minimo + (1 - minimo) * c; };
    return (canale(v, mezza(r)) << 16) | (canale(v, mezza(g)) << 8) | canale(v, mezza(b));
}

template <size_t... I>
constexpr std::array<quint32, 256> tavola(std::index_sequence<I...>)
{
    return {{voce(int(I))...}};
}

constexpr std::array<quint32, 256> kTavola = tavola(std::make_index_sequence<256>());
} // namespace

// The macros spell out the indices 0 to 255 in order, since a plain array cannot be initialised
// from a std::array: two hundreds, five tens and six single entries.
const quint32 OdCmEntityColor::mLUT[256] = {
#define V(i) kTavola[i]
#define R10(i) V(i), V(i + 1), V(i + 2), V(i + 3), V(i + 4), V(i + 5), V(i + 6), V(i + 7), V(i + 8), V(i + 9)
#define R100(i) R10(i), R10(i + 10), R10(i + 20), R10(i + 30), R10(i + 40), R10(i + 50), R10(i + 60), R10(i + 70), \
                R10(i + 80), R10(i + 90)
    R100(0), R100(100), R10(200), R10(210), R10(220), R10(230), R10(240),
    V(250), V(251), V(252), V(253), V(254), V(255)
#undef R100
#undef R10
#undef V
};

OdCmEntityColor OdCmEntityColor::byLayer()
{
    OdCmEntityColor c;
    c.m_method = kByLayer;
    c.m_value = kACIbyLayer;
    return c;
}

OdCmEntityColor OdCmEntityColor::byBlock()
{
    OdCmEntityColor c;
    c.m_method = kByBlock;
    c.m_value = kACIbyBlock;
    return c;
}

OdCmEntityColor OdCmEntityColor::fromIndex(int index)
{
    if (index == kACIbyLayer)
        return byLayer();
    if (index == kACIbyBlock)
        return byBlock();
    OdCmEntityColor c;
    c.m_method = kByACI;
    // 0 and 256 were handled above, so anything else is forced into 1..255: -3 becomes 1 and 300
    // becomes 255. The channel getters index mLUT with this value unchecked and rely on that
    // range.
    c.m_value = quint32(qBound(1, index, 255));
    return c;
}

OdCmEntityColor OdCmEntityColor::fromRgb(quint8 r, quint8 g, quint8 b)
{
    OdCmEntityColor c;
    c.m_method = kByColor;
    // 255, 128, 0 is packed as 0xFF8000.
    c.m_value = (quint32(r) << 16) | (quint32(g) << 8) | b;
    return c;
}

qint16 OdCmEntityColor::colorIndex() const
{
    switch (m_method) {
    case kByLayer:
        return kACIbyLayer;
    case kByBlock:
        return kACIbyBlock;
    case kByACI:
        return qint16(m_value);
    case kByColor:
        return lookUpACI(red(), green(), blue());
    default:
        return kACIforeground;
    }
}

quint8 OdCmEntityColor::red() const
{
    // By layer and by block have no RGB of their own here and answer white, as the other two
    // channels do.
    return quint8((m_method == kByColor ? m_value : m_method == kByACI ? mLUT[m_value] : 0xFFFFFF) >> 16);
}

quint8 OdCmEntityColor::green() const
{
    return quint8((m_method == kByColor ? m_value : m_method == kByACI ? mLUT[m_value] : 0xFFFFFF) >> 8);
}

quint8 OdCmEntityColor::blue() const
{
    return quint8(m_method == kByColor ? m_value : m_method == kByACI ? mLUT[m_value] : 0xFFFFFF);
}

// Finds the smallest squared RGB distance. Entry 0 is left out, so black gives 18 (76, 0, 0) as
// its nearest. On a tie the lower index wins: pure red gives 1 and not 10, white 7 and not 255.
qint16 OdCmEntityColor::lookUpACI(quint8 r, quint8 g, quint8 b)
{
    qint16 best = 7;
    int bestDistance = 1 << 30;
    for (int i = 1; i < 256; ++i) {
        const int dr = int(mLUT[i] >> 16 & 0xFF) - r;
        const int dg = int(mLUT[i] >> 8 & 0xFF) - g;
        const int db = int(mLUT[i] & 0xFF) - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = qint16(i);
        }
    }
    return best;
}
