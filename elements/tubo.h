#pragma once

#include <QPointF>

#include <vector>

#include "core/globaliunit.h"

// A section swept along a path of points with heights: the ring of section
// points at each path vertex, mitred where two edges meet. Every sweep of
// the program (the generators and the frame members) takes its rings here;
// each maps them to its mesh rows and caps in its own plane.
class Tubo
{
public:
    enum class Posa {
        Verticale,      // the section stays upright on every edge
        Perpendicolare, // the section tilts to stay square to a sloping edge
    };
    // Where a mitre cannot be found (the path doubles back in plan).
    enum class Ripiego {
        Uscente,  // the section at the vertex for the outgoing edge
        Entrante, // for the incoming edge, but at vertex 0 of a closed path
    };

    // path: x, y in plan, z the height; section: a sideways, b upwards.
    Tubo(std::vector<tPunto> path, std::vector<QPointF> section, bool closed, Posa posa, Ripiego ripiego);

    int vertici() const { return int(m_vertici.size()); }
    size_t puntiSezione() const { return m_sezione.size(); }
    bool chiuso() const { return m_chiuso; }

    // The section point v placed at path vertex k for edge e (both wrap).
    tPunto poni(size_t v, int k, int e) const;
    // The ring of path vertex k, one point per section point.
    void anello(int k, std::vector<tPunto>& ring) const;

private:
    struct Lato
    {
        double ux = 0;
        double uy = 0;
        double s = 0;
        double c = 0;
    };
    static bool paralleli(const Lato& a, const Lato& b);
    int giro(int i) const;

    std::vector<tPunto> m_vertici;
    std::vector<QPointF> m_sezione;
    std::vector<Lato> m_lati;
    bool m_chiuso;
    Posa m_posa;
    Ripiego m_ripiego;
};
