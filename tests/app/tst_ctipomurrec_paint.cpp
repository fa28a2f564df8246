// A wall painted on screen, into a picture and to a PDF device: its area as
// fill or strata, the faces and caps, the openings' cut and definition lines,
// the aids and the selection. Pixels are read at known places; the pens are
// read from a device that records the strokes.
#include "elements/ctipomurrec.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "pdfpage.h"
#include "recordingdevice.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "testfloor.h"

namespace {

// Close enough to tell the colours of a test apart, antialiased or not.
bool looksLike(QColor seen, QColor expected)
{
    // Each channel may differ by up to 59, so a smoothed edge still passes, while the pure colours
    // used here lie 255 apart in some channel: green and yellow differ in red alone. Alpha is not
    // compared.
    return std::abs(seen.red() - expected.red()) < 60 && std::abs(seen.green() - expected.green()) < 60
           && std::abs(seen.blue() - expected.blue()) < 60;
}

QString name(QColor c)
{
    return c.name();
}

// Returns copies in drawing order, so the caller may index the result and may pass in a temporary
// list, as printOnlyMarker does.
QList<DrawnShape> ofKind(const QList<DrawnShape>& shapes, DrawnShape::Kind kind)
{
    QList<DrawnShape> out;
    for (const DrawnShape& s : shapes) {
        if (s.kind == kind)
            out << s;
    }
    return out;
}

// Direction counts: a line drawn from the far end to the near one does not match. Callers must
// give the points in the order in which the wall draws them.
bool sameLine(const QLineF& a, const QLineF& b)
{
    return QLineF(a.p1(), b.p1()).length() < 1e-6 && QLineF(a.p2(), b.p2()).length() < 1e-6;
}

// Gives the first match in drawing order, or null. The pointer leads into the caller's list, so
// that list must be held in a variable for as long as the shape is read.
const DrawnShape* findLine(const QList<DrawnShape>& shapes, const QLineF& l)
{
    for (const DrawnShape& s : shapes) {
        if (s.kind == DrawnShape::Line && sameLine(s.line, l))
            return &s;
    }
    return nullptr;
}

} // namespace

// Drawing is checked by two routes: paintToImage with at() for the colour seen at a place, and
// record() with findLine or ofKind for the exact pens and geometry. Qt Test calls init and cleanup
// around each test and each data row, while the window, the fill and the strata live for the whole
// run.
class TestWallPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fillFacesAndOpeningOnScreen_data();
    void fillFacesAndOpeningOnScreen();
    void strataOrFillByScale_data();
    void strataOrFillByScale();
    void strataInPrint_data();
    void strataInPrint();
    void printPens();
    void pictureWidensThePen();
    void axisShownOnScreenOnly();
    void pdfDevice();
    void selectionLook_data();
    void selectionLook();
    void aidsWhileDrawing();
    void printOnlyMarker();
    void shortThicknessTable();

private:
    CTipoMurRec* makeWall(double length);
    CTipoAperturaRec* addWindow(CTipoMurRec* wall, double dist, double width);
    void setTable(int entries);
    QImage paintToImage(CTipoMurRec* wall, QSize size, qreal scale);
    QList<DrawnShape> record(CTipoMurRec* wall);
    QColor at(const QImage& image, qreal scale, QPointF item) const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // The window's own thickness table, held here because setTable puts another in its place for
    // each test.
    QVector<CSpessoreLinee*> m_keptTable;
    CTipoFillBitmap* m_fill = nullptr;
    CTipoStratigrafia* m_strata = nullptr;
};

void TestWallPaint::initTestCase()
{
    m_w = new MainWindow;
    m_keptTable = m_w->m_listSpessorePenne;
    m_fill = new CTipoFillBitmap(m_w);
    m_w->bitmapFill.append(m_fill);
    m_strata = new CTipoStratigrafia(m_w, m_w);
    // The three add up to 30, the thickness makeWall gives a wall (15 + 15). Counted from y = -15
    // the boundaries fall at -13 and 7; counted with the order reversed they fall at -7 and 13.
    const double thickness[3] = {2, 20, 8};
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        auto* s = new CtipoStrato(m_w, m_strata);
        s->spessoreStrato = thickness[i];
        s->coloreStrato = colours[i];
        m_strata->listaStrati.append(s);
    }
}

void TestWallPaint::cleanupTestCase()
{
    m_w->m_listSpessorePenne = m_keptTable;
    delete m_w;
}

// Entry i: i + 1 pixels on screen, (i + 1) / 10 mm in print.
void TestWallPaint::setTable(int entries)
{
    QVector<CSpessoreLinee*> table;
    for (int i = 0; i < entries; ++i) {
        auto* t = new CSpessoreLinee(m_w);
        t->setSpesorePixel(i + 1);
        t->setHPGL2Spess((i + 1) / 10.0);
        table.append(t);
    }
    // The table is built aside and replaces the window's as a whole. With four entries, index 2
    // holds 3 pixels and 0.3 mm; with one entry only 1 pixel and 0.1 mm are left.
    m_w->m_listSpessorePenne = table;
}

// The tests write straight into the shared window, so each setting they change is put back here,
// not in cleanup. A test that changes a further member of the window needs a line here too, or its
// value leaks into the next test.
void TestWallPaint::init()
{
    setTable(4);
    m_w->coeffSpessoriStampa = 1;
    m_floor = addActiveTestFloor(m_w);
    // Fresh option structs drop what an earlier test switched on, such as the axis in printPens or
    // the definition lines in the first test.
    m_w->gPOG = tipoPOG();
    m_w->gPOF = tipoPOF();
    m_w->gPOE = tipoPOE();
    // The value 1 stands for drawing on screen in these tests; the print cases set 2.
    m_w->mscalaStampa = 1;
    m_w->m_faseCreaImmagine = false;
    m_w->m_rapportoRisoluzione = 1;
    m_w->m_vediStratigrafia = true;
    // Strata show on screen at scales larger than this one. The limit itself already gives the
    // fill: 1:100 shows strata, 1:200 does not.
    m_w->m_scalaVediStratigrafia = 200;
    m_w->m_stampaStratigrafia = true;
    m_w->m_statoSelezione = kNessuna;
    // 1 : 500: strata do not show unless a case asks.
    m_w->view()->setScala(m_w->pixelCm() / 500);
}

void TestWallPaint::cleanup()
{
    // The selection is emptied first, while the floor is still there, so that no test starts with
    // what selectionLook selected.
    m_w->scene()->clearSelection();
    removeTestFloor(m_w, m_floor);
    m_w->m_listSpessorePenne = m_keptTable;
}

// The axis runs along x from the origin, so in item coordinates the faces lie at y = 15 and y =
// -15 and the caps at x = 0 and x = length. The places in all the data tables rest on this.
CTipoMurRec* TestWallPaint::makeWall(double length)
{
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setAxe(QPointF(0, 0), QPointF(length, 0));
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    // A zero-based index into the thickness table: the third entry, 3 pixels on screen or 0.3 mm
    // in print with the table of init.
    wall->setPenSpessore(2);
    wall->setColoreArea(Qt::blue);
    // The wall is given the fill by its position in bitmapFill, so initTestCase must have appended
    // m_fill before any wall is made.
    wall->setIndexFill(m_w->bitmapFill.indexOf(m_fill), bitmap);
    return wall;
}

// The opening covers dist to dist + width along the axis: 100 and 90 give 100 to 190. Its red pen
// sets the definition lines apart from the black faces and cuts.
CTipoAperturaRec* TestWallPaint::addWindow(CTipoMurRec* wall, double dist, double width)
{
    auto* o = new CTipoAperturaRec(dist, width, m_w->defaultOpening(), m_w, wall);
    o->setDist_abs_extr_1(dist);
    o->setTipoPF(CTipoAperturaRec::kPFnoMazzette);
    o->setPortaSI(false);
    QPen p = o->pen();
    p.setColor(Qt::red);
    o->setPen(p);
    // Called last, once the distance, kind and pen are in place, so the wall takes in the finished
    // opening.
    wall->updateOpening();
    return o;
}

// The item frame lands at (20, 100) in the image, scale pixels per cm.
QImage TestWallPaint::paintToImage(CTipoMurRec* wall, QSize size, qreal scale)
{
    QImage image(size, QImage::Format_ARGB32);
    // White is the background that shows through the void of an opening; without the fill the
    // pixels would start undefined.
    image.fill(Qt::white);
    QPainter p(&image);
    // Translating before scaling keeps the offset in pixels. The other way round it would be
    // multiplied by the scale, and at() would read the wrong pixels.
    p.translate(20, 100);
    p.scale(scale, scale);
    QStyleOptionGraphicsItem option;
    wall->paint(&p, &option, nullptr);
    p.end();
    return image;
}

// Repeats the mapping of paintToImage and of pdfDevice, so the offsets 20 and 100 must change in
// all three together. At scale 2 the item point (145, 15) is read from pixel (310, 130).
QColor TestWallPaint::at(const QImage& image, qreal scale, QPointF item) const
{
    return image.pixelColor(int(20 + item.x() * scale), int(100 + item.y() * scale));
}

// No transform is set on the painter, so the shapes can be compared directly in item coordinates.
// The list is returned by value and outlives the device.
QList<DrawnShape> TestWallPaint::record(CTipoMurRec* wall)
{
    RecordingDevice device;
    QPainter p(&device);
    QStyleOptionGraphicsItem option;
    wall->paint(&p, &option, nullptr);
    p.end();
    return device.engine.shapes;
}

void TestWallPaint::fillFacesAndOpeningOnScreen_data()
{
    QTest::addColumn<bool>("windowLines");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QColor>("colour");
    // A window of the plain kind from 100 to 190; the faces at y = +-15.
    QTest::newRow("fill beside the window") << true << QPointF(50, 0) << QColor(Qt::blue);
    QTest::newRow("fill after the window") << true << QPointF(300, 5) << QColor(Qt::blue);
    // The middle of the window, on the axis: neither fill nor face may reach it.
    QTest::newRow("void of the window") << true << QPointF(145, 0) << QColor(Qt::white);
    QTest::newRow("front face") << true << QPointF(50, 15) << QColor(Qt::black);
    QTest::newRow("back face") << true << QPointF(300, -15) << QColor(Qt::black);
    QTest::newRow("first cap") << true << QPointF(0, 5) << QColor(Qt::black);
    QTest::newRow("second cap") << true << QPointF(400, -5) << QColor(Qt::black);
    QTest::newRow("cut at the start") << true << QPointF(100, 5) << QColor(Qt::black);
    QTest::newRow("cut at the end") << true << QPointF(190, -5) << QColor(Qt::black);
    QTest::newRow("definition line, front") << true << QPointF(145, 15) << QColor(Qt::red);
    QTest::newRow("definition line, back") << true << QPointF(145, -15) << QColor(Qt::red);
    // With the lines off, the same place on the face line must be bare, which also shows that the
    // face itself is interrupted at the window.
    QTest::newRow("no definition lines") << false << QPointF(145, 15) << QColor(Qt::white);
}

void TestWallPaint::fillFacesAndOpeningOnScreen()
{
    QFETCH(bool, windowLines);
    QFETCH(QPointF, place);
    QFETCH(QColor, colour);
    // Set before painting, as the option decides whether the lines across the opening are drawn.
    m_w->gPOF.bdFinVis = windowLines;
    CTipoMurRec* wall = makeWall(400);
    addWindow(wall, 100, 90);
    // At 2 pixels per cm the wall covers x = 20 to 820 and y = 70 to 130, well inside the image.
    const QImage image = paintToImage(wall, QSize(900, 200), 2);
    const QColor seen = at(image, 2, place);
    QVERIFY2(looksLike(seen, colour), qPrintable(name(seen)));
}

void TestWallPaint::strataOrFillByScale_data()
{
    QTest::addColumn<qreal>("denominator");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QColor>("colour");
    // Strata 2, 20 and 8 thick from the back face (y = -15) by default.
    QTest::newRow("1:100, first stratum") << 100.0 << 0 << QPointF(50, -14) << QColor(Qt::red);
    QTest::newRow("1:100, second stratum") << 100.0 << 0 << QPointF(50, -3) << QColor(Qt::green);
    QTest::newRow("1:100, third stratum") << 100.0 << 0 << QPointF(50, 11) << QColor(Qt::blue);
    QTest::newRow("1:100 reversed, 8 first") << 100.0 << 1 << QPointF(50, -11) << QColor(Qt::blue);
    QTest::newRow("1:100 reversed, 20 next") << 100.0 << 1 << QPointF(50, 3) << QColor(Qt::green);
    QTest::newRow("1:100 reversed, 2 last") << 100.0 << 1 << QPointF(50, 14) << QColor(Qt::red);
    // Between the second and third strata: -15 + 2 + 20 = 7.
    QTest::newRow("1:100, separation line") << 100.0 << 0 << QPointF(50, 7) << QColor(Qt::black);
    QTest::newRow("1:200, the fill") << 200.0 << 0 << QPointF(50, -3) << QColor(Qt::yellow);
    QTest::newRow("1:500, the fill") << 500.0 << 0 << QPointF(50, -14) << QColor(Qt::yellow);
}

void TestWallPaint::strataOrFillByScale()
{
    QFETCH(qreal, denominator);
    QFETCH(int, side);
    QFETCH(QPointF, place);
    QFETCH(QColor, colour);
    // The view's scale is pixels per cm divided by the denominator, so a larger denominator means
    // a smaller drawing.
    m_w->view()->setScala(m_w->pixelCm() / denominator);
    CTipoMurRec* wall = makeWall(100);
    // Yellow belongs to no stratum. The blue set by makeWall would pass for the third stratum, and
    // the test could not tell fill from strata.
    wall->setColoreArea(Qt::yellow);
    wall->setStratigrafia(m_strata);
    wall->setInizioStratigrafia(side);
    // Four pixels per cm make the thinnest stratum 8 pixels wide, so a reading at y = -14 falls in
    // its middle, clear of the face line.
    const QImage image = paintToImage(wall, QSize(500, 200), 4);
    const QColor seen = at(image, 4, place);
    QVERIFY2(looksLike(seen, colour), qPrintable(name(seen)));
}

void TestWallPaint::strataInPrint_data()
{
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QColor>("colour");
    // The screen at 1:500 would show the fill: in print the switch decides.
    QTest::newRow("printed, separation line") << true << QPointF(50, 7) << QColor(Qt::black);
    QTest::newRow("printed, no fill") << true << QPointF(50, -3) << QColor(Qt::green);
    QTest::newRow("not printed, the fill") << false << QPointF(50, -3) << QColor(Qt::yellow);
}

void TestWallPaint::strataInPrint()
{
    QFETCH(bool, printed);
    QFETCH(QPointF, place);
    QFETCH(QColor, colour);
    // Only the print value changes here; the view stays at the 1:500 of init, so strata seen in
    // the image come from m_stampaStratigrafia.
    m_w->mscalaStampa = 2;
    m_w->m_stampaStratigrafia = printed;
    CTipoMurRec* wall = makeWall(100);
    wall->setColoreArea(Qt::yellow);
    wall->setStratigrafia(m_strata);
    wall->setInizioStratigrafia(0);
    const QImage image = paintToImage(wall, QSize(500, 200), 4);
    const QColor seen = at(image, 4, place);
    QVERIFY2(looksLike(seen, colour), qPrintable(name(seen)));
}

void TestWallPaint::printPens()
{
    m_w->mscalaStampa = 2;
    // The axis is switched on so that its absence below is due to printing and not to the option.
    // axisShownOnScreenOnly is the counterpart on screen.
    m_w->gPOG.visibilitaAsseMuro = true;
    CTipoMurRec* wall = makeWall(400);
    addWindow(wall, 100, 90);
    const QList<DrawnShape> shapes = record(wall);
    // Entry 2 prints 0.3 mm, entry 1 0.2 mm: ten times that in the pen.
    const DrawnShape* face = findLine(shapes, QLineF(0, 15, 100, 15));
    // The window splits the front face, so the piece looked for ends at x = 100 and not at 400.
    QVERIFY(face);
    QCOMPARE(face->pen.widthF(), 3.0);
    QVERIFY(face->antialiased);
    const DrawnShape* definition = findLine(shapes, QLineF(100, 15, 190, 15));
    QVERIFY(definition);
    QCOMPARE(definition->pen.widthF(), 2.0);
    QCOMPARE(definition->pen.color(), QColor(Qt::red));
    // Cyan is the colour of the axis; no recorded shape of whatever kind may carry it.
    for (const DrawnShape& s : shapes)
        QVERIFY(s.pen.color() != QColor(Qt::cyan));
}

void TestWallPaint::pictureWidensThePen()
{
    m_w->m_faseCreaImmagine = true;
    m_w->m_rapportoRisoluzione = 3;
    CTipoMurRec* wall = makeWall(400);
    // The reference is the wall's own pen before painting; the recorded one must be that width
    // times m_rapportoRisoluzione.
    const qreal screen = wall->pen().widthF();
    const QList<DrawnShape> shapes = record(wall);
    const DrawnShape* face = findLine(shapes, QLineF(0, -15, 400, -15));
    QVERIFY(face);
    QCOMPARE(face->pen.widthF(), 3 * screen);
}

void TestWallPaint::axisShownOnScreenOnly()
{
    m_w->gPOG.visibilitaAsseMuro = true;
    CTipoMurRec* wall = makeWall(400);
    const QList<DrawnShape> shapes = record(wall);
    const DrawnShape* axis = findLine(shapes, QLineF(0, 0, 400, 0));
    QVERIFY(axis);
    QCOMPARE(axis->pen.color(), QColor(Qt::cyan));
    // A cosmetic pen keeps its width whatever the scale of the painter.
    QVERIFY(axis->pen.isCosmetic());
}

void TestWallPaint::pdfDevice()
{
    m_w->mscalaStampa = 2;
    CTipoMurRec* wall = makeWall(400);
    addWindow(wall, 100, 90);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/wall.pdf");
    {
        // The inner block ends the painter first and then the writer, in reverse order of
        // declaration. The file is complete only after that, so it must not be read inside the
        // block.
        QPdfWriter writer(file);
        // The resolution equals the one passed to renderPdfPage, and the margins are zero, so a
        // unit of the writer matches a pixel of the page and at() works unchanged.
        writer.setResolution(100);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // A4 on its long side is about 1169 units wide at this resolution; the wall ends at 20 +
        // 400 * 2 = 820.
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter p(&writer);
        p.translate(20, 100);
        p.scale(2, 2);
        QStyleOptionGraphicsItem option;
        wall->paint(&p, &option, nullptr);
    }
    const QImage page = renderPdfPage(file, 100);
    QVERIFY(!page.isNull());
    const struct
    {
        QPointF place;
        QColor colour;
    } expected[] = {
        {{50, 0}, Qt::blue},     {{145, 0}, Qt::white}, {{50, 15}, Qt::black},
        {{300, -15}, Qt::black}, {{145, 15}, Qt::red},  {{100, 5}, Qt::black},
    };
    for (const auto& e : expected) {
        const QColor seen = at(page, 2, e.place);
        // All places share one test function, so the message names the place along with the colour
        // found.
        QVERIFY2(
            looksLike(seen, e.colour),
            qPrintable(QStringLiteral("(%1, %2): %3").arg(e.place.x()).arg(e.place.y()).arg(name(seen))));
    }
}

void TestWallPaint::selectionLook_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("circles");
    QTest::newRow("walls only") << int(kMuro) << true;
    QTest::newRow("mixed selection") << int(kMista) << false;
}

void TestWallPaint::selectionLook()
{
    QFETCH(int, state);
    QFETCH(bool, circles);
    CTipoMurRec* wall = makeWall(400);
    wall->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Raised only around setSelected; the check that follows makes sure the selection really took
    // hold before anything is painted.
    m_w->selezionaTutto = true;
    wall->setSelected(true);
    m_w->selezionaTutto = false;
    QVERIFY(wall->isSelected());
    // Set after selecting, so the paint sees the state of the data row whatever the selection
    // itself did to it.
    m_w->m_statoSelezione = TipoSelezioneMultipla(state);
    const QList<DrawnShape> shapes = record(wall);
    bool band = false;
    // One polygon must meet all the conditions at once: dashed red outline, selection colour
    // inside, and the full 400 by 30 outline of the wall.
    for (const DrawnShape& s : ofKind(shapes, DrawnShape::Polygon)) {
        if (s.pen.color() == QColor(Qt::red) && s.pen.style() == Qt::DashLine
            && s.brush.color() == m_w->m_selectionColor
            && s.polygon.boundingRect() == QRectF(0, -15, 400, 30))
            band = true;
    }
    QVERIFY(band);
    QList<QRectF> rings;
    for (const DrawnShape& s : ofKind(shapes, DrawnShape::Ellipse)) {
        if (s.pen.color() == QColor(Qt::darkGray))
            rings << s.rect;
    }
    // The rings have radius 35 around the ends of the axis, so the second starts at 400 - 35 =
    // 365. The comparison also fixes their order, first end first.
    if (circles)
        QCOMPARE(rings, QList<QRectF>({QRectF(-35, -35, 70, 70), QRectF(365, -35, 70, 70)}));
    else
        QVERIFY(rings.isEmpty());
}

void TestWallPaint::aidsWhileDrawing()
{
    CTipoMurRec* wall = makeWall(400);
    wall->setIsTracing(true);
    // End 0 is marked as snapped to an axis, end 1 gets a radius of 20 instead. The first should
    // give a green ring of radius 35, the second a gray one from 400 - 20 = 380, 40 across.
    wall->m_agganciaAsse[0] = true;
    wall->setEpsAgg(1, 20);
    const QList<DrawnShape> shapes = record(wall);
    const QList<DrawnShape> circles = ofKind(shapes, DrawnShape::Ellipse);
    QCOMPARE(circles.size(), 2);
    QCOMPARE(circles.at(0).rect, QRectF(-35, -35, 70, 70));
    QCOMPARE(circles.at(0).pen.color(), QColor(Qt::green));
    QCOMPARE(circles.at(0).pen.widthF(), 2.0);
    QCOMPARE(circles.at(1).rect, QRectF(380, -20, 40, 40));
    QCOMPARE(circles.at(1).pen.color(), QColor(Qt::gray));
    const DrawnShape* between = findLine(shapes, QLineF(0, 0, 400, 0));
    QVERIFY(between);
    QCOMPARE(between->pen.color(), QColor(Qt::cyan));
}

void TestWallPaint::printOnlyMarker()
{
    CTipoMurRec* wall = makeWall(400);
    wall->setVisibileSoloInStampa(true);
    bool found = false;
    // The wall is painted once, before the loop starts. The marker has to match in every property,
    // including full opacity.
    for (const DrawnShape& s : ofKind(record(wall), DrawnShape::Rect)) {
        if (s.rect == wall->boundingRect() && s.pen.color() == QColor(Qt::gray)
            && s.pen.style() == Qt::DashLine && s.pen.isCosmetic() && s.pen.widthF() == 2.0
            && s.opacity == 1.0)
            found = true;
    }
    QVERIFY(found);
}

// A table shorter than the entries the drawing reads (1 for the lines across
// openings and between strata, 2 for a wall's own index) gives its last entry.
void TestWallPaint::shortThicknessTable()
{
    setTable(1);
    CTipoMurRec* wall = makeWall(400);
    addWindow(wall, 100, 90);
    // The single entry's 1 pixel, turned into the pen width expected on screen.
    const qreal entryOnScreen = 1 * m_w->pixelCm() / 28;
    const QList<DrawnShape> onScreen = record(wall);
    const DrawnShape* screen = findLine(onScreen, QLineF(100, 15, 190, 15));
    QVERIFY(screen);
    QCOMPARE(screen->pen.widthF(), entryOnScreen);

    m_w->mscalaStampa = 2;
    const QList<DrawnShape> shapes = record(wall);
    const DrawnShape* printed = findLine(shapes, QLineF(100, 15, 190, 15));
    QVERIFY(printed);
    // The only entry prints 0.1 mm, and the pen holds ten times that.
    QCOMPARE(printed->pen.widthF(), 1.0);
    const DrawnShape* face = findLine(shapes, QLineF(0, 15, 100, 15));
    QVERIFY(face);
    // The wall's index 2 lies beyond the table as well, so the face falls back to the same entry;
    // with the four entries of init it is 3.0.
    QCOMPARE(face->pen.widthF(), 1.0);

    // Back to the screen and to 1:100, where strata show, to reach the lines between them; the one
    // looked at lies at y = 7.
    m_w->mscalaStampa = 1;
    m_w->view()->setScala(m_w->pixelCm() / 100);
    wall->setStratigrafia(m_strata);
    bool separation = false;
    for (const DrawnShape& s : record(wall)) {
        if (s.kind == DrawnShape::Line && s.pen.color() == QColor(Qt::black) && s.line.y1() == 7)
            separation = s.pen.widthF() == entryOnScreen;
    }
    QVERIFY(separation);
}

// Supplies the application object that MainWindow needs before it can be created. The moc output
// is included after it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestWallPaint)
#include "tst_ctipomurrec_paint.moc"
