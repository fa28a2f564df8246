#include "libreriatratteggi.h"

#include <algorithm>
#include <cmath>

#include "contestoconversione.h"
#include "document/documento.h"
#include "platform/dwgkit/oddbentities.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/disegnoriempimenti.h"

namespace {
constexpr double kGradi = 180.0 / M_PI;

// A value the file cannot mean is read as none.
double finito(double v, double altrimenti = 0)
{
    return std::isfinite(v) ? v : altrimenti;
}
} // namespace

void convertOdDbHatchintoTipoHatchRec(CTipoHatchRecFill& fill, const OdDbHatch* hatch,
                                      const ContestoConversione& contesto)
{
    const double s = contesto.scala;
    const OdGePoint2d origin = hatch->originPoint();
    const double H = finito(hatch->patternAngle() * kGradi);
    fill.angle = H;
    // The scene's y runs down.
    fill.originPointX = finito(origin.x * s);
    fill.originPointY = finito(-origin.y * s);
    fill.scale = finito(hatch->patternScale(), 1);
    // The file's pattern lines are already turned and scaled by the
    // hatch's angle and scale, which the fill's painter applies again:
    // they go back into the pattern's own frame, the offset measured along
    // and across the line as pattern files give it.
    const double S = fill.scale != 0 ? fill.scale : 1;
    const double k = s / S;
    const double cosH = std::cos(qDegreesToRadians(H)), sinH = std::sin(qDegreesToRadians(H));
    fill.numTotLine = hatch->numPatternDefinitions();
    fill.arrDash.resize(fill.numTotLine);
    for (int i = 0; i < fill.numTotLine; ++i) {
        OdHatchPatternLine line;
        hatch->getPattern(i, line);
        CTipoHatchRecFill::tipoDiagScalFill& d = fill.arrDash[i];
        const double A = finito(line.m_dLineAngle * kGradi);
        d.angle = A - H;
        const double bx = finito(line.m_basePoint.x), by = finito(line.m_basePoint.y);
        d.baseX = finito((bx * cosH + by * sinH) * k);
        d.baseY = finito(-(-bx * sinH + by * cosH) * k);
        const double ox = finito(line.m_patternOffset.x), oy = finito(line.m_patternOffset.y);
        const double cosA = std::cos(qDegreesToRadians(A)), sinA = std::sin(qDegreesToRadians(A));
        d.offsetX = finito((ox * cosA + oy * sinA) * k);
        d.offsetY = finito((ox * sinA - oy * cosA) * k);
        d.lineColor = QColor(Qt::black);
        d.lineWeight = 0;
        // The record holds three pairs: more dashes than six are dropped,
        // and so are the pairs they made.
        d.nDash = qint16(std::min<size_t>(line.m_dashes.size() / 2, 3));
        for (int j = 0; j < 6; ++j)
            d.dash[j] = size_t(j) < line.m_dashes.size() ? finito(line.m_dashes[size_t(j)] * k) : 0.0;
    }
}

void LibreriaTratteggi::aggiungi(int index, CTipoHatchRecFill* fill)
{
    m_visti.append(fill);
    m_perNome[fill ? fill->nomeFill() : QString()].append(index);
}

void LibreriaTratteggi::aggiorna(Documento* document)
{
    // Within one import only addHatch adds to the library: the entries
    // indexed are still there when the last of them is.
    const QVector<CTipoHatchRecFill*>& library = document->hatchFill;
    const int n = m_visti.size();
    if (document != m_documento || n > library.size() || (n > 0 && library.at(n - 1) != m_visti.last())) {
        m_documento = document;
        m_visti.clear();
        m_perNome.clear();
    }
    for (int i = m_visti.size(); i < library.size(); ++i)
        aggiungi(i, library.at(i));
}

CTipoHatchRecFill* LibreriaTratteggi::addHatch(const OdDbHatch* hatch, Documento* document,
                                               const ContestoConversione& contesto, int* index)
{
    aggiorna(document);
    const QString name = hatch->patternName().toQString();
    CTipoHatchRecFill probe;
    convertOdDbHatchintoTipoHatchRec(probe, hatch, contesto);
    for (int i : m_perNome.value(name)) {
        CTipoHatchRecFill* fill = document->hatchFill.at(i);
        if (fill && fill->nomeFill() == name && isHatchEqual(&probe, fill)) {
            if (index)
                *index = i;
            return fill;
        }
    }
    auto* fill = new CTipoHatchRecFill(document->oggetto());
    fill->setNomeFill(name);
    convertOdDbHatchintoTipoHatchRec(*fill, hatch, contesto);
    document->hatchFill.append(fill);
    aggiungi(document->hatchFill.size() - 1, fill);
    if (index)
        *index = document->hatchFill.size() - 1;
    return fill;
}
