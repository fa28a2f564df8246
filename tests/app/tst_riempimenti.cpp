// Fills as they come out on the plan, with the screen resolution pinned: the
// measures of each kind at two zooms and in print, the plain pattern that
// stands in for a tile, and a hatch pattern laid once per outline however
// often and at whatever zoom the plan is repainted.
#include <QGraphicsRectItem>

#include <cmath>

#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "pixelcmfisso.h"
#include "planscreen.h"
#include "recordingdevice.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "styles/cachetasselli.h"
#include "styles/cachetratteggi.h"
#include "styles/campiture.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/disegnoriempimenti.h"
#include "styles/generatoretratteggio.h"
#include "styles/oggettotassello.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

constexpr qreal kPixelCm = 40;

const QPolygonF kSquare({QPointF(0, 0), QPointF(200, 0), QPointF(200, 200), QPointF(0, 200)});

// A tile drawing of a given box whose picture is a plain 8 x 8 square.
class TasselloProva : public OggettoTassello
{
public:
    explicit TasselloProva(const QRectF& box)
        : m_box(box)
    {
    }
    void scriviTassello(QDataStream&) override {}
    void leggiTassello(QDataStream&) override {}
    QRectF riquadroTassello() const override { return m_box; }
    int partiTassello() const override { return 1; }
    QImage immagineTassello(ScenaDocumento*, double, double, double, double, double, double, QPointF) override
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }

private:
    QRectF m_box;
};

// The value most of the list holds, to 0.01.
double usual(const QVector<double>& values)
{
    QMap<qint64, int> count;
    for (double v : values)
        ++count[qRound64(v * 100)];
    qint64 best = 0;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best / 100.0;
}

// Spacing of the rows and columns, dash and gap of a pattern's segments.
QVector<double> patternMeasures(const QList<DrawnShape>& shapes)
{
    QMap<qint64, QVector<QPair<double, double>>> rows, columns;
    for (const DrawnShape& s : shapes) {
        if (s.kind != DrawnShape::Line)
            continue;
        const QLineF l = s.line;
        if (qFuzzyCompare(l.y1(), l.y2()))
            rows[qRound64(l.y1() * 1000)].append({std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2())});
        else if (qFuzzyCompare(l.x1(), l.x2()))
            columns[qRound64(l.x1() * 1000)].append({std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2())});
    }
    QVector<double> spacings[2], dashes, gaps;
    int which = 0;
    for (auto* lines : {&rows, &columns}) {
        const QList<qint64> at = lines->keys();
        for (int i = 1; i < at.size(); ++i)
            spacings[which].append((at.at(i) - at.at(i - 1)) / 1000.0);
        for (QVector<QPair<double, double>> runs : *lines) {
            std::sort(runs.begin(), runs.end());
            for (int i = 0; i < runs.size(); ++i) {
                if (runs.at(i).first > 1e-6 && runs.at(i).second < 200 - 1e-6)
                    dashes.append(runs.at(i).second - runs.at(i).first);
                if (i > 0)
                    gaps.append(runs.at(i).first - runs.at(i - 1).second);
            }
        }
        ++which;
    }
    return {usual(spacings[0]), usual(spacings[1]), usual(dashes), usual(gaps)};
}

// Device distance between neighbouring parallel lines; none when no line.
QVector<double> lineSpacing(const QList<DrawnShape>& shapes)
{
    QVector<double> across;
    QPointF normal;
    for (const DrawnShape& s : shapes) {
        if (s.kind != DrawnShape::Line)
            continue;
        const QLineF l = s.transform.map(s.line);
        if (normal.isNull()) {
            const QPointF d = (l.p2() - l.p1()) / l.length();
            normal = QPointF(-d.y(), d.x());
        }
        across.append(QPointF::dotProduct(l.p1(), normal));
    }
    if (across.isEmpty())
        return {};
    std::sort(across.begin(), across.end());
    QVector<double> gaps;
    for (int i = 1; i < across.size(); ++i)
        gaps.append(across.at(i) - across.at(i - 1));
    return {usual(gaps)};
}

// Device pixels from one dark column of the pattern to the next along a row.
QVector<double> cellSize(const QImage& image)
{
    QVector<int> starts;
    const int y = image.height() / 2;
    for (int x = 1; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128 && qGray(image.pixel(x - 1, y)) >= 128)
            starts.append(x);
    }
    QVector<double> periods;
    for (int i = 1; i < starts.size(); ++i)
        periods.append(starts.at(i) - starts.at(i - 1));
    return {usual(periods)};
}

} // namespace

class TestRiempimenti : public QObject
{
    Q_OBJECT

private slots:
    void fillMeasures_data();
    void fillMeasures();
    void hatchLaidOncePerOutline();
    void hatchPastTheCapShowsWhatTheViewHolds();
};

void TestRiempimenti::fillMeasures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("printScale");
    QTest::addColumn<QVector<double>>("expected");
    // Rows and columns 6.985 x 10 apart, dashes 5.08 x 10, gaps 1.905 x 10.
    QTest::newRow("Ansi31ANGLE at scale 10")
        << "pattern" << 1.0 << 1.0 << QVector<double>{69.85, 69.85, 50.8, 19.05};
    QTest::newRow("Ansi31ANGLE zoomed in, in drawing units")
        << "pattern" << 4.0 << 1.0 << QVector<double>{69.85, 69.85, 50.8, 19.05};
    // 0.3 cm x 40 pixels per cm on the screen, whatever the zoom.
    QTest::newRow("diagonal 45, zoom 1") << "diagonal" << 1.0 << 1.0 << QVector<double>{12};
    QTest::newRow("diagonal 45, zoom 3") << "diagonal" << 3.0 << 1.0 << QVector<double>{12};
    // The natural view scale 40 / 100 above 10 x 1 / 30 drawing units per pixel.
    QTest::newRow("diagonal 45, past the zoom limit") << "diagonal" << 30.0 << 1.0 << QVector<double>{};
    QTest::newRow("bitmap, zoom 1") << "bitmap" << 1.0 << 1.0 << QVector<double>{8};
    QTest::newRow("bitmap, zoom 2") << "bitmap" << 2.0 << 1.0 << QVector<double>{8};
    QTest::newRow("bitmap, printed at scale 2") << "bitmap" << 1.0 << 2.0 << QVector<double>{16};
    QTest::newRow("tile at 1:200") << "tile" << kPixelCm / 200 << 1.0 << QVector<double>{Qt::Dense4Pattern};
    QTest::newRow("tile at 1:50") << "tile" << kPixelCm / 50 << 1.0 << QVector<double>{Qt::TexturePattern};
    QTest::newRow("tile of no width at 1:50")
        << "tile, no width" << kPixelCm / 50 << 1.0 << QVector<double>{Qt::Dense4Pattern};
    QTest::newRow("tile of no height at 1:50")
        << "tile, no height" << kPixelCm / 50 << 1.0 << QVector<double>{Qt::Dense4Pattern};
    QTest::newRow("tile, detailed fills hidden")
        << "tile, hidden" << kPixelCm / 50 << 1.0 << QVector<double>{Qt::Dense4Pattern};
    // Centre and radius of the item 100 x 40.
    QTest::newRow("radial gradient on width 100") << "radial" << 1.0 << 1.0 << QVector<double>{50, 20, 50};
    QTest::newRow("linear gradient, default mode")
        << "linear" << 1.0 << 1.0 << QVector<double>{QGradient::ObjectBoundingMode, 0, 0, 1, 1};
    QTest::newRow("gradient without its stops")
        << "no stops" << 1.0 << 1.0 << QVector<double>{Qt::Dense4Pattern};
}

void TestRiempimenti::fillMeasures()
{
    QFETCH(QString, kind);
    QFETCH(qreal, zoom);
    QFETCH(qreal, printScale);
    QFETCH(QVector<double>, expected);
    PixelCmFisso pinned(kPixelCm);
    MainWindow w;
    QCOMPARE(w.pixelCm(), kPixelCm);
    w.mscalaStampa = printScale;
    QVector<double> measured;
    if (kind == "pattern" || kind == "diagonal") {
        RecordingDevice device;
        QPainter painter(&device);
        painter.scale(zoom, zoom);
        if (kind == "pattern") {
            CTipoHatchRecFill fill;
            CampituraAnsiANGLE(&fill);
            TracciaCampDiagPolyScalabile(&painter, kSquare, &fill, &w);
        } else {
            CTipoDiagonaleFill fill;
            auto* family = new CTipoTratteggioDiagonale(&fill);
            family->passo = 0.3;
            family->angolo = 45;
            family->spessore = 1;
            fill.diag.append(family);
            drawListPolDiagFill(&painter, kSquare, &fill, &w);
        }
        painter.end();
        measured =
            kind == "pattern" ? patternMeasures(device.engine.shapes) : lineSpacing(device.engine.shapes);
    } else if (kind == "bitmap") {
        // One dark column every 8 pattern pixels.
        QBitmap cell(8, 8);
        cell.clear();
        QPainter mark(&cell);
        mark.setPen(Qt::color1);
        mark.drawLine(0, 0, 0, 7);
        mark.end();
        CTipoFillBitmap fill;
        fill.setFillBrush(QBrush(cell));
        QImage image(200, 50, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        painter.fillRect(QRectF(0, 0, 200 / zoom, 50 / zoom),
                         createFillBrush(nullptr, &fill, Qt::black, &w, painter.worldTransform().inverted()));
        painter.end();
        measured = cellSize(image);
    } else if (kind.startsWith("tile")) {
        w.view()->setTransform(QTransform::fromScale(zoom, zoom));
        w.m_vediStratigrafia = kind != "tile, hidden";
        const QRectF box(0, 0, kind == "tile, no width" ? 0 : 30, kind == "tile, no height" ? 0 : 20);
        TasselloProva object(box);
        CTipoTasselloFill fill(&w, nullptr);
        fill.oggetto = &object;
        QGraphicsRectItem item(0, 0, 100, 40);
        const QBrush brush =
            createFillBrush(&item, &fill, Qt::blue, &w, QTransform::fromScale(zoom, zoom).inverted());
        fill.oggetto = nullptr;
        measured = {double(brush.style())};
        if (brush.style() == Qt::Dense4Pattern)
            QCOMPARE(brush.color(), QColor(Qt::blue));
    } else {
        CTipoGradienteFill fill;
        fill.tipoGradiente = kind == "radial" ? 1 : 0;
        if (kind == "no stops")
            fill.stop.clear();
        QGraphicsRectItem item(0, 0, 100, 40);
        item.setPen(Qt::NoPen);
        const QBrush brush = createFillBrush(&item, &fill, Qt::blue, &w, QTransform());
        if (kind == "radial") {
            const auto* g = static_cast<const QRadialGradient*>(brush.gradient());
            QVERIFY(g && g->type() == QGradient::RadialGradient);
            measured = {g->center().x(), g->center().y(), g->radius()};
        } else if (kind == "linear") {
            const auto* g = static_cast<const QLinearGradient*>(brush.gradient());
            QVERIFY(g && g->type() == QGradient::LinearGradient);
            measured = {double(g->coordinateMode()), g->start().x(), g->start().y(), g->finalStop().x(),
                        g->finalStop().y()};
        } else {
            measured = {double(brush.style())};
        }
    }
    QCOMPARE(measured, expected);
}

// The plan repainted as it is, and after a zoom step, lays no hatch again;
// a new outline lays its own once; a fill that changes is laid again and
// drops what was laid with its old contents.
void TestRiempimenti::hatchLaidOncePerOutline()
{
    PixelCmFisso pinned(kPixelCm);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addActiveTestFloor(&w);
    const int index = w.hatchFill.size();
    auto* fill = new CTipoHatchRecFill(&w);
    CampituraAnsi31(fill);
    w.hatchFill.append(fill);
    auto* slab = new CTipoSolSpezRec(floor, &w);
    slab->setPolygon(QPolygonF(QRectF(0, 0, 300, 200)));
    slab->mz = QVector<qreal>(4, 0);
    slab->createSelectionPolygon();
    slab->setIndexFill(index, autocad);
    slab->setColoreArea(QColor(0, 0, 200));
    w.view()->centerOn(QPointF(150, 100));
    settlePaint();
    freshPixels(w.view()->viewport());
    const quint64 first = GeneratoreTratteggio::calcoli();
    freshPixels(w.view()->viewport());
    QCOMPARE(GeneratoreTratteggio::calcoli(), first);
    w.view()->scale(2, 2);
    settlePaint();
    const QImage zoomed = freshPixels(w.view()->viewport());
    QCOMPARE(GeneratoreTratteggio::calcoli(), first);
    // The hatch is on the plan: lines of the area colour inside the slab.
    const QPoint centre = w.view()->mapFromScene(QPointF(150, 100));
    int blue = 0;
    for (int x = centre.x() - 40; x < centre.x() + 40; ++x) {
        const QColor c = zoomed.pixel(x, centre.y());
        blue += c.blue() > c.red() + 40 ? 1 : 0;
    }
    QVERIFY2(blue > 2, qPrintable(QString::number(blue)));
    slab->setPolygon(QPolygonF(QRectF(0, 0, 300, 250)));
    slab->createSelectionPolygon();
    settlePaint();
    freshPixels(w.view()->viewport());
    QVERIFY(GeneratoreTratteggio::calcoli() > first);
    const quint64 second = GeneratoreTratteggio::calcoli();
    freshPixels(w.view()->viewport());
    QCOMPARE(GeneratoreTratteggio::calcoli(), second);
    // The fill changed: laid again, and what was laid with it before goes.
    const int kept = CacheTratteggi::voci();
    fill->scale = 2;
    slab->update();
    settlePaint();
    freshPixels(w.view()->viewport());
    QVERIFY(GeneratoreTratteggio::calcoli() > second);
    QVERIFY2(CacheTratteggi::voci() < kept,
             qPrintable(QStringLiteral("%1 of %2").arg(CacheTratteggi::voci()).arg(kept)));
}


namespace {

// Pixels of the row through the middle of the view that are the area's blue.
int bluesAcross(const QImage& image)
{
    int blue = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixel(x, image.height() / 2);
        blue += c.blue() > c.red() + 40 ? 1 : 0;
    }
    return blue;
}

void zoomTo(GraphicsView* view, qreal pixelsPerCm, const QPointF& centre)
{
    const qreal factor = pixelsPerCm / std::fabs(view->transform().m11());
    view->scale(factor, factor);
    view->centerOn(centre);
}

} // namespace

// A 29 x 29 m slab under a brick pattern of 2.5 mm courses lays far more
// dashes than one paint may: the whole slab in view shows a tint and says
// why, a close view lays the dashes of what it shows; each time the screen
// is what a fresh paint gives.
void TestRiempimenti::hatchPastTheCapShowsWhatTheViewHolds()
{
    PixelCmFisso pinned(kPixelCm);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addActiveTestFloor(&w);
    const int index = w.hatchFill.size();
    auto* fill = new CTipoHatchRecFill(&w);
    fill->setNomeFill(QStringLiteral("Mattoni fini"));
    fill->scale = 1;
    fill->numTotLine = 2;
    fill->arrDash.resize(2);
    CTipoHatchRecFill::tipoDiagScalFill& courses = fill->arrDash[0];
    courses.angle = 0;
    courses.offsetY = 0.25;
    CTipoHatchRecFill::tipoDiagScalFill& joints = fill->arrDash[1];
    joints.angle = 90;
    joints.offsetX = 0.25;
    joints.offsetY = 0.5;
    joints.nDash = 1;
    joints.dash[0] = 0.25;
    joints.dash[1] = -0.25;
    w.hatchFill.append(fill);
    auto* slab = new CTipoSolSpezRec(floor, &w);
    slab->setPolygon(QPolygonF(QRectF(0, 0, 2900, 2900)));
    slab->mz = QVector<qreal>(4, 0);
    slab->createSelectionPolygon();
    slab->setIndexFill(index, autocad);
    slab->setColoreArea(QColor(0, 0, 200));
    GraphicsView* view = w.view();
    const QSize size = view->viewport()->size();

    zoomTo(view, std::min(size.width(), size.height()) / 3200.0, QPointF(1450, 1450));
    settlePaint();
    QImage shown = shownPixels(view->viewport());
    QImage fresh = freshPixels(view->viewport());
    QString mismatch = pixelMismatch(shown, fresh, QStringLiteral("hatch_cap_whole"), QStringLiteral("whole slab"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(bluesAcross(fresh) > size.width() / 4, qPrintable(QString::number(bluesAcross(fresh))));
    QVERIFY2(w.ui->statusBar->currentMessage().contains(QStringLiteral("Tratteggio troppo fitto")),
             qPrintable(w.ui->statusBar->currentMessage()));

    w.ui->statusBar->clearMessage();
    zoomTo(view, size.width() / 20.0, QPointF(1450.1, 1450.1));
    settlePaint();
    shown = shownPixels(view->viewport());
    fresh = freshPixels(view->viewport());
    mismatch = pixelMismatch(shown, fresh, QStringLiteral("hatch_cap_close"), QStringLiteral("close view"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Courses and joints, not a tint: the row meets blue and white alike.
    const int blue = bluesAcross(fresh);
    QVERIFY2(blue > size.width() / 20 && blue < size.width() * 3 / 4, qPrintable(QString::number(blue)));
    QVERIFY(w.ui->statusBar->currentMessage().isEmpty());

    // A short pan keeps what was laid.
    const quint64 laid = GeneratoreTratteggio::calcoli();
    view->centerOn(QPointF(1450.6, 1450.1));
    settlePaint();
    freshPixels(view->viewport());
    QCOMPARE(GeneratoreTratteggio::calcoli(), laid);
}

VELTOCAD_TEST_MAIN(TestRiempimenti)
#include "tst_riempimenti.moc"
