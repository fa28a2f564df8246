// Line types and thicknesses as the user sees them on the plan: with the
// screen resolution pinned, a thickness is a cosmetic pen of its pixels and a
// dash of d cm spans d cm of the screen at any zoom; a line type the table
// does not hold never changes a pen, a thickness it does not hold gives an
// entry it holds.
#include <QComboBox>
#include <QPen>
#include <QVector>

#include <thread>
#include <QToolButton>

#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "pixelcmfisso.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/pennastile.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

constexpr qreal kPixelCm = 56;

// Runs of dark pixels along row y between x0 and x1, as (start, length).
QVector<QPair<int, int>> darkRuns(const QImage& image, int y, int x0, int x1)
{
    QVector<QPair<int, int>> runs;
    int start = -1;
    for (int x = x0; x <= x1; ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        if (dark && start < 0)
            start = x;
        if (!dark && start >= 0) {
            runs.append({start, x - start});
            start = -1;
        }
    }
    return runs;
}

// Height of the dark column through x around row y.
int darkHeight(const QImage& image, int x, int y)
{
    int top = y, bottom = y;
    while (top > 0 && qGray(image.pixel(x, top - 1)) < 128)
        --top;
    while (bottom + 1 < image.height() && qGray(image.pixel(x, bottom + 1)) < 128)
        ++bottom;
    return bottom - top + 1;
}

} // namespace

class TestPennaStile : public QObject
{
    Q_OBJECT

private slots:
    void dashesOnScreen_data();
    void dashesOnScreen();
    void indexOutsideTable_data();
    void indexOutsideTable();
    void thicknessOutsideTable();
    void thicknessesInTurn_data();
    void thicknessesInTurn();
};

void TestPennaStile::dashesOnScreen_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("as drawn") << 1.0;
    QTest::newRow("zoomed in three times") << 3.0;
}

void TestPennaStile::dashesOnScreen()
{
    QFETCH(qreal, zoom);
    PixelCmFisso pinned(kPixelCm);
    MainWindow w;
    QCOMPARE(w.pixelCm(), kPixelCm);
    QVERIFY(showQuietWindow(w));
    w.gPOG.selUltimoElem = false;

    // A line type of 0.75 cm dash and 0.25 cm gap with thickness 3, the
    // style the next segment takes.
    auto* type = new CTipoLinea(&w);
    type->setNome(QStringLiteral("prova"));
    *type->dashPattern() = {0.75, 0.25};
    w.m_listTipoLinea.append(type);
    w.aggiornaMenuTipiLinea();
    QCOMPARE(w.m_listSpessorePenne.at(3)->spessorePixel(), 3);
    w.defaultSegment()->setPenSpessore(3);
    w.defaultSegment()->setTratteggio(w.m_listTipoLinea.size() - 1);

    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Linea")), Qt::LeftButton);
    const QPointF a(300, 360), b(500, 360);
    viewDragPath(&w, {a, b});
    QList<CTipoSegRec*> segments;
    for (QGraphicsItem* item : w.currentLayer()->childItems())
        if (auto* s = dynamic_cast<CTipoSegRec*>(item))
            segments << s;
    QCOMPARE(segments.size(), 1);
    const QPen pen = segments.first()->pen();
    QVERIFY(pen.isCosmetic());
    QCOMPARE(pen.widthF(), 6.0);
    QCOMPARE(segments.first()->tipoLineaIndex(), w.m_listTipoLinea.size() - 1);

    w.view()->scale(zoom, zoom);
    w.view()->centerOn(QPointF(400, 360));
    settlePaint();
    const QImage image = freshPixels(w.view()->viewport());
    const QPoint pa = w.view()->mapFromScene(a), pb = w.view()->mapFromScene(b);
    const int y = pa.y();
    const int x0 = qMax(0, pa.x() + 2), x1 = qMin(image.width() - 1, pb.x() - 2);
    const auto runs = darkRuns(image, y, x0, x1);
    QVERIFY2(runs.size() >= 3, qPrintable(QStringLiteral("%1 dashes").arg(runs.size())));
    // Round caps add half the width at both ends of every dash.
    const qreal cap = pen.capStyle() == Qt::FlatCap ? 0 : pen.widthF();
    // The first run may start before x0; the others are whole.
    for (int i = 1; i + 1 < runs.size(); ++i) {
        const int period = runs.at(i + 1).first - runs.at(i).first;
        QVERIFY2(qAbs(period - 1.0 * kPixelCm) <= 1.5, qPrintable(QStringLiteral("period %1").arg(period)));
        const qreal dash = runs.at(i).second - cap;
        QVERIFY2(qAbs(dash - 0.75 * kPixelCm) <= 2, qPrintable(QStringLiteral("dash %1").arg(dash)));
    }
    const int middle = runs.at(1).first + runs.at(1).second / 2;
    QVERIFY2(qAbs(darkHeight(image, middle, y) - 6) <= 1,
             qPrintable(QStringLiteral("width %1").arg(darkHeight(image, middle, y))));
}

void TestPennaStile::indexOutsideTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("beyond");
    for (const char* kind : {"segment", "polygon", "rectangle", "arc", "ellipse"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, the table's size").arg(kind))) << kind << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, past the end").arg(kind))) << kind << 5;
        QTest::newRow(qPrintable(QStringLiteral("%1, negative").arg(kind))) << kind << -1;
    }
}

void TestPennaStile::indexOutsideTable()
{
    QFETCH(QString, kind);
    QFETCH(int, beyond);
    PixelCmFisso pinned(kPixelCm);
    MainWindow w;
    std::function<QPen()> pen;
    std::function<void(int)> setTratteggio;
    std::function<int()> index;
    if (kind == QLatin1String("segment")) {
        auto* s = new CTipoSegRec(QLineF(0, 0, 100, 0), w.currentLayer(), &w);
        pen = [s] { return s->pen(); };
        setTratteggio = [s](int i) { s->setTratteggio(i); };
        index = [s] { return s->tipoLineaIndex(); };
    } else if (kind == QLatin1String("polygon")) {
        auto* s = new CTipoSolSpezRec(w.currentLayer(), &w);
        pen = [s] { return s->pen(); };
        setTratteggio = [s](int i) { s->setTratteggio(i); };
        index = [s] { return s->tipoLineaIndex(); };
    } else if (kind == QLatin1String("rectangle")) {
        auto* s = new CTipoRetRec(w.currentLayer(), &w);
        pen = [s] { return s->pen(); };
        setTratteggio = [s](int i) { s->setTratteggio(i); };
        index = [s] { return s->tipoLineaIndex(); };
    } else if (kind == QLatin1String("arc")) {
        auto* s = new CTipoArcoRec(w.currentLayer(), &w);
        pen = [s] { return s->pen(); };
        setTratteggio = [s](int i) { s->setTratteggio(i); };
        index = [s] { return s->tipoLineaIndex(); };
    } else {
        auto* s = new CTipoEllisseRec(w.currentLayer(), &w);
        pen = [s] { return s->pen(); };
        setTratteggio = [s](int i) { s->setTratteggio(i); };
        index = [s] { return s->tipoLineaIndex(); };
    }
    setTratteggio(2);
    const QPen before = pen();
    QCOMPARE(before.style(), Qt::CustomDashLine);
    const int size = w.m_listTipoLinea.size();
    setTratteggio(beyond < 0 ? -1 : size + beyond);
    QCOMPARE(pen(), before);
    QCOMPARE(index(), 2);
    // Inside the table the rule holds: 0.143 cm on screen, in pen widths.
    setTratteggio(1);
    const qreal width = pen().widthF() > 0 ? pen().widthF() : 1;
    QCOMPARE(pen().dashPattern(), QVector<qreal>({0.071 * kPixelCm / width, 0.143 * kPixelCm / width}));
    QCOMPARE(index(), 1);
}

void TestPennaStile::thicknessOutsideTable()
{
    PixelCmFisso pinned(kPixelCm);
    MainWindow w;
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), w.currentLayer(), &w);
    segment->setPenSpessore(5);
    QCOMPARE(segment->pen().widthF(), 5 * kPixelCm / 28);
    // Outside the table the fallback entry 2 is taken...
    segment->setPenSpessore(w.m_listSpessorePenne.size());
    QCOMPARE(segment->spessore(), 2);
    QCOMPARE(segment->pen().widthF(), 2 * kPixelCm / 28);
    // ...and a table without it gives its last entry: the index saved is
    // one the table holds.
    const QVector<CSpessoreLinee*> table = w.m_listSpessorePenne;
    w.m_listSpessorePenne = table.mid(0, 2);
    segment->setPenSpessore(7);
    QCOMPARE(segment->spessore(), 1);
    QCOMPARE(segment->pen().widthF(), 1 * kPixelCm / 28);
    QVERIFY(segment->pen().isCosmetic());
    // An empty table has no entry to give: the pen's width stays.
    w.m_listSpessorePenne.clear();
    segment->setPenSpessore(0);
    QCOMPARE(segment->pen().widthF(), 1 * kPixelCm / 28);
    w.m_listSpessorePenne = table;
}

void TestPennaStile::thicknessesInTurn_data()
{
    QTest::addColumn<QVector<QPen>>("pens");
    QTest::addColumn<QVector<int>>("indices");
    const QPen plain(QBrush(Qt::red), 3);
    QTest::newRow("one pen, one thickness") << QVector<QPen>{plain, plain, plain} << QVector<int>{4, 4, 4};
    QTest::newRow("one pen, thicknesses by turns") << QVector<QPen>{plain, plain, plain} << QVector<int>{4, 1, 4};
    QPen dashed(QBrush(Qt::blue), 2, Qt::DashLine);
    QPen offset = dashed;
    offset.setDashOffset(3);
    QTest::newRow("a dash's offset apart") << QVector<QPen>{dashed, offset, dashed} << QVector<int>{3, 3, 3};
    QPen custom = plain;
    custom.setDashPattern({4, 2, 1, 2});
    QPen colour = plain;
    colour.setColor(Qt::green);
    QTest::newRow("a pattern, a colour") << QVector<QPen>{plain, custom, custom, colour, plain}
                                         << QVector<int>{2, 2, 5, 2, 2};
    QTest::newRow("outside the table") << QVector<QPen>{plain, plain} << QVector<int>{99, 2};
}

// Pens given their thickness one after another come out each as it would
// on its own: the pen the last one became is shared only with its equal.
void TestPennaStile::thicknessesInTurn()
{
    QFETCH(QVector<QPen>, pens);
    QFETCH(QVector<int>, indices);
    PixelCmFisso pinned(kPixelCm);
    MainWindow w;
    for (int i = 0; i < pens.size(); ++i) {
        QPen given = pens.at(i);
        int index = indices.at(i);
        PennaStile::spessore(&w, given, index);
        // On its own: in a thread that has given no thickness before.
        QPen alone = pens.at(i);
        int aloneIndex = indices.at(i);
        std::thread([&] { PennaStile::spessore(&w, alone, aloneIndex); }).join();
        QCOMPARE(index, aloneIndex);
        QCOMPARE(given, alone);
        QCOMPARE(given.dashOffset(), alone.dashOffset());
        QCOMPARE(given.dashPattern(), alone.dashPattern());
        QVERIFY(given.isCosmetic());
    }
}

VELTOCAD_TEST_MAIN(TestPennaStile)
#include "tst_pennastile.moc"
