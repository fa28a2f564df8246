// The picture element: its record, copies, grips and the transforms that
// keep its image's look.
#include "elements/ctipopixmaprec.h"

#include <QBuffer>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

#include "document/documento.h"
#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/labelgraphics.h"
#include "core/myformatter.h"
#include "elements/recthandle.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The picture is wider than it is tall and has one red corner, so swapped sides, a turn or a flip
// of the pixels makes an image comparison fail.
QPixmap testImage()
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 10, 10, Qt::red);
    p.end();
    return QPixmap::fromImage(image);
}

// The tolerance is an absolute distance, which still works where an expected coordinate is 0 and
// turned coordinates carry rounding errors.
bool near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

// Searches direct children only and returns null when no label has the index, so a caller that
// hasn't checked the label count must test the result.
LabelGraphics* labelOf(const QGraphicsItem* owner, int index)
{
    for (QGraphicsItem* child : owner->childItems()) {
        // The cast gives null for children of another type, such as grips, so the null test has to
        // come before index().
        auto* label = qgraphicsitem_cast<LabelGraphics*>(child);
        if (label && label->index() == index)
            return label;
    }
    return nullptr;
}

int labelCount(const QGraphicsItem* owner)
{
    int n = 0;
    for (QGraphicsItem* child : owner->childItems())
        n += child->type() == LabelGraphics::Type;
    return n;
}

// The list keeps the order of childItems(), which is stacking order: its last entry is the topmost
// text on the floor, which measureText() relies on.
QList<CTipoTxtRec*> textsOf(const QGraphicsItem* floor)
{
    QList<CTipoTxtRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* t = qgraphicsitem_cast<CTipoTxtRec*>(child))
            out.append(t);
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init() and cleanup(), and calls a slot
// ending in _data first to supply the rows of its namesake. The tests build their pictures with
// make() or scan() on the floor that init() obtains.
class TestCTipoPixmapRec : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and again before every data row, so no picture or selection
    // is carried from one row to the next through m_floor or m_w.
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
    void sizeLabels_data();
    void sizeLabels();
    void labelsFollowAScaling();
    void measureText_data();
    void measureText();
    void readAndCopiedKeepCalibration_data();
    void readAndCopiedKeepCalibration();
    void recordFollowsTheImage();

private:
    // A 60 x 40 picture with grips but no size labels, left untransformed at the origin, so its
    // box starts out as (0, 0, 60, 40).
    CTipoPixmapRec* make();
    // A 400 x 300 pixel scan at half a centimetre per pixel under t.
    CTipoPixmapRec* scan(const QTransform& t);

    FloorFixture m_fixture;
    // Both pointers come from m_fixture and are set again by init(); they must not be used after
    // cleanup() has ended the fixture.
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
    // The lists are filled on purpose: with empty ones, the check at the end that the copy's lists
    // are empty would prove nothing.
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
    // The type code leads the record and is consumed here, because it selects the reader, which
    // then starts right behind it.
    QCOMPARE(code, qint32(CTipoPixmapRec::Type));
    // Must be taken before the reader runs, since the new picture itself raises the scene's
    // highest z value.
    const qreal top = m_w->scene()->zValueMassimo();
    QGraphicsItem* read = ElementKinds::of(code)->reader(in, m_floor, m_w);
    QVERIFY(read);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader has to consume exactly what copia() wrote; bytes left over would be taken for the
    // start of whatever follows in a longer stream.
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

// The box includes the scale while the bounding rectangle does not: at scale 3 the box measures
// 180 x 120 and boundingRect() stays 60 x 40. Both are compared, so a copy that lost its transform
// or its frame is noticed.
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
    // With a turn of 0 the far pivot (500, 500) has no influence, and only the shift counts: the
    // centre goes from (30, 20) to (100, -10).
    picture->rototrasla(QPointF(500, 500), QPointF(70, -30), 0, 1);
    QCOMPARE(picture->getBox(), box.translated(70, -30));
    // The position is the frame's centre from now on.
    QVERIFY(near(picture->parentItem()->mapToScene(picture->pos()), box.center() + QPointF(70, -30)));
    // A read picture keeps its own turn and scale through the operation.
    QTransform t;
    t.rotate(90);
    t.scale(2, 2);
    picture->setTransform(t);
    // Read after setTransform(), which replaces the whole matrix, so the centre belongs to the new
    // turn and scale.
    const QPointF c = picture->getCenter();
    picture->rototrasla(c, QPointF(0, 0), 0, 1);
    QVERIFY(near(picture->getCenter(), c));
    // Scaling by 2 makes 60 x 40 into 120 x 80, and the quarter turn swaps the sides to 80 x 120.
    QCOMPARE(picture->getBox().size(), QSizeF(80, 120));
}

void TestCTipoPixmapRec::mirrorBothTurnsHalfway()
{
    CTipoPixmapRec* picture = make();
    picture->setTransform(QTransform::fromScale(2, 2));
    const QPointF c = picture->getCenter();
    // Needed before the mirroring, which moves this point. Flipping both axes about the centre
    // equals a half turn, so the image's origin must land here, at (120, 80) relative to where it
    // was.
    const QPointF bottomRight = picture->mapToScene(QPointF(60, 40));
    picture->inverti(c, Ogre::Vector3(0, 0, 0), true, true);
    QVERIFY(near(picture->getCenter(), c));
    QVERIFY(near(picture->mapToScene(QPointF(0, 0)), bottomRight));
    // A half turn with positive scales would place the corners identically, so the signs are
    // checked separately.
    QVERIFY(picture->scaleX() < 0 && picture->scaleY() < 0);
}

void TestCTipoPixmapRec::scaleAboutPoint()
{
    CTipoPixmapRec* picture = make();
    picture->setPos(100, 100);
    picture->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), 2, 3, 1);
    // Position and size both scale about the origin: (100, 100) becomes (200, 300), and 60 x 40
    // becomes 120 x 120 under factors 2 and 3.
    QCOMPARE(picture->getBox(), QRectF(200, 300, 120, 120));
    QCOMPARE(picture->scaleX(), 2.0);
    QCOMPARE(picture->scaleY(), 3.0);
}

// The rows name where the line lies relative to the picture, which moves away from it. Left of or
// above the line it moves by the first distance, 7; right of it by the second, 11. A line through
// the picture leaves it in place.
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
    // The flag is raised only around the selecting call; the deselection further down runs with it
    // lowered.
    m_w->selezionaTutto = true;
    picture->setSelected(true);
    m_w->selezionaTutto = false;
    QVERIFY(picture->isSelected());
    QCOMPARE(picture->zValue(), 12 + kzValueInAlto);
    QVERIFY(m_w->m_list_currentSelection.contains(picture));
    // Deselected without the filter's leave, as a click elsewhere does.
    picture->setSelected(false);
    // Exactly the old value must return, otherwise repeated selecting would make the picture drift
    // up or down the stack.
    QCOMPARE(picture->zValue(), 12.0);
    QVERIFY(!m_w->m_list_currentSelection.contains(picture));
}

CTipoPixmapRec* TestCTipoPixmapRec::scan(const QTransform& t)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    picture->setMyDocument(m_w);
    picture->setSelectableMovable();
    // The left factor acts first: pixels are scaled to 200 x 150 centimetres and only then turned
    // or mirrored by t, so t cannot change the lengths.
    picture->setTransform(QTransform::fromScale(0.5, 0.5) * t);
    picture->setPos(300, -80);
    picture->addHandles();
    picture->addLabels();
    return picture;
}

void TestCTipoPixmapRec::sizeLabels_data()
{
    QTest::addColumn<QTransform>("t");
    QTest::newRow("upright") << QTransform();
    QTest::newRow("turned -30") << QTransform().rotate(-30);
    QTest::newRow("mirrored") << QTransform::fromScale(-1, 1);
    QTest::newRow("upside down") << QTransform::fromScale(1, -1).rotate(70);
}

void TestCTipoPixmapRec::sizeLabels()
{
    QFETCH(QTransform, t);
    CTipoPixmapRec* picture = scan(t);
    QCOMPARE(labelCount(picture), 3);
    // 400 x 300 pixels at 0.5 give sides of 200 and 150, hence an area of 30000 and a perimeter of
    // 2 x (200 + 150) = 700. Every row expects the same, as turns and mirrors keep lengths.
    QCOMPARE(picture->area(), 30000.0);
    QCOMPARE(picture->perimetro(), 700.0);
    MyFormatter* length = m_w->FormatLunghezza();
    LabelGraphics* summary = labelOf(picture, 0);
    LabelGraphics* width = labelOf(picture, 1);
    LabelGraphics* height = labelOf(picture, 2);
    QVERIFY(summary && width && height);
    QVERIFY(summary->toPlainText().contains(length->formatReal(700)));
    QVERIFY(summary->toPlainText().contains(m_w->FormatArea()->formatReal(30000)));
    QCOMPARE(width->toPlainText(), length->formatReal(200));
    QCOMPARE(height->toPlainText(), length->formatReal(150));
    // Each side label stands with its bottom centre on its side's midpoint,
    // the text outside the frame.
    const QRectF wb = width->boundingRect();
    // The picture's own coordinates are pixels, so (200, 0) is the middle of its 400 pixel top
    // side, and (0, 150) below is the middle of its left side.
    QVERIFY(near(width->mapToScene(QPointF(wb.width() / 2, wb.height())), picture->mapToScene(QPointF(200, 0))));
    const QRectF hb = height->boundingRect();
    QVERIFY(near(height->mapToScene(QPointF(hb.width() / 2, hb.height())), picture->mapToScene(QPointF(0, 150))));
    // The summary sits at the frame's top-right corner; labels keep their
    // screen size whatever the picture's scale.
    QVERIFY(near(summary->mapToScene(QPointF(0, 0)), picture->mapToScene(QPointF(400, 0))));
    const QList<QGraphicsView*> views = picture->scene()->views();
    // Without a view, scene units count as screen units. Otherwise m11 is the view's scale, which
    // holds for a view that isn't turned.
    const qreal onScreen = views.isEmpty() ? 1 : views.first()->transform().m11();
    // One unit of the label, mapped to the scene and multiplied by the view's scale, must be one
    // screen unit. The width label is measured along x, the summary along y.
    QVERIFY(qFuzzyCompare(
        QLineF(width->mapToScene(QPointF(0, 0)), width->mapToScene(QPointF(1, 0))).length() * onScreen, 1.0));
    QVERIFY(qFuzzyCompare(
        QLineF(summary->mapToScene(QPointF(0, 0)), summary->mapToScene(QPointF(0, 1))).length() * onScreen, 1.0));
}

void TestCTipoPixmapRec::labelsFollowAScaling()
{
    CTipoPixmapRec* picture = scan(QTransform());
    picture->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), 2, 2, 1);
    // Nothing here calls updateLabels(): deforma() has to bring the texts up to date itself, and
    // without adding a second set of labels.
    QCOMPARE(labelCount(picture), 3);
    QCOMPARE(picture->area(), 120000.0);
    QCOMPARE(labelOf(picture, 1)->toPlainText(), m_w->FormatLunghezza()->formatReal(400));
    QCOMPARE(labelOf(picture, 2)->toPlainText(), m_w->FormatLunghezza()->formatReal(300));
}

void TestCTipoPixmapRec::measureText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("isLength");
    // A value of -1 marks a kind that must produce no text; isLength is then never looked at.
    QTest::newRow("number: no text") << int(kNumero) << -1.0 << false;
    QTest::newRow("nothing: the area") << int(kNiente) << 30000.0 << false;
    QTest::newRow("two surfaces: twice the area") << int(kDueSuperfici) << 60000.0 << false;
    QTest::newRow("perimeter") << int(kPerimetro) << 700.0 << true;
    QTest::newRow("length: the perimeter") << int(kLunghezza) << 700.0 << true;
}

void TestCTipoPixmapRec::measureText()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(bool, isLength);
    CTipoPixmapRec* picture = scan(QTransform().rotate(-30));
    picture->setTipoDiComputazione(TipoComputazione(kind));
    // Only the growth of this count is judged, so texts already on the floor don't matter.
    const int before = textsOf(m_floor).size();
    picture->convertAttrToText();
    const QList<CTipoTxtRec*> texts = textsOf(m_floor);
    if (value < 0) {
        QCOMPARE(texts.size(), before);
        // Leaves before texts.last(), which must not be called on an empty list.
        return;
    }
    QCOMPARE(texts.size(), before + 1);
    CTipoTxtRec* text = texts.last();
    MyFormatter* f = isLength ? m_w->FormatLunghezza() : m_w->FormatArea();
    const QString unit = isLength ? f->unitaDiMisuraStr() : f->unitaDiMisuraStrArea();
    QCOMPARE(text->toPlainText(), f->formatReal(value) + QLatin1Char(' ') + unit);
    QVERIFY(text->flags() & QGraphicsItem::ItemIsSelectable);
    // Centred on the picture: its box, at the text's scale, about the centre.
    const QSizeF box = text->boundingRect().size() * text->scale();
    QVERIFY(near(text->scenePos() + QPointF(box.width() / 2, box.height() / 2), picture->getCenter()));
}

void TestCTipoPixmapRec::readAndCopiedKeepCalibration_data()
{
    QTest::addColumn<bool>("throughRecord");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("reopened") << true << false;
    QTest::newRow("reopened, mirrored before") << true << true;
    QTest::newRow("copied") << false << false;
}

void TestCTipoPixmapRec::readAndCopiedKeepCalibration()
{
    QFETCH(bool, throughRecord);
    QFETCH(bool, mirrored);
    QTransform t = QTransform().rotate(25);
    // The mirror acts before the turn and makes the determinant negative, which the later checks
    // use to tell the picture's handedness.
    if (mirrored)
        t = QTransform::fromScale(1, -1) * t;
    CTipoPixmapRec* source = scan(t);
    CTipoPixmapRec* picture = nullptr;
    if (throughRecord) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(_DataStream_);
            source->copia(out);
        }
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        qint32 code = 0;
        in >> code;
        picture = qgraphicsitem_cast<CTipoPixmapRec*>(ElementKinds::of(code)->reader(in, m_floor, m_w));
    } else {
        picture = dynamic_cast<CTipoPixmapRec*>(source->newclone());
    }
    QVERIFY(picture);
    QCOMPARE(labelCount(picture), 3);
    // The stored angle must agree with the one derived from the matrix, both after reading and
    // after copying.
    QCOMPARE(picture->rotationAngle(), CTipoPixmapRec::angoloDi(picture->transform()));
    // scaleX() may carry a mirror's sign, so only its size is compared.
    QCOMPARE(std::fabs(picture->scaleX()), 0.5);
    // A mirror then a turn keep the scale: one pixel stays half a centimetre.
    const QPointF c = picture->getCenter();
    picture->inverti(c, Ogre::Vector3(0, 0, 0), true, false);
    QVERIFY(near(picture->getCenter(), c));
    QCOMPARE(CTipoPixmapRec::scalaXDi(picture->transform()), 0.5);
    QCOMPARE(CTipoPixmapRec::scalaYDi(picture->transform()), 0.5);
    // One mirror reverses the handedness: a source that was not mirrored now has a negative
    // determinant, and a mirrored one a positive one. The scales read from the matrix stay
    // positive, so only the determinant shows this.
    QCOMPARE(picture->transform().determinant() < 0, !mirrored);
    picture->rototrasla(QPointF(0, 0), QPointF(40, 10), 15, 1);
    QCOMPARE(CTipoPixmapRec::scalaXDi(picture->transform()), 0.5);
    QCOMPARE(CTipoPixmapRec::scalaYDi(picture->transform()), 0.5);
    QCOMPARE(picture->transform().determinant() < 0, !mirrored);
    picture->updateLabels();
    QCOMPARE(picture->area(), 30000.0);
}

void TestCTipoPixmapRec::recordFollowsTheImage()
{
    // serialize() writes no leading type code, unlike copia(): its record begins directly with the
    // offset and the image, which the reading below depends on.
    auto recordOf = [](CTipoPixmapRec* p, int version) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(version);
        p->serialize(out);
        return bytes;
    };
    CTipoPixmapRec* picture = make();
    const QByteArray first = recordOf(picture, _DataStream_);
    // Writing twice must give the same bytes.
    QCOMPARE(recordOf(picture, _DataStream_), first);
    // A copy writes what the original writes.
    auto* copy = dynamic_cast<CTipoPixmapRec*>(picture->newclone());
    QVERIFY(copy);
    QCOMPARE(recordOf(copy, _DataStream_), first);
    // A new image, or another stream form, is written anew.
    QImage other(30, 20, QImage::Format_ARGB32);
    other.fill(Qt::blue);
    picture->setPixmap(QPixmap::fromImage(other));
    QByteArray changed = recordOf(picture, _DataStream_);
    // Differing bytes alone don't show that the new image was written, so the record is also read
    // back.
    QVERIFY(changed != first);
    QDataStream in(changed);
    in.setVersion(_DataStream_);
    QPointF offset;
    QPixmap read;
    in >> offset >> read;
    // A pixmap may hand back its image in another pixel format, and images of different formats
    // can compare unequal despite equal pixels.
    QCOMPARE(read.toImage().convertToFormat(QImage::Format_ARGB32), other);
    const QByteArray older = recordOf(picture, QDataStream::Qt_4_8);
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        out << picture->offset() << picture->pixmap();
    }
    // Only the beginning is compared, because the record may go on after the offset and the image.
    QVERIFY(older.startsWith(expected));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// here, after the definition it needs.
VELTOCAD_TEST_MAIN(TestCTipoPixmapRec)
#include "tst_ctipopixmaprec.moc"
