#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include "core/registrotipi.h"

class CTipoAperturaRec;
class CTipoInfissoRec;
class CTipoObjRec;
class Documento;
class QGraphicsItem;

// A rotated rectangle by its four corners, in cm.
struct tipoRectRuotDbl
{
    QPointF p1, p2, p3, p4;
};

// Fits a library object into drawing elements: one copy per target, scaled
// to the target's box, turned along its first edge and with its application
// point on the target's centre. A copy is a free object of the current
// floor or, for an opening, the body of a frame fitted to it. The copies'
// commands go into the caller's undo macro; the library object is the
// tool's until the command ends.
class ApplicaOggetto
{
public:
    explicit ApplicaOggetto(Documento* window);
    ~ApplicaOggetto();
    ApplicaOggetto(const ApplicaOggetto&) = delete;
    ApplicaOggetto& operator=(const ApplicaOggetto&) = delete;

    // The items "Applica Oggetto" takes, in order: walls, openings,
    // segments, texts, polygons, stairs, pictures, rectangles, meshes,
    // objects and 3D points.
    static QList<QGraphicsItem*> bersagliValidi(const QList<QGraphicsItem*>& items);
    static QList<CTipoAperturaRec*> apertureValide(const QList<QGraphicsItem*>& items);

    // The library object, the tool's from now on; its box and application
    // point are read at once, its level set to 0.
    void setOggetto(CTipoObjRec* library);
    CTipoObjRec* oggetto() const { return m_oggetto; }
    // The library object out of the scene, the 3D view and memory.
    void rilasciaOggetto();

    // One free copy for each target; the copies made.
    int applicaOggetto(const QList<QGraphicsItem*>& targets);
    // One frame of its own, whose body is a copy, for each opening; an old
    // frame goes with the same step.
    int applicaInfisso(const QList<CTipoAperturaRec*>& openings);

    // After newOpening was made again from oldOpening: a fitted frame's
    // body is fitted anew to it; any other frame is left alone.
    static bool AggiornaApplicaInfisso(CTipoAperturaRec* oldOpening, CTipoAperturaRec* newOpening);

    void CalcolaRectApplicazObj(QRectF& rect, double& zmin, double& zmax);
    // rect in the object's children's coordinates, point in the object's.
    static void CalcolaRectApplicazObj(CTipoObjRec* object, QRectF& rect, double& zmin, double& zmax,
                                       QPointF& point);
    // Makes, fits and places one copy and pushes its command (a frame's
    // body is pushed by the caller, after the frame); null for a target
    // with no box.
    CTipoObjRec* ApplicaOggettoItem(QGraphicsItem* target, double zmin, double zmax, const QRectF& reference,
                                    CTipoInfissoRec* frame);

    // p turned by minus the stored angle about the origin.
    void RuotaPuntoOrig(QPointF p, QPointF& out) const;
    void RuotaRectRuotato(tipoRectRuotDbl& r, double angle);
    static void OffsetRectRuotato(tipoRectRuotDbl& r, const double& dx, const double& dy);
    static void CalcolaMinMaxRectRuotato(const QRectF& r, double& xmin, double& xmax, double& ymin, double& ymax);
    static void CalcolaMinMaxRectRuotato(const tipoRectRuotDbl& r, double& xmin, double& xmax, double& ymin,
                                         double& ymax);

    // A target's box: its corners (p1 to p2 the first edge), centre and
    // base level in scene terms, and the height the copy takes (negative:
    // the copy keeps its own).
    struct Scatola
    {
        tipoRectRuotDbl angoli;
        QPointF centro;
        double base = 0;
        double altezza = -1;
    };
    static bool scatola(QGraphicsItem* target, Scatola& box);
    // How a target of a kind gives its box: false when it has none.
    using Misura = bool (*)(QGraphicsItem* target, Scatola& box);
    // The kinds that take a copy, each with its box; the others take none.
    static const RegistroTipi<Misura>& scatole();

    QPointF puntoApplicazione() const { return m_puntoApplicazione; }
    CTipoObjRec* ultimoOggetto() const { return m_ultimoOggetto; }

private:
    // The body in its frame: the application point at half the opening's
    // width on the frame's axis, turned round unless the opening is flipped.
    static void collocaNelTelaio(CTipoObjRec* body, double width, bool flipped, QPointF point);

    Documento* m_window;
    CTipoObjRec* m_oggetto = nullptr;
    QRectF m_rect;
    double m_zmin = 0;
    double m_zmax = 0;
    double m_seno = 0;
    double m_coseno = 1;
    QPointF m_puntoApplicazione;
    CTipoObjRec* m_ultimoOggetto = nullptr;
};
