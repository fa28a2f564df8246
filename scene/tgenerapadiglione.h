#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

class CTipoSolSpezRec;
class Documento;

// A hip roof over a closed outline: one sloped pitch per edge, its eave
// first, its other vertices where it meets its neighbours. Each pitch is
// found from the bisectors of its eave with the other edges, without a
// global event queue; the work grows with the cube of the vertex count.
class TGeneraPadiglione
{
public:
    explicit TGeneraPadiglione(Documento* window);

    // Builds the pitches of outline (scene coordinates) in one undo step
    // "Tetto a padiglione", which also deletes the outline: undoing the roof
    // brings it back. slope only gives the provisional heights; each pitch
    // takes its own from the default polygon's slope. An outline that makes
    // no pitch leaves no step and is left to the caller.
    // Whether any pitch was made.
    bool Main(CTipoSolSpezRec* outline, const double& slope);

    // The pitches of an outline, each with its eave edge first, and nothing
    // else: no element, no undo step.
    QVector<QPolygonF> falde(const QPolygonF& outline);

    // The outline without consecutive repeats nor a last vertex repeating
    // the first.
    static QPolygonF contornoPulito(const QPolygonF& outline);

    void AggiungiVertice(QPointF p);
    void CancellaVertice(int index);
    // Cuts the pitch being built with bisector at its newest edge that the
    // bisector crosses within the regions; point gets the crossing.
    bool IntersecaFalda(const QLineF& bisector, QPointF& point, const CTipoSolSpezRec* outline = nullptr);

private:
    // The widened region of edge k (1-based) with the angle tolerance tol.
    QPolygonF zonaLato(int k, double tol) const;
    QLineF lato(int k) const;
    QPointF vertice(int k) const;
    QLineF bisettrice(int k, int m) const;
    bool entroZone(const QPointF& p) const;
    void togliIncroci();
    void togliRipetuti();
    // The pitch of eave edge i (1-based) in vertici.
    void costruisciFalda(int i);

    QLineF bisCorrente;
    QLineF bisNuova;
    int numVertici = 0;
    QVector<QPointF> vertici;
    bool primaBisettrice = false;
    QPointF puntoIntersezione;
    bool antiorario = false;
    QPolygonF zonaFalda;
    QPolygonF zonaConfronto;
    QPolygonF contorno;
    Documento* mainWindow = nullptr;
};
