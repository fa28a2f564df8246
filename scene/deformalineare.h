#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>

class CTipoPixmapRec;
class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;
class QGraphicsPixmapItem;
class Scene;

// Maps points, and the pixels of pictures, between two quadrilaterals
// through the vanishing points of their opposite sides: each point is
// located by where its lines to the two vanishing points meet a reference
// side, and the same construction run backwards in the other quad gives its
// image. The forward map carries the source's centre onto the target's; the
// inverse scales linearly. One lives for one operation.
class DeformaLineare
{
public:
    explicit DeformaLineare(Documento* owner);

    // The quads the set-up reads: the first four points of each.
    void setQuadrilateri(const QPolygonF& source, const QPolygonF& target);
    // The set-up from the stored quads; the two are one computation.
    void PrepAtt4pt();
    void PrepAtt4ptInverso();
    // The picture's quad (scene) becomes the source, the target's points
    // (its own) the target.
    void PreparaAttacco(QGraphicsItem* picture, QGraphicsItem* target, QPolygonF& pictureQuad, QPolygonF& points);
    // The polygon's first four points, in the scene at the natural scale,
    // become the source, the picture's quad (scene) the target.
    void PreparaAttaccoInverso(QGraphicsItem* item, CTipoSolSpezRec* polygon, QPolygonF& pictureQuad,
                               QPolygonF& points);

    void Traf4Pt(double& x, double& y) const;
    void Traf4PtInverso(double& x, double& y) const;

    // Each source pixel splatted through the forward map.
    void TrasformaBitMapLineare(CTipoPixmapRec* source, QGraphicsPixmapItem* target) const;
    // Each target pixel sampled through the inverse map; outside the quad or
    // over a transparent source pixel it is transparent.
    void TrasformaBitMapLineareInverso(CTipoPixmapRec* source, CTipoPixmapRec* target) const;
    // The warped picture on the current floor over the polygon; null when
    // the polygon gives no map.
    CTipoPixmapRec* Trasforma4punti(CTipoPixmapRec* picture, CTipoSolSpezRec* polygon, QPolygonF& pictureQuad,
                                    QPolygonF& points);

    // Whether the inverse map is defined: a source quad of no extent gives
    // none.
    bool inversaFinita() const;
    // The source quad of the last attachment.
    QPolygonF sorgente() const { return QPolygonF({m_p[0], m_p[1], m_p[2], m_p[3]}); }
    // Set-up messages off, for a trial attachment.
    void setSilenzioso(bool on) { m_silenzioso = on; }
    // The set-up's message: the points give no attachment.
    void avvisa() const;

    static double CartPolar(const double& x1, const double& y1, const double& x2, const double& y2, double& distance,
                            double& azimuth);
    static void PolarCart(const double& x0, const double& y0, const double& azimuth, const double& distance, double& x,
                          double& y);
    static double DistRetta(const double& x0, const double& y0, const double& azimuth, const double& x,
                            const double& y);
    // True when parallel (X = Y = 0); otherwise the crossing.
    static bool IntersRette(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                            const double& y3, const double& x4, const double& y4, double& X, double& Y);
    static void addMarker(double x, double y, QColor colour, Scene* scene);
    // The angle from +y towards +x, in [0, 2π).
    static double azimut(double dx, double dy);

private:
    // One pair of opposite sides of one quad.
    struct Coppia {
        bool parallela = false;
        QPointF fuga;         // vanishing point; the origin when parallel
        double azimut = 0;    // of the reference side
        double sinA = 0, cosA = 1;
        double estensione = 0; // L
        double centro = 0;     // c
    };
    // One parameter axis.
    struct Asse {
        double r = 0, D = 0, k1 = 0, k2 = 0;
    };

    void imposta(const QPointF* q, Coppia& first, Coppia& second);
    QPointF incrocio(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) const;
    void misura(double x, double y, double& u, double& v) const;
    void punto(double u, double v, double& x, double& y) const;

    Documento* m_owner;
    QPointF m_p[4];
    QPointF m_q[4];
    Coppia m_sorgente[2];
    Coppia m_destinazione[2];
    Asse m_asse[2];
    double m_sx = 1, m_sy = 1;
    bool m_silenzioso = false;
};
