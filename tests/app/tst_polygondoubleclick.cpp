// A double click on the plan view ends the outline being drawn, as Return
// does: the polygon keeps the clicked vertices, a dimension chain goes on to
// be placed, and nothing under the pointer takes the double click.
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

// Looks at the floor's direct children only and skips those marked deleted, so an element that was
// removed but still hangs on the floor doesn't count. The cast goes by the item's type number, so
// T needs its own Type value.
template <typename T>
QList<T*> onFloor(CTipoLucRec* floor)
{
    QList<T*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* e = qgraphicsitem_cast<T*>(child); e && !e->deleted())
            out.append(e);
    }
    return out;
}

// Order and starting vertex matter: the same outline begun at another corner does not match. Each
// pair of points may lie up to 0.01 scene units apart, which absorbs rounding in the trip through
// the view.
bool samePoints(const QPolygonF& got, const QPolygonF& wanted)
{
    if (got.size() != wanted.size())
        return false;
    for (int i = 0; i < got.size(); ++i) {
        if (QLineF(got.at(i), wanted.at(i)).length() > 0.01)
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each data row. The first two tests
// share the fixture's window, so whatever a row changes there has to be put back; the last test
// builds a window of its own.
class TestPolygonDoubleClick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void doubleClickEnds_data();
    void doubleClickEnds();
    void strayClicksAddNothing_data();
    void strayClicksAddNothing();
    void strayClickInANewUsersWindow_data();
    void strayClickInANewUsersWindow();

private:
    void click(QPointF p);
    // The second click of a double click, as the toolkit delivers it.
    void doubleClick(QPointF p);

    // One fixture serves the whole run. The two pointers below are borrowed from it and are
    // fetched afresh in init for each row.
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestPolygonDoubleClick::initTestCase()
{
    QVERIFY(showQuietWindow(*m_fixture.window()));
}

// The polygon and dimension modes are set for each row, so no row depends on what an earlier one
// left selected.
void TestPolygonDoubleClick::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->modoOperativoPoligoni = modoPoligono;
    m_w->modoOperativoQuote = kOrizzontaleVerticale;
}

// Runs even when a check has failed and returned early, so it can't assume that the outline was
// finished. The Escape presses go straight to the scene and need no keyboard focus. The fixture
// ends its floor last, after the drawing has been dropped and the mode reset.
void TestPolygonDoubleClick::cleanup()
{
    // Whatever a failed case left in progress goes before its floor does.
    for (int i = 0; i < 2; ++i) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(m_w->scene(), &esc);
    }
    m_w->scene()->sceneMode = kSelectObject;
    m_fixture.end();
}

void TestPolygonDoubleClick::click(QPointF p)
{
    viewPressAt(m_w, p);
    viewReleaseAt(m_w, p);
}

// The full sequence is press, release, double click, release: the double click event stands in for
// the second press. The leading click is what marks the vertex at p, so a caller must not click
// there beforehand unless it wants a repeated point.
void TestPolygonDoubleClick::doubleClick(QPointF p)
{
    click(p);
    QWidget* viewport = m_w->view()->viewport();
    const QPoint at = m_w->view()->mapFromScene(p);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// The tool column holds the button's object name, which the test uses both to find the button and
// to choose which checks apply.
void TestPolygonDoubleClick::doubleClickEnds_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("overObject");

    QTest::newRow("polygon") << "toolButton_Poligoni" << false;
    QTest::newRow("polygon ending on an object") << "toolButton_Poligoni" << true;
    QTest::newRow("dimension chain") << "toolButton_Dimension" << false;
    QTest::newRow("dimension chain ending on an object") << "toolButton_Dimension" << true;
}

void TestPolygonDoubleClick::doubleClickEnds()
{
    QFETCH(QString, tool);
    QFETCH(bool, overObject);
    const QList<QPointF> clicks{{250, 250}, {450, 250}, {450, 400}};
    if (overObject) {
        // An object whose box holds the last vertex.
        const QRectF r(420, 370, 60, 60);
        // The square runs from (420, 370) to (480, 430), so the last vertex at (450, 400) is its
        // centre, 30 units from each side. The pointer is then inside the object but not on one of
        // its lines.
        QList<QGraphicsItem*> sides{new CTipoSegRec(QLineF(r.topLeft(), r.topRight()), m_floor, m_w),
                                    new CTipoSegRec(QLineF(r.topRight(), r.bottomRight()), m_floor, m_w),
                                    new CTipoSegRec(QLineF(r.bottomRight(), r.bottomLeft()), m_floor, m_w),
                                    new CTipoSegRec(QLineF(r.bottomLeft(), r.topLeft()), m_floor, m_w)};
        QVERIFY(CTipoObjRec::createObjFromList(m_w, sides, m_floor, true));
        m_w->scene()->clearSelection();
        // Building the object must not count as a step, because the test later expects exactly one
        // for the outline.
        m_w->undoStack->clear();
    }
    auto* button = m_w->findChild<QToolButton*>(tool);
    QVERIFY(button);
    button->click();
    quietDrawingWindow(*m_w);

    // Nothing under the pointer may open a dialog on the double click.
    ModalWatch anyDialog(QDialog::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    // Three vertices come from two plain clicks and the click inside doubleClick. The double click
    // event itself must only end the outline, not add a fourth point.
    click(clicks.at(0));
    click(clicks.at(1));
    doubleClick(clicks.at(2));

    QCOMPARE(anyDialog.shown(), 0);
    Scene* scene = m_w->scene();
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());
    // The whole outline is one undo step, not one per vertex. For a dimension chain the step is
    // already there before the line is placed.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Aggiungi elemento"));
    const QPolygonF wanted(QVector<QPointF>(clicks.cbegin(), clicks.cend()));
    if (tool == QLatin1String("toolButton_Poligoni")) {
        const QList<CTipoSolSpezRec*> polygons = onFloor<CTipoSolSpezRec>(m_floor);
        QCOMPARE(polygons.size(), 1);
        // A stray fourth vertex from the double click fails here on size alone, 4 against 3, and
        // the message reports the count found.
        QVERIFY2(samePoints(polygons.first()->getScenePolygon(), wanted),
                 qPrintable(QStringLiteral("%1 vertices").arg(polygons.first()->polygon().size())));
        // The tool stays active after the outline ends, ready for another.
        QCOMPARE(scene->sceneMode, kDrawPolygon);
    } else {
        // Traced, and its line follows the pointer until a click places it.
        const QList<CTipoQuoteRec*> chains = onFloor<CTipoQuoteRec>(m_floor);
        QCOMPARE(chains.size(), 1);
        QCOMPARE(chains.first()->getScenePolygon().size(), clicks.size());
        QCOMPARE(scene->sceneMode, kPosDimension);
        // The chain waiting to be placed must be the very element found on the floor, not a second
        // copy.
        QCOMPARE(scene->dimensionToDraw.data(), chains.first());
        // This click, 50 units above the chain's first leg at y = 250, places the line. It must
        // take the scene from placing back to drawing without creating another dimension.
        click(QPointF(350, 200));
        QCOMPARE(scene->sceneMode, kDrawDimension);
        QVERIFY(!scene->dimensionToDraw);
        QCOMPARE(onFloor<CTipoQuoteRec>(m_floor).size(), 1);
    }

    // Pending painting is finished first, so the comparison sees the final state of the viewport.
    // An empty result means no mismatch.
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QString mismatch =
        screenMismatch(viewport, QStringLiteral("doubleclick-%1").arg(tool),
                      QTest::currentDataTag());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Two kinds by six gestures give twelve rows. The gesture text is also what the test compares to
// pick its branch, so both places must change together; the last gesture has no comparison and
// falls to the final else.
void TestPolygonDoubleClick::strayClicksAddNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("gesture");
    for (int kind : {int(dueDim), int(solaio)}) {
        const char* name = kind == dueDim ? "polygon" : "slab";
        for (const char* gesture : {"click, Return", "double click", "two clicks on one spot, Return",
                                    "click, double click a hair away", "click, click a pixel away, Return",
                                    "click, double click two pixels away"})
            QTest::addRow("%s: %s", name, gesture) << kind << QString(gesture);
    }
}

// An outline whose clicks all mark one place (within the snap distance) is
// no element and no step: a stray click leaves nothing behind, in plan, in
// 3D or in the file.
void TestPolygonDoubleClick::strayClicksAddNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, gesture);
    CTipoSolSpezRec* def = m_w->defaultPolygon();
    // The kind is changed on the window's default polygon, so the old one is kept and restored
    // once the gesture is over, before the checks on its result can return early.
    const tipoSolido kept = def->tipo3D();
    def->setTipo3D(tipoSolido(kind));
    auto* button = m_w->findChild<QToolButton*>("toolButton_Poligoni");
    QVERIFY(button);
    button->click();
    quietDrawingWindow(*m_w);
    m_w->undoStack->clear();
    const QPointF p(300, 300);
    // The size of one view pixel in scene units: at a horizontal scale of 2 it is 0.5. This keeps
    // the offsets below the same on screen at any zoom.
    const qreal pixel = 1 / m_w->view()->transform().m11();
    const auto returnKey = [this] { QTest::keyClick(m_w->view()->viewport(), Qt::Key_Return); };
    if (gesture == QLatin1String("click, Return")) {
        click(p);
        returnKey();
    } else if (gesture == QLatin1String("double click")) {
        doubleClick(p);
    } else if (gesture == QLatin1String("two clicks on one spot, Return")) {
        click(p);
        click(p);
        returnKey();
    } else if (gesture == QLatin1String("click, double click a hair away")) {
        click(p);
        // The offset makes the two points unequal as numbers, so an exact comparison of
        // coordinates would not be enough to see them as one place.
        doubleClick(p + QPointF(0.0001, 0));
    } else if (gesture == QLatin1String("click, click a pixel away, Return")) {
        click(p);
        click(p + QPointF(pixel, 0));
        returnKey();
    } else {
        click(p);
        // Two pixels on both axes is about 2.8 pixels along the diagonal, the widest spread among
        // these gestures.
        doubleClick(p + QPointF(2 * pixel, 2 * pixel));
    }
    def->setTipo3D(kept);
    Scene* scene = m_w->scene();
    QVERIFY(!scene->getPolyToDraw());
    QVERIFY(!scene->faseInserimento());
    const QList<CTipoSolSpezRec*> polygons = onFloor<CTipoSolSpezRec>(m_floor);
    // The message is built even when the check passes, so the conditional keeps first() from being
    // called on an empty list.
    QVERIFY2(polygons.isEmpty(),
             qPrintable(QStringLiteral("%1 vertices").arg(polygons.isEmpty() ? 0 : polygons.first()->polygon().size())));
    // onFloor passes over deleted elements, so this also rules out an outline that was added and
    // then removed by a recorded step.
    QCOMPARE(m_w->undoStack->count(), 0);
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("strayclick"), gesture);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Here kind is an index into the polygon combo box, not a tipoSolido value as in the test above.
void TestPolygonDoubleClick::strayClickInANewUsersWindow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("then");
    for (int kind : {1, 2}) {
        const char* name = kind == 1 ? "slab" : "roof";
        for (const char* then : {"Escape", "Return", "double click", "arrow tool", "wall tool"})
            QTest::addRow("%s: %s", name, then) << kind << QString(then);
    }
}

// The same in a window with a new user's settings (the grid and the snaps
// on, the plan camera shown): one click, then whatever ends the tool,
// leaves no element, shown or hidden, and no step.
void TestPolygonDoubleClick::strayClickInANewUsersWindow()
{
    QFETCH(int, kind);
    QFETCH(QString, then);
    // quietDrawingWindow is deliberately not called on this window, as the case is about the
    // settings it would otherwise start with.
    MainWindow w;
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // With the transform reset, one scene unit is one pixel. Centring comes afterwards because the
    // scroll position depends on the scale.
    w.view()->resetTransform();
    w.view()->centerOn(QPointF(300, 300));
    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Poligoni->click();
    // Chosen on the page, as the user picks it.
    w.ui->comboBox_Poligono->setCurrentIndex(kind);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit w.ui->comboBox_Poligono->activated(kind);
    w.undoStack->clear();
    settlePaint();
    CTipoLucRec* floor = w.currentLayer();
    // The baseline is taken after the tool and kind are chosen, so only the click and what follows
    // it can make a difference. Polygons are counted over the whole scene, as some may exist
    // outside this floor.
    const QByteArray before = floorRecord(floor);
    const int children = floor->childItems().size();
    int polygonsBefore = 0;
    for (QGraphicsItem* item : w.scene()->items())
        polygonsBefore += qgraphicsitem_cast<CTipoSolSpezRec*>(item) ? 1 : 0;
    const QPointF p(300.4, 300.3);
    viewClickAt(&w, p);
    QWidget* viewport = w.view()->viewport();
    if (then == QLatin1String("Escape")) {
        QTest::keyClick(viewport, Qt::Key_Escape);
    } else if (then == QLatin1String("Return")) {
        QTest::keyClick(viewport, Qt::Key_Return);
    } else if (then == QLatin1String("double click")) {
        viewDoubleClickAt(&w, p);
    } else if (then == QLatin1String("arrow tool")) {
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    } else {
        QTest::mouseClick(w.ui->toolButton_Muri, Qt::LeftButton);
    }
    settlePaint();
    QVERIFY(!w.scene()->getPolyToDraw());
    // Unlike onFloor, this also collects hidden and deleted polygons. Each is described for the
    // failure message, for example "1 vertices, hidden, live".
    QStringList left;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(child))
            left << QStringLiteral("%1 vertices, %2, %3")
                        .arg(polygon->polygon().size())
                        .arg(polygon->isVisible() ? "shown" : "hidden")
                        .arg(polygon->deleted() ? "deleted" : "live");
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
    // The child count catches leftovers of other types, and the record comparison catches a change
    // to the floor that adds no child.
    QCOMPARE(floor->childItems().size(), children);
    QCOMPARE(floorRecord(floor), before);
    QCOMPARE(w.undoStack->count(), 0);
    // Nor anywhere else in the scene.
    int polygons = 0;
    for (QGraphicsItem* item : w.scene()->items())
        polygons += qgraphicsitem_cast<CTipoSolSpezRec*>(item) ? 1 : 0;
    QCOMPARE(polygons, polygonsBefore);
}

VELTOCAD_TEST_MAIN(TestPolygonDoubleClick)
#include "tst_polygondoubleclick.moc"
