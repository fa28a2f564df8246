// An outline's stroke kept from one paint to the next gives the pixels of
// the toolkit's own stroke, for every pen a polygon is painted with, at
// every zoom, selected or not, and after the zoom changed under it.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/trattomemorizzato.h"
#include "scene/scene.h"
#include "testfloor.h"

namespace {

// Gives eight vertices 45 degrees apart, even ones at 0.8 * r and odd ones at r: with r = 50 the
// first lies 40 from c and the second 50. The first point is not repeated at the end, so a path
// made from it must be closed by the caller.
QPolygonF octagon(QPointF c, qreal r)
{
    QPolygonF out;
    for (int k = 0; k < 8; ++k)
        out << c + QLineF::fromPolar(k % 2 ? r : 0.8 * r, 45.0 * k).p2();
    return out;
}

// The argument is half the side: square(c, 8) is 16 wide. Four corners come back, again without a
// closing point.
QPolygonF square(QPointF c, qreal half)
{
    return QPolygonF({c + QPointF(-half, -half), c + QPointF(half, -half), c + QPointF(half, half),
                      c + QPointF(-half, half)});
}

// A cosmetic pen has its width in device pixels whatever the world transform; with cosmetic false
// the width is scaled together with the drawing.
QPen pen(qreal width, bool cosmetic = true, Qt::PenStyle style = Qt::SolidLine,
         Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen p(QColor(20, 60, 140), width, style, cap, join);
    p.setCosmetic(cosmetic);
    return p;
}

// Where the image's device is a plain shift of the world, as a widget's
// painter is in its window's backing store.
struct Device
{
    QTransform world;
    // In device pixels, applied after the world transform and never scaled by it.
    QPoint shift;
};

// Runs the given painting on a fresh white image of fixed size, so two calls with the same device
// and hint differ only by what the callback draws.
QImage painted(const std::function<void(QPainter&)>& paint, const Device& device, bool antialiased)
{
    QImage image(240, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    // Window and viewport have the same size, so the mapping between them has scale 1 and only
    // moves: with shift (7, -5) the logical origin lands on pixel (7, -5).
    painter.setViewport(QRect(device.shift, image.size()));
    painter.setWindow(QRect(QPoint(0, 0), image.size()));
    painter.setWorldTransform(device.world);
    paint(painter);
    // Ended by hand because the return comes before the painter's destructor, and the image should
    // have no active painter when it is handed over.
    painter.end();
    return image;
}

} // namespace

// Lets the data table hold paths in a column; pens, brushes and transforms are already known to
// the meta-type system.
Q_DECLARE_METATYPE(QPainterPath)

class TestTrattoMemorizzato : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void strokeAsTheToolkit_data();
    void strokeAsTheToolkit();
    void polygonAsBefore_data();
    void polygonAsBefore();

private:
    FloorFixture m_fixture;
    // Set anew by init() before each row and not valid after cleanup(); this class does not delete
    // it.
    CTipoLucRec* m_floor = nullptr;
};

void TestTrattoMemorizzato::init()
{
    m_floor = m_fixture.begin();
}

void TestTrattoMemorizzato::cleanup()
{
    // The switch is static and so shared by all rows. polygonAsBefore() turns it off for its
    // reference image, and here it is on again for the next row however the last one ended.
    TrattoMemorizzato::setAttivo(true);
    m_fixture.end();
}

void TestTrattoMemorizzato::strokeAsTheToolkit_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QBrush>("brush");
    QTest::addColumn<QTransform>("world");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<bool>("antialiased");

    // The outline and two squares inside it, as three separate closed subpaths. Without
    // closeSubpath() each ring would end in two caps instead of a join.
    QPainterPath holed;
    holed.addPolygon(octagon(QPointF(0, 0), 50));
    holed.closeSubpath();
    holed.addPolygon(square(QPointF(-20, 0), 8));
    holed.closeSubpath();
    holed.addPolygon(square(QPointF(20, 0), 8));
    holed.closeSubpath();
    // Left open on purpose: only paths with free ends show the cap style.
    QPainterPath open;
    open.addPolygon(QPolygonF({QPointF(-50, 30), QPointF(0, -40), QPointF(50, 30)}));
    QPainterPath curved;
    curved.moveTo(-50, 0);
    curved.cubicTo(-20, -60, 20, 60, 50, 0);
    curved.lineTo(0, 40);
    curved.closeSubpath();
    QPainterPath line;
    line.moveTo(-50, -30);
    line.lineTo(50, 30);
    const QBrush none(Qt::NoBrush);
    // Alpha 50 makes it translucent, so pixels where the fill and the stroke overlap depend on
    // both being painted in the toolkit's order.
    const QBrush selection(QColor(100, 100, 100, 50));
    // Points are scaled first and then moved: (50, 0) lands on (205.25, 100.5). The fractions keep
    // edges off the pixel grid, where antialiasing would hide small differences.
    const QTransform zoom = QTransform::fromTranslate(120.25, 100.5).scale(1.7, 1.7);
    const QTransform far = QTransform::fromTranslate(119.6, 99.3).scale(0.31, 0.31);
    const QTransform turned = QTransform::fromTranslate(120, 100).rotate(17).scale(1.3, 1.3);
    // The negative y scale mirrors the path and so reverses the direction its outline runs in.
    const QTransform flipped = QTransform::fromTranslate(120.5, 100.5).scale(1.5, -1.5);

    QTest::newRow("holes, 1.35 px") << holed << pen(1.35) << none << zoom << QPoint() << true;
    QTest::newRow("holes, 2 px, selection brush") << holed << pen(2) << selection << zoom << QPoint() << true;
    QTest::newRow("holes, 3.7 px, shifted device") << holed << pen(3.7) << selection << zoom << QPoint(7, -5) << true;
    QTest::newRow("holes, 2.5 px, far, aliased") << holed << pen(2.5) << none << far << QPoint(3, 2) << false;
    QTest::newRow("holes, 2 px, turned") << holed << pen(2) << selection << turned << QPoint() << true;
    QTest::newRow("holes, 2 px, flipped") << holed << pen(2) << none << flipped << QPoint(1, 1) << true;
    QTest::newRow("holes, bevel joins") << holed << pen(4, true, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin)
                                        << none << zoom << QPoint() << true;
    QTest::newRow("holes, round joins") << holed << pen(4, true, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                        << none << zoom << QPoint() << true;
    QTest::newRow("open, round caps") << open << pen(5) << none << zoom << QPoint(2, 3) << true;
    QTest::newRow("open, square caps") << open << pen(5, true, Qt::SolidLine, Qt::SquareCap) << none << zoom
                                       << QPoint() << true;
    QTest::newRow("curves") << curved << pen(3) << selection << zoom << QPoint() << true;
    QTest::newRow("one line") << line << pen(3) << none << zoom << QPoint() << true;
    // The engine's own ways: the one-pixel line stroker, the dasher, the
    // pen scaled with the drawing.
    QTest::newRow("1 px") << holed << pen(1) << selection << zoom << QPoint() << true;
    QTest::newRow("0 px") << holed << pen(0) << none << zoom << QPoint() << true;
    QTest::newRow("0.6 px") << holed << pen(0.6) << none << zoom << QPoint() << true;
    QTest::newRow("dashed") << holed << pen(2, true, Qt::DashLine) << none << zoom << QPoint() << true;
    QTest::newRow("dotted") << holed << pen(3, true, Qt::DotLine) << none << zoom << QPoint() << true;
    // The width follows the world scale: 2 * 1.7 = 3.4 pixels here, and 2 * 0.31 = 0.62 in the
    // next row.
    QTest::newRow("scaled 2") << holed << pen(2, false) << none << zoom << QPoint() << true;
    QTest::newRow("scaled, under a pixel") << holed << pen(2, false) << none << far << QPoint() << true;
}

void TestTrattoMemorizzato::strokeAsTheToolkit()
{
    QFETCH(QPainterPath, path);
    QFETCH(QPen, pen);
    QFETCH(QBrush, brush);
    QFETCH(QTransform, world);
    QFETCH(QPoint, shift);
    QFETCH(bool, antialiased);
    const Device device{world, shift};
    // The reference: the same pen, brush and path given straight to the painter.
    const QImage toolkit = painted(
        [&](QPainter& p) {
            p.setPen(pen);
            p.setBrush(brush);
            p.drawPath(path);
        },
        device, antialiased);
    // One object serves all the paints below, so what it kept from an earlier call can reach a
    // later one.
    TrattoMemorizzato kept;
    // Kept first under another transform: that stroke is not the one asked.
    painted([&](QPainter& p) { kept.disegna(&p, path, pen, brush); },
            Device{QTransform::fromScale(0.5, 0.5) * world, shift}, antialiased);
    // The first round follows a change of transform, the second repeats the same request; both
    // must match.
    for (int round = 0; round < 2; ++round) {
        // Read back inside the callback, while the painter is active: disegna() must leave the
        // painter with the pen and brush that setPen() and setBrush() would have left.
        QPen left;
        QBrush leftBrush;
        const QImage ours = painted(
            [&](QPainter& p) {
                kept.disegna(&p, path, pen, brush);
                left = p.pen();
                leftBrush = p.brush();
            },
            device, antialiased);
        QCOMPARE(ours, toolkit);
        QCOMPARE(left, pen);
        QCOMPARE(leftBrush, brush);
    }
}

void TestTrattoMemorizzato::polygonAsBefore_data()
{
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("closed");

    // Qt Test calls a data function before init() of its rows, so the fixture must have a document
    // outside begin() and end() too.
    Documento* w = m_fixture.document();
    const int thicknesses = w->m_listSpessorePenne.size();
    const int lineTypes = w->m_listTipoLinea.size();
    QVERIFY(thicknesses > 2 && lineTypes > 1);
    // Every thickness of the table, solid, at three zooms, selected or not.
    for (int t = 0; t < thicknesses; ++t) {
        // At 3.3 the octagon is 80 * 3.3 = 264 pixels wide, more than the image's 240, so part of
        // the outline is cut off; at 0.2 it is only 16.
        for (qreal zoom : {0.2, 1.0, 3.3}) {
            for (bool selected : {false, true}) {
                QTest::addRow("thickness %d, zoom %g%s", t, zoom, selected ? ", selected" : "")
                    << t << 0 << zoom << selected << true;
            }
        }
    }
    // The dashed line types, and an open outline with its caps.
    for (int l = 1; l < lineTypes; ++l)
        QTest::addRow("line type %d, selected", l) << thicknesses - 1 << l << 1.0 << true << true;
    QTest::newRow("open, selected") << thicknesses - 1 << 0 << 1.0 << true << false;
    QTest::newRow("open") << thicknesses - 1 << 0 << 3.3 << false << false;
}

void TestTrattoMemorizzato::polygonAsBefore()
{
    QFETCH(int, thickness);
    QFETCH(int, lineType);
    QFETCH(qreal, zoom);
    QFETCH(bool, selected);
    QFETCH(bool, closed);
    Documento* w = m_fixture.document();
    auto* polygon = new CTipoSolSpezRec(octagon(QPointF(0, 0), 50), m_floor);
    polygon->setMyDocument(w);
    polygon->setChiuso(closed);
    // One value for each vertex: eight here, four for each hole below.
    polygon->mz = QVector<qreal>(8, 0);
    polygon->createSelectionPolygon();
    polygon->setIsSimple(false);
    polygon->setPenSpessore(thickness);
    polygon->setTratteggio(lineType);
    polygon->setSelectableMovable();
    for (QPointF at : {QPointF(-20, 0), QPointF(20, 0)}) {
        auto* hole = new CTipoSolSpezRec(polygon, w);
        hole->setPolygon(square(at, 8));
        hole->mz = QVector<qreal>(4, 0);
        hole->setIsHole(true);
        hole->setPenSpessore(thickness);
        hole->setTratteggio(lineType);
    }
    // The flag is up only around this one call. The check after it keeps a row named selected from
    // passing with an unselected polygon.
    w->selezionaTutto = true;
    polygon->setSelected(selected);
    w->selezionaTutto = false;
    QCOMPARE(polygon->isSelected(), selected);

    const auto render = [&](qreal scale) {
        QImage image(240, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The part of the scene that fills the image at this scale, centred on the origin: at 0.2
        // it is 1200 by 1000. Its proportions are the image's, so ignoring the aspect ratio
        // distorts nothing.
        const QSizeF seen = QSizeF(image.size()) / scale;
        w->scene()->render(&painter, QRectF(image.rect()),
                           QRectF(QPointF(-seen.width() / 2, -seen.height() / 2), seen), Qt::IgnoreAspectRatio);
        return image;
    };
    // With the switch off the same scene gives the reference image, so everything else that is
    // painted is equal on both sides.
    TrattoMemorizzato::setAttivo(false);
    const QImage before = render(zoom);
    TrattoMemorizzato::setAttivo(true);
    // Painted at another zoom first, then at this one twice.
    render(zoom * 1.5);
    // Fails if the stroke kept for zoom * 1.5 is used at this zoom; the second comparison fails if
    // a repeated paint differs from the first.
    QCOMPARE(render(zoom), before);
    QCOMPARE(render(zoom), before);
}

QTEST_MAIN(TestTrattoMemorizzato)
#include "tst_trattomemorizzato.moc"
