#include "geometry3d/triangoli3d.h"

#include <cmath>

#include "elements/grigliavertici.h"

namespace {

// The tolerance of an equal vertex is 1e-11 cm; a cell a hundred times that.
constexpr double kCella = 1e-9;

} // namespace

Triangoli3D::Triangoli3D(CTipoMateriale* material)
    : m_materiale(material)
{
}

Triangoli3D::~Triangoli3D() = default;

int Triangoli3D::uguale(QPointF p, double z)
{
    if (!m_griglia) {
        m_griglia = std::make_unique<GrigliaVertici>(kCella);
        for (int i = 0; i < m_punti.size(); ++i)
            m_griglia->aggiungi(i, m_punti.at(i));
    }
    return m_griglia->primo(p, [&](int i) {
        const QPointF& v = m_punti.at(i);
        return std::fabs(v.x() - p.x()) <= 1e-11 && std::fabs(v.y() - p.y()) <= 1e-11
               && std::fabs(m_quote.value(i) - z) < 1e-11;
    });
}

void Triangoli3D::aggiungiVertice(QPointF p, double z)
{
    m_punti.append(p);
    m_quote.append(z);
    if (m_griglia)
        m_griglia->aggiungi(m_punti.size() - 1, p);
}

void Triangoli3D::aggiungiVertice(QPointF p, double z, QPointF uv)
{
    // Texture coordinates stay one a vertex, or none at all.
    m_uv.resize(m_punti.size());
    aggiungiVertice(p, z);
    m_uv.append(uv);
}

void Triangoli3D::aggiungiIndici(int a, int b, int c)
{
    m_angoli.insert(m_angoli.end(), {a, b, c});
}

void Triangoli3D::aggiungiTriangolo(const QPointF (&p)[3], const double (&z)[3], const QVector2D (&uv)[3],
                                    bool reuse)
{
    int index[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        // Looked up after the earlier corners went in: equal corners of one
        // triangle collapse.
        if (reuse && (index[k] = uguale(p[k], z[k])) >= 0)
            continue;
        aggiungiVertice(p[k], z[k], QPointF(double(uv[k].x()), double(uv[k].y())));
        index[k] = m_punti.size() - 1;
    }
    if (index[0] == index[1] || index[1] == index[2] || index[0] == index[2])
        return;
    aggiungiIndici(index[0], index[1], index[2]);
}
