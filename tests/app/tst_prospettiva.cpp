// "Trasforma immagine prospettica" in the real window: a picture and a
// polygon picked with the mouse, the Test menu shown with Alt+T and its
// entry triggered; the warped picture and its red outline join the floor,
// the view shows them as a fresh render would, and wrong selections say why.
#include <QMenu>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "messagerecord.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

// The window is created and shown once, while the floor is made anew for each test and data row.
// The private helpers build the elements on that floor and run the command as a user would, so
// both tests differ only in how they select and what they expect.
class TestPerspectiveWarp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after the last test, while the QApplication still exists; widgets must not outlive it.
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void pickedWithTheMouse();
    void selections_data();
    void selections();

private:
    CTipoPixmapRec* immagine(QPointF at);
    CTipoSolSpezRec* poligono(const QPolygonF& points, bool closed = true);
    void comando();

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestPerspectiveWarp::initTestCase()
{
    m_w = new MainWindow;
    // A failure here makes Qt Test skip the tests, which depend on a view that is really on
    // screen.
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestPerspectiveWarp::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    m_w->gPOF.scalaNaturale = 100;
    // Done after the floor is added, so a modified mark found later comes from the command.
    m_w->setWindowModified(false);
}

void TestPerspectiveWarp::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
    // Alt+T switches the menu on and off. If it stayed visible, the next comando() would hide it
    // and fail its first check.
    if (m_w->ui->menuTest->menuAction()->isVisible())
        QTest::keyClick(m_w->view()->viewport(), Qt::Key_T, Qt::AltModifier);
}

CTipoPixmapRec* TestPerspectiveWarp::immagine(QPointF at)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The top left quarter, 30 by 20 of the 60 by 40 pixels, is red and the rest cyan, so a turned
    // or mirrored warp can be told from a right one.
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 20; ++y)
            image.setPixel(x, y, qRgb(200, 40, 40));
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_w);
    p->setPos(at);
    p->setSelectableMovable();
    return p;
}

CTipoSolSpezRec* TestPerspectiveWarp::poligono(const QPolygonF& points, bool closed)
{
    auto* p = new CTipoSolSpezRec(points, m_floor);
    p->setMyDocument(m_w);
    // The closed state and the position are settled first, and the selection polygon is refreshed
    // from them afterwards.
    p->setChiuso(closed);
    p->aggiornaPos();
    p->updateSelectionPolygon();
    p->setSelectableMovable();
    return p;
}

// The Test menu shown with Alt+T on the plan, and its entry chosen.
void TestPerspectiveWarp::comando()
{
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(m_w->ui->menuTest->menuAction()->isVisible());
    QVERIFY(m_w->ui->menuTest->actions().contains(m_w->ui->actionTrasforma_immagine_prospettica));
    // trigger() does nothing on a disabled action, so this check separates a disabled entry from a
    // command that ran without effect.
    QVERIFY(m_w->ui->actionTrasforma_immagine_prospettica->isEnabled());
    m_w->ui->actionTrasforma_immagine_prospettica->trigger();
}

void TestPerspectiveWarp::pickedWithTheMouse()
{
    CTipoPixmapRec* picture = immagine(QPointF(40, 40));
    CTipoSolSpezRec* polygon = poligono(QPolygonF({{250, 200}, {420, 230}, {400, 400}, {230, 380}}));
    settlePaint();
    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
    // Ctrl held picks elements of any kind, pictures among them.
    QWindow* window = m_w->windowHandle();
    // Ctrl stays down across both picks and is let go after the second.
    QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
    // The picture starts at (40, 40) and is 60 by 40, so this point is its centre.
    viewPressAt(m_w, QPointF(70, 60));
    viewReleaseAt(m_w, QPointF(70, 60));
    QVERIFY(picture->isSelected());
    // Ctrl+click adds the polygon to the selection.
    viewPressAt(m_w, QPointF(335, 215), Qt::ControlModifier);
    // Sent directly so that the release carries Ctrl just as the press did.
    QTest::mouseRelease(m_w->view()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                        m_w->view()->mapFromScene(QPointF(335, 215)));
    QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
    QVERIFY(polygon->isSelected());
    QVERIFY(picture->isSelected());
    // Counted before the command; the two children expected on top are the warped picture and its
    // outline.
    const int before = m_floor->childItems().size();
    MessageRecord record;
    comando();
    QVERIFY2(record.texts().isEmpty(), qPrintable(record.texts().join(QLatin1String(" | "))));
    QCOMPARE(m_floor->childItems().size(), before + 2);
    QVERIFY(m_w->isWindowModified());
    // The command marks the window as modified but adds no undo step.
    QCOMPARE(m_w->undoStack->count(), 0);
    // The warped picture's corner pixels by the polygon's first vertex.
    CTipoPixmapRec* warped = nullptr;
    for (QGraphicsItem* item : m_floor->childItems())
        if (auto* p = dynamic_cast<CTipoPixmapRec*>(item); p && p != picture)
            warped = p;
    QVERIFY(warped);
    // The point is 12 right of and 10 below the first vertex (250, 200), just inside the polygon.
    // The picture's red corner belongs there, so the pixel must be red and not cyan.
    const QPointF local = warped->mapFromScene(QPointF(262, 210));
    QCOMPARE(QColor(warped->pixmap().toImage().pixel(local.toPoint())), QColor(200, 40, 40));
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("prospettiva"),
                                            QStringLiteral("after the warp"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPerspectiveWarp::selections_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message"); // empty: the command runs
    // The first column is a small code that selections() turns into elements: a leading p or i
    // gives a picture, ii a second one, qq two polygons, and the part after the plus sign names a
    // variant. The wall in this row must not disturb the command.
    QTest::newRow("a picture, a polygon and a wall") << QStringLiteral("pp+muro") << QString();
    // Four points are enough even when the outline is not closed; the three-vertex row below is
    // closed and still refused.
    QTest::newRow("an open polyline of four points") << QStringLiteral("p+aperta") << QString();
    QTest::newRow("two pictures") << QStringLiteral("ii") << QStringLiteral("Seleziona un'immagine e un poligono");
    QTest::newRow("two polygons") << QStringLiteral("qq") << QStringLiteral("Seleziona un'immagine e un poligono");
    QTest::newRow("a picture alone") << QStringLiteral("i") << QStringLiteral("Seleziona un'immagine e un poligono");
    QTest::newRow("three vertices") << QStringLiteral("p+tre")
                                    << QStringLiteral("Il poligono deve avere almeno 4 vertici");
}

void TestPerspectiveWarp::selections()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    const QPolygonF quad({{250, 200}, {420, 230}, {400, 400}, {230, 380}});
    QList<QGraphicsItem*> chosen;
    if (what.startsWith(QLatin1Char('p')) || what.startsWith(QLatin1Char('i')))
        chosen << immagine(QPointF(40, 40));
    if (what == QLatin1String("ii"))
        chosen << immagine(QPointF(40, 140));
    // The second polygon lies 20 lower, so the two do not coincide.
    if (what == QLatin1String("qq"))
        chosen << poligono(quad) << poligono(quad.translated(0, 20));
    if (what == QLatin1String("pp+muro")) {
        chosen << poligono(quad);
        auto* wall = new CTipoMurRec(m_floor, m_w);
        // The axis runs at y 450, below the polygon, whose lowest vertex is at 400.
        wall->setAxe(QPointF(0, 450), QPointF(200, 450));
        wall->setSpessP(10, 10);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setSelectableMovable();
        chosen << wall;
    }
    if (what == QLatin1String("p+aperta"))
        chosen << poligono(quad, false);
    if (what == QLatin1String("p+tre"))
        chosen << poligono(QPolygonF({{250, 200}, {420, 230}, {400, 400}}));
    for (QGraphicsItem* item : qAsConst(chosen))
        item->setSelected(true);
    settlePaint();
    // Counted once all the chosen elements exist, so the difference is due to the command alone.
    const int before = m_floor->childItems().size();
    MessageRecord record;
    comando();
    if (message.isEmpty()) {
        QVERIFY2(record.texts().isEmpty(), qPrintable(record.texts().join(QLatin1String(" | "))));
        QCOMPARE(m_floor->childItems().size(), before + 2);
        QVERIFY(m_w->isWindowModified());
    } else {
        // A refusal must give exactly this one message and leave both the floor and the modified
        // mark untouched.
        QCOMPARE(record.texts(), QStringList{message});
        QCOMPARE(m_floor->childItems().size(), before);
        QVERIFY(!m_w->isWindowModified());
    }
}

QTEST_MAIN(TestPerspectiveWarp)
#include "tst_prospettiva.moc"
