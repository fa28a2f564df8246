// The sun's place, sunrise and sunset, and the calendar and clock of the sun dialogs.
#include <QtTest>

#include <cmath>
#include <limits>

#include "core/globaliunit.h"
#include "core/utility.h"

// Pins down the clock and calendar conversions and the sun calculations of utility with fixed
// tables, sweeps over many inputs and one independently written formula. Months count from 0, days
// from 1, hours are decimal, and latitudes are written in degrees and turned into radians with
// kGrado just before each call. The sunrise tests read their results through OraDecToOraMinutoStr,
// so an error in that conversion shows up there as well. The sun position tests call posizioneSole
// directly and share no state.
class TestUtilitySole : public QObject
{
    Q_OBJECT

private slots:
    void dayOfYearToDate_data();
    void dayOfYearToDate();
    void dateToDayOfYear_data();
    void dateToDayOfYear();
    void clockText_data();
    void clockText();
    void hourMinuteToDecimal_data();
    void hourMinuteToDecimal();
    void clockRoundTripsEveryMinute();
    void sunriseSunset_data();
    void sunriseSunset();
    void polarDayAndNightSpanTheDay_data();
    void polarDayAndNightSpanTheDay();
    void sunDirection_data();
    void sunDirection();
    void northTurnsTheHorizontalAngleOnly();
    void azimuthEqualsTheCosineFormulaOffTheEquator();
    void everyLatitudeGivesFiniteValues_data();
    void everyLatitudeGivesFiniteValues();
};

namespace {

// Pi / 180, the factor from degrees to radians: 40 * kGrado is about 0.698. South is a negative
// latitude.
constexpr double kGrado = 0.017453292519943295;

} // namespace

void TestUtilitySole::dayOfYearToDate_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("giorno");
    QTest::addColumn<int>("mese");
    QTest::newRow("1 January") << 1 << 1 << 0;
    QTest::newRow("31 January") << 31 << 31 << 0;
    // January's 31 days plus 28 make 59, and day 60 is already 1 March: the year has 365 days and
    // no 29 February.
    QTest::newRow("28 February") << 59 << 28 << 1;
    QTest::newRow("1 March") << 60 << 1 << 2;
    QTest::newRow("30 November") << 334 << 30 << 10;
    QTest::newRow("1 December") << 335 << 1 << 11;
    QTest::newRow("31 December") << 365 << 31 << 11;
    // Numbers outside 1 to 365 do not fail but fall back to day 1 of month 1, which is February
    // because months count from 0.
    QTest::newRow("0 is 1 February") << 0 << 1 << 1;
    QTest::newRow("366 is 1 February") << 366 << 1 << 1;
    QTest::newRow("negative is 1 February") << -5 << 1 << 1;
}

void TestUtilitySole::dayOfYearToDate()
{
    QFETCH(int, n);
    QFETCH(int, giorno);
    QFETCH(int, mese);
    // Neither -1 is a valid result, so both outputs have to be written, for out-of-range numbers
    // too.
    int d = -1, m = -1;
    utility::GiornoAnnoToGiornoMese(n, d, m);
    QCOMPARE(d, giorno);
    QCOMPARE(m, mese);
}

void TestUtilitySole::dateToDayOfYear_data()
{
    QTest::addColumn<int>("giorno");
    QTest::addColumn<int>("mese");
    QTest::addColumn<int>("n");
    QTest::newRow("1 January") << 1 << 0 << 1;
    QTest::newRow("1 March") << 1 << 2 << 60;
    QTest::newRow("31 December") << 31 << 11 << 365;
    // The day is checked against 1 to 31 and not against the length of its month: 31 days of
    // January plus 31 give 62, two days after 1 March, which is 60.
    QTest::newRow("31 February runs on to 3 March") << 31 << 1 << 62;
    QTest::newRow("31 April runs on to 1 May") << 31 << 3 << 121;
    // A day or month out of range gives 1, that is 1 January. The opposite conversion falls back
    // to 1 February, so the two fallbacks do not undo each other.
    QTest::newRow("day 0") << 0 << 4 << 1;
    QTest::newRow("day 32") << 32 << 4 << 1;
    QTest::newRow("month 12") << 5 << 12 << 1;
    QTest::newRow("month -1") << 5 << -1 << 1;
}

void TestUtilitySole::dateToDayOfYear()
{
    QFETCH(int, giorno);
    QFETCH(int, mese);
    QFETCH(int, n);
    QCOMPARE(utility::GiornoMeseToGiornoAnno(giorno, mese), n);
}

void TestUtilitySole::clockText_data()
{
    QTest::addColumn<double>("ora");
    QTest::addColumn<QString>("testo");
    QTest::newRow("7.5") << 7.5 << "7:30";
    // The fraction is a part of an hour, not minutes written after a point: 0.15 * 60 = 9, hence
    // 9:9 with no padding.
    QTest::newRow("9.15") << 9.15 << "9:9";
    QTest::newRow("7h05 has no leading zero") << 7 + 5 / 60.0 << "7:5";
    QTest::newRow("0") << 0.0 << "0:0";
    // 24 itself is still accepted and is not turned into 0:0; values beyond it, negative ones and
    // NaN all read as noon.
    QTest::newRow("24") << 24.0 << "24:0";
    QTest::newRow("-0.5") << -0.5 << "12:0";
    QTest::newRow("24.5") << 24.5 << "12:0";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "12:0";
}

void TestUtilitySole::clockText()
{
    QFETCH(double, ora);
    QFETCH(QString, testo);
    QCOMPARE(utility::OraDecToOraMinutoStr(ora), testo);
}

void TestUtilitySole::hourMinuteToDecimal_data()
{
    QTest::addColumn<int>("ora");
    QTest::addColumn<int>("minuto");
    QTest::addColumn<double>("decimale");
    QTest::newRow("7:30") << 7 << 30 << 7.5;
    // Both upper limits are inclusive, so 24 + 60 / 60 = 25 passes. Past them the result is 0.0,
    // the same as midnight, and a caller cannot tell the two apart.
    QTest::newRow("24:60") << 24 << 60 << 25.0;
    QTest::newRow("25:00") << 25 << 0 << 0.0;
    QTest::newRow("12:61") << 12 << 61 << 0.0;
    QTest::newRow("-1:00") << -1 << 0 << 0.0;
    QTest::newRow("3:-1") << 3 << -1 << 0.0;
}

void TestUtilitySole::hourMinuteToDecimal()
{
    QFETCH(int, ora);
    QFETCH(int, minuto);
    QFETCH(double, decimale);
    QCOMPARE(OraMinutoToOraDec(short(ora), short(minuto)), decimale);
}

// Goes through all 1440 minutes, because many of them, such as 7:05 = 7.08333..., have no exact
// binary value. A conversion that simply cut off the fraction could return the minute before.
void TestUtilitySole::clockRoundTripsEveryMinute()
{
    for (short h = 0; h < 24; ++h) {
        for (short m = 0; m < 60; ++m) {
            int ora = -1, minuto = -1;
            utility::OraDecToOraMinuto(OraMinutoToOraDec(h, m), ora, minuto);
            if (ora != h || minuto != m)
                QFAIL(qPrintable(QStringLiteral("%1:%2 came back as %3:%4").arg(h).arg(m).arg(ora).arg(minuto)));
        }
    }
}

void TestUtilitySole::sunriseSunset_data()
{
    QTest::addColumn<int>("giorno");
    QTest::addColumn<QString>("alba");
    QTest::addColumn<QString>("tramonto");
    QTest::addColumn<QString>("durata");
    // Seconds are dropped from each text separately. The day lasts about 14:50.8 and is centred on
    // noon, so it runs from about 4:34.6 to 19:25.4; subtracting the printed times would give
    // 14:51, not 14:50.
    QTest::newRow("day 172") << 172 << "4:34" << "19:25" << "14:50";
    QTest::newRow("day 355") << 355 << "7:25" << "16:34" << "9:9";
}

void TestUtilitySole::sunriseSunset()
{
    QFETCH(int, giorno);
    QFETCH(QString, alba);
    QFETCH(QString, tramonto);
    QFETCH(QString, durata);
    double a = 0, t = 0;
    QVERIFY(utility::albaTramonto(giorno, 40 * kGrado, a, t));
    QCOMPARE(utility::OraDecToOraMinutoStr(a), alba);
    QCOMPARE(utility::OraDecToOraMinutoStr(t), tramonto);
    QCOMPARE(utility::OraDecToOraMinutoStr(t - a), durata);
}

// At 80 degrees in June, tan(80) * tan(23.45) is about 2.46. The cosine of the sunset hour angle
// would have to lie beyond 1 in size, so the sun does not cross the horizon that day.
void TestUtilitySole::polarDayAndNightSpanTheDay_data()
{
    QTest::addColumn<double>("latitudine");
    QTest::addColumn<int>("giorno");
    QTest::newRow("80 N in June: polar day") << 80.0 << 172;
    QTest::newRow("80 N in December: polar night") << 80.0 << 355;
    QTest::newRow("80 S in June: polar night") << -80.0 << 172;
    QTest::newRow("north pole") << 90.0 << 100;
}

void TestUtilitySole::polarDayAndNightSpanTheDay()
{
    QFETCH(double, latitudine);
    QFETCH(int, giorno);
    double a = -1, t = -1;
    // The false return is the signal here. The outputs are 0 and 24 for polar day and polar night
    // alike, so they do not show which of the two it is.
    QVERIFY(!utility::albaTramonto(giorno, latitudine * kGrado, a, t));
    QCOMPARE(a, 0.0);
    QCOMPARE(t, 24.0);
}

void TestUtilitySole::sunDirection_data()
{
    QTest::addColumn<double>("ora");
    QTest::addColumn<QVector3D>("direzione");
    QTest::addColumn<double>("orizzontale");
    QTest::addColumn<double>("verticale");
    // 9:00 and 15:00 lie three hours either side of noon and mirror each other: x changes sign,
    // the horizontal angles add up to 360 and the height is the same. The negative z means that
    // the vector points down, from the sun to the ground.
    QTest::newRow("9:00") << 9.0 << QVector3D(-0.64871f, 0.11214f, -0.75273f) << 99.807 << 48.828;
    QTest::newRow("15:00") << 15.0 << QVector3D(0.64871f, 0.11214f, -0.75273f) << 260.193 << 48.828;
    // Noon itself is taken a little after, on the afternoon branch.
    QTest::newRow("12:00") << 12.0 << QVector3D() << 180.483 << 73.449;
}

void TestUtilitySole::sunDirection()
{
    QFETCH(double, ora);
    QFETCH(QVector3D, direzione);
    QFETCH(double, orizzontale);
    QFETCH(double, verticale);
    const utility::PosizioneSole sole = utility::posizioneSole(172, ora, 40 * kGrado, 270);
    // A null vector in the row means that no direction is given, as for 12:00, where just the
    // angles and the unit length are checked.
    if (!direzione.isNull()) {
        QVERIFY2(std::fabs(sole.direzione.x() - direzione.x()) < 1e-5, qPrintable(QString::number(sole.direzione.x())));
        QVERIFY2(std::fabs(sole.direzione.y() - direzione.y()) < 1e-5, qPrintable(QString::number(sole.direzione.y())));
        QVERIFY2(std::fabs(sole.direzione.z() - direzione.z()) < 1e-5, qPrintable(QString::number(sole.direzione.z())));
    }
    QVERIFY2(std::fabs(sole.orizzontale - orizzontale) < 1e-3, qPrintable(QString::number(sole.orizzontale, 'f', 5)));
    QVERIFY2(std::fabs(sole.verticale - verticale) < 1e-3, qPrintable(QString::number(sole.verticale, 'f', 5)));
    QCOMPARE(sole.direzione.length(), 1.0f);
}

void TestUtilitySole::northTurnsTheHorizontalAngleOnly()
{
    const utility::PosizioneSole base = utility::posizioneSole(172, 9.0, 40 * kGrado, 270);
    for (double nord : {0.0, 45.0, 90.0, 180.0, 359.0}) {
        const utility::PosizioneSole turned = utility::posizioneSole(172, 9.0, 40 * kGrado, nord);
        QCOMPARE(turned.direzione, base.direzione);
        QCOMPARE(turned.verticale, base.verticale);
        // The base angle was taken with north at 270, so that is removed before the new north is
        // added. For nord 0 this gives 99.807 - 270 = -170.193, and one full turn more makes
        // 189.807.
        double expected = base.orizzontale - 270 + nord;
        if (expected < 0)
            expected += 360;
        QVERIFY2(std::fabs(turned.orizzontale - expected) < 1e-4, qPrintable(QString::number(nord)));
    }
}

// Off the equator the azimuth equals the one of the cosine divided by the
// latitude's sine, which the atan2 form replaced so that the equator works.
void TestUtilitySole::azimuthEqualsTheCosineFormulaOffTheEquator()
{
    // 0 is left out on purpose, since the reference formula divides by the sine of the latitude.
    for (double lat : {-66.0, -40.0, -10.0, 5.0, 23.0, 40.0, 52.0, 66.0}) {
        const double phi = lat * kGrado;
        for (int giorno : {1, 80, 172, 266, 355}) {
            for (double ora : {6.0, 8.25, 10.0, 11.5, 12.0, 13.75, 16.0, 18.5}) {
                // Declination of the sun in radians, worked out here without calling utility. Day
                // 172 gives an angle of about 449.8 degrees, whose sine is nearly 1, so the sun
                // stands close to its highest, 23.45 degrees.
                const double delta = 23.45 * std::sin((giorno + 284) * 2 * M_PI / 365) * kGrado;
                // Matches the way posizioneSole moves noon slightly into the afternoon; with a
                // plain 12 the expected azimuth would be off by more than the tolerance.
                const double h = ora == 12.0 ? 12.01 : ora;
                // The sun turns 15 degrees an hour, counted from noon: 10:00 gives -30 degrees,
                // 16:00 gives +60.
                const double omega = (h - 12) * 15 * kGrado;
                const double e =
                    std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega));
                const double cosA =
                    (std::cos(delta) * std::cos(omega) - std::sin(e) * std::cos(phi)) / (std::cos(e) * std::sin(phi));
                // Rounding can push the cosine just past 1 near noon, where acos would return NaN,
                // hence the clamp. acos gives 0 to pi, so azimut is compared as an unsigned angle
                // that does not tell morning from afternoon.
                const double a = std::acos(std::max(-1.0, std::min(1.0, cosA)));
                const utility::PosizioneSole sole = utility::posizioneSole(giorno, ora, phi, 270);
                const QString where = QStringLiteral("lat %1 day %2 hour %3").arg(lat).arg(giorno).arg(ora);
                QVERIFY2(std::fabs(sole.elevazione - e) < 1e-9, qPrintable(where));
                // Looser than the check on the elevation because acos magnifies rounding errors
                // when its argument is close to 1 or -1.
                QVERIFY2(std::fabs(sole.azimut - a) < 1e-6, qPrintable(where));
            }
        }
    }
}

void TestUtilitySole::everyLatitudeGivesFiniteValues_data()
{
    QTest::addColumn<double>("latitudine");
    QTest::addColumn<int>("giorno");
    QTest::newRow("equator, June") << 0.0 << 172;
    QTest::newRow("equator, equinox") << 0.0 << 80;
    QTest::newRow("80 N, June") << 80.0 << 172;
    QTest::newRow("80 N, December") << 80.0 << 355;
    QTest::newRow("north pole") << 90.0 << 172;
    QTest::newRow("south pole") << -90.0 << 355;
    // The sun right overhead at noon: no horizontal reach at all.
    QTest::newRow("tropic at the solstice") << 23.45 << 172;
}

void TestUtilitySole::everyLatitudeGivesFiniteValues()
{
    QFETCH(double, latitudine);
    QFETCH(int, giorno);
    // Half hours are exact in binary, so the loop does reach 24 and makes 49 steps, night hours
    // included.
    for (double ora = 0; ora <= 24; ora += 0.5) {
        const utility::PosizioneSole sole = utility::posizioneSole(giorno, ora, latitudine * kGrado, 270);
        const QString where = QString::number(ora);
        QVERIFY2(std::isfinite(sole.direzione.x()) && std::isfinite(sole.direzione.y()) &&
                     std::isfinite(sole.direzione.z()),
                 qPrintable(where));
        QVERIFY2(std::isfinite(sole.orizzontale) && std::isfinite(sole.verticale), qPrintable(where));
        // The limit is two turns, not one, so an angle that passes 360 once north is added is
        // still accepted.
        QVERIFY2(sole.orizzontale >= 0 && sole.orizzontale < 720, qPrintable(where));
        // Holds at night as well: with the sun below the horizon the vertical angle must still not
        // be negative.
        QVERIFY2(sole.verticale >= 0 && sole.verticale <= 90, qPrintable(where));
        QVERIFY2(std::fabs(sole.direzione.length() - 1) < 1e-5, qPrintable(where));
    }
}

// Runs without an application object, which suffices for plain calculations; a test that needs an
// event loop would call for a different main macro.
QTEST_APPLESS_MAIN(TestUtilitySole)
#include "tst_utility_sole.moc"
