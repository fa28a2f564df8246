/*
 * Fills hatch records from constant tables. Each public function passes one name, one scale and a
 * list of lines to define(), which overwrites the fill's general values, resizes its line array
 * and copies the lines in order. The fill must not be null, and its former lines do not survive.
 */
#include "styles/campiture.h"

#include <initializer_list>

#include "styles/ctipohatchrecfill.h"

namespace {

struct Linea
{
    double angle;
    double baseX;
    double baseY;
    double offsetX;
    double offsetY;
    std::initializer_list<double> dash; // dash/gap pairs
};

void define(CTipoHatchRecFill* fill, const char* name, double scale, std::initializer_list<Linea> lines)
{
    fill->setNomeFill(QString::fromLatin1(name));
    fill->angle = 0;
    fill->scale = scale;
    fill->originPointX = 0;
    fill->originPointY = 0;
    fill->numTotLine = int(lines.size());
    fill->arrDash.resize(fill->numTotLine);
    int i = 0;
    for (const Linea& line : lines) {
        CTipoHatchRecFill::tipoDiagScalFill& d = fill->arrDash[i++];
        d.angle = line.angle;
        d.baseX = line.baseX;
        d.baseY = line.baseY;
        d.offsetX = line.offsetX;
        d.offsetY = line.offsetY;
        d.lineColor = Qt::black;
        d.lineWeight = 0;
        // Pairs are counted, not values: {7.9375, -1.5875, 0, -1.5875} gives 2 and an empty list
        // gives 0. A list must hold an even number of values, six at most.
        d.nDash = qint16(line.dash.size() / 2);
        int k = 0;
        for (double value : line.dash)
            d.dash[k++] = value;
        // Unused slots are cleared because CacheTratteggi::contenuto() puts the whole dash array
        // into its key; leftovers would make equal patterns look different.
        for (; k < 6; ++k)
            d.dash[k] = 0;
    }
}

} // namespace

void CampituraAnsi31(CTipoHatchRecFill* fill)
{
    define(fill, "Ansi31", 1, {{45, 0, 0, 0, 3.175, {}}});
}

void CampituraAnsi32(CTipoHatchRecFill* fill)
{
    // A 45-degree line starting at x = 4.49013 lies 4.49013 * sin 45 = 3.175 from one through the
    // origin, a third of the 9.525 offset.
    define(fill, "Ansi32", 1, {{45, 0, 0, 0, 9.525, {}}, {45, 4.49013, 0, 0, 9.525, {}}});
}

void CampituraAnsi33(CTipoHatchRecFill* fill)
{
    define(fill, "Ansi33", 1, {{45, 0, 0, 0, 6.35, {}}, {45, 4.49013, 0, 0, 6.35, {3.175, -1.5875}}});
}

void CampituraAnsi34(CTipoHatchRecFill* fill)
{
    // The starts are multiples of 4.49013, so the lines lie 0, 3.175, 6.35 and 9.525 from the
    // first, within an offset of 19.05.
    define(fill, "Ansi34", 1,
           {{45, 0, 0, 0, 19.05, {}},
            {45, 4.49013, 0, 0, 19.05, {}},
            {45, 8.98026, 0, 0, 19.05, {}},
            {45, 13.4704, 0, 0, 19.05, {}}});
}

void CampituraAnsi35(CTipoHatchRecFill* fill)
{
    define(fill, "Ansi35", 1,
           {{45, 0, 0, 0, 6.35, {}}, {45, 4.49013, 0, 0, 6.35, {7.9375, -1.5875, 0, -1.5875}}});
}

void CampituraAnsi36(CTipoHatchRecFill* fill)
{
    define(fill, "Ansi36", 1, {{45, 0, 0, 5.55625, 3.175, {7.9375, -1.5875, 0, -1.5875}}});
}

void CampituraAnsi37(CTipoHatchRecFill* fill)
{
    define(fill, "Ansi37", 1, {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 0, 3.175, {}}});
}

void CampituraAnsi38(CTipoHatchRecFill* fill)
{
    define(fill, "Ansi38", 1, {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 6.35, 3.175, {7.9375, -4.7625}}});
}

void CampituraAnsiANGLE(CTipoHatchRecFill* fill)
{
    // The name stored in the fill is Ansi31ANGLE, which differs from the function's.
    define(fill, "Ansi31ANGLE", 10,
           {{0, 0, 0, 0, 6.985, {5.08, -1.905}}, {90, 0, 0, 0, 6.985, {5.08, -1.905}}});
}

void CampituraAnsiAR_B816(CTipoHatchRecFill* fill)
{
    define(fill, "AnsiAR_B816", 0.1, {{0, 0, 0, 0, 203.2, {}}, {90, 0, 0, 203.2, 203.2, {203.2, -203.2}}});
}

void CampituraAnsiAR_B816C(CTipoHatchRecFill* fill)
{
    // The first line is a gap and a dot, unlike the second.
    define(fill, "AnsiAR_B816C", 0.1,
           {{0, 0, 0, 0, 203.2, {-9.525, 0}},
            {0, -203.2, 9.525, 203.2, 203.2, {396.875, -9.525}},
            {90, 0, 0, 203.2, 203.2, {-212.725, 193.675}},
            {90, -9.525, 0, 203.2, 203.2, {-212.725, 193.675}}});
}
