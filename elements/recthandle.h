#pragma once

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>

#include <memory>

#include "elements/ctipielementi.h"

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;

// The small square an element shows at each of its editable points while it
// is selected. Its size is in screen pixels; dragging it edits the parent.
// The grip knows no kind: what a drag does beyond moving the grip's point
// is the parent's own work, asked through its element's virtuals.
class RectHandle : public QGraphicsRectItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(RectHandle)

public:
    // What an element does while one of its grips is dragged: made by the
    // element at the press (CTipiElementi::manigliaPremuta), kept by the
    // grip until the release.
    class Trascinamento
    {
    public:
        explicit Trascinamento(RectHandle* grip)
            : m_grip(grip)
        {
        }
        virtual ~Trascinamento() = default;
        // Before each step of the drag moves the element.
        virtual void passo() {}
        // The release, before the selection's elements take their places.
        virtual void rilascio() {}
        // The release, once they have.
        virtual void selezioneAlPosto() {}
        // The release edits nothing: no move, a stopped grip, or drawing mode.
        virtual void nessunaModifica() {}
        // The end of the release: true when the drag ended it itself.
        virtual bool fine(QGraphicsSceneMouseEvent*, bool /*moved*/) { return false; }

    protected:
        RectHandle* const m_grip;
    };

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
    // box, in screen pixels about the place of a grip of owner shown in
    // scene, in that grip's own coordinates: a grip keeps its size on
    // screen whatever the zoom.
    static QRectF daSchermo(const QGraphicsScene* scene, const QGraphicsItem* owner, const QRectF& box);
    // All such a grip paints, its number too, in its own coordinates.
    static QRectF areaDipinta(const QGraphicsScene* scene, const QGraphicsItem* owner);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    enum { Type = QGraphicsItem::UserType + TYPE_HANDLE };
    int type() const override { return Type; }

    virtual double getZParent();
    virtual void setZParent(double value);

    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    // A grip's snap: a grip of win at p takes point when it lies within eps
    // of it on both axes.
    static bool agganciaAlPunto(const Documento* win, QPointF p, TipoSelezione& kind, QPointF& point, qreal eps);
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;

    int index() const { return indexParent; }
    int getIndexParent() const { return indexParent; }
    void setIndex(int i) { indexParent = i; }
    bool canMove() const { return m_canMove; }
    void setCanMove(bool b) { m_canMove = b; }
    QPointF getParentPoint() const;
    QPointF handlePos(int index) const;
    bool hover() const { return mhover; }

    // For the element's part of a press (CTipiElementi::manigliaPremuta):
    // the selection the press found, and the element's own drag.
    const QList<QGraphicsItem*>& selezioneAllaPressione() const { return listaSelezionata; }
    void affida(std::unique_ptr<Trascinamento> drag);
    // The drag of a line's end, pstart and pend set: alone in the selection
    // the fields show the end and snapping starts from pstart; with others
    // selected, orthogonal snapping is off until the release.
    void trascinaEstremo();
    void setSnapStart(QPointF p) { snapStart = p; }
    // The toolkit's own part of a release, for a drag that ends it itself.
    void rilascioDiBase(QGraphicsSceneMouseEvent* event) { QGraphicsRectItem::mouseReleaseEvent(event); }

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
    bool m_oldDefAxe = false;
    QPointF puntoInizio;
    QPointF pointAdjLast;
    QPointF pointAdjCurrent;
    QList<QGraphicsItem*> listaSelezionata;
    // Guards of the press's selection: the move may free some of those
    // items (grips come and go), and a freed one is never touched.
    QHash<QGraphicsItem*, QPointer<QObject>> m_guardieSelezione;
    bool selezionatoVivo(QGraphicsItem* item) const;
    bool m_oldorth = false;

private:
    // The same, unless a plain grip drew nothing since it last asked.
    void ridisegnaArea();
    void commonEnd(QGraphicsSceneMouseEvent* event);
    // The parent's drag, from the press to the release.
    std::unique_ptr<Trascinamento> m_trascinamento;
    // Set when this press switched orthogonal snapping off.
    bool m_orthoSwitched = false;
    // The owner was selected at the press: its drag runs whatever kind the
    // selection filter takes, as a select-all may have taken any.
    bool m_proprietarioScelto = false;
};
