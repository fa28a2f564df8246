#pragma once

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QLineF>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>

#include "elements/ctipielementi.h"

class CTipoMurRec;
class QUndoCommand;
class ScenaDocumento;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;

// The small square an element shows at each of its editable points while it
// is selected. Its size is in screen pixels; dragging it edits the parent.
class RectHandle : public QGraphicsRectItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(RectHandle)

public:
    RectHandle(int index, QPointF pos, QGraphicsItem* parent);
    RectHandle(QGraphicsItem* parent, QPointF scenePoint);
    explicit RectHandle(QGraphicsItem* parent);
    ~RectHandle() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // All the grip paints, its number beside it too, in its own coordinates.
    QRectF areaDipinta() const;
    // Asks the scene to repaint all the grip paints where it stands now.
    void ridisegnaDipinta();
    // Out of its scene and its parent, after repainting what it drew there.
    void esciDallaScena();
    // What a plain grip may paint around its place, in screen pixels: its
    // square, its outline and the number beside it.
    static QRectF areaSchermo();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    enum { Type = QGraphicsItem::UserType + TYPE_HANDLE };
    int type() const override { return Type; }

    virtual double getZParent();
    virtual void setZParent(double value);

    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;

    int index() const { return indexParent; }
    int getIndexParent() const { return indexParent; }
    void setIndex(int i) { indexParent = i; }
    bool canMove() const { return m_canMove; }
    void setCanMove(bool b) { m_canMove = b; }
    QPointF getParentPoint() const;
    QPointF handlePos(int index) const;
    bool hover() const { return mhover; }

    QPointF pend;
    QPointF pstart;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // A grip that is an element of its own drags as a plain item instead of
    // editing its parent: always, or for the press only while this says so.
    virtual bool movesAsWholeItem() const { return false; }
    virtual bool pressesAsWholeItem() const { return false; }
    // The parent as an element (null for a bare graphics parent).
    CTipiElementi* parentElement() const;
    bool paintAllowed() const;

    int indexParent = 0;
    bool mhover = false;
    // Drawn since its area was last repainted (plain grips only).
    bool m_dipinta = false;
    QPointF snapStart;
    bool m_canMove = false;
    double m_dist_opening = 0;
    CTipoMurRec* m_murCopy = nullptr;
    bool m_oldDefAxe = false;
    QPointF puntoInizio;
    QPointF pointAdjLast;
    QPointF pointAdjCurrent;
    QList<QGraphicsItem*> listaSelezionata;
    // Guards of the press's selection: the move may free some of those
    // items (grips come and go), and a freed one is never touched.
    QHash<QGraphicsItem*, QPointer<QObject>> m_guardieSelezione;
    bool selezionatoVivo(QGraphicsItem* item) const;
    bool oldvfront = false;
    bool oldvback = false;
    bool oldvleft = false;
    bool oldvright = false;
    QLineF oldfront;
    QLineF oldback;
    QLineF oldleft;
    QLineF oldright;
    bool m_oldorth = false;
    bool m_invertiAperture = false;

private:
    QRectF daSchermo(const QRectF& box) const;
    // The same, unless a plain grip drew nothing since it last asked.
    void ridisegnaArea();
    void commonEnd(QGraphicsSceneMouseEvent* event);
    // Wall grips in selection mode: the press saves the wall's outline, the
    // first drag step keeps the wall as it was in a hidden copy, and a
    // release after a drag commits the edit against it.
    void pressWall(ScenaDocumento* s);
    void keepWallCopy();
    void restoreWallOutline();
    void discardWallCopy();
    void commitWall();
    bool m_wallSaved = false;
    // With other items selected the drag moves them too: where they stood
    // at the press, for the commit's step to take them back.
    QUndoCommand* m_altriMossi = nullptr;
    // Door and window grips: the press flips the opening (grip 2) or keeps
    // its distance; false when the openings tool is off. A release after a
    // resize or a flip replaces the opening by one the wall makes anew.
    bool pressOpening();
    void commitOpening();
    // Set when this press switched orthogonal snapping off.
    bool m_orthoSwitched = false;
};
