#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector3D>
#include <QVector>

#include "core/globaliunit.h"
#include "scene/guardeditem.h"
#include "elements/ctipielementi.h"
#include "elements/testoquota.h"

class CTipoFill;
class Documento;
class CTipoMateriale;

// The old state an undo command keeps for one element it changed. The
// command owns its records; a record reaches its element only through the
// guard, so an element freed meanwhile reads as null. A record holds values
// only: the fill, material and triangles it names stay the libraries' and
// the scene's, and no whole element is ever copied into it.
class ElaboratedItems : public QObject
{
    Q_OBJECT

public:
    explicit ElaboratedItems(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    GuardedItem myItem;
    QPointF pos;
    // Move: p1 is the scene position at construction, p2 the last undo's
    // grip displacement.
    QLineF line;
    QTransform transf;
    qreal dist = 0;
    int intValue = 0, intValue2 = 0, intValue3 = 0, intValue4 = 0;
    qreal realValue = 0, realValue2 = 0, realValue3 = 0, realValue4 = 0, realValue5 = 0, realValue6 = 0,
          realValue7 = 0;
    bool boolValue = false, boolValue2 = false, boolValue3 = false, boolValue4 = false, boolValue5 = false,
         boolValue6 = false, boolValue7 = false;
    QPen pen;
    QColor m_color;
    QColor m_color2;
    QFont m_font;
    CTipoFill* fill = nullptr;
    CTipoMateriale* mat = nullptr;
    int m_indexMat1 = 0, m_indexMat2 = 0, m_indexMat3 = 0, m_indexMat4 = 0, m_indexMat5 = 0;
    MarkerType mark = asterisco;
    QBrush brush;
    QPixmap pmap;
    QString testo;
    QVector<class TipoTryMesh*> tMesh;
    QVector3D v3D1;
    QVector3D v3D2;
    QRectF rec;
    // A grip is kept as its element and index: grips come and go with the
    // selection, so the item itself may be gone when the command runs.
    QPointer<CTipiElementi> gripOwner;
    int gripIndex = -1;
    // A dimension's measure likewise: the chain lays its measures out again
    // as new items.
    QPointer<CTipiElementi> misuraDi;
    int misuraIndice = -1;
    // Keeps item by its chain and index when it is a chain's measure.
    void tieniMisura(QGraphicsItem* item);
    // The item that shows the measure kept now; null when none does.
    QGraphicsItem* misuraOra() const;
    // A chain's measures as the user left them, for the steps that lay
    // them out again.
    QVector<TestoQuota> misure;
    // Those of item when it is a chain, and a chain given them back, unless
    // it is the window's prototype, which is never drawn.
    void tieniMisureDi(QGraphicsItem* item);
    void rimettiMisureIn(Documento* window, QGraphicsItem* item) const;
    // The sheet an element lay under, for commands that move it to another.
    GuardedItem foglio;
    // Vertex heights of a polygon and of its holes, in that order, for
    // commands whose value makes them be computed again.
    QVector<QVector<qreal>> altezze;
};
