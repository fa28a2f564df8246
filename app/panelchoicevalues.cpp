/*
 * Translates between the rows of the panel's combos and the values behind them, through small
 * tables read forwards by a bounds-checked lookup and backwards by a linear search. A row's
 * position in its table is the link between the two, so reordering an entry changes both
 * directions at once. The two dial functions subtract from 270 instead, a mirror that undoes
 * itself modulo 360.
 */
#include "app/panelchoicevalues.h"

#include <QtMath>
#include <cmath>

#include "core/globaliunit.h"

namespace {

constexpr int kWeights[] = {0, 12, 25, 50, 57, 63, 75, 81, 87};
constexpr int kStretches[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
constexpr int kCircleSolids[] = {dueDim, cilindro, cono};
constexpr int kRectSolids[] = {dueDim, prisma, piramide};
constexpr int kPolygonSolids[] = {dueDim, solaio, tetto};

// N is deduced from the array, so the bounds check follows a table when entries are added.
template <int N>
int valueAt(const int (&table)[N], int row, int otherwise)
{
    return row >= 0 && row < N ? table[row] : otherwise;
}

template <int N>
int rowOf(const int (&table)[N], int value)
{
    for (int i = 0; i < N; ++i)
        if (table[i] == value)
            return i;
    return -1;
}

int wrap360(int value)
{
    // The remainder keeps the sign of the dividend: -90 stays -90 here and becomes 270 below,
    // while 450 becomes 90.
    value %= 360;
    return value < 0 ? value + 360 : value;
}

} // namespace

int PanelChoiceValues::fontWeight(int row)
{
    return valueAt(kWeights, row, QFont::Normal);
}

int PanelChoiceValues::fontStretch(int row)
{
    return valueAt(kStretches, row, QFont::Unstretched);
}

QFont::Style PanelChoiceValues::fontStyle(int row)
{
    switch (row) {
    case 1: return QFont::StyleItalic;
    case 2: return QFont::StyleOblique;
    default: return QFont::StyleNormal;
    }
}

int PanelChoiceValues::circleSolid(int row)
{
    return valueAt(kCircleSolids, row, -1);
}

int PanelChoiceValues::circlePage(int row)
{
    // Only the flat circle shows the empty page; the solids share page3D.
    if (row < 0)
        return -1;
    return row == 0 ? 0 : 1;
}

int PanelChoiceValues::circleRow(int solid)
{
    return rowOf(kCircleSolids, solid);
}

int PanelChoiceValues::rectSolid(int row)
{
    // Row -1 is lifted to 0 and so gives dueDim, whereas circleSolid returns -1 for it.
    return valueAt(kRectSolids, qMax(row, 0), -1);
}

int PanelChoiceValues::rectPage(int row)
{
    // A flat rectangle shows its cadastral page, a solid its 3D data.
    return row <= 0 ? 1 : 0;
}

int PanelChoiceValues::rectRow(int solid)
{
    return rowOf(kRectSolids, solid);
}

int PanelChoiceValues::polygonSolid(int row)
{
    return valueAt(kPolygonSolids, row, -1);
}

int PanelChoiceValues::polygonRow(int solid)
{
    return rowOf(kPolygonSolids, solid);
}

int PanelChoiceValues::cloudRotation(int dialValue)
{
    return wrap360(270 - dialValue);
}

int PanelChoiceValues::cloudDialValue(double rotation)
{
    if (!qIsFinite(rotation))
        return 270;
    // fmod first: a huge angle must not overflow the int conversion.
    return wrap360(270 - qRound(std::fmod(rotation, 360.0)));
}
