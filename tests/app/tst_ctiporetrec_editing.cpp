/*
 * Checks how a rectangle element is edited and converted: grip drags, labels, snapping,
 * transforms, undo snapshots, and the segments, lines, texts and cut pieces made from it. Most
 * tests place a rectangle on the fixture's floor, call one operation on it directly and compare
 * the result with numbers worked out by hand. The point to watch is the coordinate system: rect()
 * and grip positions are in the item's own coordinates, while centres, boxes and cut lines are in
 * the scene's. Grips and labels exist after addHandles() and addLabels(), so those calls come
 * before any look-up.
 */
#include "elements/ctiporetrec.h"

#include <cmath>

#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/geometrysnapshot.h"
#include "scene/scene.h"
#include "labelchildren.h"
#include "plainlengths.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"

namespace {

bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance;
}

// Two opposite corners fix position and size together, so no separate comparison of width and
// height is needed.
bool nearRect(const QRectF& a, const QRectF& b, double tolerance = 1e-6)
{
    return near(a.topLeft(), b.topLeft(), tolerance) && near(a.bottomRight(), b.bottomRight(), tolerance);
}

// Looks among the direct children and gives null when no grip has that index, as is the case
// before addHandles() has run.
RectHandle* grip(CTipoRetRec* r, int index)
{
    for (QGraphicsItem* child : r->childItems()) {
        auto* g = qgraphicsitem_cast<RectHandle*>(child);
        if (g && g->index() == index)
            return g;
    }
    return nullptr;
}

// Lists direct children, not deeper descendants. The floor can hold other items of the same type,
// so callers count before and after an operation or filter the list.
template <class T>
QList<T*> childrenOf(QGraphicsItem* parent)
{
    QList<T*> out;
    for (QGraphicsItem* child : parent->childItems()) {
        // qgraphicsitem_cast compares the item's type() with T::Type, so T needs its own Type
        // value for the match to mean anything.
        if (auto* t = qgraphicsitem_cast<T*>(child))
            out.append(t);
    }
    return out;
}

} // namespace

class TestCTipoRetRecEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gripDrags_data();
    void gripDrags();
    void gripsOfARotatedRectangle();
    void releaseRecentres();
    void labelsShowTheSides();
    void snapping_data();
    void snapping();
    void centreAndBoxInTheScene();
    void parallelGrowsBothSides_data();
    void parallelGrowsBothSides();
    void stretchAcrossAndBeside_data();
    void stretchAcrossAndBeside();
    void rotoTranslation();
    void mirrorThroughDeformation();
    void snapshotPutsBackRectAndHeights();
    void segmentsByKind_data();
    void segmentsByKind();
    void linesAreTheFourSides();
    void quantityText_data();
    void quantityText();
    void cutGivesPolygonPieces();
    void sceneSnapsToTheCorners();

private:
    CTipoRetRec* rectangle(const QRectF& r);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoRetRecEditing::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    w->setFileVersion(serieDocumento);
    usePlainLengths(w);
    // Units, decimals and separator are fixed here because quantityText() and labelsShowTheSides()
    // compare with literal figures such as "180000 cm2".
    w->FormatArea()->setUnitaDiMisuraArea(MyFormatter::kcentimetri);
    w->FormatArea()->setNumeroDecimali(0);
    w->FormatArea()->setCampo(0);
    w->FormatArea()->separatoreDecimale = QLatin1Char('.');
    w->FormatVolume()->setUnitaDiMisuraVolume(MyFormatter::kcentimetri);
    w->FormatVolume()->setNumeroDecimali(0);
    w->FormatVolume()->setCampo(0);
    w->FormatVolume()->separatoreDecimale = QLatin1Char('.');
}

void TestCTipoRetRecEditing::cleanup()
{
    m_fixture.end();
}

CTipoRetRec* TestCTipoRetRecEditing::rectangle(const QRectF& r)
{
    return addTestRectangle(m_floor, m_fixture.window(), r);
}

// --- grips ---

void TestCTipoRetRecEditing::gripDrags_data()
{
    QTest::addColumn<int>("index");
    // The drag target in the rectangle's own coordinates; gripDrags() maps it to the scene.
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("expected");
    // A 100 x 50 rectangle centred on its origin.
    QTest::newRow("0 moves it") << 0 << QPointF(20, 10) << QRectF(-30, -15, 100, 50);
    // The right side stays at 50, so the width becomes 50 + 70 = 120. The 3 in y has no effect,
    // since a side grip moves along one axis.
    QTest::newRow("1 left side") << 1 << QPointF(-70, 3) << QRectF(-70, -25, 120, 50);
    // The left side is dragged to 80, beyond the right one at 50. The two change places: the
    // rectangle runs from 50 to 80 with width 30, not -30.
    QTest::newRow("1 past the right side") << 1 << QPointF(80, 0) << QRectF(50, -25, 30, 50);
    QTest::newRow("2 right side") << 2 << QPointF(80, 0) << QRectF(-50, -25, 130, 50);
    // The bottom stays at 25 and the top goes to -40, which gives the height 65.
    QTest::newRow("3 top side") << 3 << QPointF(0, -40) << QRectF(-50, -40, 100, 65);
    QTest::newRow("4 bottom side") << 4 << QPointF(9, 30) << QRectF(-50, -25, 100, 55);
    // A corner grip moves two sides and leaves the opposite corner, here (50, 25), where it was.
    QTest::newRow("5 top-left") << 5 << QPointF(-60, -30) << QRectF(-60, -30, 110, 55);
    QTest::newRow("6 top-right") << 6 << QPointF(60, -30) << QRectF(-50, -30, 110, 55);
    QTest::newRow("7 bottom-right") << 7 << QPointF(60, 30) << QRectF(-50, -25, 110, 55);
    QTest::newRow("8 bottom-left") << 8 << QPointF(-60, 30) << QRectF(-60, -25, 110, 55);
}

void TestCTipoRetRecEditing::gripDrags()
{
    QFETCH(int, index);
    QFETCH(QPointF, to);
    QFETCH(QRectF, expected);
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    // A position away from the origin makes scene and item coordinates differ, so a missing
    // conversion would show up in the result.
    r->setPos(200, 100);
    r->addHandles();
    RectHandle* g = grip(r, index);
    QVERIFY(g);
    // Both points are handed over in scene coordinates, the old place of the grip first and the
    // new one second.
    r->handlePositionChange(r->mapToScene(g->pos()), r->mapToScene(to), g);
    QVERIFY2(nearRect(r->rect(), expected), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                           .arg(r->rect().x())
                                                           .arg(r->rect().y())
                                                           .arg(r->rect().width())
                                                           .arg(r->rect().height())));
    QVERIFY(r->rect().width() > 0 && r->rect().height() > 0);
}

void TestCTipoRetRecEditing::gripsOfARotatedRectangle()
{
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setTransform(QTransform().rotate(30));
    r->addHandles();
    // Eight grips for the sides and corners, plus number 0 at the origin.
    QCOMPARE(childrenOf<RectHandle>(r).size(), 9);
    // In its own coordinates the grips stay on the axis-aligned rectangle.
    QCOMPARE(grip(r, 7)->pos(), QPointF(50, 25));
    QCOMPARE(grip(r, 2)->pos(), QPointF(50, 0));
    // The turn reaches the grip through its parent: (50, 0) in the item lies at about (43.3, 25)
    // in the scene.
    QVERIFY(near(grip(r, 2)->scenePos(), QPointF(50 * std::cos(M_PI / 6), 50 * std::sin(M_PI / 6))));
    QCOMPARE(grip(r, 0)->zValue(), 10000.0);
    QCOMPARE(grip(r, 0)->pen().color(), handleOriginColor);
}

void TestCTipoRetRecEditing::releaseRecentres()
{
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setPos(200, 100);
    r->addHandles();
    // Moves the right side by 30 in the scene. During the drag the position stays at (200, 100)
    // and the rectangle grows to one side, from -50 to 80.
    r->handlePositionChange(QPointF(250, 100), QPointF(280, 100), grip(r, 2));
    QVERIFY(nearRect(r->rect(), QRectF(-50, -25, 130, 50)));
    // The centre, (15, 0) after the drag, becomes the item's origin. The position takes up the 15
    // and the rectangle starts at -65, so the left side stays at 150 in the scene: 200 - 50
    // before, 215 - 65 after.
    r->aggiornaPos();
    // Comes after aggiornaPos(), because the grips are placed from the rectangle that it has just
    // shifted.
    r->updateHandles();
    QVERIFY(nearRect(r->rect(), QRectF(-65, -25, 130, 50)));
    QVERIFY(near(r->pos(), QPointF(215, 100)));
    QCOMPARE(r->origine(), QPointF(0, 0));
    QCOMPARE(grip(r, 1)->pos(), QPointF(-65, 0));
    QCOMPARE(grip(r, 8)->pos(), QPointF(-65, 25));

    // Re-centring a rotated one keeps it where it is on the sheet.
    CTipoRetRec* turned = rectangle(QRectF(0, 0, 100, 50));
    turned->setTransform(QTransform().rotate(45));
    turned->setPos(10, 10);
    const QPolygonF before = turned->getScenePolygon();
    // The shift has to pass through the rotation: the centre (50, 25) turned by 45 degrees is
    // about (17.68, 53.03), so the position goes from (10, 10) to about (27.68, 63.03).
    turned->aggiornaPos();
    const QPolygonF after = turned->getScenePolygon();
    for (int i = 0; i < 4; ++i)
        QVERIFY(near(before.at(i), after.at(i), 1e-9));
    QVERIFY(near(turned->scenePos(), turned->getCenter(), 1e-9));
}

void TestCTipoRetRecEditing::labelsShowTheSides()
{
    CTipoRetRec* r = rectangle(QRectF(-100, -25, 200, 50));
    // The labels have to show sizes on the sheet, not those of rect(). Scaled by 2 in x, the sides
    // are 400 and 50, the perimeter is 900 and the area 20000.
    r->setTransform(QTransform::fromScale(2, 1));
    r->addLabels();
    const QList<LabelGraphics*> labels = labelsOf(r);
    QCOMPARE(labels.size(), 3);
    QStringList texts;
    for (LabelGraphics* label : labels)
        texts << label->toPlainText();
    // On the list, contains() wants a label whose whole text is "400.0". On texts.at(0) below it
    // is a search within the text, because that label holds perimeter and area together.
    QVERIFY2(texts.contains(QStringLiteral("400.0")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("50.0")), qPrintable(texts.join('|')));
    QVERIFY2(texts.at(0).contains(QStringLiteral("900.0")), qPrintable(texts.at(0)));
    QVERIFY2(texts.at(0).contains(QStringLiteral("20000")), qPrintable(texts.at(0)));
    // A change refreshes the same labels.
    r->setRect(QRectF(-100, -25, 200, 100));
    r->updateLabels();
    QCOMPARE(labelsOf(r).size(), 3);
    QStringList after;
    for (LabelGraphics* label : labelsOf(r))
        after << label->toPlainText();
    QVERIFY2(after.contains(QStringLiteral("100.0")), qPrintable(after.join('|')));
}

// --- snapping ---

void TestCTipoRetRecEditing::snapping_data()
{
    QTest::addColumn<bool>("vertices");
    QTest::addColumn<bool>("centroid");
    QTest::addColumn<bool>("axis");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("eps");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("expected");
    // A 100 x 50 rectangle at the origin; a 2 x 2 one tests the corner order.
    QTest::newRow("corner") << true << false << false << QPointF(48, 23) << 5.0 << true << int(kEstremo1)
                            << QPointF(50, 25);
    // The point is about 2.24 from the centre, within the eps of 5.
    QTest::newRow("centre") << false << true << false << QPointF(1, -2) << 5.0 << true << int(kBaricentro)
                            << QPointF(0, 0);
    // The answer is the nearest point on the bottom side, straight below the given one, and not an
    // end of that side.
    QTest::newRow("side") << false << false << true << QPointF(10, 24) << 5.0 << true << int(kAsse)
                          << QPointF(10, 25);
    // The nearest side is 20 away, well over eps, so the point has to come back unchanged.
    QTest::newRow("inside, far") << false << false << true << QPointF(10, 5) << 5.0 << false << int(kNulla)
                                 << QPointF(10, 5);
    // The point lies exactly on a corner, yet with the three options off nothing may be found.
    QTest::newRow("nothing on") << false << false << false << QPointF(50, 25) << 5.0 << false << int(kNulla)
                                << QPointF(50, 25);
}

void TestCTipoRetRecEditing::snapping()
{
    QFETCH(bool, vertices);
    QFETCH(bool, centroid);
    QFETCH(bool, axis);
    QFETCH(QPointF, point);
    QFETCH(double, eps);
    QFETCH(bool, found);
    QFETCH(int, kind);
    QFETCH(QPointF, expected);
    MainWindow* w = m_fixture.window();
    // The snap options belong to the window that the tests share. They are put back before the
    // comparisons, because a failing QCOMPARE leaves the function at once.
    const tipoPOG saved = w->gPOG;
    w->gPOG.aggancioVertici = vertices;
    w->gPOG.aggancioBaricentro = centroid;
    w->gPOG.aggancioAsse = axis;
    w->gPOG.aggancioOrtogonale = false;
    w->selezioneSenzaClick = false;
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    TipoSelezione k = kNulla;
    // findSnap() takes the point in and gives the snapped one back through the same variable, so
    // it works on a copy.
    QPointF p = point;
    const bool answer = r->findSnap(k, QPointF(500, 500), p, eps);
    w->gPOG = saved;
    QCOMPARE(answer, found);
    QCOMPARE(int(k), kind);
    QVERIFY(near(p, expected));
}

void TestCTipoRetRecEditing::centreAndBoxInTheScene()
{
    // Under an offset parent the centre is still a scene point.
    auto* holder = new QGraphicsRectItem(QRectF(0, 0, 1, 1), m_floor);
    holder->setPos(1000, 500);
    // Built directly, since rectangle() would put it on the floor and not under the offset holder.
    auto* r = new CTipoRetRec(QRectF(10, 10, 40, 20), holder);
    r->setMyDocument(m_fixture.window());
    r->setPos(5, 5);
    // Holder, position and centre in the item add up: 1000 + 5 + 30 = 1035 and 500 + 5 + 20 = 525.
    QCOMPARE(r->getCenter(), QPointF(1035, 525));
    QCOMPARE(r->getBox(), QRectF(1015, 515, 40, 20));
    // A corner within eps of two corners snaps to the bottom-left one.
    CTipoRetRec* tiny = rectangle(QRectF(0, 0, 2, 2));
    MainWindow* w = m_fixture.window();
    const tipoPOG saved = w->gPOG;
    w->gPOG.aggancioVertici = true;
    TipoSelezione k = kNulla;
    // The point is equally far, about 1.41, from the four corners, so the order in which they are
    // tried decides the answer.
    QPointF p(1, 1);
    QVERIFY(tiny->findSnap(k, QPointF(), p, 5));
    w->gPOG = saved;
    QCOMPARE(p, QPointF(0, 2));
}

// --- transforms ---

void TestCTipoRetRecEditing::parallelGrowsBothSides_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("free") << false;
    QTest::newRow("linked") << true;
}

void TestCTipoRetRecEditing::parallelGrowsBothSides()
{
    QFETCH(bool, linked);
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setCollegaDimensioni(linked);
    r->setPos(300, 200);
    // Each side moves out by 10, so both sizes grow by 20. A linked rectangle does so too: keeping
    // its proportions would give a height of 60 instead of 70.
    r->elaboraParallelo(10, false);
    QVERIFY(qFuzzyCompare(r->baseScena(), 120.0));
    QVERIFY(qFuzzyCompare(r->altezzaScena(), 70.0));
    QCOMPARE(r->collegaDimensioni(), linked);
    QVERIFY(near(r->getCenter(), QPointF(300, 200)));
    // A scaled one gives its scaling up for the new sizes.
    r->setTransform(QTransform::fromScale(2, 2));
    // The scaled rectangle measures 240 x 140 at this point. A free one keeps the height 140; a
    // linked one keeps its proportions, 300 x 70 / 120 = 175.
    r->setBaseScena(300);
    QCOMPARE(r->transform(), QTransform());
    QVERIFY(qFuzzyCompare(r->baseScena(), 300.0));
    QVERIFY(qFuzzyCompare(r->altezzaScena(), linked ? 175.0 : 140.0));
}

void TestCTipoRetRecEditing::stretchAcrossAndBeside_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QRectF>("expected");
    // A 100 x 50 rectangle from (0, 0); stretched by 10 before, 30 after.
    QTest::newRow("axis to the right") << QLineF(200, -100, 200, 100) << QRectF(-10, 0, 100, 50);
    // The whole rectangle lies after the axis, so it moves by the second amount, +30 in x. In the
    // first row it lies before the axis and moves by the first amount, towards negative x.
    QTest::newRow("axis to the left") << QLineF(-20, -100, -20, 100) << QRectF(30, 0, 100, 50);
    // With a horizontal axis the shift is in y: above the axis it is -10, below it +30.
    QTest::newRow("axis below") << QLineF(-100, 80, 300, 80) << QRectF(0, -10, 100, 50);
    QTest::newRow("axis above") << QLineF(-100, -20, 300, -20) << QRectF(0, 30, 100, 50);
}

void TestCTipoRetRecEditing::stretchAcrossAndBeside()
{
    QFETCH(QLineF, axis);
    QFETCH(QRectF, expected);
    CTipoRetRec* r = rectangle(QRectF(0, 0, 100, 50));
    r->stretch(axis, 10, 30);
    QVERIFY(nearRect(r->getBox(), expected));
    // A rectangle lying wholly on one side of the axis is moved, not resized.
    QCOMPARE(r->rect().size(), QSizeF(100, 50));
}

void TestCTipoRetRecEditing::rotoTranslation()
{
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setPos(100, 0);
    r->addHandles();
    // Shifted by (10, 20), then a quarter turn about the origin: the centre
    // (110, 20) goes to (-20, 110), as the polygon and the wall turn.
    r->rototrasla(QPointF(0, 0), QPointF(10, 20), 90, 1);
    QVERIFY(near(r->getCenter(), QPointF(-20, 110)));
    // The turn goes into the transform and leaves rect() alone; m11, the cosine of 90 degrees,
    // becomes 0.
    QCOMPARE(r->rect(), QRectF(-50, -25, 100, 50));
    QVERIFY(qFuzzyCompare(r->baseScena(), 100.0));
    QVERIFY(std::fabs(r->transform().m11()) < 1e-9);
    QVERIFY(near(grip(r, 0)->scenePos(), QPointF(-20, 110)));
    // The shift has to end up in the position. A translation left in the transform as well would
    // count a second time in scene coordinates.
    QCOMPARE(r->transform().m31(), 0.0);
    QCOMPARE(r->transform().m32(), 0.0);
}

void TestCTipoRetRecEditing::mirrorThroughDeformation()
{
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setPos(100, 40);
    // A factor of -1 in x about the origin takes the centre from (100, 40) to (-100, 40). The base
    // still reads +100, so the negative factor does not reach the reported size.
    r->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), -1, 1, 1);
    QVERIFY(near(r->getCenter(), QPointF(-100, 40)));
    QVERIFY(qFuzzyCompare(r->baseScena(), 100.0));
    // With these flags the centre stays at (-100, 40); it neither goes back to (100, 40) nor
    // crosses to y = -40.
    r->inverti(QPointF(0, 0), Ogre::Vector3(0, 0, 0), true, false);
    QVERIFY(near(r->getCenter(), QPointF(-100, 40)));
}

void TestCTipoRetRecEditing::snapshotPutsBackRectAndHeights()
{
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setTipo3D(prisma);
    r->setQuota(10);
    r->setAltezza(200);
    // Taken after the solid, quota and height are set and before the two changes, so these are the
    // values that restore() has to bring back.
    const GeometrySnapshot snapshot(r);
    r->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), 2, 3, 2);
    r->espandiRiduci(QPointF(5, 5));
    // Makes sure that the height really changed; otherwise the checks after restore() would pass
    // without proving anything.
    QVERIFY(r->altezza() != 200);
    snapshot.restore();
    QCOMPARE(r->rect(), QRectF(-50, -25, 100, 50));
    QCOMPARE(r->transform(), QTransform());
    QCOMPARE(r->quota(), 10.0);
    QCOMPARE(r->altezza(), 200.0);
}

// --- conversions ---

void TestCTipoRetRecEditing::segmentsByKind_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<int>("segments");
    QTest::newRow("flat") << int(dueDim) << 4;
    QTest::newRow("box") << int(prisma) << 4;
    // The four sides of the base and its two diagonals.
    QTest::newRow("pyramid") << int(piramide) << 6;
}

void TestCTipoRetRecEditing::segmentsByKind()
{
    QFETCH(int, solid);
    QFETCH(int, segments);
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setTipo3D(tipoSolido(solid));
    r->setPenSpessore(3);
    const int before = childrenOf<CTipoSegRec>(m_floor).size();
    r->convertToSegments(m_floor);
    const QList<CTipoSegRec*> made = childrenOf<CTipoSegRec>(m_floor);
    QCOMPARE(made.size() - before, segments);
    double total = 0;
    // Runs over every segment on the floor, not just the new ones, so the total is right as long
    // as the floor held none before.
    for (CTipoSegRec* seg : made) {
        total += seg->getLineaScene().length();
        QCOMPARE(seg->spessore(), 3);
    }
    // The sides add up to 300. Each diagonal of a 100 x 50 base is about 111.8, which brings the
    // pyramid to about 523.6.
    const double diagonals = solid == piramide ? 2 * std::hypot(100, 50) : 0;
    QVERIFY(std::fabs(total - (300 + diagonals)) < 1e-6);
    // The rectangle stays.
    QVERIFY(r->parentItem() == m_floor);
}

void TestCTipoRetRecEditing::linesAreTheFourSides()
{
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setPos(10, 10);
    const QList<QLineFEx> lines = r->convertToLines();
    QCOMPARE(lines.size(), 4);
    // The top-left corner (-50, -25) shifted by the position (10, 10). The first line starts there
    // and the last one ends there, so the outline is closed.
    QVERIFY(near(lines.at(0).p1(), QPointF(-40, -15)));
    QVERIFY(near(lines.at(3).p2(), QPointF(-40, -15)));
    // Each line has to lead back to the rectangle it was taken from.
    for (const QLineFEx& line : lines)
        QCOMPARE(line.parent(), static_cast<CTipiElementi*>(r));
}

void TestCTipoRetRecEditing::quantityText_data()
{
    QTest::addColumn<int>("solid");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // A third of base times height: 100 x 100 x 300 / 3.
    QTest::newRow("pyramid volume") << int(piramide) << 100.0 << 100.0 << 300.0 << int(kVolume)
                                    << "1000000 cm3";
    // Perimeter times height: 600 x 300.
    QTest::newRow("box sides") << int(prisma) << 200.0 << 100.0 << 300.0 << int(kSuperficiFianchi)
                               << "180000 cm2";
    // The faces are measured along the slope: half the base, 300, and the height, 400, give a
    // slant of 500, and four triangles of 600 x 500 / 2 make 600000.
    QTest::newRow("pyramid sides") << int(piramide) << 600.0 << 600.0 << 400.0 << int(kSuperficiFianchi)
                                   << "600000 cm2";
    QTest::newRow("pyramid top") << int(piramide) << 60.0 << 60.0 << 40.0 << int(kSupSuperiore) << "0 cm2";
    // A flat rectangle has no volume even though a height of 40 is set on it.
    QTest::newRow("flat volume") << int(dueDim) << 60.0 << 60.0 << 40.0 << int(kVolume) << "0 cm3";
    // The four sides, 400, plus 100 for one 10 x 10 face.
    QTest::newRow("box total") << int(prisma) << 10.0 << 10.0 << 10.0 << int(kSuperficieTotale) << "500 cm2";
    QTest::newRow("perimeter") << int(dueDim) << 10.0 << 20.0 << 10.0 << int(kPerimetro) << "60.0 cm";
    // This kind yields an empty text, and quantityText() then expects no text item.
    QTest::newRow("count") << int(prisma) << 10.0 << 20.0 << 10.0 << int(kNumero) << "";
}

void TestCTipoRetRecEditing::quantityText()
{
    QFETCH(int, solid);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, height);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    CTipoRetRec* r = rectangle(QRectF(-w / 2, -h / 2, w, h));
    r->setTipo3D(tipoSolido(solid));
    r->setAltezza(height);
    r->setTipoDiComputazione(TipoComputazione(kind));
    const QString text = r->testoComputo();
    // simplified() removes padding and repeated spaces, so the row does not depend on how the
    // number is padded.
    QCOMPARE(text.simplified(), expected);
    const int before = childrenOf<CTipoTxtRec>(m_floor).size();
    r->convertAttrToText();
    const QList<CTipoTxtRec*> texts = childrenOf<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size() - before, expected.isEmpty() ? 0 : 1);
    // Child items are listed in stacking order, with later siblings of equal z last, so the last
    // text is the new one. It is compared with the raw text, padding included.
    if (!expected.isEmpty())
        QCOMPARE(texts.last()->toPlainText(), text);
}

void TestCTipoRetRecEditing::cutGivesPolygonPieces()
{
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setPos(100, 0);
    r->setCodice(QStringLiteral("P3"));
    // The rectangle spans x from 50 to 150 in the scene, so a line at x = 80 leaves pieces of 30 x
    // 50 and 70 x 50.
    QVERIFY(r->Taglia(m_floor, m_floor, QLineF(80, -100, 80, 100)));
    QList<CTipoSolSpezRec*> pieces;
    for (CTipoSolSpezRec* p : childrenOf<CTipoSolSpezRec>(m_floor)) {
        // Leaves out hidden and deleted items, so the count covers the pieces that remain on the
        // sheet.
        if (p->isVisible() && !p->deleted())
            pieces.append(p);
    }
    QCOMPARE(pieces.size(), 2);
    double area = 0;
    for (CTipoSolSpezRec* p : pieces) {
        // Called before area() is read, so that the area belongs to the shape of the piece.
        p->areaPerimetro();
        area += p->area();
        QCOMPARE(p->codice(), QStringLiteral("P3"));
    }
    // 1500 and 3500 make up the whole 5000: nothing is lost or counted twice along the cut.
    QVERIFY(std::fabs(area - 5000) < 1e-6);
    // After the cut the rectangle is still there as an object, marked as deleted and hidden, so r
    // can still be read here.
    QVERIFY(r->deleted());
    QVERIFY(!r->isVisible());
}

void TestCTipoRetRecEditing::sceneSnapsToTheCorners()
{
    MainWindow* w = m_fixture.window();
    quietDrawingWindow(*w);
    w->modoDisegno = false;
    // aggiustaPunto() goes through the scene, unlike the direct findSnap() calls above, so the
    // option is set on the window and switched off again before the checks.
    w->gPOG.aggancioVertici = true;
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    r->setPos(200, 100);
    // A quarter turn takes (50, 25) to (-25, 50), and the position (200, 100) then gives (175,
    // 150). The point asked for lies about 1.41 from it.
    r->setTransform(QTransform().rotate(90));
    TipoSelezione kind = kNulla;
    // The corner (50, 25) turned a quarter lies at (175, 150) on the sheet.
    const QPointF p = w->scene()->aggiustaPunto(QPointF(0, 0), QPointF(176, 149), kind, nullptr, 1);
    w->gPOG.aggancioVertici = false;
    QVERIFY2(near(p, QPointF(175, 150), 1e-6), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
    QCOMPARE(kind, kEstremo1);
}

VELTOCAD_TEST_MAIN(TestCTipoRetRecEditing)
#include "tst_ctiporetrec_editing.moc"
