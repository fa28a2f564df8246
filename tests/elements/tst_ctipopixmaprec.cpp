// The picture element: its record, copies, grips and the transforms that
// keep its image's look.
#include "elements/ctipopixmaprec.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

#include "document/documento.h"
#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "elements/recthandle.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

QPixmap testImage()
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 10, 10, Qt::red);
    p.end();
    return QPixmap::fromImage(image);
}

bool near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

} // namespace

class TestCTipoPixmapRec : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordRoundTrip();
    void copyKeepsFrameAndGrips();
    void rotoTranslationMovesCentre();
    void mirrorBothTurnsHalfway();
    void scaleAboutPoint();
    void stretch_data();
    void stretch();
    void selectionLiftsAndLowers();

private:
    CTipoPixmapRec* make();

    FloorFixture m_fixture;
    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoPixmapRec::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.document();
}

void TestCTipoPixmapRec::cleanup()
{
    m_fixture.end();
}

CTipoPixmapRec* TestCTipoPixmapRec::make()
{
    auto* picture = new CTipoPixmapRec(testImage(), m_floor);
    picture->setMyDocument(m_w);
    picture->setSelectableMovable();
    picture->addHandles();
    return picture;
}

void TestCTipoPixmapRec::recordRoundTrip()
{
    CTipoPixmapRec* picture = make();
    picture->setPos(120, -40);
    QTransform t;
    t.rotate(30);
    t.scale(2.5, 2.5);
    picture->setTransform(t);
    picture->setOpacity(0.5);
    picture->listaReal = {1, 2};
    picture->listaString = {QStringLiteral("x")};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        picture->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    QCOMPARE(code, qint32(CTipoPixmapRec::Type));
    const qreal top = m_w->scene()->zValueMassimo();
    QGraphicsItem* read = ElementKinds::of(code)->reader(in, m_floor, m_w);
    QVERIFY(read);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    auto* copy = qgraphicsitem_cast<CTipoPixmapRec*>(read);
    QVERIFY(copy);
    QCOMPARE(copy->pixmap().toImage(), picture->pixmap().toImage());
    QCOMPARE(copy->pos(), picture->pos());
    QCOMPARE(copy->transform(), picture->transform());
    QCOMPARE(copy->opacity(), 0.5);
    QCOMPARE(copy->boundingRect(), QRectF(0, 0, 60, 40));
    QCOMPARE(copy->boundinginit(), QRectF(0, 0, 60, 40));
    // Always on top, whatever the record says; the user lists go out empty.
    QVERIFY(copy->zValue() > top);
    QVERIFY(copy->listaReal.isEmpty() && copy->listaString.isEmpty());
    QVERIFY(copy->cornerHandle(3));
    QCOMPARE(copy->cornerHandle(2)->pos(), QPointF(60, 40));
}

void TestCTipoPixmapRec::copyKeepsFrameAndGrips()
{
    CTipoPixmapRec* picture = make();
    picture->setPos(10, 20);
    picture->setTransform(QTransform::fromScale(3, 3));
    auto* copy = dynamic_cast<CTipoPixmapRec*>(picture->newclone());
    QVERIFY(copy);
    QCOMPARE(copy->parentItem(), picture->parentItem());
    QCOMPARE(copy->getBox(), picture->getBox());
    QCOMPARE(copy->boundingRect(), picture->boundingRect());
    QCOMPARE(copy->flags(), picture->flags());
    for (int i = 0; i < 4; ++i)
        QVERIFY(copy->cornerHandle(i));
    QVERIFY(copy->pixmap().toImage() == picture->pixmap().toImage());
}

void TestCTipoPixmapRec::rotoTranslationMovesCentre()
{
    CTipoPixmapRec* picture = make();
    const QRectF box = picture->getBox();
    picture->rototrasla(QPointF(500, 500), QPointF(70, -30), 0, 1);
    QCOMPARE(picture->getBox(), box.translated(70, -30));
    // The position is the frame's centre from now on.
    QVERIFY(near(picture->parentItem()->mapToScene(picture->pos()), box.center() + QPointF(70, -30)));
    // A read picture keeps its own turn and scale through the operation.
    QTransform t;
    t.rotate(90);
    t.scale(2, 2);
    picture->setTransform(t);
    const QPointF c = picture->getCenter();
    picture->rototrasla(c, QPointF(0, 0), 0, 1);
    QVERIFY(near(picture->getCenter(), c));
    QCOMPARE(picture->getBox().size(), QSizeF(80, 120));
}

void TestCTipoPixmapRec::mirrorBothTurnsHalfway()
{
    CTipoPixmapRec* picture = make();
    picture->setTransform(QTransform::fromScale(2, 2));
    const QPointF c = picture->getCenter();
    const QPointF bottomRight = picture->mapToScene(QPointF(60, 40));
    picture->inverti(c, Ogre::Vector3(0, 0, 0), true, true);
    QVERIFY(near(picture->getCenter(), c));
    QVERIFY(near(picture->mapToScene(QPointF(0, 0)), bottomRight));
    QVERIFY(picture->scaleX() < 0 && picture->scaleY() < 0);
}

void TestCTipoPixmapRec::scaleAboutPoint()
{
    CTipoPixmapRec* picture = make();
    picture->setPos(100, 100);
    picture->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), 2, 3, 1);
    QCOMPARE(picture->getBox(), QRectF(200, 300, 120, 120));
    QCOMPARE(picture->scaleX(), 2.0);
    QCOMPARE(picture->scaleY(), 3.0);
}

void TestCTipoPixmapRec::stretch_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("moved");
    QTest::newRow("through") << QLineF(30, -100, 30, 100) << QPointF(0, 0);
    QTest::newRow("right of it") << QLineF(200, -100, 200, 100) << QPointF(-7, 0);
    QTest::newRow("left of it") << QLineF(-50, -100, -50, 100) << QPointF(11, 0);
    QTest::newRow("below it") << QLineF(-100, 90, 100, 90) << QPointF(0, -7);
}

void TestCTipoPixmapRec::stretch()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, moved);
    CTipoPixmapRec* picture = make();
    const QRectF box = picture->getBox();
    picture->stretch(line, 7, 11);
    QCOMPARE(picture->getBox(), box.translated(moved));
}

void TestCTipoPixmapRec::selectionLiftsAndLowers()
{
    CTipoPixmapRec* picture = make();
    picture->setZValue(12);
    m_w->selezionaTutto = true;
    picture->setSelected(true);
    m_w->selezionaTutto = false;
    QVERIFY(picture->isSelected());
    QCOMPARE(picture->zValue(), 12 + kzValueInAlto);
    QVERIFY(m_w->m_list_currentSelection.contains(picture));
    // Deselected without the filter's leave, as a click elsewhere does.
    picture->setSelected(false);
    QCOMPARE(picture->zValue(), 12.0);
    QVERIFY(!m_w->m_list_currentSelection.contains(picture));
}

VELTOCAD_TEST_MAIN(TestCTipoPixmapRec)
#include "tst_ctipopixmaprec.moc"
