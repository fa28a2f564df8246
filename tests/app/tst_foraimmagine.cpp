// Cutting a picture with the hole tool's shapes: the new picture is
// transparent inside (or outside) them, the cut is one undo step "Ritaglia",
// the lent cut polygons never outlive the call, and a cut that makes nothing
// leaves the document as it was.
#include "scene/scene.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogsceltaritaglio.h"
#include "app/mainwindow.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

namespace {

// A stand-in for the rectangle element: the cut asks only its kind and its
// outline.
class Rettangolo : public QGraphicsRectItem, public CTipiElementi
{
public:
    // The parent owns the item, so these shapes are released with the floor they are placed on.
    Rettangolo(QRectF r, QGraphicsItem* parent)
        : QGraphicsRectItem(r, parent)
    {
    }
    // Answers with the application's kind in place of Qt's own rectangle type, so code that asks
    // type() takes this for a rectangle element.
    int type() const override { return UserType + TYPE_RECT; }
};

// The test table carries these as int, because the enum is not declared as a metatype; cut() casts
// the value back.
enum Shapes { TwoCircles, TurnedRect, Polygon, Nothing };

int alpha(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// Lists the pictures a user would see directly on the floor. A replaced picture stays among the
// children, marked deleted and hidden, so it has to be filtered out here.
QList<CTipoPixmapRec*> pictures(QGraphicsItem* floor)
{
    QList<CTipoPixmapRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(child);
        if (picture && !picture->deleted() && picture->isVisible())
            out.append(picture);
    }
    return out;
}

} // namespace

class TestForaImmagine : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test and each data row, so every cut starts on
    // a floor from a new begin().
    void init();
    void cleanup();

    void cut_data();
    void cut();
    void cancelledLeavesNothing();
    void noShapeMakesNothing();

private:
    // A 100 x 80 pixel opaque picture at (1000, 500), 2 cm a pixel.
    CTipoPixmapRec* makePicture();
    // Fills the scene's own list the way the tests need it. The list only borrows the shapes,
    // which belong to the floor.
    void lend(Shapes shapes);

    FloorFixture m_fixture{true};
    // Both pointers are borrowed from the fixture and fetched again in init(), so they are valid
    // between its begin() and end().
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestForaImmagine::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    // Done after the fixture's setup, so that a single undo step and a raised modified flag can be
    // put down to the cut.
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
}

void TestForaImmagine::cleanup()
{
    // The list holds bare pointers to items of the floor and is emptied before the fixture ends,
    // so that none is left pointing at a shape that is gone.
    m_w->scene()->m_foro_currentSelection.clear();
    m_fixture.end();
}

CTipoPixmapRec* TestForaImmagine::makePicture()
{
    // At scale 2 the picture covers 200 x 160 cm, and pixel (x, y) lies at scene point (1000 + 2x,
    // 500 + 2y). Being opaque throughout, it can only get clear pixels from the cut.
    QPixmap pixmap(100, 80);
    pixmap.fill(Qt::darkGreen);
    auto* picture = new CTipoPixmapRec(pixmap, m_floor);
    picture->setMyDocument(m_w);
    picture->setTransform(QTransform::fromScale(2, 2));
    picture->setPos(1000, 500);
    picture->setSelectableMovable();
    picture->addHandles();
    return picture;
}

void TestForaImmagine::lend(Shapes shapes)
{
    QList<CTipiElementi*>& list = m_w->scene()->m_foro_currentSelection;
    list.clear();
    switch (shapes) {
    case TwoCircles:
        // Discs of radius 10 cm (5 pixels) about pixels (20, 20) and (70, 50).
        for (const QRectF& r : {QRectF(1030, 530, 20, 20), QRectF(1130, 590, 20, 20)}) {
            auto* circle = new CTipoEllisseRec(r, m_floor);
            circle->setMyDocument(m_w);
            list.append(circle);
        }
        break;
    case TurnedRect: {
        // A 40 cm square about pixel (50, 40), turned by 45 degrees.
        auto* r = new Rettangolo(QRectF(-20, -20, 40, 40), m_floor);
        // The rectangle is drawn about its own origin, so the rotation turns it around its centre.
        // Scene point (1100, 580) is pixel (50, 40).
        r->setPos(1100, 580);
        // Turned by 45 degrees, the box is as wide as the diagonal, 40 x 1.414 = 56.57 cm or 28.28
        // pixels, cropped to 28. Its corner lies half of that from the centre: 1100 - 28.28 =
        // 1071.72 and 580 - 28.28 = 551.72.
        r->setRotation(45);
        list = {r};
        break;
    }
    case Polygon: {
        auto* p = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 40, 20)), m_floor);
        p->setMyDocument(m_w);
        // The outline starts 20 cm inside the picture on both axes, at pixel (10, 10), and its 40
        // x 20 cm make a crop of 20 x 10 pixels.
        p->setPos(1020, 520);
        list = {p};
        break;
    }
    case Nothing: list.clear(); break;
    }
}

void TestForaImmagine::cut_data()
{
    QTest::addColumn<int>("shapes");
    // True makes the shapes into holes and keeps the picture's size; false keeps what is inside
    // them and crops to their box. `at` is where the new picture's top left must lie in the scene.
    QTest::addColumn<bool>("inner");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("at");
    // Pixels of the new picture and whether each is see-through.
    QTest::addColumn<QList<QPoint>>("clear");
    QTest::addColumn<QList<QPoint>>("opaque");
    // The discs have a radius of 5 pixels, so (20, 30), which is 10 below the first centre, must
    // stay opaque.
    QTest::newRow("two circles, holes, kept")
        << int(TwoCircles) << true << true << QSize(100, 80) << QPointF(1000, 500)
        << QList<QPoint>{{20, 20}, {70, 50}} << QList<QPoint>{{5, 5}, {20, 30}, {95, 75}};
    // (45, 35) lies halfway between the two centres: it stays opaque only if the discs are cut one
    // by one and not as one area.
    QTest::newRow("two circles, holes, replaced")
        << int(TwoCircles) << true << false << QSize(100, 80) << QPointF(1000, 500)
        << QList<QPoint>{{20, 20}, {70, 50}} << QList<QPoint>{{5, 5}, {45, 35}};
    // The turned square's box is 28.3 cm a side: the crop keeps its pixels,
    // and the box's corners outside the square turn see-through.
    QTest::newRow("turned rectangle, crop")
        << int(TurnedRect) << false << true << QSize(28, 28) << QPointF(1071.72, 551.72)
        << QList<QPoint>{{1, 1}, {26, 26}, {1, 26}} << QList<QPoint>{{14, 14}, {14, 3}, {3, 14}};
    // The polygon fills its whole box, so no pixel is clear and even the extreme ones, (0, 0) and
    // (19, 9), stay opaque.
    QTest::newRow("polygon, crop") << int(Polygon) << false << false << QSize(20, 10) << QPointF(1020, 520)
                                   << QList<QPoint>{} << QList<QPoint>{{0, 0}, {19, 9}, {10, 5}};
}

void TestForaImmagine::cut()
{
    QFETCH(int, shapes);
    QFETCH(bool, inner);
    QFETCH(bool, keep);
    QFETCH(QSize, size);
    QFETCH(QPointF, at);
    QFETCH(QList<QPoint>, clear);
    QFETCH(QList<QPoint>, opaque);
    CTipoPixmapRec* source = makePicture();
    lend(Shapes(shapes));
    // Counted after lending and compared as a difference, so whatever children the picture already
    // has don't matter.
    const int childrenBefore = source->childItems().size();
    const QByteArray before = floorRecord(m_floor);
    // No real count can be -1, so if the dialog does not open the comparison below fails.
    int cutsSeen = -1;
    ModalWatch watch(DialogSceltaRitaglio::staticMetaObject, [&](QDialog* d) {
        // The lent polygons stand in the picture while the dialog runs.
        cutsSeen = source->childItems().size() - childrenBefore;
        d->findChild<QRadioButton*>(inner ? "areeInterne" : "areeEsterne")->setChecked(true);
        d->findChild<QCheckBox*>("checkBox_conserva")->setChecked(keep);
        d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    m_w->scene()->foraImmagine(source);

    QCOMPARE(watch.shown(), 1);
    // One polygon is lent for each shape, two for the circles and one for the others, and the next
    // check wants them gone after the call.
    QCOMPARE(cutsSeen, m_w->scene()->m_foro_currentSelection.size());
    QCOMPARE(source->childItems().size(), childrenBefore);
    QVERIFY(!m_w->scene()->stocreandoOggetto());
    QVERIFY(m_w->isWindowModified());
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ritaglia"));
    // A replaced picture is marked deleted and hidden, not destroyed. That keeps this pointer
    // usable and lets undo show it again.
    QCOMPARE(source->deleted(), !keep);
    QCOMPARE(source->isVisible(), keep);
    const QList<CTipoPixmapRec*> shown = pictures(m_floor);
    QCOMPARE(shown.size(), keep ? 2 : 1);
    // With the source kept there are two pictures, and 1 minus the source's index is the index of
    // the other. With the source replaced, the only one shown is the new one.
    CTipoPixmapRec* made = shown.contains(source) ? shown.at(1 - shown.indexOf(source)) : shown.first();
    QVERIFY(made != source);
    QVERIFY(made->isSelected());
    const QImage image = made->pixmap().toImage();
    QCOMPARE(image.size(), size);
    // The crop falls on whole pixels, so the position may be off by a fraction of one. The
    // tolerance of 1.5 cm is below the 2 cm of a pixel.
    QVERIFY2(QLineF(made->scenePos(), at).length() < 1.5,
             qPrintable(QString("%1 %2").arg(made->scenePos().x()).arg(made->scenePos().y())));
    // The new picture must keep the scale of 2 cm a pixel: 28 pixels give a box 56 cm wide.
    QCOMPARE(made->getBox().width(), 2.0 * size.width());
    // In the turned square a pixel is inside when its horizontal and vertical distances from the
    // centre add up to about 14 at most: (14, 3) gives 11 and is opaque, (1, 1) gives 26 and is
    // clear.
    for (const QPoint& p : qAsConst(clear))
        QVERIFY2(alpha(image, p.x(), p.y()) == 0, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : qAsConst(opaque))
        QVERIFY2(alpha(image, p.x(), p.y()) == 255, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));

    m_w->undoStack->undo();
    // The record was taken with the shapes already lent, so undo has to bring the floor back to
    // exactly that state.
    QCOMPARE(floorRecord(m_floor), before);
    QVERIFY(source->isVisible() && !source->deleted());
    QCOMPARE(pictures(m_floor), QList<CTipoPixmapRec*>{source});
    m_w->undoStack->redo();
    QCOMPARE(pictures(m_floor).size(), keep ? 2 : 1);
    QVERIFY(deletedAreHidden(m_floor));
}

void TestForaImmagine::cancelledLeavesNothing()
{
    CTipoPixmapRec* source = makePicture();
    lend(TwoCircles);
    // Two shapes are lent, so cancelling has polygons to take back, and the count must return to
    // this number.
    const int children = source->childItems().size();
    const QByteArray before = floorRecord(m_floor);
    ModalWatch watch(DialogSceltaRitaglio::staticMetaObject, [](QDialog* d) { d->reject(); });
    m_w->scene()->foraImmagine(source);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(source->childItems().size(), children);
    QCOMPARE(floorRecord(m_floor), before);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->isWindowModified());
    QVERIFY(!m_w->scene()->stocreandoOggetto());
}

void TestForaImmagine::noShapeMakesNothing()
{
    CTipoPixmapRec* source = makePicture();
    lend(Nothing);
    const QByteArray before = floorRecord(m_floor);
    ModalWatch watch(DialogSceltaRitaglio::staticMetaObject, [](QDialog* d) {
        d->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    // Set up before the call, because the message box appears while foraImmagine() is still
    // running. The choice dialog opens even without shapes, and the message follows its Ok.
    ModalAnswer answer(QMessageBox::Ok);
    m_w->scene()->foraImmagine(source);
    QCOMPARE(watch.shown(), 1);
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Poligono assente, L'immagine non ha un poligono associato"));
    QCOMPARE(floorRecord(m_floor), before);
    QCOMPARE(m_w->undoStack->count(), 0);
    // Nothing was made: the document stays as saved.
    QVERIFY(!m_w->isWindowModified());
}

VELTOCAD_TEST_MAIN(TestForaImmagine)
#include "tst_foraimmagine.moc"
