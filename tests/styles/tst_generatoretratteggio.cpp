// The hatch-line generator: the segments a pattern lays inside an outline,
// against segments worked out by hand on simple outlines, and the laws every
// built-in pattern must keep on a square.
#include <QtTest>

#include <cmath>

#include "styles/campiture.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/generatoretratteggio.h"
#include "testenvironment.h"

using Segmenti = QVector<QLineF>;
using Campitura = void (*)(CTipoHatchRecFill*);
Q_DECLARE_METATYPE(Campitura)
Q_DECLARE_METATYPE(CTipoHatchRecFill::tipoDiagScalFill)

class TestGeneratoreTratteggio : public QObject
{
    Q_OBJECT

private slots:
    void expectedSegments_data();
    void expectedSegments();
    void builtInPatterns_data();
    void builtInPatterns();
    void denseFamiliesShareOneBudget();
    void smallerBudgetSaysWhatItLeftOut_data();
    void smallerBudgetSaysWhatItLeftOut();
};

namespace {

QPolygonF square(qreal side)
{
    return QPolygonF({QPointF(0, 0), QPointF(side, 0), QPointF(side, side), QPointF(0, side)});
}

CTipoHatchRecFill::tipoDiagScalFill linea(double angle, double offX, double offY, QVector<double> dash = {},
                                          double baseX = 0, double baseY = 0)
{
    CTipoHatchRecFill::tipoDiagScalFill l;
    l.angle = angle;
    l.baseX = baseX;
    l.baseY = baseY;
    l.offsetX = offX;
    l.offsetY = offY;
    l.nDash = qint16(dash.size() / 2);
    for (int i = 0; i < dash.size(); ++i)
        l.dash[i] = dash.at(i);
    return l;
}

// Segments compared without regard to order or to which end comes first.
QStringList normalised(const Segmenti& segments)
{
    QStringList out;
    for (QLineF s : segments) {
        if (s.p2().x() < s.p1().x() - 1e-9
            || (std::fabs(s.p2().x() - s.p1().x()) < 1e-9 && s.p2().y() < s.p1().y()))
            s = QLineF(s.p2(), s.p1());
        const auto r = [](qreal v) { return QString::number(std::round(v * 1000) / 1000 + 0.0, 'f', 3); };
        out << QStringLiteral("(%1,%2)-(%3,%4)").arg(r(s.x1()), r(s.y1()), r(s.x2()), r(s.y2()));
    }
    out.sort();
    return out;
}

} // namespace

void TestGeneratoreTratteggio::expectedSegments_data()
{
    using Linee = QVector<CTipoHatchRecFill::tipoDiagScalFill>;
    QTest::addColumn<Linee>("lines");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<Segmenti>("expected");

    const Linee rows{linea(0, 0, 10)};
    QTest::newRow("rows on a square, both edges included")
        << rows << 0.0 << 1.0 << square(20)
        << Segmenti{QLineF(0, 0, 20, 0), QLineF(0, 10, 20, 10), QLineF(0, 20, 20, 20)};
    QTest::newRow("scale 2 spaces them twice as far")
        << rows << 0.0 << 2.0 << square(40)
        << Segmenti{QLineF(0, 0, 40, 0), QLineF(0, 20, 40, 20), QLineF(0, 40, 40, 40)};
    // The y axis points down: 90 degrees counter-clockwise on paper are
    // columns, an overall angle of 90 turns rows into columns too.
    QTest::newRow("overall angle 90 turns rows into columns")
        << rows << 90.0 << 1.0 << square(20)
        << Segmenti{QLineF(0, 0, 0, 20), QLineF(10, 0, 10, 20), QLineF(20, 0, 20, 20)};
    QTest::newRow("dots: a zero dash and a gap of 10")
        << Linee{linea(0, 0, 10, {0, -10})} << 0.0 << 1.0 << square(10)
        << Segmenti{QLineF(0, 0, 0, 0), QLineF(10, 0, 10, 0), QLineF(0, 10, 0, 10), QLineF(10, 10, 10, 10)};
    QTest::newRow("dashes 4, gaps 6, phase from the base point")
        << Linee{linea(0, 0, 100, {4, -6}, 9, 0)} << 0.0 << 1.0 << square(20)
        << Segmenti{QLineF(0, 0, 3, 0), QLineF(9, 0, 13, 0), QLineF(19, 0, 20, 0)};
    // The offset's part along the line moves the next line's dashes.
    QTest::newRow("offset along the line shifts the next line's dashes")
        << Linee{linea(0, 5, 10, {5, -15})} << 0.0 << 1.0 << square(19)
        << Segmenti{QLineF(0, 0, 5, 0), QLineF(5, 10, 10, 10)};
    // A U: the line through both arms is cut in two.
    const QPolygonF u({QPointF(0, 0), QPointF(10, 0), QPointF(10, 30), QPointF(20, 30), QPointF(20, 0),
                       QPointF(30, 0), QPointF(30, 40), QPointF(0, 40)});
    QTest::newRow("concave outline") << Linee{linea(0, 0, 20, {}, 0, 10)} << 0.0 << 1.0 << u
                                     << Segmenti{QLineF(0, 10, 10, 10), QLineF(20, 10, 30, 10),
                                                 QLineF(0, 30, 30, 30)};
    // Through the side vertices of a diamond: one segment; at the top and
    // bottom vertices the line only grazes it.
    const QPolygonF diamond({QPointF(10, 0), QPointF(20, 10), QPointF(10, 20), QPointF(0, 10)});
    QTest::newRow("crossing through a vertex")
        << rows << 0.0 << 1.0 << diamond << Segmenti{QLineF(0, 10, 20, 10)};
    QTest::newRow("empty outline") << rows << 0.0 << 1.0 << QPolygonF() << Segmenti{};
    QTest::newRow("no pattern lines") << Linee{} << 0.0 << 1.0 << square(20) << Segmenti{};
    QTest::newRow("scale 0 lays nothing") << rows << 0.0 << 0.0 << square(20) << Segmenti{};
    // Spacings and offsets that the numbers cannot step through.
    QTest::newRow("spacing too small to count lines lays nothing")
        << Linee{linea(0, 0, 1e-320, {}, 0, -5)} << 0.0 << 1.0 << square(20) << Segmenti{};
    QTest::newRow("a line whose dashes start too far away is left out")
        << Linee{linea(0, 1e300, 10, {4, -6})} << 0.0 << 1.0 << square(20)
        << Segmenti{QLineF(0, 0, 4, 0), QLineF(10, 0, 14, 0)};
}

void TestGeneratoreTratteggio::expectedSegments()
{
    using Linee = QVector<CTipoHatchRecFill::tipoDiagScalFill>;
    QFETCH(Linee, lines);
    QFETCH(double, angle);
    QFETCH(double, scale);
    QFETCH(QPolygonF, outline);
    QFETCH(Segmenti, expected);
    CTipoHatchRecFill fill;
    fill.arrDash = lines;
    fill.numTotLine = lines.size();
    fill.angle = angle;
    fill.scale = scale;
    const Segmenti got = GeneratoreTratteggio::segmenti(GeneratoreTratteggio::motivoDi(fill), outline);
    QCOMPARE(normalised(got), normalised(expected));
}

void TestGeneratoreTratteggio::builtInPatterns_data()
{
    QTest::addColumn<Campitura>("define");
    QTest::newRow("Ansi31") << Campitura(CampituraAnsi31);
    QTest::newRow("Ansi32") << Campitura(CampituraAnsi32);
    QTest::newRow("Ansi33") << Campitura(CampituraAnsi33);
    QTest::newRow("Ansi34") << Campitura(CampituraAnsi34);
    QTest::newRow("Ansi35") << Campitura(CampituraAnsi35);
    QTest::newRow("Ansi36") << Campitura(CampituraAnsi36);
    QTest::newRow("Ansi37") << Campitura(CampituraAnsi37);
    QTest::newRow("Ansi38") << Campitura(CampituraAnsi38);
    QTest::newRow("Ansi31ANGLE") << Campitura(CampituraAnsiANGLE);
    QTest::newRow("AnsiAR_B816") << Campitura(CampituraAnsiAR_B816);
    QTest::newRow("AnsiAR_B816C") << Campitura(CampituraAnsiAR_B816C);
}

// Every segment lies in the square along one of the pattern's directions;
// the lines of a family are its spacing apart; what a family covers of its
// lines is the dashes' share of the period.
void TestGeneratoreTratteggio::builtInPatterns()
{
    QFETCH(Campitura, define);
    CTipoHatchRecFill fill;
    define(&fill);
    // Large beside every period, so that where the dashes fall at the
    // edges weighs little.
    const qreal side = 2000;
    const Segmenti got = GeneratoreTratteggio::segmenti(GeneratoreTratteggio::motivoDi(fill), square(side));
    QVERIFY(!got.isEmpty());
    for (const QLineF& s : got) {
        for (const QPointF& p : {s.p1(), s.p2()}) {
            QVERIFY2(p.x() > -1e-6 && p.x() < side + 1e-6 && p.y() > -1e-6 && p.y() < side + 1e-6,
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
    }
    for (const CTipoHatchRecFill::tipoDiagScalFill& line : fill.arrDash) {
        const qreal a = qDegreesToRadians(-line.angle);
        const QPointF d(std::cos(a), std::sin(a));
        const QPointF n(-d.y(), d.x());
        int families = 0;
        for (const CTipoHatchRecFill::tipoDiagScalFill& other : fill.arrDash)
            families += qFuzzyCompare(other.angle, line.angle) ? 1 : 0;
        // Where the segments of this direction lie across it, modulo the
        // spacing: one place per family of the direction.
        const qreal spacing = std::fabs(line.offsetY) * fill.scale;
        QVector<qreal> places;
        qreal drawn = 0;
        for (const QLineF& s : got) {
            const QPointF v = s.p2() - s.p1();
            // Dots have no direction of their own.
            if (s.length() < 1e-9 || std::fabs(v.x() * d.y() - v.y() * d.x()) > 1e-6 * (1 + s.length()))
                continue;
            drawn += s.length();
            const qreal across =
                std::fmod(std::fmod(QPointF::dotProduct(s.p1(), n), spacing) + spacing, spacing);
            const bool known = std::any_of(places.cbegin(), places.cend(), [&](qreal p) {
                const qreal gap = std::fabs(p - across);
                return std::min(gap, spacing - gap) < 1e-3;
            });
            if (!known)
                places.append(across);
        }
        QVERIFY2(!places.isEmpty() || line.nDash > 0, "a continuous family with no segment");
        QVERIFY2(places.size() <= families, qPrintable(QString::number(places.size())));
        if (families != 1 || line.nDash == 0)
            continue;
        // A family alone in its direction: its share of its lines laid
        // whole is its dashes' share.
        qreal on = 0, period = 0;
        for (int i = 0; i < 2 * line.nDash; ++i) {
            on += std::max(0.0, line.dash[i]);
            period += std::fabs(line.dash[i]);
        }
        CTipoHatchRecFill solid;
        solid.scale = fill.scale;
        solid.arrDash = {line};
        solid.arrDash.first().nDash = 0;
        solid.numTotLine = 1;
        qreal full = 0;
        for (const QLineF& s :
             GeneratoreTratteggio::segmenti(GeneratoreTratteggio::motivoDi(solid), square(side)))
            full += s.length();
        QVERIFY2(std::fabs(drawn / full - on / period) < 0.05,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawn / full).arg(on / period)));
    }
}

// Each family alone fits what one paint may lay; ten of them together
// would lay five times as much, so the pattern stops at its budget.
void TestGeneratoreTratteggio::denseFamiliesShareOneBudget()
{
    CTipoHatchRecFill fill;
    for (int i = 0; i < 10; ++i)
        fill.arrDash.append(linea(i * 18, 0, 1, {1, -1}));
    fill.numTotLine = fill.arrDash.size();
    fill.scale = 1;
    const Segmenti got = GeneratoreTratteggio::segmenti(GeneratoreTratteggio::motivoDi(fill), square(900));
    QVERIFY(!got.isEmpty());
    QVERIFY2(got.size() <= GeneratoreTratteggio::kMaxSegmenti, qPrintable(QString::number(got.size())));
}

void TestGeneratoreTratteggio::smallerBudgetSaysWhatItLeftOut_data()
{
    QTest::addColumn<double>("budget");
    QTest::addColumn<bool>("leftOut");
    // Two families of 101 lines over a 100-unit square, dashed 1 on 1:
    // some 5,000 dashes each, counted as dashes and gaps before laying.
    QTest::newRow("room for both") << 25000.0 << false;
    QTest::newRow("room for one") << 15000.0 << true;
    QTest::newRow("room for none") << 5000.0 << true;
}

// A caller with a small device asks for fewer segments; what did not fit is
// said, so that it can stand in for it, and a pattern that fits says nothing.
void TestGeneratoreTratteggio::smallerBudgetSaysWhatItLeftOut()
{
    QFETCH(double, budget);
    QFETCH(bool, leftOut);
    CTipoHatchRecFill fill;
    fill.arrDash = {linea(0, 0, 1, {1, -1}), linea(90, 0, 1, {1, -1})};
    fill.numTotLine = fill.arrDash.size();
    fill.scale = 1;
    GeneratoreTratteggio::Motivo motivo = GeneratoreTratteggio::motivoDi(fill);
    motivo.massimoSegmenti = budget;
    bool troncato = !leftOut;
    const Segmenti got = GeneratoreTratteggio::segmenti(motivo, QVector<QPolygonF>{square(100)}, &troncato);
    QCOMPARE(troncato, leftOut);
    QVERIFY2(got.size() <= budget, qPrintable(QString::number(got.size())));
    QVERIFY(leftOut || got.size() > 9000);
}

VELTOCAD_TEST_MAIN(TestGeneratoreTratteggio)
#include "tst_generatoretratteggio.moc"
