// Points typed in the coordinate panel of the real window: in drawing mode
// each confirmed page is the next point of the tool chosen by mouse, in
// selection mode it moves the selection or its grips, and typing previews
// the point with the end marker. Fields are typed with key events.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/coordinatedigitate.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// Picks the current layer's direct children that are of type T itself, shown and not marked
// deleted, so an undone element that stays in the layer as deleted is not counted. childItems()
// comes in stacking order, which for equal z values is the order of insertion; the tests that read
// segments by index rely on that.
template <typename T>
QList<T*> elementsOf(MainWindow& w)
{
    QList<T*> found;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        auto* e = dynamic_cast<T*>(child);
        // The cast alone would also take classes derived from T; comparing type() leaves out those
        // with a type of their own.
        if (e && child->type() == T::Type && !e->deleted() && child->isVisible())
            found.append(e);
    }
    return found;
}

bool near(QPointF a, QPointF b)
{
    // The tolerance is absolute, so it also holds at coordinate 0, where a relative one shrinks to
    // nothing. A NaN coordinate compares false and fails the check.
    return QLineF(a, b).length() < 1e-6;
}

QString text(const QLineF& l)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

// One entry as a user makes it: "A x y z" (absolute), "R dx dy dz"
// (relative), "P length angle" (polar), each confirmed by a click of its
// "Conferma"; "R! dx dy dz" confirms by Return in dz; "-dX" unticks that box.
void entry(MainWindow& w, const QString& line)
{
    // The parts are read by position, so they must be separated by single spaces: "A 100 50 30"
    // gives "A" at 0 and the three values at 1 to 3.
    const QStringList f = line.split(QLatin1Char(' '));
    Ui::MainWindow* ui = w.ui;
    if (f.first().startsWith(QLatin1Char('-'))) {
        // "-dX" looks for the box named "checkBox_modificadX".
        const QString name = QStringLiteral("checkBox_modifica") + f.first().mid(1);
        QCheckBox* box = w.findChild<QCheckBox*>(name);
        QVERIFY2(box, qPrintable(name));
        // A check box reacts on its indicator and label, not over its whole width, so the click
        // goes near the left edge. The click toggles: the same entry given twice would tick the
        // box again.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        return;
    }
    QTabWidget* tabs = ui->tabWidgetCoordinate;
    const QChar kind = f.first().at(0);
    // "R!" begins with R as well and so shares page 1; a letter other than A or R goes to the
    // polar page.
    const int page = kind == QLatin1Char('A') ? 0 : kind == QLatin1Char('R') ? 1 : 2;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(page).center());
    // The fields of a page can be typed into only while that page is the shown one, so the switch
    // is checked first.
    QCOMPARE(tabs->currentIndex(), page);
    if (kind == QLatin1Char('A')) {
        typeInto(ui->xassolute, f.at(1));
        typeInto(ui->yassolute, f.at(2));
        typeInto(ui->zassolute, f.at(3));
        clickWidget(ui->pushButtonAssolute);
    } else if (kind == QLatin1Char('R')) {
        typeInto(ui->dx, f.at(1));
        typeInto(ui->dy, f.at(2));
        if (f.first() == QLatin1String("R!")) {
            // The spy has to exist before Return is typed, or a click sent during the typing would
            // go uncounted.
            QSignalSpy clicked(ui->pushButtonRelative, &QPushButton::clicked);
            typeInto(ui->dz, f.at(3), Qt::Key_Return);
            // The button's animation holds the click back.
            QCOMPARE(clicked.count(), 0);
            // Runs the event loop until the delayed click comes, and fails after two seconds
            // without one.
            QVERIFY(clicked.wait(2000));
        } else {
            typeInto(ui->dz, f.at(3));
            clickWidget(ui->pushButtonRelative);
        }
    } else {
        typeInto(ui->lunghezza, f.at(1));
        typeInto(ui->angolo, f.at(2));
        clickWidget(ui->pushButtonPolari);
    }
}

void tool(MainWindow& w, const char* name)
{
    // The lookup goes by object name, so renaming a button in the form fails here with that name
    // as the message.
    auto* button = w.findChild<QToolButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    clickWidget(button);
}

// The window up with the element's tool chosen by mouse, then the arrow
// unless drawing, and the origin and previous point at the sheet's origin,
// as a click there leaves them.
bool startAt(MainWindow& w, const char* element, bool drawing = true)
{
    // Callers wrap startAt() in QVERIFY, so a window that does not come up ends the test there.
    if (!showQuietWindow(w))
        return false;
    w.gPOG.selUltimoElem = false;
    // A null element means no drawing tool at all, just the arrow. With an element and drawing
    // false the tool is chosen first and then left for the arrow.
    if (element) {
        tool(w, "toolButton_Disegna");
        tool(w, element);
    }
    if (!element || !drawing)
        tool(w, "toolButton_Freccia");
    // Set after the tool clicks, so the known start holds whatever those clicks did to the points
    // and the height.
    w.scene()->setOrigPoint(QPointF(0, 0));
    w.scene()->setPreviousPoint(QPointF(0, 0));
    w.scene()->setCurrentZeta(0);
    settlePaint();
    // A failed check inside tool() returns from tool() alone, so the failure has to be asked for
    // here.
    return !QTest::currentTestFailed();
}

// The wall tool's axis on the wall's centre line, chosen on its page.
void centredWalls(MainWindow& w)
{
    // Steps one entry at a time towards index 1: forward from 0, or from no choice at -1, and back
    // from 2 or above. The loop ends on index 1 and nowhere else, so the list needs at least two
    // entries.
    QComboBox* axis = w.ui->comboBox_tipoTracciamentoMuro;
    while (axis->currentIndex() != 1)
        comboStep(axis, axis->currentIndex() < 1);
}

// Returns an empty string when the plan matches what is expected for this step, else the text to
// show in the failure. Pending paints are settled first, so the comparison sees the state after
// the last action.
QString planMismatch(MainWindow& w, const QString& step)
{
    settlePaint();
    return screenMismatch(w.view()->viewport(), QStringLiteral("typedentry"), step);
}

} // namespace

// Apart from conversion(), each test opens its own MainWindow, so no undo step, selection or
// ticked box passes from one to another. Typed y counts up the screen while scene y counts down,
// so signs flip between an entry and its expected result: "A 100 50 30" lands at scene (100, -50).
class TestTypedEntry : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void segments_data();
    void segments();
    void wallsChain();
    void arcs_data();
    void arcs();
    void otherTools_data();
    void otherTools();
    void originOnly_data();
    void originOnly();
    void sameAsPrevious_data();
    void sameAsPrevious();
    void moveTwoElements();
    void wallGripPolar();
    void gripHeights_data();
    void gripHeights();
    void badField_data();
    void badField();
    void preview();
};

void TestTypedEntry::conversion_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<qreal>("direction");

    QTest::newRow("right") << QPointF(10, 0) << qreal(0);
    // Towards the scene's y, down on screen: counter-clockwise, as the
    // rotation and the status bar count, it is three quarters of a turn.
    QTest::newRow("down") << QPointF(0, 10) << qreal(270);
    QTest::newRow("left") << QPointF(-10, 0) << qreal(180);
    QTest::newRow("up") << QPointF(0, -10) << qreal(90);
    // Equal parts left and up: 90 for up plus half of the quarter turn to the left, 135.
    QTest::newRow("up left") << QPointF(-10, -10) << qreal(135);
    // No offset has no direction; it reads 0, never NaN.
    QTest::newRow("none") << QPointF(0, 0) << qreal(0);
    // Signed zeros are a case of their own: atan2 of two negative zeros is half a turn, not 0.
    QTest::newRow("minus zero") << QPointF(-0.0, -0.0) << qreal(0);
}

// Checks direzione() and polare() as a pair that undo each other: the angle taken from an offset,
// with its length, must lead back to the same offset.
void TestTypedEntry::conversion()
{
    QFETCH(QPointF, offset);
    QFETCH(qreal, direction);

    const qreal a = CoordinateDigitate::direzione(offset);
    QVERIFY(!std::isnan(a));
    // The range is half open: a full turn has to read 0, not 360.
    QVERIFY(a >= 0 && a < 360);
    // The comparison of reals is relative, so the rows that expect 0 need exactly zero.
    QCOMPARE(a, direction);
    const qreal length = std::hypot(offset.x(), offset.y());
    // Starting from (3, 4) shows that the start point is added in. For "down", length 10 at 270
    // degrees must arrive at (3, 14).
    QVERIFY(near(CoordinateDigitate::polare(QPointF(3, 4), length, a), QPointF(3, 4) + offset));
}

void TestTypedEntry::segments_data()
{
    QTest::addColumn<QStringList>("entries");
    // The scene lines of the new segments, in the order made.
    QTest::addColumn<QList<QLineF>>("lines");
    // The end height of the last one.
    QTest::addColumn<qreal>("endHeight");

    // Typed y 50 becomes scene y -50, and the third value is the height of the segment's end.
    QTest::newRow("absolute") << QStringList{"A 100 50 30"} << QList<QLineF>{{0, 0, 100, -50}} << qreal(30);
    // The second offset counts from the end of the first segment: 100 + 100 = 200.
    QTest::newRow("relative twice") << QStringList{"R 100 0 0", "R 100 0 0"}
                                    << QList<QLineF>{{0, 0, 100, 0}, {100, 0, 200, 0}} << qreal(0);
    // Up the screen, as the coordinate fields count y.
    QTest::newRow("polar at 90") << QStringList{"P 100 90"} << QList<QLineF>{{0, 0, 0, -100}} << qreal(0);
    // With dX off the typed 50 has no effect and only dy counts, so the segment goes straight up
    // by 20.
    QTest::newRow("dX unticked") << QStringList{"-dX", "R 50 20 0"} << QList<QLineF>{{0, 0, 0, -20}} << qreal(0);
    QTest::newRow("relative raised") << QStringList{"R 0 40 25"} << QList<QLineF>{{0, 0, 0, -40}} << qreal(25);
    QTest::newRow("Return in dz") << QStringList{"R! 60 0 0"} << QList<QLineF>{{0, 0, 60, 0}} << qreal(0);
    // Here the second segment starts where the absolute one ended, unlike the walls in
    // wallsChain().
    QTest::newRow("absolute then relative")
        << QStringList{"A 100 0 0", "R 0 100 0"} << QList<QLineF>{{0, 0, 100, 0}, {100, 0, 100, -100}} << qreal(0);
}

void TestTypedEntry::segments()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<QLineF>, lines);
    QFETCH(qreal, endHeight);

    MainWindow w;
    QVERIFY(startAt(w, "toolButton_Linea"));
    const int steps = w.undoStack->count();
    // In place before the first entry, so that a message raised by one of them is counted.
    MessageRecord record;
    for (const QString& e : qAsConst(entries)) {
        entry(w, e);
        // A failed check inside entry() leaves only entry(); without this test the loop would go
        // on typing into a window in an unknown state.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(record.messages.size(), 0);
    const QList<CTipoSegRec*> made = elementsOf<CTipoSegRec>(w);
    QCOMPARE(made.size(), lines.size());
    // Compared by index and by direction, so both the order of creation and which end is the start
    // matter.
    for (int i = 0; i < lines.size(); ++i) {
        const QLineF got = made.at(i)->getLineaScene();
        QVERIFY2(near(got.p1(), lines.at(i).p1()) && near(got.p2(), lines.at(i).p2()),
                 qPrintable(text(got) + QStringLiteral(" for ") + text(lines.at(i))));
    }
    QCOMPARE(made.last()->getQuotaSegP2(), endHeight);
    // One step each, undone as one.
    QCOMPARE(w.undoStack->count(), steps + lines.size());
    // The flag must be down again once the typing is done; badField() asks the same after a
    // refused entry.
    QVERIFY(!w.gPOG.modificaNumerica);
    const QString shown = planMismatch(w, QStringLiteral("typed"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    w.undoStack->undo();
    // Undo takes back the last segment alone: of two, one remains, and of one, none.
    QCOMPARE(elementsOf<CTipoSegRec>(w).size(), lines.size() - 1);
    const QString undone = planMismatch(w, QStringLiteral("undone"));
    QVERIFY2(undone.isEmpty(), qPrintable(undone));
}

// Follows the start of the next wall over four entries, checking the undo stack and
// previousPoint() on the way, then compares the walls' axes at the end.
void TestTypedEntry::wallsChain()
{
    MainWindow w;
    QVERIFY(startAt(w, "toolButton_Muri"));
    // The axis traced on the wall's centre line, chosen on its page.
    centredWalls(w);
    const int steps = w.undoStack->count();
    // After the absolute wall the leg starts from its start, after a
    // relative one from its end.
    entry(w, QStringLiteral("A 300 0 0"));
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->text(w.undoStack->count() - 1), QStringLiteral("Inserimento Muro"));
    QVERIFY(near(w.scene()->previousPoint(), QPointF(0, 0)));
    // The offset counts from the last typed point, (300, 0), and gives (300, -200), while the wall
    // itself starts at the previous point, (0, 0). That makes the slanted second axis in the
    // expected list.
    entry(w, QStringLiteral("R 0 200 0"));
    QVERIFY(near(w.scene()->previousPoint(), QPointF(300, -200)));
    // From (300, -200) back by 300 in x: the end is (0, -200).
    entry(w, QStringLiteral("R -300 0 0"));
    QCOMPARE(w.undoStack->count(), steps + 3);
    // The polar wall is one add step too, and the leg after it starts at
    // its end.
    entry(w, QStringLiteral("P 100 90"));
    QCOMPARE(w.undoStack->count(), steps + 4);
    QCOMPARE(w.undoStack->text(w.undoStack->count() - 1), QStringLiteral("Inserimento Muro"));
    // The polar wall goes up by 100 from (0, -200).
    QVERIFY(near(w.scene()->previousPoint(), QPointF(0, -300)));

    const QList<QLineF> expected{{0, 0, 300, 0}, {0, 0, 300, -200}, {300, -200, 0, -200}, {0, -200, 0, -300}};
    const QList<CTipoMurRec*> walls = elementsOf<CTipoMurRec>(w);
    // The walls are searched for, not taken by index, so their order in the layer does not matter;
    // the direction from P1 to P2 does.
    for (const QLineF& l : expected) {
        bool found = false;
        for (CTipoMurRec* wall : walls)
            found = found || (near(wall->getP1Scene(), l.p1()) && near(wall->getP2Scene(), l.p2()));
        QVERIFY2(found, qPrintable(text(l)));
    }
    const QString shown = planMismatch(w, QStringLiteral("walls"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestTypedEntry::arcs_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<qreal>("radius");
    // Counter-clockwise on screen, as arcs keep them.
    QTest::addColumn<qreal>("start");
    QTest::addColumn<qreal>("end");

    // From P = (0, 0): the first point gives the radius and the start, the
    // second the end, a quarter turn clockwise from the x axis.
    QTest::newRow("relative, relative") << QStringList{"R 100 0 0", "R -100 -100 0"} << qreal(100) << qreal(0)
                                        << qreal(270);
    // Typed y 80 is scene (0, -80), straight up, or 90 degrees, kept as -270; (-80, 0) is 180,
    // kept as -180. The angles are compared as stored, so an equal angle one turn away would fail.
    QTest::newRow("absolute, absolute") << QStringList{"A 0 80 0", "A -80 0 0"} << qreal(80) << qreal(-270)
                                        << qreal(-180);
}

// An arc takes two entries: the first leaves the scene waiting in kDrawArc2 with a path in
// progress, the second makes the element and returns to kDrawArc.
void TestTypedEntry::arcs()
{
    QFETCH(QStringList, entries);
    QFETCH(qreal, radius);
    QFETCH(qreal, start);
    QFETCH(qreal, end);

    MainWindow w;
    QVERIFY(startAt(w, "toolButton_Archi"));
    const int steps = w.undoStack->count();
    entry(w, entries.at(0));
    QCOMPARE(w.scene()->sceneMode, kDrawArc2);
    QVERIFY(w.scene()->getArcPathToDraw());
    entry(w, entries.at(1));
    QCOMPARE(w.scene()->sceneMode, kDrawArc);
    QVERIFY(!w.scene()->getArcPathToDraw());
    const QList<CTipoArcoRec*> arcs = elementsOf<CTipoArcoRec>(w);
    QCOMPARE(arcs.size(), 1);
    QCOMPARE(arcs.first()->radius(), radius);
    QCOMPARE(arcs.first()->angoloIniziale(), start);
    QCOMPARE(arcs.first()->angoloFinale(), end);
    // Two entries, but one undo step for the whole arc.
    QCOMPARE(w.undoStack->count(), steps + 1);
    const QString shown = planMismatch(w, QStringLiteral("arc"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestTypedEntry::otherTools_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("entries");
    // What the entries made: the scene box of the circle, rectangle or
    // outline, or the place of the light or point; and its height.
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<qreal>("height");

    // From P = O = (0, 0): the radius is the distance from P.
    QTest::newRow("circle, absolute") << QStringLiteral("toolButton_Cerchi") << QStringList{"A 30 40 12"}
                                      << QRectF(-50, -50, 100, 100) << qreal(12);
    QTest::newRow("circle, polar") << QStringLiteral("toolButton_Cerchi") << QStringList{"P 25 0"}
                                   << QRectF(-25, -25, 50, 50) << qreal(0);
    // The diagonal kind: the box between the start and the end.
    QTest::newRow("rectangle, relative") << QStringLiteral("toolButton_Rettangolo")
                                         << QStringList{"R 80 -60 5"} << QRectF(0, 0, 80, 60) << qreal(5);
    // The vertices are (0, 0), (100, 0) and (100, 50), whose bounding box is 100 by 50.
    QTest::newRow("outline, two relative vertices")
        << QStringLiteral("toolButton_Poligoni") << QStringList{"R 100 0 0", "R 0 -50 0"} << QRectF(0, 0, 100, 50)
        << qreal(0);
    QTest::newRow("point, absolute") << QStringLiteral("toolButton_Marker") << QStringList{"A 70 -20 9"}
                                     << QRectF(70, 20, 0, 0) << qreal(9);
}

void TestTypedEntry::otherTools()
{
    QFETCH(QString, button);
    QFETCH(QStringList, entries);
    QFETCH(QRectF, box);
    QFETCH(qreal, height);

    MainWindow w;
    QVERIFY(startAt(w, button.toLatin1().constData()));
    // One entry gives one corner, so the rectangle must be of the kind drawn by its diagonal.
    if (button == QLatin1String("toolButton_Rettangolo"))
        w.scene()->setTipoRettangolo(kRettangoloDiagonale);
    for (const QString& e : qAsConst(entries)) {
        entry(w, e);
        if (QTest::currentTestFailed())
            return;
    }
    QRectF got;
    // No row expects -1, so a tool that made nothing fails instead of passing on a default.
    qreal level = -1;
    // The new window holds just what the entries made, so the first kind found is the one under
    // test. The rectangles are in item coordinates and are mapped to the scene before comparing.
    if (auto circles = elementsOf<CTipoEllisseRec>(w); !circles.isEmpty()) {
        got = circles.first()->mapRectToScene(circles.first()->rect());
        level = circles.first()->quotaElemento();
    } else if (auto rects = elementsOf<CTipoRetRec>(w); !rects.isEmpty()) {
        got = rects.first()->mapRectToScene(rects.first()->rect());
        level = rects.first()->quotaElemento();
    } else if (auto* outline = dynamic_cast<CTipoSolSpezRec*>(w.scene()->getPolyToDraw())) {
        got = outline->mapToScene(outline->polygon()).boundingRect();
        level = w.scene()->currentZeta();
    } else if (auto points = elementsOf<MyPuntoGraphicItem>(w); !points.isEmpty()) {
        got = QRectF(points.first()->scenePos(), QSizeF(0, 0));
        level = points.first()->quotaElemento();
    }
    QVERIFY2(near(got.topLeft(), box.topLeft()) && near(got.bottomRight(), box.bottomRight()),
             qPrintable(text(QLineF(got.topLeft(), got.bottomRight()))));
    QCOMPARE(level, height);
    QVERIFY(!w.gPOG.modificaNumerica);
    const QString shown = planMismatch(w, QStringLiteral("tools"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestTypedEntry::originOnly_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QPointF>("origin");

    // From (20, 30): moved once by the offset.
    QTest::newRow("relative") << QStringLiteral("R 10 0 0") << QPointF(30, 30);
    // The absolute point ignores the start, and typed y -40 is scene y 40.
    QTest::newRow("absolute") << QStringLiteral("A 70 -40 0") << QPointF(70, 40);
    // Ten units up the screen from y 30 give y 20.
    QTest::newRow("polar") << QStringLiteral("P 10 90") << QPointF(20, 20);
}

// Without a tool and with nothing selected, an entry moves the origin and its marker, but makes no
// element and no undo step.
void TestTypedEntry::originOnly()
{
    // This variable hides the function of the same name, which is why the call below is written
    // ::entry.
    QFETCH(QString, entry);
    QFETCH(QPointF, origin);

    MainWindow w;
    QVERIFY(startAt(w, nullptr));
    w.scene()->setOrigPoint(QPointF(20, 30));
    const int steps = w.undoStack->count();
    ::entry(w, entry);
    QVERIFY(near(w.scene()->origPoint(), origin));
    QVERIFY(near(w.puntoOrigine()->scenePos(), origin));
    // The previous point must take the place the origin had before the entry.
    QVERIFY(near(w.scene()->previousPoint(), QPointF(20, 30)));
    QCOMPARE(w.undoStack->count(), steps);
    QCOMPARE(elementsOf<CTipoSegRec>(w).size(), 0);
}

void TestTypedEntry::sameAsPrevious_data()
{
    QTest::addColumn<QString>("entry");

    // Typed y -30 is scene y 30, so this is the point (20, 30) itself.
    QTest::newRow("absolute") << QStringLiteral("A 20 -30 0");
    QTest::newRow("relative") << QStringLiteral("R 0 0 0");
}

void TestTypedEntry::sameAsPrevious()
{
    QFETCH(QString, entry);

    // The typed point is the previous one: no direction, shown as 0.
    MainWindow w;
    QVERIFY(startAt(w, nullptr));
    w.scene()->setOrigPoint(QPointF(20, 30));
    w.scene()->setPreviousPoint(QPointF(20, 30));
    // A value other than 0 beforehand, so that finding 0 afterwards proves the field was
    // rewritten.
    w.ui->angolo->setText(QStringLiteral("45"));
    ::entry(w, entry);
    // The window's own formatters give the expected text, so the check does not depend on the
    // number of decimals in use.
    QCOMPARE(w.ui->angolo->text(), w.FormatAngle()->formatReal(0));
    QCOMPARE(w.ui->lunghezza->text(), w.FormatLunghezza()->formatReal(0));
}

// Moves two selected segments by one absolute entry: each is placed by its own start and keeps its
// length and direction, and both go in a single undo step.
void TestTypedEntry::moveTwoElements()
{
    MainWindow w;
    QVERIFY(startAt(w, "toolButton_Linea"));
    entry(w, QStringLiteral("A 100 0 0"));
    // Puts the start of the second segment at (0, -80); the entry then ends it at (100, -120), so
    // the two differ in place and slope.
    w.scene()->setOrigPoint(QPointF(0, -80));
    w.scene()->setPreviousPoint(QPointF(0, -80));
    entry(w, QStringLiteral("A 100 120 0"));
    const QList<CTipoSegRec*> segs = elementsOf<CTipoSegRec>(w);
    QCOMPARE(segs.size(), 2);
    // Copies of the geometry, as the same elements are moved below.
    const QList<QLineF> before{segs.at(0)->getLineaScene(), segs.at(1)->getLineaScene()};

    tool(w, "toolButton_Freccia");
    for (CTipoSegRec* seg : segs)
        seg->setSelected(true);
    const int steps = w.undoStack->count();
    // With Y off the 999 of the next entry must have no effect.
    entry(w, QStringLiteral("-Y"));
    entry(w, QStringLiteral("A 500 999 0"));
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->text(w.undoStack->count() - 1), QStringLiteral("Trasla elementi"));
    for (int i = 0; i < 2; ++i) {
        const QLineF now = segs.at(i)->getLineaScene();
        // Both starts go to x 500 and keep their y: the second segment becomes (500, -80) to (600,
        // -120).
        QCOMPARE(now.x1(), 500.0);
        QCOMPARE(now.y1(), before.at(i).y1());
        QVERIFY(near(now.p2() - now.p1(), before.at(i).p2() - before.at(i).p1()));
    }
    const QString shown = planMismatch(w, QStringLiteral("moved"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    w.undoStack->undo();
    for (int i = 0; i < 2; ++i)
        QCOMPARE(segs.at(i)->getLineaScene(), before.at(i));
}

// Drives a wall's end by its grip with real clicks, then moves it by a polar entry counted from
// where the grip's edit began.
void TestTypedEntry::wallGripPolar()
{
    MainWindow w;
    QVERIFY(startAt(w, "toolButton_Muri"));
    centredWalls(w);
    entry(w, QStringLiteral("A 300 0 0"));
    const QList<CTipoMurRec*> walls = elementsOf<CTipoMurRec>(w);
    QCOMPARE(walls.size(), 1);
    CTipoMurRec* wall = walls.first();

    // The wall selected by a click on its axis, then its end grip by a
    // click on it.
    tool(w, "toolButton_Freccia");
    viewPressAt(&w, QPointF(150, 0));
    viewReleaseAt(&w, QPointF(150, 0));
    settlePaint();
    QVERIFY(wall->isSelected());
    // Its grips are drawn: the press on the end makes that grip's item.
    viewPressAt(&w, QPointF(300, 0));
    viewReleaseAt(&w, QPointF(300, 0));
    settlePaint();
    // The grip is told from its siblings by its place, so this search needs the wall's end still
    // at (300, 0).
    RectHandle* grip = nullptr;
    for (QGraphicsItem* child : wall->childItems()) {
        auto* h = dynamic_cast<RectHandle*>(child);
        if (h && near(h->scenePos(), QPointF(300, 0)))
            grip = h;
    }
    QVERIFY(grip);
    // The press on the grip set where its edit starts; the wall joins the
    // selection beside it.
    wall->setSelected(true);
    QVERIFY(grip->isSelected());
    QVERIFY(wall->isSelected());
    // Read before the entry, since the expected end is counted from this point.
    const QPointF from = grip->pstart;

    entry(w, QStringLiteral("P 250 90"));
    QCOMPARE(w.undoStack->text(w.undoStack->count() - 1), QStringLiteral("Trasla elementi"));
    // Looked up anew, so the check holds whether the edit changes the wall in place or puts
    // another in its stead; value(0) gives null on an empty list.
    CTipoMurRec* now = elementsOf<CTipoMurRec>(w).value(0);
    QVERIFY(now);
    // 250 at 90 degrees is straight up the screen, hence scene y -250. From a start at (300, 0)
    // the end goes to (300, -250).
    const QPointF target = from + QPointF(0, -250);
    QVERIFY2(near(now->getP2Scene(), target) || near(now->getP1Scene(), target),
             qPrintable(text(QLineF(now->getP1Scene(), now->getP2Scene()))));
    const QString shown = planMismatch(w, QStringLiteral("grip"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestTypedEntry::gripHeights_data()
{
    QTest::addColumn<bool>("polygon");
    QTest::addColumn<bool>("zTicked");
    QTest::addColumn<qreal>("height");

    // A segment's end and a sloped outline's vertex keep their own height
    // unless Z is ticked.
    QTest::newRow("segment, Z unticked") << false << false << qreal(35);
    QTest::newRow("segment, Z ticked") << false << true << qreal(77);
    // The dragged vertex is the second of the three, with height 20.
    QTest::newRow("sloped polygon, Z unticked") << true << false << qreal(20);
}

// Moves one grip of an element built in code, so that its heights are known beforehand and differ
// from the typed one.
void TestTypedEntry::gripHeights()
{
    QFETCH(bool, polygon);
    QFETCH(bool, zTicked);
    QFETCH(qreal, height);

    MainWindow w;
    QVERIFY(startAt(w, polygon ? "toolButton_Poligoni" : "toolButton_Linea", false));
    CTipiElementi* element = nullptr;
    if (polygon) {
        auto* outline = new CTipoSolSpezRec(w.defaultPolygon(), w.currentLayer());
        outline->setMyDocument(&w);
        outline->setPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {200, 0}, {200, 200}}));
        // One height per vertex, in the order of the polygon's points.
        outline->mz = {10, 20, 30};
        element = outline;
    } else {
        auto* seg = new CTipoSegRec(w.defaultSegment(), w.currentLayer());
        seg->setMyDocument(&w);
        seg->setLine(QLineF(0, 0, 200, 0));
        seg->setZ2(35);
        element = seg;
    }
    // The grips are made by direct calls here, so no click or paint is needed before looking for
    // them.
    element->setSelectableMovable();
    element->addHandles();
    RectHandle* grip = nullptr;
    for (QGraphicsItem* child : dynamic_cast<QGraphicsItem*>(element)->childItems()) {
        auto* h = dynamic_cast<RectHandle*>(child);
        // (200, 0) is the segment's end as well as the outline's second vertex, so one search
        // serves both.
        if (h && near(h->scenePos(), QPointF(200, 0)))
            grip = h;
    }
    QVERIFY(grip);
    grip->setSelected(true);
    QVERIFY(grip->isSelected());
    // With the grip alone selected the entry acts on that point; a selected element would be a
    // different case, as in wallGripPolar().
    QVERIFY(!dynamic_cast<QGraphicsItem*>(element)->isSelected());
    // The ticked row makes no click and uses the box as the window opens it.
    if (!zTicked)
        entry(w, QStringLiteral("-Z"));
    entry(w, QStringLiteral("A 250 -60 77"));
    if (polygon) {
        auto* outline = static_cast<CTipoSolSpezRec*>(element);
        QVERIFY(near(outline->mapToScene(outline->polygon().at(1)), QPointF(250, 60)));
        QCOMPARE(outline->mz.value(1), height);
        // The vertex beside the moved one must keep its height.
        QCOMPARE(outline->mz.value(0), 10.0);
    } else {
        auto* seg = static_cast<CTipoSegRec*>(element);
        QVERIFY(near(seg->getLineaScene().p2(), QPointF(250, 60)));
        QCOMPARE(seg->z2(), height);
    }
}

void TestTypedEntry::badField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("drawing");

    QTest::newRow("x, drawing") << QStringLiteral("xassolute") << true;
    QTest::newRow("z, selection") << QStringLiteral("zassolute") << false;
    QTest::newRow("dy, drawing") << QStringLiteral("dy") << true;
    QTest::newRow("angle, drawing") << QStringLiteral("angolo") << true;
}

// Confirms a page with one unreadable field and checks that a single message comes up and that
// nothing else changes: no step, no element, no moved origin.
void TestTypedEntry::badField()
{
    QFETCH(QString, field);
    QFETCH(bool, drawing);

    MainWindow w;
    QVERIFY(startAt(w, drawing ? "toolButton_Linea" : nullptr));
    // Stays null in the drawing rows, which also tells the last check whether there is a segment
    // to compare.
    CTipoSegRec* seg = nullptr;
    if (!drawing) {
        seg = new CTipoSegRec(w.defaultSegment(), w.currentLayer());
        seg->setMyDocument(&w);
        seg->setLine(QLineF(0, 0, 50, 0));
        seg->setSelectableMovable();
        seg->setSelected(true);
    }
    const int steps = w.undoStack->count();
    const int count = elementsOf<CTipoSegRec>(w).size();
    auto* bad = w.findChild<QLineEdit*>(field);
    QVERIFY(bad);
    // "zassolute" gives page 0, "dy" page 1 and "angolo" page 2.
    const int page = field.endsWith(QLatin1String("assolute")) ? 0 : field.startsWith(QLatin1Char('d')) ? 1 : 2;
    QTabWidget* tabs = w.ui->tabWidgetCoordinate;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(page).center());
    // Fields on the other pages are not visible and are skipped. Filling the rest with a good
    // number leaves the bad field as the sole cause of the refusal.
    for (const char* name : {"xassolute", "yassolute", "zassolute", "dx", "dy", "dz", "lunghezza", "angolo"}) {
        auto* f = w.findChild<QLineEdit*>(QLatin1String(name));
        if (f->isVisible())
            typeInto(f, QStringLiteral("40"));
    }
    // Typed after the loop, so it replaces the 40 put there. It begins with a digit, so the whole
    // text has to be judged and not just its start.
    typeInto(bad, QStringLiteral("4a0"));
    // Made after the typing, so it counts the messages of the confirmation alone.
    MessageRecord record;
    clickWidget(page == 0 ? w.ui->pushButtonAssolute : page == 1 ? w.ui->pushButtonRelative : w.ui->pushButtonPolari);
    QCOMPARE(record.messages.size(), 1);
    // The text stays as typed, for the user to correct.
    QCOMPARE(bad->text(), QStringLiteral("4a0"));
    QCOMPARE(w.undoStack->count(), steps);
    QCOMPARE(elementsOf<CTipoSegRec>(w).size(), count);
    QVERIFY(near(w.scene()->origPoint(), QPointF(0, 0)));
    QVERIFY(!w.gPOG.modificaNumerica);
    if (seg)
        QCOMPARE(seg->getLineaScene(), QLineF(0, 0, 50, 0));
}

// Typing without confirming shows the end marker at the typed point and leaves messages and undo
// stack empty; a move of the pointer over the plan takes the marker away again.
void TestTypedEntry::preview()
{
    MainWindow w;
    QVERIFY(startAt(w, "toolButton_Linea"));
    w.scene()->setOrigPoint(QPointF(10, 20));
    MessageRecord record;
    // The fields are typed in reverse order: the marker must follow both, not only the last one
    // changed.
    typeInto(w.ui->yassolute, QStringLiteral("50"));
    typeInto(w.ui->xassolute, QStringLiteral("120"));
    MyMarkerGraphicItem* end = w.puntoEnd();
    QVERIFY(end->isVisible());
    QVERIFY(near(end->scenePos(), QPointF(120, -50)));
    // The origin's marker is fully opaque during the preview and back at 0.3 once it ends.
    QCOMPARE(w.puntoOrigine()->opacity(), 1.0);
    // A text that does not parse leaves the marker where it was, shown.
    typeInto(w.ui->xassolute, QStringLiteral("x12"));
    QVERIFY(end->isVisible());
    QVERIFY(near(end->scenePos(), QPointF(120, -50)));
    QCOMPARE(record.messages.size(), 0);
    QCOMPARE(w.undoStack->count(), 0);
    const QString shown = planMismatch(w, QStringLiteral("preview"));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    // The next move of the pointer over the plan ends the preview.
    QTest::mouseMove(w.view()->viewport(), w.view()->mapFromScene(QPointF(300, 300)));
    settlePaint();
    QVERIFY(!end->isVisible());
    QCOMPARE(w.puntoOrigine()->opacity(), 0.3);
    const QString after = planMismatch(w, QStringLiteral("moved"));
    QVERIFY2(after.isEmpty(), qPrintable(after));
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
VELTOCAD_TEST_MAIN(TestTypedEntry)
#include "tst_typedentry.moc"
