#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

#include <algorithm>
#include <memory>

#include "geometry3d/gpc.h"
#include "geometry3d/tipopolyrec.h"

class CTipiElementi;
class QGraphicsItem;
class CTipoEllisseRec;
class Documento;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoSolSpezRec;
class Triangoli3D;

// The faces of the elements: one builder per job, with a mode (0 polygons,
// 1 polygons with non-planar slabs in triangles, 2 triangles) and whether
// faces get texture coordinates. Each entry point appends the faces of what
// it is given to the builder's list and returns the whole list. The builder
// reads the elements and never changes the document.
//
// Its concerns are split: dispatch and entry points (cspliface_dispatch),
// quadrilaterals, triangles and texture coordinates (cspliface_primitives),
// planes (cspliface_planes), meshes (cspliface_meshes), slabs
// (cspliface_solai), boxes, pyramids, cylinders and cones
// (cspliface_solidi), stairs (cspliface_scale), arcs (cspliface_archi),
// doors and windows (cspliface_aperture), walls (cspliface_muri).
class CSpliFace
{
public:
    CSpliFace(short modo, bool uv);

    // A plate as the slab builder reads it: read from a polygon element, or
    // made up by the stair and solid builders for their pieces, which so
    // never become elements. Outlines are in the plate's own coordinates.
    struct Lastra
    {
        // Whose face switches apply; none: the switches' defaults.
        const Documento* documento = nullptr;
        int tipo3D = 0;
        // Height of the top; the vertex heights add to it.
        double base = 0;
        double spessore = 0;
        QTransform inScena;
        // The outline's contours, each with one height per point.
        QVector<QPolygonF> contorni;
        QVector<QVector<double>> quote;
        bool chiuso = true;
        bool semplice = true;
        // Child outlines: holes, and other polygons that only get edges.
        struct Figlio
        {
            QPolygonF punti;
            QVector<double> quote;
            bool chiuso = true;
            bool foro = false;
        };
        QVector<Figlio> figli;
        // Top, edges, bottom.
        bool parti[3] = {true, true, true};
        CTipoMateriale* mat[3] = {nullptr, nullptr, nullptr};
        QString codice;
    };
    // The faces of a plate: top, edges, bottom, named as given (the slab
    // names for empty ones).
    void SFLastraToSol(const Lastra& lastra, const QString& top, const QString& edge, const QString& bottom);

    // One triangle in space: plan x, plan y (scene), height.
    struct Triangle
    {
        QVector3D p[3];
    };

    // --- entry points and dispatch ---
    // Each kind's own entry point; an element of another kind adds nothing.
    const QVector<tipoPolyRec>& splitWallToFace(CTipiElementi* element, bool inItem);
    const QVector<tipoPolyRec>& splitSlabToFace(CTipiElementi* element);
    const QVector<tipoPolyRec>& splitStairToFace(CTipiElementi* element);
    const QVector<tipoPolyRec>& splitCubeToFace(CTipiElementi* element);
    const QVector<tipoPolyRec>& splitPyramidToFace(CTipiElementi* element);
    const QVector<tipoPolyRec>& splitCylinderToFace(CTipiElementi* element);
    const QVector<tipoPolyRec>& splitConeToFace(CTipiElementi* element);
    const QVector<tipoPolyRec>& splitMeshToFace(CTipiElementi* element);
    const QVector<tipoPolyRec>& splitInfissoToFace(CTipiElementi* element);
    // Each element to the builder of its kind, in order; deleted elements
    // are passed over. flag true keeps a window frame's parts at their own
    // heights, false raises them by their wall's absolute base.
    const QVector<tipoPolyRec>& splitToFace(const QList<CTipiElementi*>& list, bool flag);
    const QVector<tipoPolyRec>& splitToFace(CTipiElementi* element, bool flag);
    // The faces the element adds, as triangles (faces thicker than 0.001
    // are left out); the builder's list keeps the faces as they were made.
    QVector<tipoPolyRec> splitToFaceTria(CTipiElementi* element, bool flag);
    QVector<tipoPolyRec> splitToFaceTria(const QList<CTipiElementi*>& list, bool flag);

    // The plain polygon a smoothed one is built as: its smoothed outline,
    // heights worked out from it, outside any scene and undo history; null
    // for a polygon that gives no outline.
    static std::unique_ptr<CTipoSolSpezRec> copiaLisciata(CTipoSolSpezRec* polygon);
    // The height of a slab's top (of kind tipo3D, at quota) without its
    // floor's level, as if it stood below parent: a plain outline has none;
    // inside objects their heights add to it; in any other container it has
    // none.
    static double quotaSenzaPiano(int tipo3D, double quota, QGraphicsItem* parent);
    // The faces a plate adds, as triangles, as splitToFaceTria gives those
    // of a polygon element read into the same plate.
    QVector<tipoPolyRec> splitLastraToFaceTria(const Lastra& lastra);

    // --- quadrilaterals, triangles, texture coordinates ---
    // The corners in order along the outline with their whole heights.
    void SFFaccia4ToSol(CTipoMateriale* mat, QPointF p1, QPointF p2, QPointF p3, QPointF p4, double z1,
                        double z2, double z3, double z4);
    // The same as the triangles p1 p2 p3 and p1 p3 p4.
    void SFFaccia4ToSolTri(CTipoMateriale* mat, QPointF p1, QPointF p2, QPointF p3, QPointF p4, double z1,
                           double z2, double z3, double z4, QString parte);
    // Appends the triangles of the region the contours bound (odd winding),
    // each a copy of model with mat, parte, its points and heights; false,
    // and nothing appended, when no contour has three points or the region
    // cannot be split.
    bool tasselate(const QVector<QPolygonF>& contours, const QVector<QVector<double>>& heights,
                   tipoPolyRec model, CTipoMateriale* mat, const QString& parte);
    // The triangles of one face appended (after emptying the list when
    // clear is set); returns the list.
    QVector<tipoPolyRec> splitFaceToTriangle(const tipoPolyRec* face, const QString& parte, bool clear);
    // The last n faces get parte and the texture coordinates of their first
    // three points, the last face first.
    void calculateLastNuv(QVector3D origin, const QVector3D& axis, double width, double height, int n,
                          const QString& parte, bool flip, QVector2D offset, float angle);
    // Per triangle, the texture coordinates of its corners: u along axis, v
    // across it in the first triangle's plane, turned by angle (degrees)
    // and shifted by offset, in texture sizes.
    static QVector<QVector<QVector2D>> computeUVMappingForTriangles(const QVector<Triangle>& triangles,
                                                                    const QVector3D& origin,
                                                                    const QVector3D& axis, double width,
                                                                    double height, bool flip,
                                                                    QVector2D offset, float angle);

    // --- planes ---
    // Plane through the centroid with Newell's normal.
    static plane calculatePlanePol3D(const QPolygonF& points, const QVector<double>& heights);
    static plane calculatePlaneSlab(CTipoSolSpezRec* element);
    // Every point closer to the plane than the planarity tolerance; an
    // empty polygon is planar, one that gives no plane is not.
    static bool isPolygon3DPlanar(const QPolygonF& points, const QVector<double>& heights);
    static bool isSolPlanar(CTipoSolSpezRec* element);
    static bool isPointInPlane(QPointF point, double height, const plane& p);
    // Moves the segment across itself by distance, to the side at +90°.
    static void TraslaSegParalleloBis(QLineF& segment, double distance);

    // --- meshes ---
    void SFMeshToSol(CTipoMeshRec* mesh);
    // A triangle buffer's faces as a triangle mesh's: points in the frame
    // toScene maps, heights above quota, the texture from origin (scene).
    void SFTriangoliToSol(const Triangoli3D& mesh, const QTransform& toScene, double quota, CTipoMateriale* mat,
                          QPointF origin);

    // --- arcs ---
    // The centre PC and radius R of the circle through p1, p2 and p3; false,
    // and PC and R untouched, when the points are in line (or two coincide).
    static bool CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R);
    // The open (or closed) elliptic arc in the box of the two corners from
    // start for sweep radians as 3 to 40 points, about one per centimetre;
    // count becomes the number written. A box of no width writes nothing
    // and leaves count as it was.
    void CalcolaSpezArco(QPointF c1, QPointF c2, const double& start, const double& sweep, QPolygonF& points,
                         int& count, bool closed);
    // A vertical face from start along a section polyline (x along dir, y
    // the height), closed down (or up) to base when it starts away from it;
    // mirror reflects the heights about base (Sup) or about the first
    // height (Inf). Not appended: the caller emits it.
    tipoPolyRec SFNuovaFacciaArcoSupVert3D(const QPolygonF& arc, int count, QPointF start, double base,
                                           CTipoMateriale* mat, double dirX, double dirY, double slope,
                                           bool mirror);
    tipoPolyRec SFNuovaFacciaArcoInfVert3D(const QPolygonF& arc, int count, QPointF start, double base,
                                           CTipoMateriale* mat, double dirX, double dirY, double slope,
                                           bool mirror, QString parte);
    // The strips of a soffit under one polyline, across the wall by offset,
    // and between two polylines; winding chooses the side they face.
    bool SFNuovoArcoFacceOriz3D(QPolygonF arc, int count, QPointF start, CTipoMateriale* mat, double dirX,
                                double dirY, double offX, double offY, bool mirror, QString parte,
                                bool winding);
    bool SFNuovoArcoFacceObliq3D(QPolygonF arcA, QPolygonF arcB, int countA, int countB, QPointF startA,
                                 QPointF startB, double dirAX, double dirBX, double dirAY, double dirBY,
                                 CTipoMateriale* mat, bool mirror, QString parte, bool winding);

    // --- openings ---
    // One side of an opening's wall: side A is the face of the wide
    // outline (the open side of a niche), side B the other.
    struct LatoApertura
    {
        QString parte;
        CTipoMateriale* mat = nullptr;
        bool visibile = false;
        // The wall's back face, not its front.
        bool retro = false;
    };
    // What an opening's faces are built from: its plan polygon P0 .. P7 in
    // scene coordinates, the sides, heights, jamb sizes and arcs, every
    // height a model height without the floor's level.
    struct DatiApertura
    {
        int tipo = 0;
        int forma = 0;
        // The reversal flag as the build takes it.
        bool bi = false;
        QPolygonF P;
        LatoApertura latoA, latoB;
        // The faces through the thickness: the wall's ends material.
        CTipoMateriale* matSpessore = nullptr;
        double d0 = 0, d1 = 0, s = 0, zb0 = 0, zb1 = 0, b = 0, t = 0, c = 0;
        double a = 0, m = 0, hA = 0, hC = 0;
        double WA = 0, WB = 0, WC = 0;
        double TA0 = 0, TA1 = 0, TB0 = 0, TB1 = 0;
        QPointF uA, uB, uC;
        double sigmaA = 0, sigmaB = 0;
        QPolygonF arcoA, arcoB, arcoC;
        int nA = 0, nB = 0, nC = 0;
    };
    // The set-up of an opening in its wall; false, with a log line, when
    // it has no wall or the polygon is not the eight points it must be.
    bool datiApertura(CTipoAperturaRec* opening, const QPolygonF& polygon, DatiApertura& out);
    // The opening's faces appended; the document is left as it was.
    void SFPorFinToSol(CTipoAperturaRec* opening, QPolygonF polygon);

    const QVector<tipoPolyRec>& facce() const { return m_facce; }
    qint32 gruppo() const { return m_gruppo; }
    double quotaBase() const { return m_quotaBase; }
    short modo() const { return m_modo; }
    bool conUV() const { return m_uv; }

private:
    // The rows of the kinds' faces drive the builders below.
    friend class Corpi3D;

    void splitOne(CTipiElementi* element, bool flag);
    // The faces of the list from first on as triangles (see splitToFaceTria).
    QVector<tipoPolyRec> triangoliDa(int first);
    void splitFrame(CTipiElementi* frame, bool flag);
    // The builders of walls, slabs, stairs and solids.
    void SFMuroToSol(CTipoMurRec* wall, bool inItem, bool conSopraSotto);
    void SFSolaioToSol(CTipoSolSpezRec* slab, const QString& top, const QString& edge, const QString& bottom);
    void SFScalaToSol(CTipoScalaRec* stair);
    void SFCuboToSol(CTipoRetRec* rect);
    void SFPiramideToSol(CTipoRetRec* rect);
    void SFCilindroToSol(CTipoEllisseRec* ellipse);
    void SFConoToSol(CTipoEllisseRec* ellipse);
    void slabFaces(CTipoSolSpezRec* polygon);
    void uvSopraSotto(const Lastra& lastra, int from, bool sopra);
    // Room for more faces, growing the list by at least half: room made to
    // the face would copy the whole list again at every element.
    void riserva(int more)
    {
        const int needed = m_facce.size() + more;
        if (needed > m_facce.capacity())
            m_facce.reserve(std::max(needed, m_facce.capacity() + m_facce.capacity() / 2));
    }
    // The opening faces in the wall planes, by group (cspliface_aperture).
    struct VerticeApertura
    {
        QPointF p;
        double z;
    };
    void apertureFondiNicchia(const DatiApertura& d, CTipoAperturaRec* opening);
    void apertureVetro(const DatiApertura& d, CTipoAperturaRec* opening);
    void apertureSopraTesta(const DatiApertura& d, CTipoAperturaRec* opening);
    void apertureSottoCerchio(const DatiApertura& d, CTipoAperturaRec* opening);
    void apertureSottoDavanzale(const DatiApertura& d, CTipoAperturaRec* opening);
    // A face in a side's wall plane: triangles with texture coordinates in
    // mode 2, one face otherwise. quotaP1 puts the texture's origin at the
    // wall's second base height.
    void emettiPiano(const tipoPolyRec& face, const LatoApertura& side, CTipoAperturaRec* opening,
                     bool quotaP1 = false);
    void emettiQuadPiano(const LatoApertura& side, CTipoAperturaRec* opening,
                         const VerticeApertura (&mode2)[4], const VerticeApertura (&other)[4]);
    // The faces through the wall's thickness: soffits, sill, reveals,
    // rebate steps and rings, in the ends' material.
    void spessoreSoffittiArco(const DatiApertura& d);
    void spessoreSoffittiPiani(const DatiApertura& d);
    void spessoreDavanzale(const DatiApertura& d);
    void spessoreSpallette(const DatiApertura& d);
    void spessoreAnello(const DatiApertura& d, bool mirror);
    void emettiSpessore(const DatiApertura& d, const VerticeApertura (&v)[4]);
    void emettiSpessore(const DatiApertura& d, const VerticeApertura (&set)[4],
                        const VerticeApertura (&unset)[4]);
    void emettiPoligonoSpessore(const DatiApertura& d, tipoPolyRec face);
    // A wall's quad, as two triangles in mode 2, and the texture
    // coordinates of the last n faces along the wall (cspliface_muri).
    void quadMuro(CTipoMateriale* mat, const QString& parte, const VerticeApertura (&mode2)[4],
                  const VerticeApertura (&other)[4]);
    void uvMuro(CTipoMateriale* mat, QPointF origin, double z, const QVector3D& along, int n,
                const QString& parte);

    QVector<tipoPolyRec> m_facce;
    qint32 m_gruppo = 0;
    short m_modo = 0;
    double m_quotaBase = 0;
    bool m_uv = false;
    // The kind being built, for the log line of a failed triangulation.
    const char* m_tipoInCorso = "";
};
