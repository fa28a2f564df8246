// A wall drawn in the window: its label reads the length of its back face,
// its page the length of its axis. They agree on a wall standing alone and
// part where the wall runs into another, whose face and axis lie apart.
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/labelgraphics.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

QList<CTipoMurRec*> walls(MainWindow& w)
{
    QList<CTipoMurRec*> found;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (child->type() == TYPE_WALL + QGraphicsItem::UserType && child->isVisible())
            found.append(static_cast<CTipoMurRec*>(child));
    }
    return found;
}

// The window with a new user's settings, shown at scale about centre, and
// the walls of drags drawn with the tool; whether it came up with its grid.
bool drawWalls(MainWindow& w, qreal scale, QPointF centre, const QList<QLineF>& drags)
{
    w.resize(1400, 900);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.gPOG.grigliaAttiva)
        return false;
    w.view()->resetTransform();
    w.view()->scale(scale, scale);
    w.view()->centerOn(centre);
    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Muri->click();
    for (const QLineF& d : drags)
        viewDragPath(&w, {d.p1(), d.center(), d.p2()});
    return true;
}

} // namespace

class TestWallLength : public QObject
{
    Q_OBJECT

private slots:
    void labelAndPage_data();
    void labelAndPage();
    void gridFromTheOrigin_data();
    void gridFromTheOrigin();
};

void TestWallLength::labelAndPage_data()
{
    // The drags that draw the walls; the last one draws the wall read.
    QTest::addColumn<QList<QLineF>>("drags");
    // Its label: the length of its back face, the one it is traced by.
    QTest::addColumn<qreal>("label");
    // Its page: the length of its axis.
    QTest::addColumn<qreal>("page");

    QTest::newRow("alone, to the right") << QList<QLineF>{{-500, 0, 520, 0}} << qreal(1020) << qreal(1020);
    QTest::newRow("alone, upwards") << QList<QLineF>{{0, 400, 0, -620}} << qreal(1020) << qreal(1020);
    // Its axis reaches the other wall's axis, its back face stops at that
    // wall's face, half a thickness (30) short.
    QTest::newRow("ending on another wall")
        << QList<QLineF>{{-500, 0, 520, 0}, {0, 600, 0, 30}} << qreal(570) << qreal(585);
}

void TestWallLength::labelAndPage()
{
    QFETCH(QList<QLineF>, drags);
    QFETCH(qreal, label);
    QFETCH(qreal, page);

    MainWindow w;
    QVERIFY(drawWalls(w, 0.5, QPointF(0, 0), drags));

    CTipoMurRec* wall = nullptr;
    for (CTipoMurRec* drawn : walls(w)) {
        if (QLineF(drawn->lineScene(CTipoMurRec::kBack).p1(), drags.last().p1()).length() < 0.01)
            wall = drawn;
    }
    QVERIFY(wall);

    w.ui->toolButton_Freccia->click();
    const QPointF onAxis = wall->mapToScene(wall->line().center());
    viewDragPath(&w, {onAxis, onAxis});
    QVERIFY(wall->isSelected());
    QVERIFY(wall->getLabel());
    MyFormatter* lengths = w.FormatLunghezza();
    QCOMPARE(wall->getLabel()->toPlainText(), lengths->formatReal(label));
    QCOMPARE(w.ui->lineEdit_lunghezzamuro->text(), lengths->formatReal(page));
}

void TestWallLength::gridFromTheOrigin_data()
{
    // The hand's drags, a pixel or two off the grid's points; the faces the
    // walls are traced by, on the grid. The second wall, tracked square from
    // the first one's end, is as long as the pointer goes: it is let go on
    // the grid.
    QTest::addColumn<QList<QLineF>>("drags");
    QTest::addColumn<QList<QLineF>>("faces");
    QTest::newRow("from the origin")
        << QList<QLineF>{{1.4, -1.3, 601.2, 1.4}, {600.6, 0.8, 600.2, 400.3}}
        << QList<QLineF>{{0, 0, 600, 0}, {600, 0, 600, 400}};
    QTest::newRow("from a hair left of the origin")
        << QList<QLineF>{{-2.6, 0.6, 598.4, -0.7}, {599.2, -1.1, 599.6, 400.4}}
        << QList<QLineF>{{0, 0, 600, 0}, {600, 0, 600, 400}};
    QTest::newRow("away from the origin")
        << QList<QLineF>{{1001.3, 998.8, 1301.2, 1001.4}} << QList<QLineF>{{1000, 1000, 1300, 1000}};
}

// A new drawing, with its own grid and snaps: walls drawn from its origin
// land on the grid as walls drawn elsewhere do.
void TestWallLength::gridFromTheOrigin()
{
    QFETCH(QList<QLineF>, drags);
    QFETCH(QList<QLineF>, faces);
    MainWindow w;
    QVERIFY(drawWalls(w, 1, drags.first().center(), drags));
    QList<QLineF> drawn;
    for (CTipoMurRec* wall : walls(w))
        drawn << wall->lineScene(CTipoMurRec::kBack);
    QCOMPARE(drawn.size(), faces.size());
    for (const QLineF& face : faces) {
        bool found = false;
        for (const QLineF& got : qAsConst(drawn))
            found = found || (QLineF(got.p1(), face.p1()).length() < 1e-9 && QLineF(got.p2(), face.p2()).length() < 1e-9);
        QStringList all;
        for (const QLineF& got : qAsConst(drawn))
            all << QStringLiteral("(%1, %2)-(%3, %4)").arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2());
        QVERIFY2(found, qPrintable(all.join(QStringLiteral(" "))));
    }
}

VELTOCAD_TEST_MAIN(TestWallLength)
#include "tst_walllength.moc"
