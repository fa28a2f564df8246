#pragma once

#include <QPointF>
#include <QVector2D>
#include <QVector>

#include <memory>
#include <vector>

class CTipoMateriale;
class GrigliaVertici;

// The triangles of one submesh as a 3D builder collects them, in one
// material: plan points in the frame of the mesh they go into, their
// heights, texture coordinates (one a vertex, or none) and the corners,
// three a triangle. A plain buffer: nothing of it is an element.
class Triangoli3D
{
public:
    explicit Triangoli3D(CTipoMateriale* material = nullptr);
    ~Triangoli3D();
    Triangoli3D(const Triangoli3D&) = delete;
    Triangoli3D& operator=(const Triangoli3D&) = delete;

    CTipoMateriale* materiale() const { return m_materiale; }
    void setMateriale(CTipoMateriale* material) { m_materiale = material; }
    // How coordinates computed for want of stored ones run: 0 along the
    // plan, 1 along x and the height, 2 along y and the height.
    int mappatura() const { return m_mappatura; }
    void setMappatura(int mapping) { m_mappatura = mapping; }

    // Three corners with their texture coordinates and the triangle through
    // them in their order. With reuse an equal vertex already there (within
    // 1e-11) is shared, and a triangle whose corners so collapse adds none.
    void aggiungiTriangolo(const QPointF (&p)[3], const double (&z)[3], const QVector2D (&uv)[3], bool reuse);
    // A vertex as given, with or without its texture coordinate, and a
    // triangle by its corners' numbers (checked when the submesh is made).
    void aggiungiVertice(QPointF p, double z);
    void aggiungiVertice(QPointF p, double z, QPointF uv);
    void aggiungiIndici(int a, int b, int c);

    bool vuoto() const { return m_angoli.empty(); }
    const QVector<QPointF>& punti() const { return m_punti; }
    const QVector<double>& quote() const { return m_quote; }
    const QVector<QPointF>& uv() const { return m_uv; }
    const std::vector<int>& angoli() const { return m_angoli; }

private:
    int uguale(QPointF p, double z);

    CTipoMateriale* m_materiale;
    int m_mappatura = 0;
    QVector<QPointF> m_punti;
    QVector<double> m_quote;
    QVector<QPointF> m_uv;
    std::vector<int> m_angoli;
    // The points by place, made on the first lookup.
    std::unique_ptr<GrigliaVertici> m_griglia;
};
