// The plan view as the user sees it: a drawing made, edited, undone, redone,
// saved and reopened through the window's own mouse and keys, and after
// every step the pixels on screen equal a fresh full repaint of the view.
#include <QDir>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <limits>

#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/bandedlines.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/ctipofillbitmap.h"
#include "io/cserialize.h"
#include "platform/installpaths.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/sovrapposizioneassi.h"
#include "planscreen.h"
#include "repaintrecorder.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "filedialoganswer.h"
#include "testenvironment.h"
#include "undorecord.h"
#include "ui_mainwindow.h"
#include "typedfield.h"

class TestPlanRepaint : public QObject
{
    Q_OBJECT

private slots:
    void scenario_data();
    void scenario();
    void shippedExample();
    void editsRepaintWhereTheyAre();
    void wallBeingDrawnLooksAsInItsFloor();
    void lineDrawnOverAKeptPicture_data();
    void lineDrawnOverAKeptPicture();
    void dragOverAKeptPicture_data();
    void dragOverAKeptPicture();
    void lineUndoneOverAKeptPicture_data();
    void lineUndoneOverAKeptPicture();
    void bandOverMostOfTheDrawing();
    void bandPastTheGripLimit();
    void moveAmongManyLabelledWalls();
    void manySmallAreasRepainted();
    void holesMadeUndoneRedone();
    void circleHoleMadeUndoneRedone();
    void windowDraggedAlongItsWall();
    void linesOnThreadsAsInOneCall();

private:
    // Fails, with both pictures saved, when the screen differs from a fresh
    // repaint; with keepingThePicture, from a fresh full render made
    // elsewhere, which leaves the view's kept picture as it is.
    void check(const char* step, bool keepingThePicture = false);

    QPointF at(qreal fx, qreal fy) const;
    void tool(const char* name);
    void press(QPointF p);
    void drag(QPointF p);
    void release(QPointF p);
    void hover(QPointF p);
    void click(QPointF p);
    void dragPath(const QList<QPointF>& points);
    int count(int type) const;
    int selected(int type) const;
    // A point of the outline of the first element of the kind, clear of
    // its grips: on a circle at 45 degrees, on a rectangle a quarter along
    // its top side.
    QPointF edge(int type) const;
    // The middle of the element of the kind whose box holds near.
    QPointF middle(int type, QPointF near) const;
    void arrowFor(const char* tool);
    // w shown at 1280x800, quiet, without the mouse axes, on the origin.
    bool showQuiet(MainWindow& w, const QString& tag);
    // A wall of m_w on floor from a to b, thickness each side, filled.
    CTipoMurRec* filledWall(CTipoLucRec* on, QPointF a, QPointF b, qreal thickness, QColor fill);

    MainWindow* m_w = nullptr;
    QString m_tag;
    // The view as the drawing began: the points of the drawing stay put
    // whatever the view does later.
    QTransform m_toScene;
};

#define CHECK_WITH(step, keepingThePicture)                                                                \
    do {                                                                                                   \
        check(step, keepingThePicture);                                                                    \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)
#define CHECK(step) CHECK_WITH(step, false)
#define CHECK_KEPT(step) CHECK_WITH(step, true)

void TestPlanRepaint::check(const char* step, bool keepingThePicture)
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QImage before = shownPixels(viewport);
    const QImage after = keepingThePicture ? viewport->grab().toImage().convertToFormat(QImage::Format_RGB32)
                                           : freshPixels(viewport);
    const QString mismatch = pixelMismatch(before, after, QStringLiteral("planrepaint-%1-%2").arg(m_tag, step), step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
}

QPointF TestPlanRepaint::at(qreal fx, qreal fy) const
{
    QWidget* viewport = m_w->view()->viewport();
    return m_toScene.map(QPointF(int(fx * viewport->width()), int(fy * viewport->height())));
}

void TestPlanRepaint::tool(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestPlanRepaint::press(QPointF p)
{
    viewPressAt(m_w, p);
}

void TestPlanRepaint::drag(QPointF p)
{
    viewDragTo(m_w, p);
}

void TestPlanRepaint::release(QPointF p)
{
    viewReleaseAt(m_w, p);
}

void TestPlanRepaint::hover(QPointF p)
{
    QWidget* viewport = m_w->view()->viewport();
    const QPoint pos = m_w->view()->mapFromScene(p);
    QMouseEvent ev(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

void TestPlanRepaint::click(QPointF p)
{
    hover(p);
    press(p);
    release(p);
}

void TestPlanRepaint::dragPath(const QList<QPointF>& points)
{
    hover(points.first());
    press(points.first());
    for (int i = 1; i < points.size(); ++i) {
        const QPointF from = points.at(i - 1);
        const QPointF to = points.at(i);
        for (int k = 1; k <= 8; ++k)
            drag(from + (to - from) * (k / 8.0));
    }
    release(points.last());
}

int TestPlanRepaint::count(int type) const
{
    // Openings sit under their walls.
    int n = 0;
    QList<QGraphicsItem*> items = m_w->currentLayer()->childItems();
    while (!items.isEmpty()) {
        QGraphicsItem* item = items.takeLast();
        n += item->type() == QGraphicsItem::UserType + type && item->isVisible();
        if (item->type() == QGraphicsItem::UserType + TYPE_WALL)
            items += item->childItems();
    }
    return n;
}

int TestPlanRepaint::selected(int type) const
{
    int n = 0;
    for (QGraphicsItem* item : m_w->scene()->selectedItems())
        n += item->type() == QGraphicsItem::UserType + type;
    return n;
}

QPointF TestPlanRepaint::edge(int type) const
{
    for (QGraphicsItem* item : m_w->currentLayer()->childItems()) {
        if (item->type() == QGraphicsItem::UserType + type && item->isVisible()) {
            const QRectF box = item->sceneBoundingRect();
            if (type == TYPE_CIRCLE)
                return box.center() + QPointF(box.width(), -box.height()) * (0.5 * 0.70710678);
            return QPointF(box.left() + box.width() / 4, box.top());
        }
    }
    return QPointF();
}

QPointF TestPlanRepaint::middle(int type, QPointF near) const
{
    for (QGraphicsItem* item : m_w->currentLayer()->childItems()) {
        if (item->type() == QGraphicsItem::UserType + type && item->isVisible()
            && item->sceneBoundingRect().contains(near))
            return item->mapToScene(item->shape().boundingRect().center());
    }
    return near;
}

void TestPlanRepaint::arrowFor(const char* name)
{
    tool("toolButton_Disegna");
    tool(name);
    tool("toolButton_Freccia");
}

bool TestPlanRepaint::showQuiet(MainWindow& w, const QString& tag)
{
    m_tag = tag;
    m_w = &w;
    w.resize(1280, 800);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    quietDrawingWindow(w);
    w.gPOG.selUltimoElem = false;
    w.gPOG.assiMsVisibili = false;
    w.view()->centerOn(0, 0);
    settlePaint();
    m_toScene = w.view()->viewportTransform().inverted();
    return true;
}

void TestPlanRepaint::editsRepaintWhereTheyAre()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("local")));

    // Something far from where the edits take place, which no repaint of
    // theirs should take in (the marker of the last point drawn moves from
    // there, a few pixels).
    tool("toolButton_Muri");
    dragPath({at(0.05, 0.05), at(0.12, 0.05)});
    tool("toolButton_Linea");
    dragPath({at(0.05, 0.12), at(0.12, 0.12)});
    CHECK("far away");
    QRectF far;
    for (QGraphicsItem* item : w.currentLayer()->childItems())
        far |= item->mapRectToScene(item->boundingRect() | item->childrenBoundingRect());

    QList<QRectF> areas;
    connect(w.scene(), &QGraphicsScene::changed, this,
            [&areas](const QList<QRectF>& changed) { areas += changed; });
    auto reachedFar = [&]() {
        for (const QRectF& area : qAsConst(areas)) {
            if (area.contains(far))
                return true;
        }
        return false;
    };
    // Nor does the view repaint it.
    RepaintRecorder viewport(w.view()->viewport());
    const QRect farOnScreen = w.view()->mapFromScene(far).boundingRect() & w.view()->viewport()->rect();
    QVERIFY(!farOnScreen.isEmpty());
    auto step = [&](const char* name, const std::function<void()>& action) {
        settlePaint();
        areas.clear();
        viewport.clear();
        action();
        settlePaint();
        QVERIFY2(!areas.isEmpty(), name);
        QVERIFY2(!reachedFar(), name);
        QVERIFY2(viewport.region().intersected(farOnScreen) != QRegion(farOnScreen), name);
        check(name);
    };

    tool("toolButton_Muri");
    step("wall drawn", [&] { dragPath({at(0.5, 0.5), at(0.7, 0.5)}); });
    if (QTest::currentTestFailed())
        return;
    step("wall joined", [&] { dragPath({at(0.7, 0.5), at(0.7, 0.7)}); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(count(TYPE_WALL), 3);
    step("undone", [&] { w.undoStack->undo(); });
    if (QTest::currentTestFailed())
        return;
    step("redone", [&] { w.undoStack->redo(); });
    if (QTest::currentTestFailed())
        return;
    tool("toolButton_Freccia");
    step("selected", [&] { click(middle(TYPE_WALL, at(0.6, 0.5))); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(selected(TYPE_WALL), 1);
    // Dropped: its grips leave the scene, and only where they were is
    // repainted.
    step("dropped", [&] { click(at(0.9, 0.9)); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(selected(TYPE_WALL), 0);
    step("selected again", [&] { click(middle(TYPE_WALL, at(0.6, 0.5))); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(selected(TYPE_WALL), 1);
    // The page replaces the wall by a thicker copy and joins it again.
    step("thickness typed",
         [&] { typeInto(w.ui->lineEdit_spessoreMuro, QStringLiteral("40"), Qt::Key_Return); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Modifica spessore"));
    QCOMPARE(selected(TYPE_WALL), 1);
    step("deleted", [&] { QTest::keyClick(w.view()->viewport(), Qt::Key_Delete); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(count(TYPE_WALL), 2);
}

// A line dragged over a floor of walls and lines, between a floor under it
// and one over it: while it is drawn the view puts back its picture of what
// lies under the line and paints the line and what is over it anew. Midway
// the view is zoomed or scrolled, or something under or over the line
// changes: the screen still shows what a full repaint shows.
CTipoMurRec* TestPlanRepaint::filledWall(CTipoLucRec* on, QPointF a, QPointF b, qreal thickness, QColor fill)
{
    auto* wall = new CTipoMurRec(on, m_w);
    wall->setPosNoSignal(a);
    wall->setAxe(QPointF(0, 0), b - a);
    wall->setSpessP(thickness, thickness);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setColoreArea(fill);
    return wall;
}

void TestPlanRepaint::lineDrawnOverAKeptPicture_data()
{
    QTest::addColumn<QString>("midway");
    for (const char* midway : {"nothing", "zoom", "scroll", "element under moved", "floor under changed",
                               "floor over changed"})
        QTest::newRow(midway) << QString::fromLatin1(midway);
}

void TestPlanRepaint::lineDrawnOverAKeptPicture()
{
    QFETCH(QString, midway);
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("kept-") + QString(midway).replace(QLatin1Char(' '), QLatin1Char('-'))));
    CTipoLucRec* floor = w.currentLayer();
    // Walls and lines across the way the line goes, drawn as a user does.
    tool("toolButton_Muri");
    for (qreal y : {0.3, 0.5, 0.7})
        dragPath({at(0.15, y), at(0.85, y)});
    tool("toolButton_Linea");
    for (qreal x : {0.25, 0.45, 0.65})
        dragPath({at(x, 0.15), at(x + 0.05, 0.85)});
    w.scene()->clearSelection();
    settlePaint();
    const QImage alone = shownPixels(w.view()->viewport());
    // A floor under the active one and one over it, a filled wall on each
    // across the same way.
    CTipoLucRec* under = addTestFloor(&w);
    under->setZValue(floor->zValue() - 1);
    CTipoMurRec* wallUnder = filledWall(under, at(0.3, 0.2), at(0.7, 0.8), 30, QColor(200, 220, 255));
    CTipoLucRec* over = addTestFloor(&w);
    over->setZValue(floor->zValue() + 1);
    CTipoMurRec* wallOver = filledWall(over, at(0.2, 0.6), at(0.8, 0.4), 30, QColor(255, 210, 200));
    auto floors = qScopeGuard([&] {
        removeTestFloor(&w, over);
        removeTestFloor(&w, under);
    });
    CHECK("floors");
    // Both walls show.
    QVERIFY(differingPixels(alone, shownPixels(w.view()->viewport())) > 2000);

    const QPointF from = at(0.2, 0.25);
    const QPointF to = at(0.75, 0.78);
    hover(from);
    press(from);
    CTipoSegRec* line = w.scene()->getSegToDraw();
    QVERIFY(line);
    const qreal own = w.scene()->zValueMassimo();
    // Each check repaints the view whole, which throws the picture away:
    // the change midway comes two moves after one, where the picture is
    // kept, and is checked two moves later.
    for (int k = 1; k <= 8; ++k) {
        drag(from + (to - from) * (k / 8.0));
        settlePaint();
        if (k == 4) {
            QVERIFY(w.view()->dalQuadro());
            if (midway == QLatin1String("zoom")) {
                w.view()->setScala(w.view()->scala() * 1.6);
            } else if (midway == QLatin1String("scroll")) {
                w.view()->horizontalScrollBar()->setValue(w.view()->horizontalScrollBar()->value() + 57);
                w.view()->verticalScrollBar()->setValue(w.view()->verticalScrollBar()->value() - 31);
            } else if (midway == QLatin1String("element under moved")) {
                // The first line drawn, which the new one crosses near its start.
                QGraphicsItem* crossed = nullptr;
                for (QGraphicsItem* item : floor->childItems()) {
                    if (!crossed && item->type() == CTipoSegRec::Type)
                        crossed = item;
                }
                QVERIFY(crossed);
                crossed->setPos(crossed->pos() + QPointF(6, 4) / w.view()->scala());
            } else if (midway == QLatin1String("floor under changed")) {
                wallUnder->setPos(wallUnder->pos() + QPointF(-7, 5) / w.view()->scala());
            } else if (midway == QLatin1String("floor over changed")) {
                wallOver->setPos(wallOver->pos() + QPointF(-19, 27) / w.view()->scala());
            }
            settlePaint();
        }
        if (k == 2 || k >= 6) {
            // By itself over its floor, and the view paints it over its
            // picture of the rest.
            QVERIFY(!line->parentItem());
            QVERIFY(w.view()->dalQuadro());
            CHECK(qPrintable(QStringLiteral("move %1").arg(k)));
        }
    }
    release(to);
    CHECK("released");
    QCOMPARE(line->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(line->zValue(), own);
    QVERIFY(!w.view()->dalQuadro());
    w.undoStack->undo();
    QVERIFY(!line->isVisible());
    CHECK("undone");
    w.undoStack->redo();
    QVERIFY(line->isVisible());
    CHECK("redone");
}

void TestPlanRepaint::dragOverAKeptPicture_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("midway");
    // The line drawn last lies over everything; the walls lie under the
    // lines, which paint over them wherever they come.
    QTest::newRow("top line") << "top line" << "nothing";
    QTest::newRow("top line, zoom") << "top line" << "zoom";
    QTest::newRow("wall") << "wall" << "nothing";
    QTest::newRow("wall, element under moved") << "wall" << "element under moved";
    QTest::newRow("wall, element over moved") << "wall" << "element over moved";
    QTest::newRow("wall, floor under changed") << "wall" << "floor under changed";
    QTest::newRow("line grip") << "line grip" << "nothing";
    QTest::newRow("line grip, element under moved") << "line grip" << "element under moved";
    QTest::newRow("line grip, element over moved") << "line grip" << "element over moved";
}

// A selected element or its grip dragged through the walls and lines of its
// floor: the view keeps a picture of what stacks under it and paints the
// rest over it, with every step as a fresh full repaint shows it.
void TestPlanRepaint::dragOverAKeptPicture()
{
    QFETCH(QString, held);
    QFETCH(QString, midway);
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("dragkept-%1-%2").arg(held, midway).replace(QLatin1Char(' '), QLatin1Char('-'))
                             .remove(QLatin1Char(','))));
    CTipoLucRec* floor = w.currentLayer();
    tool("toolButton_Muri");
    for (qreal y : {0.3, 0.5, 0.7}) {
        dragPath({at(0.15, y), at(0.85, y)});
        w.scene()->clearSelection();
    }
    tool("toolButton_Linea");
    for (qreal x : {0.25, 0.45, 0.65})
        dragPath({at(x, 0.15), at(x + 0.05, 0.85)});
    QVector<CTipoMurRec*> walls;
    QVector<CTipoSegRec*> lines;
    for (QGraphicsItem* item : floor->childItems()) {
        if (item->type() == CTipoMurRec::Type && item->isVisible())
            walls.append(static_cast<CTipoMurRec*>(item));
        else if (item->type() == CTipoSegRec::Type && item->isVisible())
            lines.append(static_cast<CTipoSegRec*>(item));
    }
    QCOMPARE(walls.size(), 3);
    QCOMPARE(lines.size(), 3);
    // Filled, so that what lies over a wall shows whether it stays over it.
    for (CTipoMurRec* wall : qAsConst(walls))
        wall->setColoreArea(QColor(210, 230, 200));
    CTipoLucRec* under = addTestFloor(&w);
    under->setZValue(floor->zValue() - 1);
    CTipoMurRec* wallUnder = filledWall(under, at(0.3, 0.2), at(0.7, 0.8), 30, QColor(200, 220, 255));
    auto floors = qScopeGuard([&] {
        w.scene()->clearSelection();
        removeTestFloor(&w, under);
    });
    tool("toolButton_Freccia");
    click(at(0.95, 0.95));
    CHECK("drawn");

    CTipoSegRec* topLine = lines.last();
    CTipoSegRec* firstLine = lines.first();
    QGraphicsItem* moved = nullptr;
    QPointF from;
    if (held == QLatin1String("top line")) {
        moved = topLine;
        from = topLine->mapToScene(topLine->line().pointAt(0.35));
    } else if (held == QLatin1String("wall")) {
        moved = walls.at(1);
        // Clear of the origin's mark at the view's middle.
        from = middle(TYPE_WALL, at(0.5, 0.5)) + (at(0.4, 0.5) - at(0.5, 0.5));
    } else {
        moved = firstLine;
        from = firstLine->mapToScene(firstLine->line().p2());
    }
    // Selected first, as the user picks it, then held; the arrow picks the
    // kind of the last tool.
    if (held == QLatin1String("wall"))
        arrowFor("toolButton_Muri");
    click(held == QLatin1String("line grip") ? firstLine->mapToScene(firstLine->line().pointAt(0.95)) : from);
    QVERIFY(moved->isSelected());
    CHECK("selected");
    const QPointF to = from + (at(0.53, 0.56) - at(0.5, 0.5));
    const QPointF before = moved->pos();
    const QLineF lineBefore = firstLine->line();
    hover(from);
    press(from);
    for (int k = 1; k <= 8; ++k) {
        drag(from + (to - from) * (k / 8.0));
        settlePaint();
        if (k == 4) {
            QVERIFY(w.view()->dalQuadro());
            if (midway == QLatin1String("zoom")) {
                w.view()->setScala(w.view()->scala() * 1.6);
            } else if (midway == QLatin1String("element under moved")) {
                // The first wall stacks under all that is held: it comes
                // across the way of the drag, where the picture is kept.
                CTipoMurRec* first = walls.first();
                const qreal y = (from.y() + to.y()) / 2 - first->sceneBoundingRect().center().y();
                first->setPos(first->pos() + QPointF(6 / w.view()->scala(), y));
            } else if (midway == QLatin1String("element over moved")) {
                // Across the way of the drag too.
                const qreal x = (from.x() + to.x()) / 2 - topLine->sceneBoundingRect().center().x();
                topLine->setPos(topLine->pos() + QPointF(x, 5 / w.view()->scala()));
            } else if (midway == QLatin1String("floor under changed")) {
                wallUnder->setPos(wallUnder->pos() + QPointF(-7, 5) / w.view()->scala());
            }
            settlePaint();
        }
        if (k == 2 || k >= 6) {
            QVERIFY(w.view()->dalQuadro());
            CHECK(qPrintable(QStringLiteral("move %1").arg(k)));
        }
    }
    release(to);
    CHECK("released");
    QVERIFY(!w.view()->dalQuadro());
    if (held == QLatin1String("line grip"))
        QVERIFY(firstLine->line() != lineBefore);
    else
        QVERIFY(moved->pos() != before);
    w.undoStack->undo();
    CHECK("undone");
    w.undoStack->redo();
    CHECK("redone");
}

void TestPlanRepaint::lineUndoneOverAKeptPicture_data()
{
    QTest::addColumn<QString>("between");
    for (const char* between : {"nothing", "element under moved", "element under selected", "floor under changed",
                                "element over added", "zoom"})
        QTest::newRow(between) << QString::fromLatin1(between);
}

// A line drawn with the mouse over a floor of many lines and walls, undone
// and redone: the view keeps its picture of the floor under the line past
// the release, and repaints the undo and the redo from it, with each step
// as a fresh full render shows it, whatever changed between them.
void TestPlanRepaint::lineUndoneOverAKeptPicture()
{
    QFETCH(QString, between);
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("undokept-%1").arg(between).replace(QLatin1Char(' '), QLatin1Char('-'))));
    CTipoLucRec* floor = w.currentLayer();
    // A close grid of lines, and filled walls across it.
    QVector<CTipoSegRec*> grid;
    for (int i = 0; i <= 60; ++i) {
        const qreal f = 0.05 + 0.9 * i / 60;
        for (const QLineF& l : {QLineF(at(f, 0.05), at(f + 0.02, 0.95)), QLineF(at(0.05, f), at(0.95, f - 0.02))}) {
            auto* seg = new CTipoSegRec(l, floor, &w);
            seg->aggiornaPos();
            seg->setSelectableMovable();
            grid.append(seg);
        }
    }
    QVector<CTipoMurRec*> walls;
    for (qreal y : {0.22, 0.41, 0.63, 0.82}) {
        walls.append(filledWall(floor, at(0.1, y), at(0.9, y + 0.05), 25, QColor(210, 230, 200)));
    }
    CTipoLucRec* under = addTestFloor(&w);
    under->setZValue(floor->zValue() - 1);
    CTipoMurRec* wallUnder = filledWall(under, at(0.3, 0.2), at(0.7, 0.8), 30, QColor(200, 220, 255));
    auto floors = qScopeGuard([&] {
        w.scene()->clearSelection();
        removeTestFloor(&w, under);
    });
    w.scene()->clearSelection();
    // The render made elsewhere is the one the screen gets.
    CHECK("drawn");
    CHECK_KEPT("drawn, made elsewhere");

    tool("toolButton_Disegna");
    tool("toolButton_Linea");
    const QPointF from = at(0.23, 0.27);
    const QPointF to = at(0.71, 0.74);
    hover(from);
    press(from);
    CTipoSegRec* line = w.scene()->getSegToDraw();
    QVERIFY(line);
    for (int k = 1; k <= 8; ++k)
        drag(from + (to - from) * (k / 8.0));
    settlePaint();
    QVERIFY(w.view()->dalQuadro());
    CHECK_KEPT("drawing");
    release(to);
    settlePaint();
    QCOMPARE(line->parentItem(), static_cast<QGraphicsItem*>(floor));
    QVERIFY(w.view()->dalQuadro());
    CHECK_KEPT("released");
    // What lies under the line changes, or over it, between the release
    // and the undo.
    if (between == QLatin1String("element under moved")) {
        CTipoMurRec* wall = walls.at(1);
        wall->setPos(wall->pos() + QPointF(7, -4) / w.view()->scala());
    } else if (between == QLatin1String("element under selected")) {
        grid.at(61)->setSelected(true);
    } else if (between == QLatin1String("floor under changed")) {
        wallUnder->setPos(wallUnder->pos() + QPointF(-7, 5) / w.view()->scala());
    } else if (between == QLatin1String("element over added")) {
        auto* over = new CTipoSegRec(QLineF(at(0.2, 0.7), at(0.75, 0.3)), floor, &w);
        over->aggiornaPos();
        over->setZValue(w.scene()->zValueMassimo() + 1);
    } else if (between == QLatin1String("zoom")) {
        w.view()->setScala(w.view()->scala() * 1.3);
    }
    CHECK_KEPT("between");
    for (int round = 0; round < 2; ++round) {
        w.undoStack->undo();
        settlePaint();
        QVERIFY(!line->isVisible());
        QVERIFY(w.view()->dalQuadro());
        CHECK_KEPT(qPrintable(QStringLiteral("undone %1").arg(round)));
        w.undoStack->redo();
        settlePaint();
        QVERIFY(line->isVisible());
        QVERIFY(w.view()->dalQuadro());
        CHECK_KEPT(qPrintable(QStringLiteral("redone %1").arg(round)));
    }
    // A whole repaint leaves the picture to be painted anew where it is
    // needed, and the undo still shows as a fresh render does.
    CHECK("whole");
    w.undoStack->undo();
    CHECK_KEPT("undone after a whole repaint");
}

// A wall being drawn paints over its floor as it will once in it.
void TestPlanRepaint::wallBeingDrawnLooksAsInItsFloor()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("drawn")));
    // A wall the new one crosses, and a segment across both.
    tool("toolButton_Muri");
    dragPath({at(0.3, 0.4), at(0.7, 0.4)});
    tool("toolButton_Linea");
    dragPath({at(0.5, 0.3), at(0.5, 0.7)});
    CHECK("before");
    CTipoLucRec* floor = w.currentLayer();
    const int children = floor->numeroFigli();

    tool("toolButton_Muri");
    hover(at(0.4, 0.35));
    press(at(0.4, 0.35));
    // The height the press gave the wall among the floor's elements.
    const qreal own = w.scene()->zValueMassimo();
    for (int k = 1; k <= 8; ++k)
        drag(at(0.4, 0.35) + (at(0.6, 0.45) - at(0.4, 0.35)) * (k / 8.0));
    CHECK("while drawn");
    QGraphicsItem* wall = w.scene()->getMurToDraw();
    QVERIFY(wall);
    // The floor is left alone until the release.
    QCOMPARE(floor->numeroFigli(), children);
    QVERIFY(!wall->parentItem());
    settlePaint();
    QWidget* viewport = w.view()->viewport();
    const QImage over = freshPixels(viewport);
    // The same wall in its floor, on top of its elements, paints alike.
    const qreal z = wall->zValue();
    wall->setParentItem(floor);
    wall->setZValue(own);
    settlePaint();
    QCOMPARE(differingPixels(over, freshPixels(viewport)), 0);
    wall->setParentItem(nullptr);
    wall->setZValue(z);

    release(at(0.6, 0.45));
    CHECK("released");
    QCOMPARE(wall->parentItem(), static_cast<QGraphicsItem*>(floor));
    QCOMPARE(wall->zValue(), own);
    // The crossing made four walls of the two.
    QCOMPARE(count(TYPE_WALL), 4);
}

// A band whose step picks most of the drawing at once, and a press that
// drops it all: the whole view is repainted then, and shows the same.
void TestPlanRepaint::bandOverMostOfTheDrawing()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("most")));

    tool("toolButton_Muri");
    for (int i = 0; i < 4; ++i)
        dragPath({at(0.2, 0.2 + 0.15 * i), at(0.6, 0.2 + 0.15 * i)});
    tool("toolButton_Linea");
    dragPath({at(0.7, 0.2), at(0.8, 0.7)});
    CHECK("drawn");
    QCOMPARE(count(TYPE_WALL), 4);

    arrowFor("toolButton_Muri");
    hover(at(0.1, 0.1));
    press(at(0.1, 0.1));
    drag(at(0.15, 0.15));
    CHECK("band started");
    // One step over every wall.
    drag(at(0.65, 0.75));
    QCOMPARE(selected(TYPE_WALL), 4);
    CHECK("band over the walls");
    drag(at(0.65, 0.5));
    QCOMPARE(selected(TYPE_WALL), 2);
    CHECK("band back over half");
    drag(at(0.66, 0.76));
    release(at(0.66, 0.76));
    QCOMPARE(selected(TYPE_WALL), 4);
    CHECK("band let go");
    click(at(0.95, 0.95));
    QCOMPARE(selected(TYPE_WALL), 0);
    CHECK("dropped");
}

// A band past the gesture's grip limit: the walls it takes after the limit
// show their grips at the next press that keeps them selected, drawn with no
// item made for them, and every step shows what a fresh repaint shows.
void TestPlanRepaint::bandPastTheGripLimit()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("limit")));
    // Two walls' grips reach it.
    w.maxHandleSelezionati = 12;
    const auto gripped = [&w] {
        int n = 0;
        for (QGraphicsItem* item : w.currentLayer()->childItems()) {
            auto* element = dynamic_cast<CTipiElementi*>(item);
            n += item->type() == QGraphicsItem::UserType + TYPE_WALL && element && element->hasHandles();
        }
        return n;
    };

    tool("toolButton_Muri");
    for (int i = 0; i < 4; ++i)
        dragPath({at(0.2, 0.2 + 0.15 * i), at(0.6, 0.2 + 0.15 * i)});
    CHECK("drawn");
    arrowFor("toolButton_Muri");
    hover(at(0.1, 0.1));
    press(at(0.1, 0.1));
    drag(at(0.15, 0.15));
    drag(at(0.65, 0.75));
    release(at(0.65, 0.75));
    QCOMPARE(selected(TYPE_WALL), 4);
    QVERIFY(w.limiteManiglieRaggiunto());
    QCOMPARE(gripped(), 2);
    CHECK("band let go");

    const QPointF on = middle(TYPE_WALL, at(0.4, 0.35));
    hover(on);
    press(on);
    QCOMPARE(selected(TYPE_WALL), 4);
    QCOMPARE(gripped(), 2);
    CHECK("pressed on a selected wall");
    release(on);
    QCOMPARE(selected(TYPE_WALL), 1);
    CHECK("let go");
}

// Enough walls with length labels reaching past their boxes that the view
// looks for the ones a change touches by their place: a wall moved away
// leaves no label behind, its neighbours keep theirs, and the numbers its
// grips write beside them (none while it moves) are whole where it lands.
void TestPlanRepaint::moveAmongManyLabelledWalls()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("labelled")));
    tool("toolButton_Muri");
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 8; ++col) {
            const qreal x = 0.06 + 0.11 * col;
            const qreal y = 0.07 + 0.09 * row;
            dragPath({at(x, y), at(x + 0.06, y)});
            // Each wall on its own, not started from the last one's end.
            m_w->scene()->clearSelection();
        }
    }
    QCOMPARE(count(TYPE_WALL), 80);
    CHECK("drawn");
    tool("toolButton_Freccia");
    const QPointF wall = middle(TYPE_WALL, at(0.42, 0.43));
    click(wall);
    QCOMPARE(selected(TYPE_WALL), 1);
    CHECK("selected");
    dragPath({wall, wall + (at(0.45, 0.48) - at(0.42, 0.43))});
    CHECK("moved");
    w.undoStack->undo();
    CHECK("undone");
    w.undoStack->redo();
    CHECK("redone");
}

// Many small areas repainted over a dense floor, some under a widget lying
// on the view (as a spread selection's grips are after Shift+Right): the
// view paints the box round them, and shows what a fresh repaint shows,
// the widget's own pixels included.
void TestPlanRepaint::manySmallAreasRepainted()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("areas")));
    w.gPOF.passoFreccia = 10;
    QWidget* viewport = w.view()->viewport();
    auto* label = new QLabel(QStringLiteral("Piano terra"), viewport);
    label->setGeometry(QRect(w.view()->mapFromScene(at(0.1, 0.1)), QSize(90, 30)));
    label->show();
    // Short lines as a drawing read from a file has them, one in thirty
    // selected all over the view, with its grips.
    QRandomGenerator rng(11);
    QList<CTipoSegRec*> segments;
    for (int i = 0; i < 3000; ++i) {
        const QPointF a = at(rng.bounded(0.96) + 0.02, rng.bounded(0.96) + 0.02);
        segments << new CTipoSegRec(QLineF(a, a + QPointF(rng.bounded(20.0) - 10, rng.bounded(20.0) - 10)),
                                    w.currentLayer(), &w);
    }
    arrowFor("toolButton_Linea");
    for (int i = 0; i < segments.size(); i += 30) {
        segments.at(i)->setSelectableMovable();
        segments.at(i)->setSelected(true);
    }
    QCOMPARE(selected(TYPE_SEGMENTI), 100);
    CHECK("selected");
    QRegion areas;
    for (int y = 4; y + 8 < viewport->height(); y += 12) {
        for (int x = 4; x + 8 < viewport->width(); x += 12)
            areas += QRect(x, y, 8, 8);
    }
    QVERIFY(SovrapposizioneAssi::unita(viewport, areas) != areas);
    viewport->update(areas);
    CHECK("areas repainted");
    QTest::keyClick(viewport, Qt::Key_Right, Qt::ShiftModifier);
    CHECK("shifted");
    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    CHECK("undone");
}

// A polygon pierced twice with the hole tool, each step undone and redone:
// the screen shows each time the holes the polygon has.
// A window slid along its wall towards the wall's end: its wall's place in
// the floor's record follows it, so the plan shows it wherever it goes.
void TestPlanRepaint::windowDraggedAlongItsWall()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("window")));
    tool("toolButton_Muri");
    dragPath({at(0.2, 0.3), at(0.7, 0.3)});
    tool("toolButton_Aperture");
    dragPath({at(0.3, 0.3), at(0.38, 0.3)});
    click(at(0.95, 0.95));
    CHECK("window placed");
    CTipoAperturaRec* window = nullptr;
    for (QGraphicsItem* item : w.scene()->items()) {
        if (item->type() == CTipoAperturaRec::Type)
            window = static_cast<CTipoAperturaRec*>(item);
    }
    QVERIFY(window);
    const double before = window->dist_abs_extr_1();
    const QPointF grab = window->mapToScene(window->line().center());
    const QPointF step = at(0.1, 0) - at(0, 0);
    arrowFor("toolButton_Aperture");
    press(grab);
    drag(grab + step);
    CHECK("window dragging");
    drag(grab + 2.5 * step);
    release(grab + 2.5 * step);
    QVERIFY2(window->dist_abs_extr_1() > before + 1,
             qPrintable(QStringLiteral("%1 to %2").arg(before).arg(window->dist_abs_extr_1())));
    CHECK("window dragged");
    click(at(0.95, 0.95));
    CHECK("window let go");
    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->dist_abs_extr_1(), before);
    CHECK("drag undone");
    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    CHECK("drag redone");
}

void TestPlanRepaint::holesMadeUndoneRedone()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("holes")));
    w.modoOperativoPoligoni = modoManoLibera;
    const QList<QRectF> shapes = {QRectF(at(0.2, 0.2), at(0.6, 0.7)), QRectF(at(0.25, 0.25), at(0.35, 0.4)),
                                  QRectF(at(0.42, 0.55), at(0.54, 0.66))};
    QList<CTipoSolSpezRec*> polygons;
    for (const QRectF& r : shapes) {
        tool("toolButton_Poligoni");
        dragPath({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        CTipoSolSpezRec* made = nullptr;
        for (QGraphicsItem* item : w.currentLayer()->childItems()) {
            auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
            if (polygon && !polygons.contains(polygon))
                made = polygon;
        }
        QVERIFY(made);
        polygons << made;
    }
    // The outer one filled, so that the holes show.
    auto* solid = new CTipoFillBitmap(&w);
    solid->setFillBrush(QBrush(Qt::SolidPattern));
    w.bitmapFill.append(solid);
    CTipoSolSpezRec* outer = polygons.first();
    outer->setColoreArea(QColor(0, 0, 200));
    outer->setIndexFill(w.bitmapFill.size() - 1, bitmap);
    outer->update();
    // The last click leaves its mark: every picture below is taken after one
    // at the same place.
    click(at(0.95, 0.95));
    CHECK("three polygons");
    QList<QImage> pictures = {shownPixels(w.view()->viewport())};

    auto topEdge = [](const QGraphicsItem* item) {
        const QRectF box = item->sceneBoundingRect();
        return QPointF(box.left() + box.width() / 4, box.top());
    };
    for (int k = 1; k <= 2; ++k) {
        arrowFor("toolButton_Poligoni");
        click(topEdge(polygons.at(k)));
        QCOMPARE(selected(TYPE_POLYGON), 1);
        w.ui->actionFori->trigger();
        click(topEdge(outer));
        QVERIFY(polygons.at(k)->isHole());
        QCOMPARE(w.undoStack->undoText(), QStringLiteral("Fori"));
        click(at(0.95, 0.95));
        CHECK(k == 1 ? "one hole" : "two holes");
        pictures << shownPixels(w.view()->viewport());
        QVERIFY(differingPixels(pictures.at(k), pictures.at(k - 1)) > 100);
    }

    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!polygons.at(2)->isHole());
    CHECK("second undone");
    QCOMPARE(differingPixels(shownPixels(w.view()->viewport()), pictures.at(1)), 0);
    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    CHECK("second redone");
    QCOMPARE(differingPixels(shownPixels(w.view()->viewport()), pictures.at(2)), 0);
    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    CHECK("both undone");
    QCOMPARE(differingPixels(shownPixels(w.view()->viewport()), pictures.at(0)), 0);
}

// A circle chosen for a hole becomes the polygon of its outline in the
// filled polygon it pierces, as one step undone and redone whole.
void TestPlanRepaint::circleHoleMadeUndoneRedone()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("circle hole")));
    w.modoOperativoPoligoni = modoManoLibera;
    const QRectF r(at(0.2, 0.2), at(0.7, 0.7));
    tool("toolButton_Poligoni");
    dragPath({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    QCOMPARE(count(TYPE_POLYGON), 1);
    CTipoSolSpezRec* outer = nullptr;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            outer = polygon;
    }
    QVERIFY(outer);
    auto* solid = new CTipoFillBitmap(&w);
    solid->setFillBrush(QBrush(Qt::SolidPattern));
    w.bitmapFill.append(solid);
    outer->setColoreArea(QColor(0, 0, 200));
    outer->setIndexFill(w.bitmapFill.size() - 1, bitmap);
    outer->update();
    tool("toolButton_Cerchi");
    dragPath({at(0.45, 0.45), at(0.55, 0.45)});
    QCOMPARE(count(TYPE_CIRCLE), 1);
    click(at(0.95, 0.95));
    CHECK("polygon and circle");
    const QImage before = shownPixels(w.view()->viewport());

    arrowFor("toolButton_Cerchi");
    click(edge(TYPE_CIRCLE));
    QCOMPARE(selected(TYPE_CIRCLE), 1);
    w.ui->actionFori->trigger();
    const QRectF box = outer->sceneBoundingRect();
    click(QPointF(box.left() + box.width() / 4, box.top()));
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Fori"));
    QCOMPARE(outer->holes().size(), 1);
    QCOMPARE(count(TYPE_CIRCLE), 0);
    click(at(0.95, 0.95));
    CHECK("circle hole");
    const QImage pierced = shownPixels(w.view()->viewport());
    QVERIFY(differingPixels(pierced, before) > 100);

    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(outer->holes().isEmpty());
    QCOMPARE(count(TYPE_CIRCLE), 1);
    CHECK("hole undone");
    QCOMPARE(differingPixels(shownPixels(w.view()->viewport()), before), 0);
    QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(outer->holes().size(), 1);
    CHECK("hole redone");
    QCOMPARE(differingPixels(shownPixels(w.view()->viewport()), pierced), 0);
}

// The long runs of lines of a large floor are drawn band by band on threads:
// on screen they give the pixels of the one call, lines across the bands'
// edges and the view's included.
void TestPlanRepaint::linesOnThreadsAsInOneCall()
{
    MainWindow w;
    QVERIFY(showQuiet(w, QStringLiteral("threads")));
    // Lines as a drawing read from a file has them, some across the view's
    // edges; and a few drawn with the line tool among them.
    QPen read(Qt::black, 1.40607, Qt::SolidLine, Qt::SquareCap);
    read.setCosmetic(true);
    QPen hair(Qt::darkBlue, 1, Qt::SolidLine, Qt::SquareCap);
    hair.setCosmetic(true);
    QRandomGenerator rng(5);
    for (int i = 0; i < 600; ++i) {
        const QPointF a = at(rng.bounded(1.1) - 0.05, rng.bounded(1.1) - 0.05);
        const qreal reach = i % 40 ? 60 : 900;
        auto* segment = new CTipoSegRec(
            QLineF(a, a + QPointF(rng.bounded(2 * reach) - reach, rng.bounded(2 * reach) - reach)),
            w.currentLayer(), &w);
        segment->setPen(i < 300 ? read : hair);
    }
    tool("toolButton_Linea");
    for (int i = 0; i < 3; ++i)
        dragPath({at(0.1 + 0.3 * i, 0.05), at(0.3 + 0.3 * i, 0.95)});
    QCOMPARE(count(TYPE_SEGMENTI), 603);
    const int minimum = BandedLines::minimumLines();
    auto restore = qScopeGuard([minimum] { BandedLines::setMinimumLines(minimum); });
    QWidget* viewport = m_w->view()->viewport();
    BandedLines::setMinimumLines(std::numeric_limits<int>::max());
    const QImage one = freshPixels(viewport);
    BandedLines::setMinimumLines(1);
    const QImage banded = freshPixels(viewport);
    QCOMPARE(banded, one);
    // And what the drawing's own repaints leave is a fresh repaint.
    // The last line drawn, picked and dropped with the mouse.
    arrowFor("toolButton_Linea");
    click(at(0.8, 0.5));
    QCOMPARE(selected(TYPE_SEGMENTI), 1);
    CHECK("picked");
    click(at(0.97, 0.03));
    CHECK("another picked or none");
}

void TestPlanRepaint::scenario_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("axes");
    QTest::newRow("small window") << QSize(1280, 800) << qreal(1) << false;
    QTest::newRow("small window, zoomed in") << QSize(1280, 800) << qreal(2.5) << false;
    QTest::newRow("large window") << QSize(1900, 1150) << qreal(1) << false;
    QTest::newRow("large window, zoomed out") << QSize(1900, 1150) << qreal(0.4) << false;
    // The axes are drawn over the drawing the view keeps: every step must
    // leave neither an axis nor the drawing under it behind.
    QTest::newRow("small window, mouse with axes") << QSize(1280, 800) << qreal(1) << true;
    QTest::newRow("large window zoomed in, mouse with axes") << QSize(1900, 1150) << qreal(2.5) << true;
}

void TestPlanRepaint::scenario()
{
    QFETCH(QSize, size);
    QFETCH(qreal, zoom);
    QFETCH(bool, axes);
    m_tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    m_tag.remove(QLatin1Char(','));

    MainWindow w;
    m_w = &w;
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    quietDrawingWindow(w);
    w.gPOG.selUltimoElem = false;
    if (axes != w.ui->actionMouse_con_assi->isChecked())
        w.ui->actionMouse_con_assi->trigger();
    QCOMPARE(w.gPOG.assiMsVisibili, axes);
    w.view()->scale(zoom, zoom);
    w.view()->centerOn(0, 0);
    settlePaint();
    CHECK("opened");
    m_toScene = w.view()->viewportTransform().inverted();
    const QByteArray empty = floorRecord(w.currentLayer());

    // Four walls round a room.
    tool("toolButton_Muri");
    const QPointF a = at(0.25, 0.25), b = at(0.65, 0.25), c = at(0.65, 0.7), d = at(0.25, 0.7);
    dragPath({a, b});
    CHECK("first wall");
    dragPath({b, c});
    CHECK("second wall");
    dragPath({c, d});
    dragPath({d, a});
    CHECK("room");
    hover(at(0.5, 0.5));
    CHECK("hover");
    // A pixel at a time, over the walls just drawn, and along the borders.
    {
        const QPointF pixel = m_toScene.map(QPointF(1, 1)) - m_toScene.map(QPointF(0, 0));
        for (int i = 1; i <= 3; ++i)
            hover(at(0.65, 0.7) + pixel * i);
        CHECK("hover by a pixel");
        hover(at(0, 0.5));
        hover(at(0.5, 0));
        hover(at(0, 0));
        CHECK("hover at the border");
    }
    // Turned with the drafting angle, and straight again.
    w.scene()->setAngleMouseAxes(-30);
    hover(at(0.45, 0.3));
    hover(at(0.5, 0.35));
    CHECK("axes turned");
    w.scene()->setAngleMouseAxes(0);
    hover(at(0.55, 0.4));
    CHECK("axes straight again");

    QCOMPARE(count(TYPE_WALL), 4);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Inserimento Muro"));

    // A window in the top wall, by its width dragged along it.
    tool("toolButton_Aperture");
    dragPath({at(0.35, 0.25), at(0.45, 0.25)});
    CHECK("opening");
    QCOMPARE(count(TYPE_OPENING), 1);

    // Segments and shapes beside the room.
    tool("toolButton_Linea");
    dragPath({at(0.1, 0.1), at(0.2, 0.15)});
    CHECK("segment");
    tool("toolButton_Rettangolo");
    dragPath({at(0.72, 0.2), at(0.85, 0.3)});
    CHECK("rectangle");
    tool("toolButton_Cerchi");
    dragPath({at(0.78, 0.5), at(0.84, 0.5)});
    CHECK("circle");
    tool("toolButton_Scale");
    dragPath({at(0.3, 0.8), at(0.6, 0.88)});
    CHECK("stairs");
    w.modoOperativoPoligoni = modoManoLibera;
    tool("toolButton_Poligoni");
    dragPath({at(0.3, 0.35), at(0.4, 0.35), at(0.4, 0.45), at(0.3, 0.45)});
    CHECK("polygon");
    tool("toolButton_Testo");
    click(at(0.5, 0.5));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Soggiorno"));
    CHECK("text typed");
    tool("toolButton_Freccia");
    click(at(0.95, 0.95));
    CHECK("text ended");
    tool("toolButton_Disegna");
    tool("toolButton_Dimension");
    for (const QPointF& p : {at(0.25, 0.18), at(0.45, 0.18), at(0.65, 0.18)})
        click(p);
    QTest::keyClick(w.view(), Qt::Key_Return);
    CHECK("chain traced");
    hover(at(0.45, 0.12));
    CHECK("chain follows");
    click(at(0.45, 0.12));
    CHECK("chain placed");
    QCOMPARE(count(TYPE_DIMENSION), 1);
    QCOMPARE(count(TYPE_SEGMENTI), 1);
    QCOMPARE(count(TYPE_RECT), 1);
    QCOMPARE(count(TYPE_CIRCLE), 1);
    QCOMPARE(count(TYPE_STAIRS), 1);
    QCOMPARE(count(TYPE_POLYGON), 1);
    QCOMPARE(count(TYPE_TEXT), 1);

    // Selecting and deselecting: the arrow picks the kind of the tool
    // chosen last.
    arrowFor("toolButton_Rettangolo");
    // Held half way, the band shows over the drawing and the axes.
    hover(at(0.7, 0.15));
    press(at(0.7, 0.15));
    for (int k = 1; k <= 4; ++k)
        drag(at(0.7 + 0.025 * k, 0.15 + 0.025 * k));
    CHECK("band held");
    for (int k = 5; k <= 8; ++k)
        drag(at(0.7 + 0.025 * k, 0.15 + 0.025 * k));
    release(at(0.9, 0.35));
    QCOMPARE(selected(TYPE_RECT), 1);
    CHECK("rubber band");
    click(at(0.95, 0.95));
    QCOMPARE(selected(TYPE_RECT), 0);
    CHECK("deselected");
    arrowFor("toolButton_Muri");
    click(middle(TYPE_WALL, at(0.65, 0.5)));
    QCOMPARE(selected(TYPE_WALL), 1);
    CHECK("wall picked");
    click(at(0.95, 0.95));
    CHECK("wall let go");

    // The rectangle picked on its outline, dragged away, and its base
    // typed on its page.
    arrowFor("toolButton_Rettangolo");
    const QPointF side = edge(TYPE_RECT);
    click(side);
    QCOMPARE(selected(TYPE_RECT), 1);
    CHECK("rectangle picked");
    dragPath({side, side + (at(0.76, 0.4) - at(0.72, 0.25))});
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));
    CHECK("moved");
    QVERIFY(w.ui->lineEditBase->isVisible());
    typeInto(w.ui->lineEditBase, QStringLiteral("150"), Qt::Key_Return);
    CHECK("base typed");
    click(at(0.95, 0.95));
    CHECK("rectangle let go");

    // A segment's end dragged by its grip.
    arrowFor("toolButton_Linea");
    click(at(0.15, 0.125));
    QCOMPARE(selected(TYPE_SEGMENTI), 1);
    CHECK("segment picked");
    dragPath({at(0.2, 0.15), at(0.22, 0.2)});
    CHECK("grip dragged");
    click(at(0.95, 0.95));
    CHECK("segment let go");

    // The circle picked on its outline, the pointer on it first as a
    // hand's is, and its radius typed on its page.
    arrowFor("toolButton_Cerchi");
    click(edge(TYPE_CIRCLE));
    QCOMPARE(selected(TYPE_CIRCLE), 1);
    CHECK("circle picked");
    QVERIFY(w.ui->lineEditRaggioX->isVisible());
    typeInto(w.ui->lineEditRaggioX, QStringLiteral("120"), Qt::Key_Return);
    CHECK("radius typed");
    click(at(0.95, 0.95));
    CHECK("circle let go");

    // The segment picked and deleted.
    arrowFor("toolButton_Linea");
    click(middle(TYPE_SEGMENTI, at(0.16, 0.15)));
    QCOMPARE(selected(TYPE_SEGMENTI), 1);
    QTest::keyClick(w.view(), Qt::Key_Delete);
    QCOMPARE(count(TYPE_SEGMENTI), 0);
    CHECK("deleted");

    const QByteArray edited = floorRecord(w.currentLayer());
    const int steps = w.undoStack->index();

    // Undo to the empty sheet, every step repainted; redo to the drawing.
    QStringList undone;
    while (w.undoStack->canUndo()) {
        undone << w.undoStack->undoText();
        QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
        CHECK(qPrintable(QStringLiteral("undo %1").arg(undone.size())));
    }
    QCOMPARE(floorRecord(w.currentLayer()), empty);
    QStringList redone;
    while (w.undoStack->canRedo()) {
        QTest::keyClick(w.view()->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        redone.prepend(w.undoStack->undoText());
        CHECK(qPrintable(QStringLiteral("redo %1").arg(redone.size())));
    }
    QCOMPARE(redone, undone);
    QCOMPARE(floorRecord(w.currentLayer()), edited);
    QCOMPARE(w.undoStack->index(), steps);

    // Zoomed out and in again.
    QWheelEvent wheel(QPointF(100, 100), w.view()->viewport()->mapToGlobal(QPoint(100, 100)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view()->viewport(), &wheel);
    CHECK("zoomed out");
    // Scrolled by the wheel: the screen's pixels move, the axes with them;
    // the one along the top wall shows where it went.
    hover(at(0.5, 0.25));
    CHECK("on the top wall");
    QWheelEvent scroll(QPointF(300, 200), w.view()->viewport()->mapToGlobal(QPoint(300, 200)), QPoint(),
                       QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view()->viewport(), &scroll);
    CHECK("scrolled");
    hover(w.view()->mapToScene(QPoint(310, 190)));
    CHECK("scrolled, then moved");

    // Saved, closed and opened again: the same drawing, the same pixels.
    // A folder of its own: another run of this test may save at the same time.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("planrepaint-%1.vltc").arg(m_tag));
    {
        FileDialogAnswer answer(file);
        w.ui->actionSalva_col_nome->trigger();
        QVERIFY(answer.seen());
    }
    QVERIFY(QFileInfo::exists(file));
    const QTransform view = w.view()->transform();
    MainWindow again;
    m_w = &again;
    again.resize(size);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(again.loadFile(file));
    CHECK("reopened");
    // The same elements in the same stacking order, each at the height in
    // it that it was saved with.
    const auto heights = [](MainWindow& window) {
        QList<qreal> list;
        for (QGraphicsItem* item : CSerialize::childVisibleItems(window.currentLayer()))
            list << item->zValue();
        return list;
    };
    QCOMPARE(heights(again), heights(w));
    const auto kinds = [](MainWindow& window) {
        QList<int> list;
        for (QGraphicsItem* item : CSerialize::childVisibleItems(window.currentLayer()))
            list << item->type();
        return list;
    };
    QCOMPARE(kinds(again), kinds(w));
    for (int type : {TYPE_WALL, TYPE_OPENING, TYPE_SEGMENTI, TYPE_RECT, TYPE_CIRCLE, TYPE_STAIRS, TYPE_POLYGON,
                     TYPE_TEXT, TYPE_DIMENSION}) {
        m_w = &w;
        const int before = count(type);
        m_w = &again;
        QCOMPARE(count(type), before);
    }
    QCOMPARE(again.view()->transform(), view);
}

// The example shipped with the program opens whole on screen, and stays
// whole when the user picks, zooms and lets go.
void TestPlanRepaint::shippedExample()
{
    m_tag = QStringLiteral("example");
    MainWindow w;
    m_w = &w;
    w.resize(1600, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(InstallPaths::examplesDir() + QStringLiteral("/Esempio_pianta.vltc")));
    CHECK("opened");
    QVERIFY(count(TYPE_TEXT) > 0);
    m_toScene = w.view()->viewportTransform().inverted();
    tool("toolButton_Freccia");
    dragPath({at(0.05, 0.05), at(0.95, 0.95)});
    CHECK("all banded");
    click(at(0.99, 0.99));
    CHECK("let go");
    QWheelEvent wheel(QPointF(300, 300), w.view()->viewport()->mapToGlobal(QPoint(300, 300)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view()->viewport(), &wheel);
    CHECK("zoomed in");
    // The whole floor selected and deleted at once, and back.
    w.ui->actionSeleziona_piano_attivo->trigger();
    const int all = count(TYPE_TEXT) + count(TYPE_WALL);
    QCOMPARE(selected(TYPE_TEXT) + selected(TYPE_WALL), all);
    QTest::keyClick(w.view()->viewport(), Qt::Key_Delete);
    QCOMPARE(count(TYPE_TEXT) + count(TYPE_WALL), 0);
    CHECK("floor deleted");
    w.undoStack->undo();
    QCOMPARE(count(TYPE_TEXT) + count(TYPE_WALL), all);
    CHECK("deletion undone");
    w.undoStack->redo();
    QCOMPARE(count(TYPE_TEXT) + count(TYPE_WALL), 0);
    CHECK("deletion redone");
}

QTEST_MAIN(TestPlanRepaint)
#include "tst_planrepaint.moc"
