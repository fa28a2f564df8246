// Pictures and images of drawing items: the size of an image of elements,
// the limit on it, the vector picture of a floor with its background floor,
// and the document left as it was.
#include "core/utility.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QtTest>

#include "document/documento.h"
#include "documentoprova.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/immaginielementi.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// Runs the image and picture functions of ImmaginiElementi and Scene on segments drawn on a test
// floor, then checks both the result and the state of the drawing. One document serves the whole
// class, while init() and cleanup() give each data row its own active floor. The rendering tests
// that change document-wide flags take a snapshot with flagsOf() before the call and compare it
// afterwards. Pixel checks go by the background colour or, for a played back picture, by the alpha
// that paintedNear() looks for.
struct Flags
{
    bool insidePicture;
    bool renderOffScreen;
    qreal scalaStampa;
    qreal rapporto;
    bool creaImmagine;
    // The reals are compared exactly: a call must put the old value back, and one recomputed with
    // a rounding error counts as changed.
    bool operator==(const Flags& o) const
    {
        return insidePicture == o.insidePicture && renderOffScreen == o.renderOffScreen
               && scalaStampa == o.scalaStampa && rapporto == o.rapporto && creaImmagine == o.creaImmagine;
    }
};

// The values go in by position, so their order must follow the members of Flags; two bools or two
// reals swapped would still compile.
Flags flagsOf(const Documento* w)
{
    return {w->insidePicture, w->renderOffScreen, w->mscalaStampa, w->m_rapportoRisoluzione,
            w->m_faseCreaImmagine};
}

// Whether something was painted within 2 pixels of p.
bool paintedNear(const QImage& image, QPoint p)
{
    // A window of 5 x 5 pixels absorbs the rounding of the sampled point and the place where a
    // thin line happens to fall.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            // The bounds test must come first, since pixel() is not valid outside the image. Alpha
            // above 0 means painted only if the image started out fully transparent.
            if (image.rect().contains(q) && qAlpha(image.pixel(q)) > 0)
                return true;
        }
    return false;
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around every data row, and feeds
// each test from the slot of the same name ending in _data.
class TestUtilityPictures : public QObject
{
    Q_OBJECT

private slots:
    // The document outlives the single tests, so whatever one of them leaves changed is seen by
    // the next.
    void initTestCase() { m_w = new DocumentoProva; }
    void cleanupTestCase() { delete m_w; }
    void init()
    {
        m_floor = addActiveTestFloor(m_w);
        m_w->mscalaStampa = 1;
    }
    void cleanup()
    {
        // Only pictureFromObjectRestoresFloors() adds a background floor. It is removed here and
        // not in the test, because a failed check returns from the test at once while cleanup()
        // still runs.
        if (m_background)
            removeTestFloor(m_w, m_background);
        removeTestFloor(m_w, m_floor);
        m_w->pnAtt = 0;
    }

    void imageFromSelectionRes_data()
    {
        QTest::addColumn<QSizeF>("extent"); // of a diagonal segment, cm
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("scale");
        // In pixels; -1 asks for no minimum.
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<QSize>("expected"); // empty: a null image
        // 2.54 m at 1:100 is 2.54 cm of paper: 120 px at 120 dpi.
        QTest::newRow("plain") << QSizeF(254, 127) << 120.0 << 100.0 << -1 << QSize(120, 60);
        // A minimum of 100 is below the 120 pixels already reached, so it must not shrink the
        // image.
        QTest::newRow("wide enough already") << QSizeF(254, 127) << 120.0 << 100.0 << 100 << QSize(120, 60);
        // 300 / 120 is a factor of 2.5, which takes the height from 60 to 150.
        QTest::newRow("minWidth 300 in proportion")
            << QSizeF(254, 127) << 120.0 << 100.0 << 300 << QSize(300, 150);
        // 20000 x 10000 pixels are beyond the limit: no image, no allocation.
        QTest::newRow("20000 x 10000") << QSizeF(254, 127) << 200.0 << 1.0 << -1 << QSize();
        // 254 cm at 1:1 is 100 inches, so 1e12 dpi asks for 1e14 pixels. The limit has to be
        // applied before the size becomes an int, which could not hold it.
        QTest::newRow("far beyond int range") << QSizeF(254, 127) << 1e12 << 1.0 << -1 << QSize();
    }
    void imageFromSelectionRes()
    {
        QFETCH(QSizeF, extent);
        QFETCH(double, dpi);
        QFETCH(double, scale);
        QFETCH(int, minWidth);
        QFETCH(QSize, expected);

        auto* seg =
            new CTipoSegRec(QLineF(QPointF(0, 0), QPointF(extent.width(), extent.height())), m_floor, m_w);
        // Counted with the segment already in place, so that only copies left behind by the
        // rendering can change the numbers.
        const int children = m_floor->childItems().size();
        const int sceneItems = m_w->scene()->items().size();
        const Flags before = flagsOf(m_w);

        const QImage image =
            ImmaginiElementi::imageFromSelectionRes({seg}, dpi, scale, minWidth, QColor(240, 240, 240), m_w);
        // A default QSize is -1 x -1, which isEmpty() reports as empty.
        if (expected.isEmpty()) {
            QVERIFY(image.isNull());
        } else {
            QCOMPARE(image.size(), expected);
            // The background fills it and the segment is drawn across it.
            QCOMPARE(image.pixelColor(image.width() - 1, 0), QColor(240, 240, 240));
            // The diagonal runs from the top left to the bottom right: the top right corner stays
            // pure background, while the centre, (60, 30) in a 120 x 60 image, lies on the line.
            QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2) != QColor(240, 240, 240));
        }
        // The copies are gone; the drawing is as it was.
        QCOMPARE(m_floor->childItems().size(), children);
        QCOMPARE(m_w->scene()->items().size(), sceneItems);
        QCOMPARE(seg->scene(), static_cast<QGraphicsScene*>(m_w->scene()));
        QVERIFY(flagsOf(m_w) == before);
    }

    void imageFromSelectionResLeavesOut_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("live") << false;
        QTest::newRow("deleted") << true;
    }
    void imageFromSelectionResLeavesOut()
    {
        QFETCH(bool, deleted);
        auto* seg = new CTipoSegRec(QLineF(0, 0, 254, 127), m_floor, m_w);
        // The segment is only marked as deleted; it stays a child of the floor and is still handed
        // to the function.
        seg->setOnlyDeleted(deleted);
        const QImage image = ImmaginiElementi::imageFromSelectionRes({seg}, 120, 100, -1, Qt::white, m_w);
        // One comparison serves both rows: the live segment must give an image, the deleted one a
        // null image.
        QCOMPARE(image.isNull(), deleted);
        // An empty list has no extent to draw and gives a null image too.
        QVERIFY(ImmaginiElementi::imageFromSelectionRes({}, 120, 100, -1, Qt::white, m_w).isNull());
    }

    void getBoundList()
    {
        auto* a = new CTipoSegRec(QLineF(0, 0, 100, 50), m_floor, m_w);
        auto* b = new CTipoSegRec(QLineF(-20, 10, 30, 80), m_floor, m_w);
        auto* hidden = new CTipoSegRec(QLineF(500, 500, 600, 600), m_floor, m_w);
        hidden->setVisible(false);
        // The union of the two visible segments runs from -20 to 100 in x and from 0 to 80 in y,
        // hence 120 x 80. The hidden one would stretch it to 600.
        QCOMPARE(ImmaginiElementi::getBoundList({a, b, hidden}), QRectF(-20, 0, 120, 80));
        QVERIFY(ImmaginiElementi::getBoundList({hidden}).isNull());
    }

    // A floor showing a hidden, attenuated background floor: both come back
    // with their own flags, opacity, place and z after the recording.
    void pictureFromObjectRestoresFloors_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1:1") << 1.0;
        QTest::newRow("scaled 2") << 2.0;
    }
    void pictureFromObjectRestoresFloors()
    {
        QFETCH(double, scale);
        new CTipoSegRec(QLineF(0, 0, 100, 50), m_floor, m_w);
        m_background = addTestFloor(m_w);
        // The floor refers to its background by position in mainHdl, so the append must come
        // before indexOf(), which gives -1 for a floor not in the list.
        m_w->mainHdl.append(m_background);
        new CTipoSegRec(QLineF(0, 50, 100, 0), m_background, m_w);
        m_floor->setIxSfondo(m_w->mainHdl.indexOf(m_background));
        m_floor->setSfondoVis(true);
        m_floor->setLucAttenuato(true);
        m_floor->setLcVis(false);
        // The two floors get different z, visibility and opacity, so values restored to the wrong
        // floor are noticed.
        m_floor->setZValue(3);
        m_background->setVisible(false);
        m_background->setLucAttenuato(true);
        m_background->setLcVis(false);
        m_background->setOpacity(0.4);
        m_background->setZValue(7);
        m_background->setPos(3, 4);
        const Flags before = flagsOf(m_w);

        const QPicture picture = ImmaginiElementi::pictureFromObject(m_floor, m_w->scene(), scale, scale);
        QVERIFY(!picture.isNull());

        // Neither floor may stay attached to a parent item or keep the recording's scale; the row
        // with scale 2 is the one that gives the identity check its weight.
        for (CTipoLucRec* floor : {m_floor, m_background}) {
            QCOMPARE(floor->scene(), static_cast<QGraphicsScene*>(m_w->scene()));
            QVERIFY(!floor->parentItem());
            QVERIFY(floor->transform().isIdentity());
            QVERIFY(floor->getLucAttenuato());
            QVERIFY(!floor->getLcVis());
        }
        QVERIFY(m_floor->isVisible());
        QCOMPARE(m_floor->zValue(), 3.0);
        QCOMPARE(m_floor->opacity(), 1.0);
        QVERIFY(!m_background->isVisible());
        QCOMPARE(m_background->opacity(), 0.4);
        QCOMPARE(m_background->zValue(), 7.0);
        QCOMPARE(m_background->pos(), QPointF(3, 4));
        QVERIFY(flagsOf(m_w) == before);
    }

    // The recorded area is the scaled item's: nothing cut off or shifted.
    void pictureFromObjectHoldsScaledItem_data()
    {
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::newRow("1:1") << 1.0 << 1.0;
        QTest::newRow("doubled") << 2.0 << 2.0;
        // Different factors on the two axes show up a swap of sx and sy, which equal ones would
        // hide.
        QTest::newRow("three by two") << 3.0 << 2.0;
    }
    void pictureFromObjectHoldsScaledItem()
    {
        QFETCH(double, sx);
        QFETCH(double, sy);
        // Starting away from the origin makes a lost offset visible: at 3 by 2 the segment runs
        // from (30, 20) to (300, 100).
        auto* seg = new CTipoSegRec(QLineF(10, 10, 100, 50), m_floor, m_w);
        const QPicture picture = ImmaginiElementi::pictureFromObject(m_floor, m_w->scene(), sx, sy);

        // Played back where it was recorded (scene coordinates).
        const QRect area(-20, -20, 360, 160);
        QImage image(area.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            // Pixel (0, 0) of the image stands for scene point (-20, -20), so everything moves by
            // 20 both ways.
            painter.translate(-area.topLeft());
            painter.drawPicture(0, 0, picture);
        }
        const auto at = [&](double x, double y) {
            return QPoint(qRound(x * sx), qRound(y * sy)) - area.topLeft();
        };
        // Both ends and the middle of the scaled segment are there.
        QVERIFY(paintedNear(image, at(12, 11)));
        // (55, 30) is the exact middle. The ends are sampled 2 units inside, at x 12 and 98, where
        // the line passes at about y 10.9 and 49.1.
        QVERIFY(paintedNear(image, at(55, 30)));
        QVERIFY(paintedNear(image, at(98, 49)));
        // The segment itself is back as it was.
        QCOMPARE(seg->line(), QLineF(10, 10, 100, 50));
        QVERIFY(m_floor->transform().isIdentity());
    }

    // The tile of an object: its size in pixels at the drawing's scale, the
    // object back where it was, with its flags, whatever the offsets.
    void immagineTassello_data()
    {
        QTest::addColumn<QPointF>("offsetIni");
        QTest::addColumn<QPointF>("offsetObj");
        QTest::newRow("plain") << QPointF() << QPointF();
        QTest::newRow("gaps") << QPointF() << QPointF(20, 10);
        // Negative offsets make the tile smaller than the object; the initial shift must leave its
        // size alone.
        QTest::newRow("overlap and shift") << QPointF(5, 5) << QPointF(-10, -10);
    }
    void immagineTassello()
    {
        QFETCH(QPointF, offsetIni);
        QFETCH(QPointF, offsetObj);
        auto* seg = new CTipoSegRec(QLineF(0, 0, 254, 127), m_floor, m_w);
        CTipoObjRec* obj = CTipoObjRec::createObjFromList(m_w, {seg}, m_floor, false);
        QVERIFY(obj);
        // Away from the origin, so that an object put back at (0, 0) does not pass for one
        // restored.
        obj->setPos(30, 40);
        const QPointF pos = obj->pos();
        const auto flags = obj->flags();
        const QRectF r = obj->mapRectToScene(obj->boundingRect());
        const Flags before = flagsOf(m_w);

        const QImage tile = Scene::immagineTassello(obj, m_w, offsetIni.x(), offsetIni.y(), offsetObj.x(),
                                                    offsetObj.y(), 1, 1);

        // Pixels for one unit of the drawing, the factor that turns the object's extent into the
        // tile's size.
        const double ratio = m_w->pixelCm() / m_w->gPOF.scalaNaturale;
        // A gap of 20 widens the tile by 20 units times the ratio. The result never falls below
        // one pixel, and offsetIni has no part in it.
        QCOMPARE(tile.width(), qRound(std::max((r.width() + offsetObj.x()) * ratio, 1.0)));
        QCOMPARE(tile.height(), qRound(std::max((r.height() + offsetObj.y()) * ratio, 1.0)));
        QVERIFY(tile.hasAlphaChannel());
        QCOMPARE(obj->parentItem(), static_cast<QGraphicsItem*>(m_floor));
        QCOMPARE(obj->scene(), static_cast<QGraphicsScene*>(m_w->scene()));
        QCOMPARE(obj->pos(), pos);
        QVERIFY(obj->transform().isIdentity());
        QCOMPARE(obj->flags(), flags);
        QVERIFY(flagsOf(m_w) == before);
    }

private:
    Documento* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoLucRec* m_background = nullptr;
};

// The test class is defined in this source and carries Q_OBJECT, so moc's output has to be
// included after it.
VELTOCAD_TEST_MAIN(TestUtilityPictures)
#include "tst_utility_pictures.moc"
