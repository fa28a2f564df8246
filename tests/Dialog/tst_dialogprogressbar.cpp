// The progress of a cloud import: each file's start, a refresh once every
// step of points, the counts in the locale's grouping and the time left.
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "Dialog/dialogprogressbar.h"
#include "testenvironment.h"

// Drives a dialog that has no parent and is never shown, through the free functions
// initProgressBarDialog and updateProgressBarDialog, and reads its labels back by object name.
// init and cleanup switch the default locale around every test, because the expected texts carry
// Italian grouping dots and decimal commas. The estimate of the time left needs no dialog: the
// static tempoRimasto is called with figures from a table.
class TestDialogProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void preparesEachFile();
    void refreshesOnceEveryStep();
    void timeLeft_data();
    void timeLeft();
};

namespace {

QString testo(const DialogProgressBar& d, const char* name)
{
    return d.findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

void TestDialogProgressBar::init()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestDialogProgressBar::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestDialogProgressBar::preparesEachFile()
{
    DialogProgressBar dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Importa"));
    // The file's position counts from zero, so 0 of 3 is shown as 1/3. The last argument goes to
    // the count of points inserted.
    initProgressBarDialog(&dialog, 1234567, QStringLiteral("/dati/rilievo.pts"), 0, 3, 7654321);
    QCOMPARE(testo(dialog, "label_nomefile"), QStringLiteral("/dati/rilievo.pts"));
    QCOMPARE(testo(dialog, "label_numfile"), QStringLiteral("1/3"));
    QCOMPARE(testo(dialog, "label_puntiLetti"), QStringLiteral("0 / 1.234.567"));
    QCOMPARE(testo(dialog, "label_puntiInseriti"), QStringLiteral("7.654.321"));
    QCOMPARE(testo(dialog, "label_tempo"), QStringLiteral("0,00"));
    QCOMPARE(testo(dialog, "label_progressbar"), QStringLiteral("Preparazione..."));
    auto* bar = dialog.findChild<QProgressBar*>();
    // A minimum and maximum of 0 turn QProgressBar into a busy indicator, with no percentage
    // during the preparation.
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);
    // The counts' labels are fixed-pitch whatever face stands in.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_puntiLetti"))->font().styleHint(), QFont::TypeWriter);
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label_puntiLetti"))->font().bold());
}

void TestDialogProgressBar::refreshesOnceEveryStep()
{
    DialogProgressBar dialog(nullptr);
    initProgressBarDialog(&dialog, 1000, QStringLiteral("a.txt"), 1, 2, 0);
    auto* bar = dialog.findChild<QProgressBar*>();
    const int start = QTime::currentTime().msecsSinceStartOfDay();
    // One point is short of the step of 200, yet the first update already changes the caption and
    // gives the bar its range of 100.
    updateProgressBarDialog(&dialog, 1, 1000, start, 1, 200);
    QCOMPARE(testo(dialog, "label_progressbar"), QStringLiteral("Importazione..."));
    QCOMPARE(bar->maximum(), 100);
    for (qint64 read = 2; read < 200; ++read)
        updateProgressBarDialog(&dialog, read, 1000, start, read, 200);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(testo(dialog, "label_puntiLetti"), QStringLiteral("0 / 1.000"));
    QCOMPARE(testo(dialog, "label_tempo"), QStringLiteral("0,00"));
    // 200 completes the first step, and 200 of 1000 is 20 on the bar. The 150 inserted are counted
    // apart from the 200 read.
    updateProgressBarDialog(&dialog, 200, 1000, start, 150, 200);
    QCOMPARE(bar->value(), 20);
    QCOMPARE(testo(dialog, "label_puntiLetti"), QStringLiteral("200 / 1.000"));
    QCOMPARE(testo(dialog, "label_puntiInseriti"), QStringLiteral("150"));
    // A total of 0 leaves the bar where it was.
    updateProgressBarDialog(&dialog, 400, 0, start, 300, 200);
    QCOMPARE(bar->value(), 20);
}

void TestDialogProgressBar::timeLeft_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("read");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("shown");
    // The time left is elapsed * (total - read) / read: 3725000 ms * 500 / 500 is 3725 s, or 1 h 2
    // min 5 s.
    QTest::newRow("half read") << 3725000LL << 500LL << 1000LL << QStringLiteral("01:02:05");
    QTest::newRow("a tenth read") << 1000LL << 100LL << 1000LL << QStringLiteral("00:00:09");
    QTest::newRow("nothing read") << 1000LL << 0LL << 1000LL << QString();
    QTest::newRow("past midnight") << -5000LL << 10LL << 1000LL << QString();
    // 3600000 ms * 24 / 1 is exactly 24 hours, where the text is already empty.
    QTest::newRow("a day or more") << 3600000LL << 1LL << 25LL << QString();
    // Both counts exceed 32 bits, so the estimate has to be worked out in 64.
    QTest::newRow("billions of points") << 60000LL << 3000000000LL << 6000000000LL << QStringLiteral("00:01:00");
}

void TestDialogProgressBar::timeLeft()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, read);
    QFETCH(qint64, total);
    QFETCH(QString, shown);
    QCOMPARE(DialogProgressBar::tempoRimasto(elapsed, read, total), shown);
}

VELTOCAD_TEST_MAIN(TestDialogProgressBar)

#include "tst_dialogprogressbar.moc"
