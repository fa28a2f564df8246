// A hip roof drawn in the main window: the polygon tool's hip-roof mode
// chosen by mouse, the outline clicked on the plan view, and what the user
// then sees: the pitches, nothing selected, one undo step that gives the
// outline back, and a plan view equal to a fresh render.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// Collects the direct children of the floor in childItems() order. The tests match pitches to
// expected polygons by index, so they rely on that order. Polygons flagged as deleted can still
// hang below the floor after an edit or an undo, so they are filtered out here.
QList<CTipoSolSpezRec*> livePolygons(CTipoLucRec* floor)
{
    QList<CTipoSolSpezRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child); p && !p->deleted())
            out.append(p);
    }
    return out;
}

// The order and the starting corner count as well as the shape: the same outline begun at another
// corner, or closed by repeating its first point, does not match.
bool samePoints(const QPolygonF& got, const QPolygonF& wanted)
{
    if (got.size() != wanted.size())
        return false;
    for (int i = 0; i < got.size(); ++i) {
        if (QLineF(got.at(i), wanted.at(i)).length() > 1e-6)
            return false;
    }
    return true;
}

} // namespace

// Each test drives the real window through viewport events, then checks the floor's polygons, the
// undo stack and the pixels. init() and cleanup() bring the tool mode and the view back to a known
// state between tests.
class TestHipRoofDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawnOutlineBecomesHipRoof();
    void twoClickOutlineLeavesNothing();

private:
    void click(QPointF p);
    void doubleClick(QPointF p);
    // The polygon tool in its hip-roof mode, both chosen on the palette.
    void chooseHipRoof();
    // The view at half a pixel a centimetre over the test's outlines.
    void halfScaleView();

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestHipRoofDrawing::initTestCase()
{
    QVERIFY(showQuietWindow(*m_fixture.window()));
}

// The mode starts as the plain polygon one, so that chooseHipRoof() can tell that its click
// changed it. The slope of 30 degrees is what the expected ridge height is worked out from.
void TestHipRoofDrawing::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->modoOperativoPoligoni = modoPoligono;
    m_w->defaultPolygon()->pendenzaSol = 30;
}

// A failed check leaves a test early, perhaps with an outline half drawn, and this still runs. The
// Escapes go to the scene first, then tool, mode and view are put back, all before the fixture
// ends the floor.
void TestHipRoofDrawing::cleanup()
{
    for (int i = 0; i < 2; ++i) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(m_w->scene(), &esc);
    }
    m_w->modoOperativoPoligoni = modoPoligono;
    m_w->scene()->sceneMode = kSelectObject;
    m_w->view()->resetTransform();
    m_w->view()->centerOn(QPointF(400, 360));
    m_fixture.end();
}

void TestHipRoofDrawing::click(QPointF p)
{
    viewPressAt(m_w, p);
    viewReleaseAt(m_w, p);
}

// Follows the sequence a user's double click produces: press, release, double click, release. The
// fourth corner is therefore reported twice at one place, yet the outline must still come out with
// four points.
void TestHipRoofDrawing::doubleClick(QPointF p)
{
    click(p);
    QWidget* viewport = m_w->view()->viewport();
    const QPoint at = m_w->view()->mapFromScene(p);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

void TestHipRoofDrawing::chooseHipRoof()
{
    QTest::mouseClick(m_w->ui->toolButton_Poligoni, Qt::LeftButton);
    QToolButton* hip = m_w->ui->toolButton_poligono_2;
    QVERIFY(hip->isVisible());
    QTest::mouseClick(hip, Qt::LeftButton);
    QCOMPARE(m_w->modoOperativoPoligoni, modoPadiglione);
    QCOMPARE(m_w->scene()->sceneMode, kDrawPolygon);
    quietDrawingWindow(*m_w);
}

// The scale multiplies the current transform, hence the reset before it. The 1000 by 600 outline
// then takes 500 by 300 pixels, centred on its middle.
void TestHipRoofDrawing::halfScaleView()
{
    m_w->view()->resetTransform();
    m_w->view()->scale(0.5, 0.5);
    m_w->view()->centerOn(QPointF(500, 300));
}

void TestHipRoofDrawing::drawnOutlineBecomesHipRoof()
{
    halfScaleView();
    const QPolygonF outline({QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 600), QPointF(0, 600)});
    // The clicks land on these very points.
    for (const QPointF& p : outline)
        QCOMPARE(m_w->view()->mapToScene(m_w->view()->mapFromScene(p)), p);
    chooseHipRoof();
    click(outline.at(0));
    click(outline.at(1));
    click(outline.at(2));
    doubleClick(outline.at(3));

    Scene* scene = m_w->scene();
    QVERIFY(!scene->getPolyToDraw());
    QUndoStack* stack = m_w->undoStack;
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Tetto a padiglione"));
    // Equal slopes make the hips run at 45 degrees from the corners. Half the 600 depth is 300, so
    // the ridge lies at y = 300, from x = 300 to 1000 - 300 = 700. Each pitch begins with its
    // eave, in the order the sides were drawn: the long sides give trapezoids, the short ones
    // triangles.
    const QList<QPolygonF> wanted{
        QPolygonF({QPointF(0, 0), QPointF(1000, 0), QPointF(700, 300), QPointF(300, 300)}),
        QPolygonF({QPointF(1000, 0), QPointF(1000, 600), QPointF(700, 300)}),
        QPolygonF({QPointF(1000, 600), QPointF(0, 600), QPointF(300, 300), QPointF(700, 300)}),
        QPolygonF({QPointF(0, 600), QPointF(0, 0), QPointF(300, 300)})};
    QList<CTipoSolSpezRec*> pitches = livePolygons(m_floor);
    QCOMPARE(pitches.size(), 4);
    // The ridge is 300 in from the eaves: 300 * tan(30°) is about 173.2.
    const double ridge = 300 * std::tan(qDegreesToRadians(30.0));
    for (int i = 0; i < 4; ++i) {
        CTipoSolSpezRec* p = pitches.at(i);
        QCOMPARE(p->tipo3D(), tetto);
        QVERIFY2(samePoints(p->getScenePolygon(), wanted.at(i)), qPrintable(QString::number(i)));
        // The first two vertices of a pitch are the ends of its eave, at height 0; the remaining
        // one or two lie on the ridge.
        for (int k = 0; k < p->mz.size(); ++k)
            QVERIFY(std::fabs(p->mz.at(k) - (k < 2 ? 0.0 : ridge)) < 1e-6);
    }
    // The scene's selection and the window's own list are kept apart, so both are checked.
    QVERIFY(scene->selectedItems().isEmpty());
    QVERIFY(m_w->m_list_currentSelection.isEmpty());

    settlePaint();
    QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("hiproof"), QStringLiteral("built"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // One undo: the pitches go, the outline is back as drawn.
    stack->undo();
    // Only the outline may be left alive, with the default polygon's type instead of the roof type
    // its pitches had.
    const QList<CTipoSolSpezRec*> left = livePolygons(m_floor);
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first()->isVisible());
    QCOMPARE(left.first()->tipo3D(), m_w->defaultPolygon()->tipo3D());
    QVERIFY(samePoints(left.first()->getScenePolygon(), outline));
    settlePaint();
    mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("hiproof"), QStringLiteral("undone"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    stack->redo();
    // The list is read again, since the undo changed which polygons are alive; redo must give the
    // pitches back in the same order.
    pitches = livePolygons(m_floor);
    QCOMPARE(pitches.size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY(samePoints(pitches.at(i)->getScenePolygon(), wanted.at(i)));
}

// Two points enclose no area, so the drawing ends with no polygon and no undo step. The picture
// check catches a guide line left on the screen.
void TestHipRoofDrawing::twoClickOutlineLeavesNothing()
{
    chooseHipRoof();
    click(QPointF(200, 200));
    doubleClick(QPointF(500, 200));
    QVERIFY(!m_w->scene()->getPolyToDraw());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(livePolygons(m_floor).isEmpty());
    settlePaint();
    const QString mismatch =
        screenMismatch(m_w->view()->viewport(), QStringLiteral("hiproof"), QStringLiteral("nothing"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestHipRoofDrawing)
#include "tst_hiproofdrawing.moc"
