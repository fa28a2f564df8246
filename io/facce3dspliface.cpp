/*
 * Turns building elements into lists of Faccia3D by running CSpliFace and copying out each
 * tipoPolyRec it yields. One method gives an element's faces; the other takes a single face back
 * into a tipoPolyRec and cuts it into triangles. A static object registers the builder with
 * CostruttoreFacce3D at load and withdraws it at unload.
 */
#include "facce3dspliface.h"

#include "geometry3d/cspliface.h"

namespace {
Faccia3D faccia(const tipoPolyRec& f)
{
    Faccia3D out;
    out.punti = f.polygon();
    out.quote = f.getQtVert();
    out.base = f.quota();
    out.mat = f.getMat();
    return out;
}

// The drawing export finds its builder without anyone above asking.
const struct Registra
{
    Registra() { CostruttoreFacce3D::imposta(&builder); }
    ~Registra()
    {
        // Runs while builder still exists, and leaves alone another builder set in the meantime.
        if (CostruttoreFacce3D::attuale() == &builder)
            CostruttoreFacce3D::imposta(nullptr);
    }
    Facce3DSpliFace builder;
} registra;
} // namespace

QVector<Faccia3D> Facce3DSpliFace::facce(CTipiElementi* element, Solido3D kind, short modo) const
{
    CSpliFace b(modo, false);
    // Points to a list that b hands out by reference, so the faces are copied before b goes out of
    // scope.
    const QVector<tipoPolyRec>* f = nullptr;
    switch (kind) {
    case Solido3D::Muro: f = &b.splitWallToFace(element, false); break;
    case Solido3D::Solaio: f = &b.splitSlabToFace(element); break;
    case Solido3D::Scala: f = &b.splitStairToFace(element); break;
    case Solido3D::Cubo: f = &b.splitCubeToFace(element); break;
    case Solido3D::Piramide: f = &b.splitPyramidToFace(element); break;
    case Solido3D::Cilindro: f = &b.splitCylinderToFace(element); break;
    case Solido3D::Cono: f = &b.splitConeToFace(element); break;
    }
    QVector<Faccia3D> out;
    // A kind that matches no case leaves the pointer null and gives an empty list.
    if (!f)
        return out;
    out.reserve(f->size());
    for (const tipoPolyRec& face : *f)
        out << faccia(face);
    return out;
}

QVector<Faccia3D> Facce3DSpliFace::triangoli(const Faccia3D& face) const
{
    tipoPolyRec f;
    f.setPolygon(face.punti);
    f.setQtVert(face.quote);
    f.setQuota(face.base);
    f.setMat(face.mat);
    CSpliFace b(2, false);
    QVector<Faccia3D> out;
    // The triangles' heights are above the face's base, which they keep.
    for (const tipoPolyRec& t : b.splitFaceToTriangle(&f, QString(), true)) {
        Faccia3D tri = faccia(t);
        tri.base = face.base;
        if (!tri.mat)
            tri.mat = face.mat;
        out << tri;
    }
    return out;
}
