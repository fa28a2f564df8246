/*
 * Stores, reads back and compares a hatch pattern: the base fill, the pattern's angle, scale and
 * origin, then a counted list of lines. The stream carries no field names, so writing and reading
 * must keep the same order. Values that are not finite are reported to StreamIO during the read,
 * and equality is decided line by line.
 */
#include "styles/ctipohatchrecfill.h"

#include <algorithm>
#include <cmath>

#include <QDataStream>

#include "core/streamio.h"

namespace {
// A pattern's steps and bases, however large, are drawn within the lines'
// cap; only a value that is not a number is damage.
bool finiti(const QVector<double>& values)
{
    // Infinity fails as well as NaN; an empty list passes.
    return std::all_of(values.cbegin(), values.cend(), [](double v) { return std::isfinite(v); });
}

// 5 doubles, a colour, a double, a short and 6 doubles.
constexpr qint64 kLineBytes = 5 * 8 + 11 + 8 + 2 + 6 * 8;

bool sameLine(const CTipoHatchRecFill::tipoDiagScalFill& a, const CTipoHatchRecFill::tipoDiagScalFill& b)
{
    if (a.angle != b.angle || a.baseX != b.baseX || a.baseY != b.baseY || a.lineColor != b.lineColor
        || a.lineWeight != b.lineWeight || a.offsetX != b.offsetX || a.offsetY != b.offsetY
        || a.nDash != b.nDash)
        return false;
    // All six slots take part, whatever nDash says.
    for (int k = 0; k < 6; ++k) {
        if (a.dash[k] != b.dash[k])
            return false;
    }
    return true;
}
} // namespace

CTipoHatchRecFill::CTipoHatchRecFill(QObject* parent)
    : CTipoFill(parent)
{
}

void CTipoHatchRecFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    out << qint32(100) << angle << scale << originPointX << originPointY << qint32(arrDash.size());
    for (const tipoDiagScalFill& line : qAsConst(arrDash)) {
        out << line.angle << line.baseX << line.baseY << line.offsetX << line.offsetY << line.lineColor
            << line.lineWeight << line.nDash;
        // Writing every slot keeps the line records the same length and lets the reader loop
        // without consulting nDash.
        for (double d : line.dash)
            out << d;
    }
}

void CTipoHatchRecFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    qint32 version = 0, n = 0;
    in >> version >> angle >> scale >> originPointX >> originPointY;
    // kLineBytes is 40 + 11 + 8 + 2 + 48 = 109 and has to follow any change to the fields that
    // serialize writes for a line.
    if (!StreamIO::readCount(in, n, kLineBytes))
        return;
    // The status test ends the loop once the stream fails, so a count larger than the data does
    // not run to its end.
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        tipoDiagScalFill line;
        in >> line.angle >> line.baseX >> line.baseY >> line.offsetX >> line.offsetY;
        StreamIO::readColor(in, line.lineColor);
        in >> line.lineWeight >> line.nDash;
        for (double& d : line.dash)
            in >> d;
        arrDash.append(line);
        const QVector<double> measures = {line.angle,   line.baseX,   line.baseY,   line.offsetX,
                                          line.offsetY, line.dash[0], line.dash[1], line.dash[2],
                                          line.dash[3], line.dash[4], line.dash[5]};
        StreamIO::verificaMisureRiempimento(in, finiti(measures), m_nomeFill);
    }
    // The total is not in the record but derived from the list. Since equals compares it too, code
    // that builds a pattern by hand has to set it as well.
    numTotLine = arrDash.size();
    StreamIO::verificaMisureRiempimento(
        in, finiti(QVector<double>{angle, scale, originPointX, originPointY}), m_nomeFill);
}

bool CTipoHatchRecFill::equals(const CTipoHatchRecFill& other) const
{
    // The name is left out, so the same pattern under two names is equal; chiaveUnione depends on
    // this when it omits the name from its key. The size test also keeps the index below valid for
    // both lists.
    if (angle != other.angle || numTotLine != other.numTotLine || scale != other.scale
        || originPointX != other.originPointX || originPointY != other.originPointY
        || arrDash.size() != other.arrDash.size())
        return false;
    for (int i = 0; i < arrDash.size(); ++i) {
        if (!sameLine(arrDash[i], other.arrDash[i]))
            return false;
    }
    return true;
}
