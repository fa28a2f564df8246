#include "io/tmodificamuro.h"

#include <algorithm>
#include <cmath>

#include "core/xgeometriaunit.h"

namespace {

// Half the side of the square searched round the end of a run, in cm.
constexpr double kRaggioRicerca = 5;

constexpr double kLatoCella = 50;
constexpr qint64 kCelleMassime = 4096;

int cella(double v)
{
    constexpr double kLimite = 1e9;
    return std::isfinite(v) ? int(std::floor(qBound(-kLimite, v, kLimite) / kLatoCella)) : 0;
}

} // namespace

void TModificaMuro::Indice::costruisci(const QVector<QLineF>& lines)
{
    costruito = true;
    for (int i = 0; i < lines.size(); ++i) {
        const QLineF& l = lines.at(i);
        const int x0 = cella(std::min(l.x1(), l.x2()));
        const int x1 = cella(std::max(l.x1(), l.x2()));
        const int y0 = cella(std::min(l.y1(), l.y2()));
        const int y1 = cella(std::max(l.y1(), l.y2()));
        if (qint64(x1 - x0 + 1) * (y1 - y0 + 1) > kCelleMassime) {
            m_ovunque.append(i + 1);
            continue;
        }
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                m_celle[qMakePair(x, y)].append(i + 1);
    }
}

QVector<int> TModificaMuro::Indice::vicini(double left, double right, double low, double high) const
{
    QVector<int> found = m_ovunque;
    for (int x = cella(left); x <= cella(right); ++x)
        for (int y = cella(low); y <= cella(high); ++y)
            found += m_celle.value(qMakePair(x, y));
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

TModificaMuro::TModificaMuro(QVector<tipoGhostWall>* walls, QVector<tipoGhostOpening>* openings)
    : m_muri(walls)
    , m_aperture(openings)
{
}

void TModificaMuro::deletedWallIndex(int k)
{
    if (k >= 0 && k < m_muri->size())
        (*m_muri)[k].unito = 1;
}

void TModificaMuro::deletedPFIndex(int k)
{
    if (k >= 0 && k < m_aperture->size())
        (*m_aperture)[k].usato = 1;
}

bool TModificaMuro::nelRiquadro(const QLineF& line) const
{
    // Pieces stored with their first end on the right are found as well.
    const double left = std::min(line.x1(), line.x2());
    const double right = std::max(line.x1(), line.x2());
    const double low = std::min(line.y1(), line.y2());
    const double high = std::max(line.y1(), line.y2());
    return left < m_xPiu && right > m_xMeno && low <= m_yPiu && high >= m_yMeno;
}

void TModificaMuro::versoEstremoLontano(const QLineF& line)
{
    const float d1 = float(DistanzaPtPtDbl(m_punto, line.p1()));
    const float d2 = float(DistanzaPtPtDbl(m_punto, line.p2()));
    m_punto = d2 > d1 ? line.p2() : line.p1();
}

void TModificaMuro::estendi(short end)
{
    if (end == 1)
        m_asse.setP1(m_punto);
    else
        m_asse.setP2(m_punto);
}

bool TModificaMuro::CercaCoass(int& wall, int& opening, short end)
{
    m_xPiu = m_punto.x() + kRaggioRicerca;
    m_xMeno = m_punto.x() - kRaggioRicerca;
    m_yPiu = m_punto.y() + kRaggioRicerca;
    m_yMeno = m_punto.y() - kRaggioRicerca;
    m_numMuri = m_muri->size();
    m_numAperture = m_aperture->size();
    bool found = false;

    if (!m_indiceMuri.costruito) {
        QVector<QLineF> lines;
        for (const tipoGhostWall& w : qAsConst(*m_muri))
            lines.append(w.asse);
        m_indiceMuri.costruisci(lines);
        lines.clear();
        for (const tipoGhostOpening& o : qAsConst(*m_aperture))
            lines.append(o.asse);
        m_indiceAperture.costruisci(lines);
    }

    if (m_numMuri >= 2) {
        for (int i : m_indiceMuri.vicini(m_xMeno, m_xPiu, m_yMeno, m_yPiu)) {
            const tipoGhostWall& piece = m_muri->at(i - 1);
            if (i == wall || piece.unito)
                continue;
            if (!nelRiquadro(piece.asse) || !Coassiale(piece.asse, m_asse, m_tolleranza))
                continue;
            versoEstremoLontano(piece.asse);
            // A wall met before any opening only moves the search point.
            if (m_stato == 0)
                continue;
            estendi(end);
            m_stato = 0;
            deletedWallIndex(i - 1);
            wall = i;
            found = true;
            break;
        }
    }

    if (m_numAperture >= 1 && m_stato == 0) {
        for (int j : m_indiceAperture.vicini(m_xMeno, m_xPiu, m_yMeno, m_yPiu)) {
            const tipoGhostOpening& piece = m_aperture->at(j - 1);
            if (j == opening || piece.usato)
                continue;
            if (!nelRiquadro(piece.asse) || !Coassiale(piece.asse, m_asse, m_tolleranza))
                continue;
            versoEstremoLontano(piece.asse);
            estendi(end);
            m_stato = 1;
            deletedPFIndex(j - 1);
            opening = j;
            return false;
        }
    }
    return !found;
}

bool TModificaMuro::ScansionaMurPorFin(int n)
{
    if (n < 1 || n > m_muri->size())
        return true;
    const QLineF own = m_muri->at(n - 1).asse;
    m_asse = own;
    m_e1 = m_e2 = n;
    m_stato = 0;

    m_punto = own.p1();
    int wall = n;
    int opening = 0;
    while (!CercaCoass(wall, opening, 1)) {
    }
    const bool openFirst = m_stato == 1;
    m_e1 = wall;
    m_stato = 0;

    m_punto = own.p2();
    wall = n;
    opening = 0;
    while (!CercaCoass(wall, opening, 2)) {
    }
    const bool openSecond = m_stato == 1;
    m_e2 = wall;

    deletedWallIndex(n - 1);
    return !openFirst && !openSecond;
}
