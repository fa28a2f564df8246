#pragma once

#include <QGraphicsEffect>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <QVector>

#include <vector>

#include "elements/floorchildcache.h"
#include "elements/spreadtable.h"

class QGraphicsItem;
class QGraphicsScene;
class QStyleOptionGraphicsItem;
class QWidget;

// Draws a floor sheet and everything under it in one pass, in the toolkit's
// stacking order, with each item's transform, opacity and state as the
// toolkit would give them, skipping what lies outside the area being
// painted. Set on a top-level floor, it takes the place of the toolkit's
// own walk, which visits every child of the floor one by one on each
// repaint, however little of it shows. It keeps a record of the floor's
// children (FloorChildCache), so that a repaint looks only at the plain
// segments that meet the area, and draws runs of them with one call.
class FloorPaintEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit FloorPaintEffect(QObject* parent = nullptr);

    // The item the effect is set on (the toolkit does not tell it).
    void setItem(QGraphicsItem* item);

    // Paints item and its subtree. view maps scene to device coordinates;
    // visible is the area to paint in device coordinates (an empty one
    // paints nothing). parentOpacity is the opacity the item inherits.
    static void paintTree(QPainter* painter, QGraphicsItem* item, const QTransform& view,
                          const QRectF& visible, QWidget* widget, qreal parentOpacity = 1.0);

    // Items that keep their size on screen whatever the zoom are not
    // repainted where they were by the toolkit, which only knows the places
    // it painted itself: this repaints, on every screen, the places where
    // such items under a floor of scene were last painted. Called on each
    // change of that scene.
    static void repaintUnscaled(QGraphicsScene* scene);
    // The rectangles of region gathered in a few boxes of neighbours, far
    // apart from one another.
    static QVector<QRect> gruppiVicini(const QRegion& region);
    // How many pixels past its box an element of document may paint through
    // toDevice: the pens keep their width on screen while the boxes count it
    // in the drawing's units, so a drawing shown smaller than a pixel a unit
    // leaves a thick pen reaching past its box, by as much as the zoom takes
    // off its width. Nothing at a pixel a unit or more, unless a band is
    // being dragged: the elements' boxes are then their bare shapes'.
    static qreal sporgenzaPenne(const class Documento* document, const QTransform& toDevice);

    // child, an element under a floor, moved or changed its shape or its
    // own children: the floor's record of its children follows.
    static void noteChildChanged(QGraphicsItem* child);
    // The same, for the changes among these that alter what the floor
    // records (place, transform, flags, selection, the child's own
    // children).
    static void noteChildChange(QGraphicsItem* child, int change);

    // floor, a floor, gained (added) or lost child: the record of a floor
    // that carries the effect follows.
    static void noteFloorChild(QGraphicsItem* floor, QGraphicsItem* child, bool added);

    // The children of floor, a top-level floor carrying the effect, that
    // may meet area (scene coordinates, or the floor's own with inFloor), in
    // the floor's stacking order: the ones the floor's record boxes where
    // their box meets it, and all the others. False, with nothing in out,
    // when the floor keeps no record.
    static bool childrenNear(QGraphicsItem* floor, const QRectF& area, QVector<QGraphicsItem*>& out,
                             bool inFloor = false);
    // The same for the walls among them (with some other children), in no
    // order; area in the floor's coordinates.
    static bool wallsNear(QGraphicsItem* floor, const QRectF& area, QVector<QGraphicsItem*>& out);

    // While it lives, the paints of floor through its record take in only
    // the children stacked below pivot (below true), or only pivot and
    // those over it: a view keeps a picture of the part under what is being
    // edited and paints the rest over it. A paint that cannot keep to that
    // paints nothing of the floor, and refused() says so.
    class Strato
    {
    public:
        Strato(const QGraphicsItem* floor, const QGraphicsItem* pivot, bool below);
        ~Strato();
        Strato(const Strato&) = delete;
        Strato& operator=(const Strato&) = delete;
        bool refused() const;

    private:
        // The effect on floor, which holds the part while this lives.
        QPointer<FloorPaintEffect> m_effect;
    };
    // Whether child, a child of floor, stacks below pivot, another: true
    // also when floor keeps no record of either, so that a caller asking
    // whether anything under pivot changed errs on the side of yes.
    static bool stacksBelow(QGraphicsItem* floor, const QGraphicsItem* child, const QGraphicsItem* pivot);
    // The lowest in floor's stacking order of items, its children; null
    // when floor keeps no record or knows none of them.
    static QGraphicsItem* lowest(QGraphicsItem* floor, const QVector<QGraphicsItem*>& items);

    // Whether event, a call queued to a scene, is the one in which it goes
    // over its changed items.
    static bool isPassOverChanged(const QEvent* event);
    // item, a top-level item over the floors of its scene (an element being
    // drawn), is about to change its shape: the place the toolkit asks to
    // repaint for it is its own, and tells the floors' records nothing.
    static void noteOwnPlace(const QGraphicsItem* item);

protected:
    void draw(QPainter* painter) override;
    // Hears, before the scene goes over its changed items, whether anything
    // under the floor waits, and at the first event after, which areas that
    // pass found.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct Pass;
    struct LineRun;
    static void paintItem(Pass& pass, QGraphicsItem* item, qreal parentOpacity, bool parentIgnoresTransform);
    static void drawRun(Pass& pass, LineRun& run);
    // Paints one element of the floor with its tree, and notes where the
    // tree reaches past the element's own box (toScene maps device to scene
    // coordinates).
    void paintElement(Pass& pass, QGraphicsItem* element, qreal floorOpacity, const QTransform& toScene);
    // A few boxes over the areas of a sparse repaint, in the painter's
    // logical coordinates: none when those boxes fill most of the box of all.
    static QVector<QRectF> pezziDaDipingere(const QRegion& system, const QTransform& toLogical,
                                            const QRectF& visible);
    // Repaints the trees last painted where the scene changed.
    void repaintSpread(const QList<QRectF>& areas);

    // The floor's children from the record of them: only what meets the
    // area (or one of parts, boxes within it) is looked at, and runs of
    // plain segments with one pen are drawn with one call. False where the
    // record cannot stand in for the walk.
    bool paintRecorded(QPainter* painter, const QTransform& view, const QRectF& visible, QWidget* widget,
                       qreal parentOpacity, const QVector<QRectF>& parts = {});
    // The effect on floor with its record brought up to date, or null when
    // floor keeps none that stands for its children's places.
    static FloorPaintEffect* recordOf(const QGraphicsItem* floor);
    void followScene();
    void sceneChanged(const QList<QRectF>& areas);
    // The round of changes the scene's next areas end, started afresh.
    void forgetRound();
    // No longer waits for the first event after a pass.
    void stopWaitingForPass();
    // Keeps the areas the pass just over found, as those of items outside
    // the floor: what is asked for now (asked, sorted as the scene keeps
    // them) but was not before it.
    void keepPassAreas();
    void keepPassAreas(const std::vector<QRectF>& asked);

    QGraphicsItem* m_item = nullptr;
    FloorChildCache m_children;
    // A paint went without the children's grid: it is built once the
    // event loop is idle, for the queries that follow.
    bool m_gridQueued = false;
    void queueGrid();
    // Where an element's painted tree reached past its own box, with that
    // box, in scene coordinates, as they were painted, and whether it drew
    // grips of its own.
    SpreadTable m_spread;
    QPointer<QGraphicsScene> m_scene;
    // The part of the floor a Strato lets its paints take in.
    struct ParteStrato
    {
        bool attiva = false;
        const QGraphicsItem* pivot = nullptr;
        bool below = false;
        bool refused = false;
    };
    ParteStrato m_strato;
    // The round of changes under way, up to the scene's next areas: whether
    // the floor or all of the scene changed in it, and else the areas its
    // passes over changed items found (with what was asked for before a
    // pass, while it runs), sorted as the scene keeps them; and those of
    // the last round that asked for any, when the floor did not change in
    // it.
    quint64 m_round = 0;
    bool m_ownChange = false;
    bool m_passPending = false;
    std::vector<QRectF> m_areasBefore;
    std::vector<QRectF> m_foreignAreas;
    std::vector<QRectF> m_lastForeign;
    // The places items over the floor told of in the round, up to a few.
    std::vector<QRectF> m_declared;
    static constexpr size_t kMaxDeclared = 64;
};
