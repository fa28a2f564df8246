// The drawing of the vector view in the window's vector scene: where a
// vertex lands, fills, seams and pens by mode, the section outlines and
// segments by projection, cloud points near the section plane by the
// window's check boxes, a wall cut by the near plane seen in the window
// as a fresh render shows it, and a stored view that draws the same.
#include <QCheckBox>
#include <QDockWidget>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Puts a one-square polygon list in place of the given pointer and sets its count to match. The
// old pointer is overwritten without being freed, so callers pass lists of the unit that are still
// empty after resetState.
void squareInto(gpc_polygon*& list, qint32& count, double x0, double y0, double x1, double y1,
                QVector<float> colour = {1, 1, 1, 1})
{
    list = new gpc_polygon[1];
    count = 1;
    // Comes first, so that the contour and the colour are put into a cleared polygon.
    zeroPol(&list[0]);
    hiddentest::square(list[0], x0, y0, x1, y1, -5);
    list[0].red = colour[0];
    list[0].green = colour[1];
    list[0].blue = colour[2];
    list[0].alpha = colour[3];
}

// Collects the faces of the scene. Ascending order lists the bottom item first, and items of equal
// stacking come in the order they were added, so an index here follows the order of drawing. The
// cast gives null for other kinds of item, which are passed over.
QList<QGraphicsPathItem*> paths(QGraphicsScene* scene)
{
    QList<QGraphicsPathItem*> out;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
        if (auto* p = qgraphicsitem_cast<QGraphicsPathItem*>(item))
            out << p;
    return out;
}

// The same for line items. The checks on edges[k] and dots[i] depend on this order.
QList<QGraphicsLineItem*> lines(QGraphicsScene* scene)
{
    QList<QGraphicsLineItem*> out;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
        if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(item))
            out << l;
    return out;
}

// Colour with alpha, width, cosmetic flag and cap, so that a change in one of them shows as a
// different text.
QString penText(const QPen& p)
{
    return QString("pen %1 %2 %3 %4").arg(p.color().name(QColor::HexArgb)).arg(p.widthF()).arg(p.isCosmetic()).arg(p.capStyle());
}

// Every item of the scene as text: kind, geometry rounded, pen and brush.
QStringList described(QGraphicsScene* scene)
{
    // Rounds to three decimals, so 99.99996 and 100 read alike and noise from storing a value does
    // not count as a difference.
    const auto r = [](double v) { return QString::number(std::round(v * 1000) / 1000); };
    QStringList out;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (auto* p = qgraphicsitem_cast<QGraphicsPathItem*>(item)) {
            QString text = "path";
            const QPainterPath path = p->path();
            // The element type is written with the point, so a path that starts a new outline
            // differs from one that draws a line to the same place.
            for (int e = 0; e < path.elementCount(); ++e)
                text += QString(" %1:%2,%3").arg(path.elementAt(e).type).arg(r(path.elementAt(e).x)).arg(r(path.elementAt(e).y));
            out << text + " " + penText(p->pen()) + QString(" brush %1 %2").arg(p->brush().color().name(QColor::HexArgb)).arg(p->brush().style());
        } else if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
            const QLineF g = l->line();
            out << QString("line %1,%2 %3,%4 ").arg(r(g.x1())).arg(r(g.y1())).arg(r(g.x2())).arg(r(g.y2())) + penText(l->pen());
        } else {
            // Other kinds leave only their type number, yet still count in the list and hold their
            // place in its order.
            out << QString("item %1").arg(item->type());
        }
    }
    return out;
}

} // namespace

// Works on the HiddenLineUnit that belongs to the fixture's window. A case either fills the unit's
// lists by hand or lets it build a model from walls, then has it draw and reads the result back
// from the window's vector scene. removeOK selects the kind of drawing: 0 the model, 1 the
// removal, 2 the union.
class TestHiddenLineDisegno : public QObject
{
    Q_OBJECT

    FloorFixture m_fixture{true};
    // Set afresh by init for each row; the window below is fetched once and shared by all of them.
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
    QGraphicsScene* scene() { return m_w->getVectorScene(); }

    // Empties the unit and the scene and puts the switches the cases change back to their start
    // values. Besides init and cleanup, storedViewDrawsTheSame calls it between saving and
    // loading.
    void resetState()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
        hl.deinitializeView();
        hl.deinitializeModel();
        hl.removeOK = 0;
        hl.viewOnlySez = false;
        hl.scalaView = 1;
        parametriVR().isRealUnion = true;
        hl.viewJoined = true;
        hl.forceCreateModel = true;
        if (scene())
            scene()->clear();
    }
    // Sets the camera at (0, 1000) in plan, looking level at the origin from height 100. The near
    // plane then lies at y = 1000 - nearDistance: 500 puts it at y 500, and 1000 puts it at y 0.
    // Projection 1 is orthographic and 0 is central.
    void lookAlongY(int projection, double nearDistance)
    {
        cameraItem* camera = m_w->mycamera;
        camera->setLine(QLineF(QPointF(0, 1000), QPointF(0, 0)));
        camera->setAltezzaCamera(100);
        camera->setAltezzaOsservato(100);
        camera->setDistanzaMinima(nearDistance);
        camera->setDistanzaMassima(20000);
        camera->setAngoloCampo(60);
        camera->setTipoProiezione(projection);
    }
    // A run as the refresh makes it: the model, the removal, the drawing.
    void run()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
        scene()->clear();
        // QVERIFY returns from run alone: a failed step skips the drawing, and the calling case
        // goes on to its own checks.
        QVERIFY(hl.createModel(m_w));
        hl.forceRemoval = true;
        // Here false is the good result, unlike createModel, which returns true.
        QVERIFY(!hl.startRemoval(m_w));
        hl.drawRect(m_w);
    }

private slots:
    void initTestCase()
    {
        m_w = m_fixture.window();
        QVERIFY(m_w);
    }
    // The order matters: the floors already present are hidden before begin supplies the one that
    // is to be seen, and the unit is reset before the camera is set for the row.
    void init()
    {
        defaultParametriVR();
        // qAsConst keeps the loop from detaching the shared container.
        for (CTipoLucRec* f : qAsConst(m_w->mainHdl))
            f->setLcVis3D(false);
        m_floor = m_fixture.begin();
        m_floor->setLcVis3D(true);
        resetState();
        // An orthographic camera unless a case says otherwise.
        lookAlongY(1, 5);
        // With both boxes off no cloud points are drawn; cloudPoints switches them on row by row.
        m_w->ui->checkBox_3dView->setChecked(false);
        m_w->ui->checkBox_3dView_sotto->setChecked(false);
    }
    // Clears the unit and the scene while the floor they were drawn from is still there, and only
    // then ends the fixture's round.
    void cleanup()
    {
        resetState();
        m_fixture.end();
    }
    void vertexPlaces_data();
    void vertexPlaces();
    void fillColours_data();
    void fillColours();
    void seamsInTheFaceColour_data();
    void seamsInTheFaceColour();
    void modelOnlyOutlinesAndSegments();
    void segmentsByProjection_data();
    void segmentsByProjection();
    void sectionsOnly();
    void cloudPoints_data();
    void cloudPoints();
    void wallCutByTheNearPlane();
    void storedViewDrawsTheSame_data();
    void storedViewDrawsTheSame();
    void storedViewKeepsNoEarlierOpenLines();
};

void TestHiddenLineDisegno::vertexPlaces_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("at");
    // Both axes are turned round and multiplied by the scale: (100, 50) becomes (-100, -50), and
    // at scale 2 (-200, -100).
    QTest::newRow("scale 1") << 1.0 << QPointF(-100, -50);
    QTest::newRow("scale 2") << 2.0 << QPointF(-200, -100);
}

void TestHiddenLineDisegno::vertexPlaces()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(double, scale);
    QFETCH(QPointF, at);
    hl.scalaView = scale;
    // In this mode drawRect takes its faces from pListInit.
    hl.removeOK = 1;
    squareInto(hl.pListInit, hl.nPolDrawInit, 0, 0, 100, 50);
    hl.drawRect(m_w);
    const QList<QGraphicsPathItem*> found = paths(scene());
    QCOMPARE(found.size(), 1);
    const QPainterPath path = found.first()->path();
    // Element 2 is the corner opposite the origin. The origin itself stays at 0, 0 whatever the
    // scale and would prove nothing.
    QCOMPARE(QPointF(path.elementAt(2)), at);
    // No separate edges after the removal alone.
    QVERIFY(lines(scene()).isEmpty());
}

void TestHiddenLineDisegno::fillColours_data()
{
    QTest::addColumn<QVector<float>>("colour");
    QTest::addColumn<QColor>("fill");
    // Channels are cut to whole numbers, not rounded: 0.5 * 255 = 127.5 gives 127.
    QTest::newRow("red at half") << QVector<float>{1, 0, 0, 0.5f} << QColor(255, 0, 0, 127);
    QTest::newRow("truncated") << QVector<float>{0.2f, 0.4f, 0.6f, 1} << QColor(51, 102, 153, 255);
    // 1.5 * 255 lies beyond 255, and QColor turns invalid when a channel is out of range.
    QTest::newRow("above 1: no colour") << QVector<float>{1.5f, 0, 0, 1} << QColor();
}

void TestHiddenLineDisegno::fillColours()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(QVector<float>, colour);
    QFETCH(QColor, fill);
    hl.removeOK = 1;
    squareInto(hl.pListInit, hl.nPolDrawInit, 0, 0, 10, 10, colour);
    hl.drawRect(m_w);
    const QList<QGraphicsPathItem*> found = paths(scene());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->brush().color(), fill);
    // The pattern stays solid even in the row whose colour is invalid.
    QCOMPARE(found.first()->brush().style(), Qt::SolidPattern);
    QCOMPARE(found.first()->pen().color(), QColor(Qt::black));
    // A cosmetic pen keeps its width on the screen at any zoom.
    QVERIFY(found.first()->pen().isCosmetic());
}

void TestHiddenLineDisegno::seamsInTheFaceColour_data()
{
    QTest::addColumn<bool>("joined");
    QTest::newRow("visible pieces") << false;
    QTest::newRow("joined faces") << true;
}

// In the union mode viewJoined decides which of two lists is drawn, and the edges come as separate
// lines on top of the fill.
void TestHiddenLineDisegno::seamsInTheFaceColour()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(bool, joined);
    hl.removeOK = 2;
    hl.viewJoined = joined;
    const QVector<float> green{0, 1, 0, 1};
    // Both lists are filled, with squares of different size, so the width of the drawn path, 10 or
    // 20, tells which one was used.
    squareInto(hl.pListPolDraw, hl.nPolDraw, 0, 0, 10, 10, green);
    squareInto(hl.pListPolDrawSmall, hl.nPolDrawSmall, 0, 0, 20, 20, green);
    gpc_polygon& face = joined ? hl.pListPolDrawSmall[0] : hl.pListPolDraw[0];
    // The flag on vertex 1 belongs to the edge from vertex 1 to vertex 2. At 0 that edge is a seam
    // and takes the face's green, while the other three stay black.
    face.contours[0].vertices[1].edge_flag = 0;
    hl.drawRect(m_w);
    QCOMPARE(paths(scene()).size(), 1);
    QCOMPARE(paths(scene()).first()->path().boundingRect().width(), joined ? 20.0 : 10.0);
    const QList<QGraphicsLineItem*> edges = lines(scene());
    QCOMPARE(edges.size(), 4);
    // The lines follow the vertices in order, each starting at its own vertex with both signs
    // turned.
    for (int k = 0; k < 4; ++k) {
        const gpc_point& from = face.contours[0].vertices[k];
        QCOMPARE(edges[k]->line().p1(), QPointF(-from.x, -from.y));
        QCOMPARE(edges[k]->pen().color(), k == 1 ? QColor(0, 255, 0) : QColor(Qt::black));
        QCOMPARE(edges[k]->pen().widthF(), 1.0);
    }
}

// Without the removal a face is only an outline in its own colour, and the section segments are
// drawn as thicker black lines.
void TestHiddenLineDisegno::modelOnlyOutlinesAndSegments()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    hl.removeOK = 0;
    hl.perspectiveOn = false;
    squareInto(hl.pListPolygonStart, hl.nTotPoly, 0, 0, 10, 10, {0, 0.5f, 0, 0.4f});
    hl.listSegm = new tipoSeg[1];
    // The count goes with the array: the drawing has no other way to know its length.
    hl.nTotSegSez = 1;
    hl.listSegm[0].x1 = 0;
    hl.listSegm[0].y1 = 0;
    hl.listSegm[0].x2 = 300;
    hl.listSegm[0].y2 = 0;
    hl.drawRect(m_w);
    const QList<QGraphicsPathItem*> found = paths(scene());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->brush().style(), Qt::NoBrush);
    // Green is 0.5 * 255 cut to 127. The face's alpha of 0.4 is not used, so the outline is
    // opaque.
    QCOMPARE(found.first()->pen().color(), QColor(0, 127, 0, 255));
    QCOMPARE(found.first()->pen().widthF(), 1.0);
    const QList<QGraphicsLineItem*> segments = lines(scene());
    QCOMPARE(segments.size(), 1);
    // Only the sign of x shows here: 300 becomes -300, with y at 0.
    QCOMPARE(segments.first()->line(), QLineF(0, 0, -300, 0));
    QCOMPARE(segments.first()->pen().widthF(), 3.0);
    QCOMPARE(segments.first()->pen().color(), QColor(Qt::black));
    QVERIFY(segments.first()->pen().isCosmetic());
}

void TestHiddenLineDisegno::segmentsByProjection_data()
{
    QTest::addColumn<int>("projection");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("drawn");
    // One segment over the faces, one far outside them.
    QTest::newRow("orthographic, model") << 1 << 0 << 2;
    // Central projection leaves out the segment at 500 to 600, since the faces end at 100.
    QTest::newRow("central, model") << 0 << 0 << 1;
    QTest::newRow("orthographic, removal") << 1 << 1 << 2;
    QTest::newRow("central, removal") << 0 << 1 << 1;
}

void TestHiddenLineDisegno::segmentsByProjection()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(int, projection);
    QFETCH(int, mode);
    QFETCH(int, drawn);
    // Set on the camera and not on the unit, because drawRect works out perspectiveOn anew; the
    // check after the drawing confirms it.
    m_w->mycamera->setTipoProiezione(projection);
    hl.removeOK = qint16(mode);
    // The faces fill the list of either mode, so the segments have something to be measured
    // against in both.
    squareInto(hl.pListPolygonStart, hl.nTotPoly, 0, 0, 100, 100);
    squareInto(hl.pListInit, hl.nPolDrawInit, 0, 0, 100, 100);
    const QVector<QLineF> segments{QLineF(10, 10, 20, 10), QLineF(500, 500, 600, 500)};
    // The model mode draws its segments from listSegm, the removal from advancedLines, each with a
    // count of its own.
    if (mode == 0) {
        hl.listSegm = new tipoSeg[2];
        hl.nTotSegSez = 2;
        for (int i = 0; i < 2; ++i) {
            hl.listSegm[i].x1 = segments[i].x1();
            hl.listSegm[i].y1 = segments[i].y1();
            hl.listSegm[i].x2 = segments[i].x2();
            hl.listSegm[i].y2 = segments[i].y2();
        }
    } else {
        hl.advancedLines = new tipoSeg[2];
        hl.lastObjAdvancedLines = 2;
        for (int i = 0; i < 2; ++i) {
            hl.advancedLines[i].x1 = segments[i].x1();
            hl.advancedLines[i].y1 = segments[i].y1();
            hl.advancedLines[i].x2 = segments[i].x2();
            hl.advancedLines[i].y2 = segments[i].y2();
        }
    }
    hl.drawRect(m_w);
    QCOMPARE(hl.perspectiveOn, projection != 1);
    const QList<QGraphicsLineItem*> found = lines(scene());
    QCOMPARE(found.size(), drawn);
    // The segment over the faces comes first in both projections, with its coordinates turned
    // round.
    QCOMPARE(found.first()->line(), QLineF(-10, -10, -20, -10));
    for (QGraphicsLineItem* l : found)
        QCOMPARE(l->pen().widthF(), 3.0);
}

// With viewOnlySez set, the ordinary face in pListInit is left out although the mode would draw
// it. The section keeps its four edges and is filled with a fixed grey, not with the white given
// by squareInto.
void TestHiddenLineDisegno::sectionsOnly()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    hl.removeOK = 1;
    hl.viewOnlySez = true;
    squareInto(hl.pListInit, hl.nPolDrawInit, 0, 0, 10, 10);
    squareInto(hl.pListPolSezSmall, hl.nTotPolSezSmall, 0, 0, 5, 5);
    hl.drawRect(m_w);
    const QList<QGraphicsPathItem*> found = paths(scene());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->brush().color(), QColor(150, 150, 150, 220));
    QCOMPARE(lines(scene()).size(), 4);
}

void TestHiddenLineDisegno::cloudPoints_data()
{
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("sectionColour");
    QTest::addColumn<QVector<QPointF>>("drawn");
    // Points 3 cm from the plane at heights 150 and 50 (h is 100), one far
    // from it; seen from +y, x turns round and the height goes up the page.
    const QPointF high(20, -50), low(-30, 50);
    QTest::newRow("neither") << false << false << true << QVector<QPointF>{};
    QTest::newRow("above alone") << true << false << true << QVector<QPointF>{high};
    QTest::newRow("below alone") << false << true << true << QVector<QPointF>{low};
    QTest::newRow("both") << true << true << true << QVector<QPointF>{high, low};
    QTest::newRow("both, own colours") << true << true << false << QVector<QPointF>{high, low};
}

// Draws a three-point cloud near the section plane with no model built, then draws again with the
// model marked as out of date.
void TestHiddenLineDisegno::cloudPoints()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(bool, above);
    QFETCH(bool, below);
    QFETCH(bool, sectionColour);
    QFETCH(QVector<QPointF>, drawn);
    // Puts the section plane at y 500, so the points at y 503 and 497 are 3 away and the one at
    // 700 is 200 away.
    lookAlongY(1, 500);
    m_floor->setQuotaLuc(0);
    // Splits the points into above and below: 150 is above 100 and lands at page y -50, while 50
    // is below and lands at +50.
    m_floor->setQuotaSezioneCloud(100);
    m_w->pnAtt = m_w->mainHdl.indexOf(m_floor);
    m_w->gPOE.oKColoreSezionePianta = sectionColour;
    m_w->ui->checkBox_3dView->setChecked(above);
    m_w->ui->checkBox_3dView_sotto->setChecked(below);

    auto* cloud = new CTipoCloudRec(m_floor);
    cloud->setMyDocument(m_w);
    auto* part = new RAzEDPointcloud(m_w);
    // Each point is x, height, y. The colours keep alpha in the top byte and red in the lowest, so
    // 0x8000ff00 is green with alpha 128.
    part->setPunti({20, 150, 503, -30, 50, 497, 0, 120, 700}, {0xff0000ffu, 0x8000ff00u, 0xffffffffu});
    cloud->aggiungiParte(part);

    // The view is set directly because createModel is not run here. Height is the second
    // coordinate and the drawing's y the third, as in the points.
    hl.gluLookAtVR(0, 100, 1000, 0, 100, 0, 0, 1, 0, m_w);
    // Needed for the points to appear at all; the end of this case shows that a pending model
    // suppresses them.
    hl.forceCreateModel = false;
    hl.removeOK = 1;
    // A leftover point that drawRect has to discard, also in the row where nothing is drawn.
    hl.listSectionPointsCloud = {QPointF(1, 1)};
    hl.drawRect(m_w);
    QCOMPARE(hl.listSectionPointsCloud, drawn);
    // The depths run parallel to the points: for the one at y 503 the depth is 1000 - 503 = 497.
    QCOMPARE(hl.listSectionPointsCloudZ.size(), drawn.size());
    const QList<QGraphicsLineItem*> dots = lines(scene());
    QCOMPARE(dots.size(), drawn.size());
    for (int i = 0; i < dots.size(); ++i) {
        QCOMPARE(dots[i]->line().p1(), drawn[i]);
        // A dot is a line of almost no length whose round cap makes a disc as wide as the pen.
        QVERIFY(dots[i]->line().length() < 1e-3);
        const QPen pen = dots[i]->pen();
        QCOMPARE(pen.capStyle(), Qt::RoundCap);
        QCOMPARE(pen.widthF(), m_w->gPOE.dimensionePunti);
        const QColor own = drawn[i] == QPointF(20, -50) ? QColor(255, 0, 0, 255) : QColor(0, 255, 0, 128);
        QCOMPARE(pen.color(), sectionColour ? m_w->gPOE.coloreSezionePianta : own);
    }
    // Depth: the view's z (the drawing's y less 1000) turned round.
    if (!drawn.isEmpty())
        QVERIFY(std::fabs(hl.listSectionPointsCloudZ.first()
                          - (1000 - (drawn.first() == QPointF(20, -50) ? 503 : 497)))
                < 1e-3);

    // Not while the model is out of date.
    scene()->clear();
    hl.forceCreateModel = true;
    hl.drawRect(m_w);
    QVERIFY(hl.listSectionPointsCloud.isEmpty());
    QVERIFY(lines(scene()).isEmpty());
    // Neither init nor resetState touches this option, so the case puts it back itself.
    m_w->gPOE.oKColoreSezionePianta = true;
    // Deleted before cleanup ends the round of the floor it was created on.
    delete cloud;
}

// Runs the whole way from a wall to the pixels: model, removal, drawing, and what the window then
// shows.
void TestHiddenLineDisegno::wallCutByTheNearPlane()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    GraphicsViewVR* view = m_w->getVRGraphicsView();
    // The pixels are read from the window at the end, so it has to be exposed and of a useful size
    // first.
    QVERIFY(showQuietWindow(*m_w));
    bringForward(view);
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    QVERIFY(view->isVisible() && view->width() > 50 && view->height() > 50);

    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(-250, 0, 250, 0), 15);
    wall->setQuotaP(0, 0);
    wall->setAltezP(300, 300);
    // The near plane at the wall's axis.
    lookAlongY(1, 1000);
    // An odd value to start from, so the 100 found after the run must have been set by it.
    m_w->getProgressBarVR()->setMaximum(7);
    run();
    // The pass reports through the window's bar, in percent.
    QCOMPARE(m_w->getProgressBarVR()->maximum(), 100);
    // One wall cut along its length gives one section with four corners.
    QCOMPARE(hl.nTotPolSez, 1);
    QCOMPARE(hl.pListPolSez[0].contours[0].vertex_count, 4);

    QList<QGraphicsPathItem*> grey;
    for (QGraphicsPathItem* p : paths(scene()))
        if (p->brush().color() == QColor(150, 150, 150, 220))
            grey << p;
    // Picked by the section's fill colour, as the scene also holds the wall's ordinary faces.
    QCOMPARE(grey.size(), 1);
    QCOMPARE(grey.first()->brush().style(), Qt::SolidPattern);
    // Unlike the face outlines of the removal, this pen grows and shrinks with the zoom.
    QVERIFY(!grey.first()->pen().isCosmetic());
    QCOMPARE(grey.first()->pen().widthF(), 1.0);
    // The wall's cut: 500 across and 300 high, from 100 below the eye.
    const QRectF outline = grey.first()->path().boundingRect();
    QVERIFY2(std::fabs(outline.width() - 500) < 1e-6 && std::fabs(outline.height() - 300) < 1e-6,
             qPrintable(QString("%1 x %2").arg(outline.width()).arg(outline.height())));
    // Counts the black lines of width 3, the section's thick outline; a rectangular cut has four.
    int thick = 0;
    for (QGraphicsLineItem* l : lines(scene()))
        thick += l->pen().widthF() == 3.0 && l->pen().color() == QColor(Qt::black) ? 1 : 0;
    QCOMPARE(thick, 4);

    // What the window shows is what a fresh render shows.
    view->fitInView(scene()->itemsBoundingRect());
    // Lets the repaint caused by fitInView finish before the pixels are read.
    settlePaint();
    // The cut shows: much of the view is not background.
    const QImage shown = shownPixels(view->viewport());
    const QRgb background = scene()->backgroundBrush().color().rgb();
    int painted = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            painted += shown.pixel(x, y) != background ? 1 : 0;
    // At least a tenth of the view must differ from the background; otherwise two blank pictures
    // would pass the comparison below.
    QVERIFY2(painted > shown.width() * shown.height() / 10, qPrintable(QString::number(painted)));
    // An empty text means that the shown and the fresh picture agree.
    QVERIFY2(screenMismatch(view->viewport(), QStringLiteral("vettoriale"), QStringLiteral("wall")).isEmpty(),
             qPrintable(screenMismatch(view->viewport(), QStringLiteral("vettoriale"), QStringLiteral("wall"))));
}

void TestHiddenLineDisegno::storedViewDrawsTheSame_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("model only") << 0;
    QTest::newRow("removal") << 1;
    QTest::newRow("removal, pieces of the union mode") << 2;
}

// Describes the drawing as text, saves the view, wipes the unit, loads the view and expects the
// same text again.
void TestHiddenLineDisegno::storedViewDrawsTheSame()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(int, mode);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(-250, 0, 250, 0), 15);
    wall->setQuotaP(0, 0);
    wall->setAltezP(300, 300);
    // A second wall 200 behind the first as seen from the camera, so the removal has parts to
    // hide.
    addTestWall(m_floor, m_w, QLineF(-250, -200, 250, -200), 15);
    lookAlongY(1, 1000);
    scene()->clear();
    QVERIFY(hl.createModel(m_w));
    if (mode > 0) {
        hl.forceRemoval = true;
        QVERIFY(!hl.startRemoval(m_w));
    }
    // Set by hand after the removal, so that the same run can be stored in either drawing mode.
    hl.removeOK = qint16(mode);
    hl.viewJoined = false;
    hl.drawRect(m_w);
    const QStringList made = described(scene());
    // Guards against comparing two scenes that are nearly empty.
    QVERIFY(made.size() > 4);

    QByteArray bytes;
    {
        // The inner block closes the writing stream before the bytes are read. Writer and reader
        // must use the same stream version, since the encoding of Qt types depends on it.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        hl.saveVR(m_w, out);
    }
    // The scene is now empty and removeOK is 0, so what is drawn later has to come from the bytes.
    resetState();
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    // loadVR draws the view as well; no drawRect follows it here.
    hl.loadVR(in, m_w);
    // A read beyond the end of the data would have changed the status.
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(described(scene()), made);
}

// Loading must replace the unit's open lines even when the stored view brings none of its own.
void TestHiddenLineDisegno::storedViewKeepsNoEarlierOpenLines()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    // An open line of the last run, then a stored view without sections.
    hl.advancedLines = new tipoSeg[1];
    hl.lastObjAdvancedLines = 1;
    hl.advancedLines[0].x2 = 100;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Written by hand in place of saveVR. The stream carries no type marks, so the type and
        // order of each value have to match what loadVR reads.
        out << qint16(1) << false << 1.0 << 0.0f << 0.0f << qint32(0) << qint32(0);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    hl.loadVR(in, m_w);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Pointer and count have to be cleared together: a count of 1 left beside a null pointer would
    // make a later drawing read from it.
    QVERIFY(!hl.advancedLines);
    QCOMPARE(hl.lastObjAdvancedLines, 0);
    QVERIFY(scene()->items().isEmpty());
}

VELTOCAD_TEST_MAIN(TestHiddenLineDisegno)
#include "tst_hiddenlineunit_disegno.moc"
