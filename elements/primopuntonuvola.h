#pragma once

#include <cstdint>
#include <vector>

#include <QRectF>

#include <OgreVector.h>

class CTipoCloudRec;

// The first point stored in a cloud (parts in order, hidden ones too) within
// a square window about a node, found through a uniform grid of cells that
// hold their points in storage order: a node looks at a few cells, and in
// each only until a point passes or comes after the best found.
class PrimoPuntoNuvola
{
public:
    // For nodes inside `nodi` (plan x, z) and half side `tolleranza`.
    PrimoPuntoNuvola(const CTipoCloudRec* cloud, const QRectF& nodi, double tolleranza);

    // The first point with |node.x - x| <= tolerance and |node.y - z| <=
    // tolerance, as stored; false when there is none.
    bool cerca(QPointF node, Ogre::Vector3& found) const;

    std::size_t celle() const { return m_inizio.empty() ? 0 : m_inizio.size() - 1; }

private:
    struct Parte
    {
        const float* punti;
        std::uint64_t primo;
    };
    const float* punto(std::uint64_t index) const;
    qint64 cellaX(double x) const;
    qint64 cellaZ(double z) const;

    std::vector<Parte> m_parti;
    double m_tolleranza;
    double m_x0 = 0, m_z0 = 0, m_cella = 1;
    qint64 m_nx = 0, m_nz = 0;
    // Cell c holds m_indici[m_inizio[c] .. m_inizio[c + 1]), rising.
    std::vector<std::uint64_t> m_inizio;
    std::vector<std::uint64_t> m_indici;
};
