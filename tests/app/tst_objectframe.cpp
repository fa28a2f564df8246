// The object's frame on the plan view: corner grips dragged with and
// without keys scale and turn the object, pressed anywhere on their square
// whatever lies under it; the release leaves one undo step of its own.
#include "elements/ctipoobjrec.h"

#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <cmath>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "planscreen.h"
#include "ui_mainwindow.h"

namespace {

bool near(QPointF a, QPointF b, qreal tolerance = 1e-6)
{
    return QLineF(a, b).length() < tolerance;
}

QString text(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

qreal degrees(const QTransform& t)
{
    return std::atan2(t.m12(), t.m11()) * 180 / M_PI;
}

} // namespace

class TestObjectFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void gripDrag_data();
    void gripDrag();
    void pressAnywhereOnTheGrip_data();
    void pressAnywhereOnTheGrip();
    void gripsOnlyWhileSelected();
    void scaledAndDraggedAgain();
    void manyLetGoWithEsc();
    void heightFieldLeftToThePage();

private:
    // The rectangle (100, 100, 200, 100) of segments, grouped.
    CTipoObjRec* makeObject();
    // A cross of two segments in the same box: nothing on its corners.
    CTipoObjRec* makeCross();

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

namespace {

// Where the object's grip i stands in the scene, drawn or an item.
QPointF gripPlace(CTipoObjRec* object, int i)
{
    QVector<DescrizioneManiglia> grips;
    object->descriviManiglie(grips);
    for (const DescrizioneManiglia& d : qAsConst(grips)) {
        if (d.indice == i)
            return object->mapToScene(d.pos);
    }
    return QPointF(qQNaN(), qQNaN());
}

} // namespace

void TestObjectFrame::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestObjectFrame::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
}

void TestObjectFrame::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

CTipoObjRec* TestObjectFrame::makeObject()
{
    const QRectF r(100, 100, 200, 100);
    QList<QGraphicsItem*> items;
    items << new CTipoSegRec(QLineF(r.topLeft(), r.topRight()), m_floor, m_w)
          << new CTipoSegRec(QLineF(r.topRight(), r.bottomRight()), m_floor, m_w)
          << new CTipoSegRec(QLineF(r.bottomRight(), r.bottomLeft()), m_floor, m_w)
          << new CTipoSegRec(QLineF(r.bottomLeft(), r.topLeft()), m_floor, m_w);
    return CTipoObjRec::createObjFromList(m_w, items, m_floor, true);
}

CTipoObjRec* TestObjectFrame::makeCross()
{
    QList<QGraphicsItem*> items;
    items << new CTipoSegRec(QLineF(100, 150, 300, 150), m_floor, m_w)
          << new CTipoSegRec(QLineF(200, 100, 200, 200), m_floor, m_w);
    return CTipoObjRec::createObjFromList(m_w, items, m_floor, true);
}

// The grip pressed just inside its corner, the pointer let go at the end
// point; which scene point of the frame stays put, and where the corner
// that was at (300, 200) ends up.
void TestObjectFrame::gripDrag_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("fixed");
    QTest::addColumn<QPointF>("farCorner");
    QTest::addColumn<qreal>("sx");
    QTest::addColumn<qreal>("sy");
    QTest::addColumn<qreal>("turn");

    const int none = Qt::NoModifier;
    QTest::newRow("bottom-right scales, top-left stays")
        << QPointF(298, 198) << none << false << QPointF(398, 248) << 3 << QPointF(100, 100)
        << QPointF(398, 248) << 1.49 << 1.48 << 0.0;
    QTest::newRow("bottom-right with Shift: in proportion")
        << QPointF(298, 198) << int(Qt::ShiftModifier) << true << QPointF(398, 248) << 3 << QPointF(100, 100)
        << QPointF(398, 249) << 1.49 << 1.49 << 0.0;
    QTest::newRow("top-left scales, bottom-right stays")
        << QPointF(102, 102) << none << false << QPointF(52, 52) << 5 << QPointF(300, 200)
        << QPointF(300, 200) << 1.24 << 1.48 << 0.0;
    QTest::newRow("bottom-right past top-left: negative scale")
        << QPointF(298, 198) << none << false << QPointF(50, 198) << 3 << QPointF(100, 100)
        << QPointF(50, 198) << -0.25 << 0.98 << 0.0;
    // A quarter turn clockwise on the screen around the centre (200, 150).
    QTest::newRow("Ctrl turns about the centre")
        << QPointF(298, 198) << int(Qt::ControlModifier) << false << QPointF(152, 248) << 2
        << QPointF(200, 150) << QPointF(150, 250) << 1.0 << 1.0 << 90.0;
    // A quarter turn around the top-left corner.
    QTest::newRow("Alt turns about the opposite corner")
        << QPointF(298, 198) << int(Qt::AltModifier) << false << QPointF(2, 298) << 7 << QPointF(100, 100)
        << QPointF(0, 300) << 1.0 << 1.0 << 90.0;
    QTest::newRow("Ctrl+Alt does the same")
        << QPointF(298, 198) << int(Qt::AltModifier | Qt::ControlModifier) << false << QPointF(2, 298) << 7
        << QPointF(100, 100) << QPointF(0, 300) << 1.0 << 1.0 << 90.0;
    // A quarter turn counter-clockwise around the bottom-left corner.
    QTest::newRow("Alt on the top-right grip turns about the bottom-left")
        << QPointF(298, 102) << int(Qt::AltModifier) << false << QPointF(2, 2) << 10 << QPointF(100, 200)
        << QPointF(100, 0) << 1.0 << 1.0 << -90.0;
}

void TestObjectFrame::gripDrag()
{
    QFETCH(QPointF, press);
    QFETCH(int, mods);
    QFETCH(bool, shift);
    QFETCH(QPointF, end);
    CTipoObjRec* object = makeObject();
    QVERIFY(object);
    object->setSelected(true);
    // Shown, drawn by the floor: no item until one is used.
    QVERIFY(ManiglieDipinte::mostrate(object));
    QVERIFY(!object->cornerHandle(3));
    // Scene points of the frame's corners, as the object holds them.
    const QPointF tl = object->mapFromScene(QPointF(100, 100));
    const QPointF br = object->mapFromScene(QPointF(300, 200));
    const QPointF tr = object->mapFromScene(QPointF(300, 100));
    const QPointF bl = object->mapFromScene(QPointF(100, 200));
    const QPointF centre = object->mapFromScene(QPointF(200, 150));
    m_w->setWindowModified(false);
    const int steps = m_w->undoStack->count();

    QWindow* window = m_w->windowHandle();
    if (shift) {
        QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(m_w->scene()->m_shiftPressed);
    }
    viewPressAt(m_w, press, Qt::KeyboardModifiers(mods));
    QFETCH(int, mode);
    QCOMPARE(object->activeHandle(), mode);
    const QPointF middle = (press + end) / 2;
    viewDragTo(m_w, middle);
    viewDragTo(m_w, end);
    viewReleaseAt(m_w, end);
    if (shift)
        QTest::keyRelease(window, Qt::Key_Shift, Qt::NoModifier);

    QFETCH(QPointF, fixed);
    QFETCH(QPointF, farCorner);
    QFETCH(qreal, sx);
    QFETCH(qreal, sy);
    QFETCH(qreal, turn);
    const QPointF fixedLocal = mode == 2 ? centre : mode == 5 ? br : mode == 10 ? bl : tl;
    QVERIFY2(near(object->mapToScene(fixedLocal), fixed, 1e-6),
             qPrintable(text(object->mapToScene(fixedLocal))));
    QVERIFY2(near(object->mapToScene(br), farCorner, 1e-6), qPrintable(text(object->mapToScene(br))));
    Q_UNUSED(tr);
    QVERIFY2(std::fabs(object->scaleX() - sx) < 1e-9, qPrintable(QString::number(object->scaleX())));
    QVERIFY2(std::fabs(object->scaleY() - sy) < 1e-9, qPrintable(QString::number(object->scaleY())));
    const qreal off = std::fmod(object->rotationAngle() - turn + 540, 360) - 180;
    QVERIFY2(std::fabs(off) < 1e-6, qPrintable(QString::number(object->rotationAngle())));
    if (sx > 0)
        QVERIFY(std::fabs(std::fmod(degrees(object->transform()) - turn + 540, 360) - 180) < 1e-6);
    // The position is again the frame's centre.
    QVERIFY(near(object->mapToScene(object->boundingRect().center()), object->scenePos(), 1e-6));
    // The grips stand on the new corners.
    QVERIFY(near(gripPlace(object, 3), object->mapToScene(object->boundingRect().bottomRight())));
    QVERIFY(m_w->isWindowModified());
    // One step of its own, which takes the object back where it was and
    // puts it again where the drag left it.
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->ui->actionAnnulla->text(),
             mode >= 3 && mode <= 6 ? QStringLiteral("Annulla Ridimensiona oggetto")
                                    : QStringLiteral("Annulla Ruota oggetto"));
    const QTransform after = object->sceneTransform();
    const qreal afterX = object->scaleX();
    m_w->ui->actionAnnulla->trigger();
    QVERIFY2(near(object->mapToScene(br), QPointF(300, 200), 1e-6), qPrintable(text(object->mapToScene(br))));
    QVERIFY(near(object->mapToScene(tl), QPointF(100, 100), 1e-6));
    QVERIFY(near(gripPlace(object, 3), QPointF(300, 200), 1e-6));
    QCOMPARE(object->scaleX(), 1.0);
    QVERIFY(!m_w->isWindowModified());
    m_w->ui->actionRipristina->trigger();
    QCOMPARE(object->sceneTransform(), after);
    QCOMPARE(object->scaleX(), afterX);
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("objectframe"), "redone");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The bottom-right grip pressed on its centre and in each quarter of its
// square (4 px each side of the corner), over the object's own segments,
// over its empty corner, and over a loose segment drawn before it; dragged
// until the corner stands at (400, 250): half as large again both ways.
void TestObjectFrame::pressAnywhereOnTheGrip_data()
{
    QTest::addColumn<bool>("cross");
    QTest::addColumn<bool>("looseBelow");
    QTest::addColumn<QPointF>("press");

    const struct
    {
        const char* name;
        QPointF at;
    } spots[] = {{"centre", {300, 200}},
                 {"outer quarter", {303, 203}},
                 {"upper outer quarter", {303, 197}},
                 {"lower outer quarter", {297, 203}},
                 {"inner quarter", {297, 197}}};
    for (const auto& spot : spots) {
        QTest::addRow("segments at the corner, %s", spot.name) << false << false << spot.at;
        QTest::addRow("empty corner, %s", spot.name) << true << false << spot.at;
        QTest::addRow("loose segment below, %s", spot.name) << true << true << spot.at;
    }
}

void TestObjectFrame::pressAnywhereOnTheGrip()
{
    QFETCH(bool, cross);
    QFETCH(bool, looseBelow);
    QFETCH(QPointF, press);
    CTipoSegRec* loose = nullptr;
    if (looseBelow) {
        loose = new CTipoSegRec(QLineF(250, 200, 350, 200), m_floor, m_w);
        loose->setSelectableMovable();
    }
    CTipoObjRec* object = cross ? makeCross() : makeObject();
    QVERIFY(object);
    object->setSelected(true);
    // Shown, drawn by the floor: no item until one is used.
    QVERIFY(ManiglieDipinte::mostrate(object));
    QVERIFY(!object->cornerHandle(3));
    const QPointF br = object->mapFromScene(QPointF(300, 200));
    const QPointF tl = object->mapFromScene(QPointF(100, 100));
    settlePaint();
    m_w->setWindowModified(false);
    const int steps = m_w->undoStack->count();

    const QPointF end(400, 250);
    viewPressAt(m_w, press);
    const int mode = object->activeHandle();
    viewDragTo(m_w, (press + end) / 2);
    viewDragTo(m_w, end);
    viewReleaseAt(m_w, end);

    QCOMPARE(mode, 3);
    QVERIFY2(near(object->mapToScene(br), end, 1e-6), qPrintable(text(object->mapToScene(br))));
    QVERIFY2(near(object->mapToScene(tl), QPointF(100, 100), 1e-6), qPrintable(text(object->mapToScene(tl))));
    QVERIFY2(std::fabs(object->scaleX() - 1.5) < 1e-9, qPrintable(QString::number(object->scaleX())));
    QVERIFY2(std::fabs(object->scaleY() - 1.5) < 1e-9, qPrintable(QString::number(object->scaleY())));
    // The scaling is the object's own step: no move of the selection is
    // recorded beside it, and closing asks to save.
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ridimensiona oggetto"));
    QVERIFY(m_w->isWindowModified());
    QVERIFY(object->isSelected());
    if (loose) {
        QVERIFY(!loose->isSelected());
        QCOMPARE(loose->getLineaScene(), QLineF(250, 200, 350, 200));
    }
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("objectgrip"),
                                           QStringLiteral("after the grip's drag"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestObjectFrame::gripsOnlyWhileSelected()
{
    CTipoObjRec* object = makeObject();
    QVERIFY(object);
    QVERIFY(!object->cornerHandle(1));
    QVERIFY(!ManiglieDipinte::mostrate(object));
    object->setSelected(true);
    // Selected, it shows its grips with no items of them.
    QVERIFY(ManiglieDipinte::mostrate(object));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!object->cornerHandle(i));
    // Made where one is used, each on its corner with its tool tip.
    ManiglieDipinte::faiTutte(object);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(object->cornerHandle(i));
    QVERIFY(near(object->cornerHandle(1)->scenePos(), QPointF(100, 100)));
    QVERIFY(near(object->cornerHandle(3)->scenePos(), QPointF(300, 200)));
    QVERIFY(!object->cornerHandle(2)->toolTip().isEmpty());
    QCOMPARE(object->cornerHandle(3)->zValue(), 10000.0);
    object->setSelected(false);
    QVERIFY(!object->cornerHandle(1));
    QVERIFY(!ManiglieDipinte::mostrate(object));

    // Without grips a mirror still keeps the frame on the contents.
    object->inverti(QPointF(0, 0), Ogre::Vector3(0, 0, 0), true, false);
    QVERIFY(near(object->getBox().topLeft(), QPointF(-300, 100)));
    QVERIFY(near(object->getBox().bottomRight(), QPointF(-100, 200)));
}

// Scaled once, its transform moves it too: its grips keep their squares on
// its corners, and a second drag repaints where they were and are.
void TestObjectFrame::scaledAndDraggedAgain()
{
    CTipoObjRec* object = makeObject();
    QVERIFY(object);
    object->setSelected(true);
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QPointF corners[] = {QPointF(298, 198), QPointF(398, 248), QPointF(452, 297)};
    for (int drag = 0; drag < 2; ++drag) {
        viewPressAt(m_w, corners[drag]);
        QCOMPARE(object->activeHandle(), 3);
        viewDragTo(m_w, (corners[drag] + corners[drag + 1]) / 2);
        settlePaint();
        QString mismatch =
            screenMismatch(viewport, QStringLiteral("objectagain"), QStringLiteral("dragging"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        viewDragTo(m_w, corners[drag + 1]);
        viewReleaseAt(m_w, corners[drag + 1]);
        settlePaint();
        mismatch = screenMismatch(viewport, QStringLiteral("objectagain"), QStringLiteral("released"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    QVERIFY(object->transform().dx() != 0 || object->transform().dy() != 0);
    ManiglieDipinte::faiTutte(object);
    for (int i = 1; i <= 4; ++i) {
        const RectHandle* grip = object->cornerHandle(i);
        QVERIFY(grip);
        QVERIFY2(
            near(grip->sceneBoundingRect().center(), grip->scenePos(), 1e-6),
            qPrintable(text(grip->sceneBoundingRect().center()) + QLatin1Char(' ') + text(grip->scenePos())));
    }
}

// Objects selected together and let go with Esc: each loses its corner
// grips, none is left in the scene, and the screen is a fresh repaint.
void TestObjectFrame::manyLetGoWithEsc()
{
    const auto gripsInScene = [this] {
        int n = 0;
        for (const QGraphicsItem* item : m_w->scene()->items())
            n += item->type() == RectHandle::Type;
        return n;
    };
    const int before = gripsInScene();
    QList<CTipoObjRec*> objects;
    for (int i = 0; i < 30; ++i) {
        CTipoObjRec* object = makeObject();
        QVERIFY(object);
        object->moveBy(7.3 * i, 5.1 * i);
        objects << object;
    }
    QTest::mouseClick(m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
    QWidget* viewport = m_w->view()->viewport();
    m_w->view()->setFocus();
    QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
    // Their floor draws their grips: no item is made for them.
    for (CTipoObjRec* object : qAsConst(objects)) {
        QVERIFY(object->isSelected());
        QVERIFY(ManiglieDipinte::mostrate(object));
        QVERIFY(!object->cornerHandle(1));
    }
    QCOMPARE(gripsInScene(), before);
    settlePaint();
    const QString picked =
        screenMismatch(viewport, QStringLiteral("objectsall"), QStringLiteral("after Ctrl+A"));
    QVERIFY2(picked.isEmpty(), qPrintable(picked));
    QTest::keyClick(viewport, Qt::Key_Escape);
    for (CTipoObjRec* object : qAsConst(objects)) {
        QVERIFY(!object->isSelected());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!object->cornerHandle(i));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(gripsInScene(), before);
    settlePaint();
    const QString mismatch =
        screenMismatch(viewport, QStringLiteral("objectsesc"), QStringLiteral("after Esc"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestObjectFrame::heightFieldLeftToThePage()
{
    m_w->ui->lineEditaltezza->setText(QStringLiteral("123"));
    QGraphicsItem* mesh = addTestMesh(m_floor, m_w, kGridMesh);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {mesh}, m_floor, false);
    QVERIFY(object);
    QVERIFY(object->altezza() > 0);
    object->calcolaAltezza();
    QCOMPARE(m_w->ui->lineEditaltezza->text(), QStringLiteral("123"));
}

VELTOCAD_TEST_MAIN(TestObjectFrame)
#include "tst_objectframe.moc"
