#pragma once

#include <QBrush>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QVector>

class CTipiElementi;
class CTipoFill;
class CTipoTxtRec;
class Documento;
class ScenaDocumento;
class QDataStream;
class QGraphicsItem;
class QPainter;
class QPainterPath;

// The steps the 2D shapes' readers and painters take alike.
class FormaComune
{
public:
    // After item has read its record from in: a failed read drops the item
    // (null), a good one is placed among parent's children.
    static QGraphicsItem* concludiLettura(QDataStream& in, QGraphicsItem* item, QGraphicsItem* parent);
    // The stored z only keeps the reading order: what is read comes on top.
    // A floor being read is out of the scene for the while: its document's.
    static void portaInCima(CTipiElementi* element, QGraphicsItem* item);
    // The stored z, without the lift of a selection saved with it; the
    // scene's running top and bottom widen to it, so that what is drawn
    // next still comes on top and what is sent back still goes below.
    static void tieniZ(CTipiElementi* element, QGraphicsItem* item, double z);
    // A floor being read keeps the stacking it was stored with, and what
    // lies inside an element (an imported drawing's layers included) its
    // place among its siblings (tieniZ); a copy read into a shown floor, or
    // with no parent, comes on top.
    static void zLetta(CTipiElementi* element, QGraphicsItem* item, double z);
    // A drawing built out of the scene to join it whole (an import) marks
    // its top item for the while: what lies in it measures as it would in
    // its document's scene.
    static void perLaScena(QGraphicsItem* top, bool on);
    // The scene whose modes and view an element follows: its own, or, in a
    // drawing built for its document's scene (perLaScena), that one.
    static ScenaDocumento* scenaDiMisura(const CTipiElementi* element, const QGraphicsItem* item);
    // The first view's scale, 1 when there is none.
    static qreal scalaVista(const QGraphicsItem* item);
    // The item's origin and pick shape, drawn when the window asks for them.
    static void disegnaPosizione(QPainter* painter, const QPainterPath& shape);
    // A hatch fill (diagonals, AutoCAD pattern) is drawn here inside outline,
    // with pen in the area colour for the pattern; any other fill comes back
    // as the brush to paint the area with.
    static QBrush riempimento(QPainter* painter, QGraphicsItem* item, CTipoFill* fill,
                              const QColor& areaColour, const QPen& pen, const QVector<QPolygonF>& outline,
                              Documento* window);
    // Whether the path's points are all finite and within what a drawing
    // holds: the toolkit's path clipper must not be handed any other.
    static bool percorsoDisegnabile(const QPainterPath& path);
    // The outline's pen: the item's own, widened for print or for a picture;
    // with borders hidden none off screen, else a faint dashed guide.
    // A text showing value, a copy of the window's default text under parent
    // at the window's scale for texts (its scale()), picked and moved only as
    // a whole: the text an element's measure becomes.
    static CTipoTxtRec* testoMisura(Documento* window, QGraphicsItem* parent, const QString& value);
    // What picks an element drawn as outline: the outline itself while a
    // selection takes what it encloses, else a band of width along it.
    static QPainterPath presaContorno(const CTipiElementi* element, const QPainterPath& outline, qreal width);
    static QPen pennaContorno(QPainter* painter, const CTipiElementi* element, QPen pen, int spessore);
};
