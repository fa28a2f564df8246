#include "geometry3d/tessellatoreglu.h"

#include <GL/glu.h>

#include <cmath>
#include <memory>

namespace {

// What the callbacks fill during one tessellation.
struct Stato
{
    QVector<TessellatoreGlu::Triangolo>* triangoli = nullptr;
    // Crossing points, made by the combine callback; a deque keeps them in
    // place while the tessellator holds their addresses.
    std::deque<TessellatoreGlu::Vertice> nuovi;
    TessellatoreGlu::Triangolo corrente;
    int inCorrente = 0;
    bool errore = false;
};

#ifndef CALLBACK
#define CALLBACK
#endif

using Richiamo = void(CALLBACK*)();

void CALLBACK begin(GLenum, void*) {}

// With an edge-flag callback the tessellator hands out triangles only.
void CALLBACK edgeFlag(GLboolean, void*) {}

void CALLBACK vertex(void* dato, void* utente)
{
    auto* s = static_cast<Stato*>(utente);
    s->corrente[s->inCorrente++] = *static_cast<TessellatoreGlu::Vertice*>(dato);
    if (s->inCorrente == 3) {
        s->triangoli->append(s->corrente);
        s->inCorrente = 0;
    }
}

void CALLBACK combine(GLdouble coords[3], void* dati[4], GLfloat pesi[4], void** uscita, void* utente)
{
    auto* s = static_cast<Stato*>(utente);
    TessellatoreGlu::Vertice v{coords[0], coords[1], 0};
    for (int i = 0; i < 4; ++i) {
        if (dati[i])
            v.z += double(pesi[i]) * static_cast<TessellatoreGlu::Vertice*>(dati[i])->z;
    }
    s->nuovi.push_back(v);
    *uscita = &s->nuovi.back();
}

void CALLBACK error(GLenum, void* utente)
{
    static_cast<Stato*>(utente)->errore = true;
}

struct Cancella
{
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

} // namespace

void TessellatoreGlu::aggiungiContorno(const QPolygonF& contorno, const QVector<double>& quote)
{
    if (contorno.size() < 3)
        return;
    QVector<Vertice> punti;
    punti.reserve(contorno.size());
    for (int i = 0; i < contorno.size(); ++i)
        punti.append({contorno.at(i).x(), contorno.at(i).y(), quote.value(i, 0)});
    m_contorni.append(punti);
}

bool TessellatoreGlu::triangola(QVector<Triangolo>& triangoli)
{
    triangoli.clear();
    if (m_contorni.isEmpty())
        return false;
    for (const QVector<Vertice>& c : qAsConst(m_contorni)) {
        for (const Vertice& v : c) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                return false;
        }
    }
    std::unique_ptr<GLUtesselator, Cancella> tess(gluNewTess());
    if (!tess)
        return false;
    Stato stato;
    stato.triangoli = &triangoli;
    GLUtesselator* t = tess.get();
    gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<Richiamo>(&begin));
    gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Richiamo>(&edgeFlag));
    gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Richiamo>(&vertex));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Richiamo>(&combine));
    gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<Richiamo>(&error));
    gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // No normal given: the tessellator fits the plane to the points.
    gluTessNormal(t, 0, 0, 0);
    // The tessellator reads the coordinates and hands back the same
    // addresses as vertex data: both live in m_contorni until the end.
    gluTessBeginPolygon(t, &stato);
    for (QVector<Vertice>& c : m_contorni) {
        gluTessBeginContour(t);
        for (Vertice& v : c)
            gluTessVertex(t, &v.x, &v);
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
    if (stato.errore || stato.inCorrente != 0) {
        triangoli.clear();
        return false;
    }
    return true;
}
