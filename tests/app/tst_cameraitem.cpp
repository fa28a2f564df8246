/*
 * Checks a camera element from its creation and its stored record to dragging, snapping and
 * painting. One window and its camera are shared, and the line, position and distances of that
 * camera are put back to known values before each test. The record tests use free-standing cameras
 * with the window as their document, because the window's file version decides how much of a
 * record is read. The drawing test opens a window of its own, since it changes the snap settings
 * and adds a segment.
 */
#include "elements/cameraitem.h"

#include <cmath>

#include <QBuffer>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/camerahandle.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "elements/nearfargraphiceement.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Writes the bare element into memory. A reader has to set the same stream version, since the
// encoding of Qt types depends on it.
QByteArray record(cameraItem& cam)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    cam.serialize(out);
    return bytes;
}

} // namespace

class TestCameraItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void createdAsTheWindowsCamera();
    void recordRoundTrip();
    void series105KeepsNewerFields();
    void nearFarFollowTheLine_data();
    void nearFarFollowTheLine();
    void zeroLengthLine();
    void draggingNearFarLines_data();
    void draggingNearFarLines();
    void hiddenLinesPaintNothing();
    void gripDragMovesEnd();
    void neverSelectedNorSnapped();
    void cameraGripShowsItsSymbol();
    void gripsStayOutOfDrawing_data();
    void gripsStayOutOfDrawing();

private:
    MainWindow* m_w = nullptr;
    cameraItem* cam() const { return m_w->mycamera; }
};

void TestCameraItem::initTestCase()
{
    m_w = new MainWindow;
    if (!m_w->mycamera)
        m_w->createCamera();
}

void TestCameraItem::cleanupTestCase()
{
    delete m_w;
}

void TestCameraItem::init()
{
    m_w->setFileVersion(serieDocumento);
    cam()->setLine(QLineF(-600, 600, 0, 0));
    cam()->setPosNoSignal(QPointF());
    cam()->setDistanzaMinima(5);
    cam()->setDistanzaMassima(20000);
    cam()->UpdateNearFar();
}

void TestCameraItem::createdAsTheWindowsCamera()
{
    QVERIFY(cam()->scene() == m_w->scene());
    QCOMPARE(cam()->zValue(), 100000.0);
    QCOMPARE(cam()->altezzaCamera(), 600.0);
    QCOMPARE(cam()->altezzaOsservato(), 200.0);
    QCOMPARE(cam()->objectName(), QStringLiteral("cameraline"));
    QVERIFY(cam()->pen().isCosmetic());
    QCOMPARE(cam()->pen().style(), Qt::DashLine);
    QVERIFY(cam()->getHandleCamera());
    QVERIFY(cam()->getHandlePointOfView());
    QCOMPARE(cam()->getHandleCamera()->pos(), QPointF(-600, 600));
    QCOMPARE(cam()->getHandlePointOfView()->pos(), QPointF(0, 0));
    QVERIFY(cam()->getNear() && cam()->getFar());
}

void TestCameraItem::recordRoundTrip()
{
    // The numbers and colours differ from one another, so that two fields read in the wrong order
    // show up in the comparison.
    cameraItem source(QLineF(1, 2, 300, 400), nullptr);
    source.setMyDocument(m_w);
    source.setPosNoSignal(QPointF(7, -8));
    source.setAltezzaCamera(150);
    source.setAltezzaOsservato(120);
    source.setAngoloCampo(45);
    source.setAmpiezzaCampo(1500);
    source.setDistanzaMinima(12);
    source.setDistanzaMassima(9000);
    source.setColoreFondo(QColor(1, 2, 3));
    source.setColoreFondoVettoriale(QColor(4, 5, 6));
    source.setTipoProiezione(1);
    source.setNomeVista(QStringLiteral("Vista sud"));
    source.setVediLineeCamera(false);
    source.setVedicamera(false);

    cameraItem back(QLineF(), nullptr);
    back.setMyDocument(m_w);
    QDataStream in(record(source));
    in.setVersion(_DataStream_);
    back.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reading has to consume exactly what was written, or whatever follows the camera in a
    // document would be read from the wrong byte.
    QVERIFY(in.atEnd());
    QCOMPARE(back.line(), source.line());
    QCOMPARE(back.pos(), source.pos());
    QCOMPARE(back.altezzaCamera(), 150.0);
    QCOMPARE(back.altezzaOsservato(), 120.0);
    QCOMPARE(back.angoloCampo(), 45.0);
    QCOMPARE(back.ampiezzaCampo(), 1500.0);
    QCOMPARE(back.distanzaMinima(), 12.0);
    QCOMPARE(back.distanzaMassima(), 9000.0);
    QCOMPARE(back.coloreFondo(), QColor(1, 2, 3));
    QCOMPARE(back.coloreFondoVettoriale(), QColor(4, 5, 6));
    QCOMPARE(back.tipoproiezione(), 1);
    QCOMPARE(back.nomeVista(), QStringLiteral("Vista sud"));
    QCOMPARE(back.vediLineeCamera(), false);
    QCOMPARE(back.vedicamera(), false);
    QVERIFY(!back.isVisible());
    QCOMPARE(back.listaBool, QVector<bool>{false});
}

// Up to series 105 the record ends after the camera's visibility.
void TestCameraItem::series105KeepsNewerFields()
{
    cameraItem source(QLineF(0, 0, 100, 0), nullptr);
    source.setMyDocument(m_w);
    QByteArray bytes = record(source);
    // The newer tail: colour (QColor), three empty-ish lists and the strings.
    QByteArray tail;
    {
        QBuffer b(&tail);
        b.open(QIODevice::WriteOnly);
        QDataStream out(&b);
        out.setVersion(_DataStream_);
        out << source.coloreFondoVettoriale() << QVector<bool>{true} << QVector<int>() << QVector<double>()
            << QVector<QString>{QString()};
    }
    // An older record is made by cutting the newer tail off a current one. Only the length of the
    // tail matters, so it is measured on values of the same types and list sizes: after the
    // colour, 5 bytes for one flag, 4 for each empty list and 8 for one string, null or empty, 21
    // in all.
    bytes.chop(tail.size());

    cameraItem back(QLineF(), nullptr);
    back.setMyDocument(m_w);
    // The name, the colour and the lines flag belong to the tail, so the marks set here must
    // survive a read that stops before it.
    back.setNomeVista(QStringLiteral("prima"));
    back.setColoreFondoVettoriale(QColor(9, 9, 9));
    back.setVediLineeCamera(false);
    // The version is lowered only around the read and restored before the first check, because a
    // failing QCOMPARE leaves the function at once.
    m_w->setFileVersion(105);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    back.deserialize(in);
    m_w->setFileVersion(serieDocumento);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.nomeVista(), QStringLiteral("prima"));
    QCOMPARE(back.coloreFondoVettoriale(), QColor(9, 9, 9));
    QCOMPARE(back.vediLineeCamera(), false);
    QCOMPARE(back.line(), source.line());
}

void TestCameraItem::nearFarFollowTheLine_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<qreal>("rotation");
    QTest::newRow("angle 0") << QLineF(0, 0, 1000, 0) << 90.0;
    QTest::newRow("angle 90") << QLineF(0, 0, 0, -1000) << 0.0;
    // The expected rotation is 90 minus the angle of the line. Here the line runs 600 right and
    // 800 up, an angle of about 53.13, so the rotation is about 36.87.
    QTest::newRow("slanted") << QLineF(100, 100, 700, -700) << 90 - QLineF(100, 100, 700, -700).angle();
}

void TestCameraItem::nearFarFollowTheLine()
{
    QFETCH(QLineF, line);
    QFETCH(qreal, rotation);
    cam()->setLine(line);
    cam()->setDistanzaMinima(100);
    cam()->setDistanzaMassima(500);
    cam()->UpdateNearFar();
    // Unit vector from the camera to the observed point: for the slanted line (0.6, -0.8), which
    // puts the near line at (160, 20) and the far one at (400, -300).
    const QPointF dir = (line.p2() - line.p1()) / line.length();
    const QPointF nearAt = cam()->getNear()->pos();
    const QPointF farAt = cam()->getFar()->pos();
    QVERIFY(QLineF(nearAt, line.p1() + dir * 100).length() < 1e-9);
    QVERIFY(QLineF(farAt, line.p1() + dir * 500).length() < 1e-9);
    QCOMPARE(cam()->getNear()->rotation(), rotation);
    QCOMPARE(cam()->getNear()->index(), 0);
    QCOMPARE(cam()->getFar()->index(), 1);
}

// A camera line without length must not put the lines at NaN.
void TestCameraItem::zeroLengthLine()
{
    // Dividing by the length to get a direction would give NaN here; both lines are expected at
    // the camera end instead.
    cam()->setLine(QLineF(50, 60, 50, 60));
    cam()->UpdateNearFar();
    QCOMPARE(cam()->getNear()->pos(), QPointF(50, 60));
    QCOMPARE(cam()->getFar()->pos(), QPointF(50, 60));
    cam()->CreateNearFar();
    QVERIFY(std::isfinite(cam()->getFar()->pos().x()));
}

void TestCameraItem::draggingNearFarLines_data()
{
    QTest::addColumn<bool>("farLine");
    QTest::addColumn<qreal>("to");
    QTest::addColumn<qreal>("near");
    QTest::addColumn<qreal>("far");
    QTest::newRow("near inside") << false << 200.0 << 200.0 << 800.0;
    // From 100 and 800, a near line at 900 would lie beyond the far one, so the move is refused
    // and both distances stay.
    QTest::newRow("near past far") << false << 900.0 << 100.0 << 800.0;
    QTest::newRow("near at 0") << false << 0.0 << 100.0 << 800.0;
    QTest::newRow("far outward") << true << 1500.0 << 100.0 << 1500.0;
    QTest::newRow("far before near") << true << 50.0 << 100.0 << 800.0;
}

void TestCameraItem::draggingNearFarLines()
{
    QFETCH(bool, farLine);
    QFETCH(qreal, to);
    QFETCH(qreal, near);
    QFETCH(qreal, far);
    cam()->setLine(QLineF(0, 0, 1000, 0));
    cam()->setDistanzaMinima(100);
    cam()->setDistanzaMassima(800);
    cam()->UpdateNearFar();
    NearFarGraphicEement* line = farLine ? cam()->getFar() : cam()->getNear();
    line->setSelected(true);
    // The camera line runs along x from the origin, so the x of the position is the distance
    // itself. The move is made while the line is selected, as in a drag.
    line->setPos(QPointF(to, 0));
    line->setSelected(false);
    QCOMPARE(cam()->distanzaMinima(), near);
    QCOMPARE(cam()->distanzaMassima(), far);
}

void TestCameraItem::hiddenLinesPaintNothing()
{
    cam()->setVediLineeCamera(false);
    QVERIFY(cam()->boundingRect().isEmpty());
    QVERIFY(cam()->getHandleCamera());
    // Switched back on because the camera is shared and init() does not touch this flag.
    cam()->setVediLineeCamera(true);
    QVERIFY(!cam()->boundingRect().isEmpty());
}

void TestCameraItem::gripDragMovesEnd()
{
    cameraHandle* eye = cam()->getHandleCamera();
    // The new position is taken as it is, not as an offset: adding the step between the two points
    // to (-600, 600) would give (-900, 800).
    cam()->handlePositionChange(QPointF(), QPointF(-300, 200), eye);
    QCOMPARE(cam()->line().p1(), QPointF(-300, 200));
    QCOMPARE(eye->pos(), QPointF(-300, 200));
    QCOMPARE(m_w->ui->lineEdit_XCamera->text(), m_w->FormatCoordinate()->formatReal(-300));
    // The field shows y pointing up while the scene has it pointing down, so 200 reads as -200.
    QCOMPARE(m_w->ui->lineEdit_YCamera->text(), m_w->FormatCoordinate()->formatReal(-200));
    QCOMPARE(m_w->scene()->getSegToDraw(), cam());
    // The scene outlives this test, and a camera left as the segment to draw would carry over into
    // the next one.
    m_w->scene()->setSegToDraw(nullptr);
}

void TestCameraItem::neverSelectedNorSnapped()
{
    cam()->setSelected(true);
    QVERIFY(!cam()->isSelected());
    TipoSelezione kind = kNulla;
    QPointF p(-600, 600);
    QVERIFY(!cam()->findSnap(kind, QPointF(), p, 5));
}

// The camera's own grip draws the camera symbol; nothing else marks the
// camera's place on the plan.
void TestCameraItem::cameraGripShowsItsSymbol()
{
    cameraHandle* eye = cam()->getHandleCamera();
    QImage image(60, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The grip's origin moves to the centre of the image: 30 x 24 around it covers x from 15 to 45
    // and y from 12 to 36, which leaves the top ten rows clear.
    painter.translate(30, 24);
    eye->paint(&painter, nullptr, nullptr);
    painter.end();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    // Most of its 30 x 24 rectangle, nothing outside it.
    QVERIFY2(painted > 200, qPrintable(QString::number(painted)));
    // Images of different formats compare as unequal, so the strip is converted to the format of
    // the blank one.
    QCOMPARE(image.copy(0, 0, 60, 10).convertToFormat(QImage::Format_ARGB32), [] {
        QImage clear(60, 10, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        return clear;
    }());
}

void TestCameraItem::gripsStayOutOfDrawing_data()
{
    QTest::addColumn<int>("grip");
    QTest::newRow("observed point, at the origin") << 1;
    QTest::newRow("camera") << 0;
}

// A segment drawn from a point where a camera grip lies starts there and
// ends where the pointer lets go: the camera is not the element the stroke
// starts from, whose line the end would follow, and it stays where it is.
void TestCameraItem::gripsStayOutOfDrawing()
{
    QFETCH(int, grip);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    // All three aids are on, so a camera grip or line that took part in them would pull the stroke
    // away from the pointer.
    w.gPOG.aggancioVertici = true;
    w.gPOG.tracciamentoParallelo = true;
    w.gPOG.tracciamentoOrtogonale = true;
    cameraItem* camera = w.mycamera;
    camera->setVisible(true);
    QTest::mouseClick(w.ui->toolButton_Linea, Qt::LeftButton);
    QCOMPARE(w.scene()->sceneMode, kDrawLine);
    const QLineF line = camera->getLineaScene();
    cameraHandle* handle = grip == 0 ? camera->getHandleCamera() : camera->getHandlePointOfView();
    QVERIFY(handle);
    const QPointF start = grip == 0 ? line.p1() : line.p2();
    QCOMPARE(handle->scenePos(), start);
    w.view()->centerOn(start);
    // 3 cm off the camera's line, within reach of its tracking.
    const QPointF end = start + QPointF(150, -154);
    // The steps are neither horizontal, vertical nor diagonal, so an end that followed another
    // line would miss the tolerance below: (150, -154) lies 4 / sqrt(2), about 2.8, off the 45
    // degree line.
    viewDragPath(&w, {start, start + QPointF(70, -74), end});

    QCOMPARE(camera->getLineaScene(), line);
    QCOMPARE(handle->scenePos(), start);
    CTipoSegRec* drawn = nullptr;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child))
            drawn = seg;
    }
    QVERIFY(drawn);
    QVERIFY2(QLineF(drawn->getP1Scene(), start).length() < 1e-6, "the segment starts on the grip");
    QVERIFY2(QLineF(drawn->getP2Scene(), end).length() < 1e-6, "and ends where the pointer let go");
    QCOMPARE(w.undoStack->count(), 1);
}

VELTOCAD_TEST_MAIN(TestCameraItem)
#include "tst_cameraitem.moc"
