// "Seleziona piano attivo" (Ctrl+A) in the window: every shown element of
// the active floor is selected, nothing of the other floors and nothing
// hidden, and a floor of a great many elements is selected in one go.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegion>
#include <QTemporaryDir>
#include <QtTest>
#include <QToolButton>

#include "elements/cameraitem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "repaintrecorder.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

CTipoSegRec* segmento(MainWindow& w, CTipoLucRec* floor, QLineF line)
{
    auto* seg = new CTipoSegRec(line, floor, &w);
    seg->setSelectableMovable();
    return seg;
}

void showWindow(MainWindow& w)
{
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.mycamera->setVisible(false);
}

int selectedOn(CTipoLucRec* floor)
{
    int n = 0;
    for (QGraphicsItem* child : floor->childItems())
        n += child->isSelected() ? 1 : 0;
    return n;
}

} // namespace

class TestSelectActiveFloor : public QObject
{
    Q_OBJECT

private slots:
    void selectsTheShownElementsOfTheActiveFloor_data();
    void selectsTheShownElementsOfTheActiveFloor();
    void aGreatManyElements();
    void readDrawingWithObjectsAndOtherFloors_data();
    void readDrawingWithObjectsAndOtherFloors();
    void aClickOffRepaintsNoObjectFarFromIt_data();
    void aClickOffRepaintsNoObjectFarFromIt();
    void elementsPastTheWorkingAreaShowTheirSelection_data();
    void elementsPastTheWorkingAreaShowTheirSelection();
};

void TestSelectActiveFloor::selectsTheShownElementsOfTheActiveFloor_data()
{
    // The tool that is down: the command selects every kind whatever it is.
    QTest::addColumn<QString>("tool");
    QTest::newRow("segments tool") << "toolButton_Linea";
    QTest::newRow("rectangles tool") << "toolButton_Rettangolo";
}

void TestSelectActiveFloor::selectsTheShownElementsOfTheActiveFloor()
{
    QFETCH(QString, tool);
    MainWindow w;
    showWindow(w);
    quietDrawingWindow(w);
    CTipoLucRec* other = w.currentLayer();
    CTipoSegRec* elsewhere = segmento(w, other, QLineF(0, 800, 200, 800));
    CTipoLucRec* floor = addActiveTestFloor(&w);
    QCOMPARE(w.currentLayer(), floor);

    CTipoSegRec* seg = segmento(w, floor, QLineF(100, 100, 300, 100));
    auto* rect = new CTipoRetRec(QRectF(-50, -30, 100, 60), floor);
    rect->setMyDocument(&w);
    rect->setPos(500, 300);
    rect->setSelectableMovable();
    auto* circle = new CTipoEllisseRec(-40, -40, 80, 80, floor);
    circle->setMyDocument(&w);
    circle->setRadius(40);
    circle->setPos(700, 300);
    circle->setSelectableMovable();
    auto* text = new CTipoTxtRec(w.defaultText(), floor);
    text->setMyDocument(&w);
    text->setPlainText(QStringLiteral("Soggiorno"));
    text->setPos(300, 500);
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    // A deleted element stays in its floor, hidden.
    CTipoSegRec* gone = segmento(w, floor, QLineF(100, 600, 300, 600));
    gone->setDeleted(true);
    gone->hide();

    w.findChild<QToolButton*>(tool)->click();
    w.ui->toolButton_Freccia->click();
    QVERIFY(w.ui->actionSeleziona_piano_attivo->isEnabled());
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);

    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(seg), static_cast<QGraphicsItem*>(rect),
                                static_cast<QGraphicsItem*>(circle), static_cast<QGraphicsItem*>(text)})
        QVERIFY(item->isSelected());
    QVERIFY(!gone->isSelected());
    QVERIFY(!elsewhere->isSelected());
    QCOMPARE(selectedOn(floor), 4);
    QCOMPARE(w.m_list_currentSelection.size(), 4);
    QCOMPARE(w.m_statoSelezione, kMista);
    QVERIFY(w.selezioneSenzaClick);
    QVERIFY(!w.selezionaTutto);
    // The edit menu names what its transforms now move.
    QCOMPARE(w.ui->actionTrasla->text(), QStringLiteral("Trasla Selezione..."));
}

void TestSelectActiveFloor::aGreatManyElements()
{
    // A floor far larger than a selection by hand ever gets: a command that
    // costs a pass over the selection per element would not end here.
    const int count = qEnvironmentVariableIsSet("VELTOCAD_SELECT_COUNT")
                          ? qEnvironmentVariableIntValue("VELTOCAD_SELECT_COUNT")
                          : 20000;
    MainWindow w;
    showWindow(w);
    quietDrawingWindow(w);
    CTipoLucRec* floor = addActiveTestFloor(&w);
    for (int i = 0; i < count; ++i) {
        const qreal x = (i % 1000) * 30;
        const qreal y = (i / 1000) * 30;
        if (i % 2)
            segmento(w, floor, QLineF(x, y, x + 20, y));
        else {
            auto* rect = new CTipoRetRec(QRectF(-10, -10, 20, 20), floor);
            rect->setMyDocument(&w);
            rect->setPos(x, y);
            rect->setSelectableMovable();
        }
    }
    w.ui->toolButton_Freccia->click();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    qInfo("%d elements selected in %lld ms", count, clock.elapsed());
    QCOMPARE(w.m_list_currentSelection.size(), count);
    QCOMPARE(selectedOn(floor), count);
}

namespace {

// Pixels apart by more than the few levels a line cut at a repaint's edge
// is antialiased apart from the same line painted whole.
int differing(const QImage& one, const QImage& other)
{
    int n = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            n += qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b))) > 8;
        }
    }
    return n;
}

// The elements of a drawing as it is read: on floor, a segment, a text, a
// rectangle, a wall, a polygon with a hole, and an object holding segments
// and an object of its own.
void drawingOn(MainWindow& w, CTipoLucRec* floor, QPointF at)
{
    segmento(w, floor, QLineF(at, at + QPointF(200, 40)));
    auto* text = new CTipoTxtRec(floor, &w);
    text->setPlainText(QStringLiteral("Cucina"));
    text->setPos(at + QPointF(0, 80));
    auto* rect = new CTipoRetRec(QRectF(0, 0, 90, 60), floor);
    rect->setMyDocument(&w);
    rect->setPos(at + QPointF(250, 0));
    auto* wall = new CTipoMurRec(floor, &w);
    wall->setPos(at + QPointF(0, 200));
    wall->setAxe(QPointF(0, 0), QPointF(300, 0));
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    auto* polygon = new CTipoSolSpezRec(floor, &w);
    polygon->setPolygon(QPolygonF({QPointF(0, 0), QPointF(160, 0), QPointF(160, 120), QPointF(0, 120)}));
    polygon->mz = QVector<qreal>(4, 0);
    polygon->createSelectionPolygon();
    polygon->setPos(at + QPointF(400, 150));
    polygon->setIsSimple(false);
    auto* hole = new CTipoSolSpezRec(polygon, &w);
    hole->setPolygon(QPolygonF({QPointF(40, 30), QPointF(120, 30), QPointF(120, 90), QPointF(40, 90)}));
    hole->mz = QVector<qreal>(4, 0);
    hole->setIsHole(true);
    auto* outer = new CTipoObjRec(floor, &w);
    auto* inner = new CTipoObjRec(outer, &w);
    for (CTipoObjRec* o : {outer, inner}) {
        for (int k = 0; k < 2; ++k)
            new CTipoSegRec(QLineF(at + QPointF(0, 320 + 30 * k), at + QPointF(150, 330 + 30 * k)), o, &w);
    }
}

} // namespace

// A drawing read from its file with objects inside objects, a polygon's
// hole and elements on another floor: Ctrl+A on the view selects the
// active floor's own elements, each once, and none inside them or on the
// other floor; the status bar says so, and the screen shows it as a fresh
// repaint does, and again once a click drops it.
void TestSelectActiveFloor::readDrawingWithObjectsAndOtherFloors_data()
{
    // Segments besides: past a few hundred elements the view is repainted
    // whole rather than element by element.
    QTest::addColumn<int>("segments");
    QTest::newRow("a few elements") << 0;
    QTest::newRow("hundreds of elements") << 400;
}

void TestSelectActiveFloor::readDrawingWithObjectsAndOtherFloors()
{
    QFETCH(int, segments);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("floors.vltc"));
    {
        MainWindow source;
        CTipoLucRec* other = addTestFloor(&source);
        source.mainHdl.append(other);
        drawingOn(source, source.currentLayer(), QPointF(-300, -250));
        drawingOn(source, other, QPointF(-250, -200));
        for (int i = 0; i < segments; ++i) {
            const QPointF at(-600 + 60 * (i % 20), -400 + 40 * (i / 20));
            segmento(source, source.currentLayer(), QLineF(at, at + QPointF(30, 15)));
        }
        QCOMPARE(source.currentLayer(), source.mainHdl.first());
        QVERIFY(CSerialize::saveGraphics(file, &source));
    }
    MainWindow w;
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(file));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.mycamera->setVisible(false);
    // The floor added last, past those a window starts with.
    CTipoLucRec* floor = w.currentLayer();
    CTipoLucRec* other = w.mainHdl.last();
    QVERIFY(other != floor);
    QVERIFY(!other->childItems().isEmpty());
    w.view()->setScala(1);
    w.view()->centerOn(QPointF(0, 0));
    w.ui->toolButton_Freccia->click();
    settlePaint();
    QWidget* viewport = w.view()->viewport();
    const QImage unselected = shownPixels(viewport);

    QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
    settlePaint();
    QList<QGraphicsItem*> expected;
    for (QGraphicsItem* child : floor->childItems()) {
        if (child->isVisible() && dynamic_cast<CTipiElementi*>(child))
            expected.append(child);
    }
    QCOMPARE(expected.size(), 6 + segments);
    QList<QGraphicsItem*> selected = w.scene()->listSelectedItemPrincipali();
    std::sort(expected.begin(), expected.end());
    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected, expected);
    QCOMPARE(w.m_list_currentSelection.size(), expected.size());
    // Nothing below the floor's own elements, nothing of the other floor.
    QList<QGraphicsItem*> below;
    for (QGraphicsItem* child : expected)
        below += child->childItems();
    while (!below.isEmpty()) {
        QGraphicsItem* item = below.takeLast();
        QVERIFY2(!item->isSelected() || qgraphicsitem_cast<RectHandle*>(item), "an element inside another");
        below += item->childItems();
    }
    for (QGraphicsItem* child : other->childItems())
        QVERIFY(!child->isSelected());
    QCOMPARE(w.m_statoSelezione, kMista);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("selezioneLabel"))->text(),
             QCoreApplication::translate("QObject", "Selezione: multipla"));
    const QImage shown = shownPixels(viewport);
    QCOMPARE(differing(shown, freshPixels(viewport)), 0);
    // The highlights did show.
    QVERIFY(shown != unselected);

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, viewport->rect().bottomRight() - QPoint(5, 5));
    settlePaint();
    QVERIFY(w.scene()->listSelectedItemPrincipali().isEmpty());
    const QImage shownAfter = shownPixels(viewport);
    QCOMPARE(differing(shownAfter, freshPixels(viewport)), 0);
}

// Objects made of segments round the floor's origin, none near where the
// view is clicked: a click there with nothing selected, or dropping a
// selection that holds none of them, changes nothing where they are, and
// repaints nothing of them, however many a floor holds; the screen stays as
// a fresh repaint shows it.
void TestSelectActiveFloor::aClickOffRepaintsNoObjectFarFromIt_data()
{
    QTest::addColumn<bool>("selectedFirst");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("a segment selected") << true;
}

void TestSelectActiveFloor::aClickOffRepaintsNoObjectFarFromIt()
{
    QFETCH(bool, selectedFirst);
    MainWindow w;
    showWindow(w);
    quietDrawingWindow(w);
    CTipoLucRec* floor = w.currentLayer();
    QList<CTipoObjRec*> objects;
    for (int k = 0; k < 8; ++k) {
        const QPointF at = QLineF::fromPolar(110, 45.0 * k).p2();
        auto* object = new CTipoObjRec(floor, &w);
        for (int j = 0; j < 2; ++j)
            new CTipoSegRec(QLineF(at + QPointF(0, 12 * j), at + QPointF(40, 12 * j + 8)), object, &w);
        objects.append(object);
    }
    CTipoSegRec* seg = segmento(w, floor, QLineF(-200, 140, -170, 150));
    w.view()->setScala(1);
    w.view()->centerOn(QPointF(0, 0));
    w.ui->toolButton_Freccia->click();
    settlePaint();
    QWidget* viewport = w.view()->viewport();
    if (selectedFirst) {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, w.view()->mapFromScene(QPointF(-185, 145)));
        settlePaint();
        QVERIFY(seg->isSelected());
    }
    const QPoint off = w.view()->mapFromScene(QPointF(-200, -150));
    QVERIFY(viewport->rect().contains(off));
    QRegion painted;
    {
        RepaintRecorder areas(viewport);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, off);
        settlePaint();
        painted = areas.region();
    }
    QVERIFY(!seg->isSelected());
    for (CTipoObjRec* object : qAsConst(objects)) {
        QVERIFY(!object->isSelected());
        const QRect shown = w.view()->mapFromScene(object->mapToScene(object->childrenBoundingRect())).boundingRect();
        QVERIFY2(!painted.intersects(shown), "an object far from the click was repainted");
    }
    QCOMPARE(differing(shownPixels(viewport), freshPixels(viewport)), 0);
}

// A floor of hundreds of elements, a few of them past the edge of the
// working area: Ctrl+A, then Esc or a click off, shows them picked and let
// go as it shows the others, the screen as a fresh repaint shows it.
void TestSelectActiveFloor::elementsPastTheWorkingAreaShowTheirSelection_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("a click off") << false;
}

void TestSelectActiveFloor::elementsPastTheWorkingAreaShowTheirSelection()
{
    QFETCH(bool, escape);
    MainWindow w;
    showWindow(w);
    quietDrawingWindow(w);
    CTipoLucRec* floor = w.currentLayer();
    const QRectF area = w.gPOG.areaLavoro;
    QCOMPARE(w.scene()->sceneRect(), area);
    const QPointF edge(area.right(), area.center().y());
    for (int i = 0; i < 400; ++i) {
        const QPointF at = edge + QPointF(-150 - 40 * (i % 10), -200 + 12 * (i / 10));
        segmento(w, floor, QLineF(at, at + QPointF(25, 6)));
    }
    QList<CTipoSegRec*> past;
    for (int i = 0; i < 4; ++i) {
        const QPointF at = edge + QPointF(40, -120 + 60 * i);
        past.append(segmento(w, floor, QLineF(at, at + QPointF(90, 20))));
    }
    w.view()->setScala(1);
    w.view()->centerOn(edge);
    w.ui->toolButton_Freccia->click();
    settlePaint();
    QWidget* viewport = w.view()->viewport();
    QVERIFY(viewport->rect().contains(w.view()->mapFromScene(past.last()->sceneBoundingRect()).boundingRect()));
    const QImage before = shownPixels(viewport);

    QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
    settlePaint();
    for (CTipoSegRec* seg : qAsConst(past))
        QVERIFY(seg->isSelected());
    QCOMPARE(w.m_list_currentSelection.size(), 404);
    QCOMPARE(differing(shownPixels(viewport), freshPixels(viewport)), 0);

    if (escape)
        QTest::keyClick(viewport, Qt::Key_Escape);
    else
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, w.view()->mapFromScene(edge + QPointF(60, 200)));
    settlePaint();
    QVERIFY(w.m_list_currentSelection.isEmpty());
    const QImage after = shownPixels(viewport);
    QCOMPARE(differing(after, freshPixels(viewport)), 0);
    // The click leaves the origin's mark where it was.
    if (escape)
        QCOMPARE(differing(after, before), 0);
}

VELTOCAD_TEST_MAIN(TestSelectActiveFloor)
#include "tst_selectactivefloor.moc"
