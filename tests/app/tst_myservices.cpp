// The drawing-kit host: start and stop with the window, the message of a
// failed start, and the progress meter that moves the read/write dialog.
#include <QProgressBar>
#include <QTemporaryDir>

#include "Dialog/dialogreadwritedxfdwg.h"
#include "dxfcampioni.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "modalanswer.h"
#include "myservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odkit.h"
#include "testenvironment.h"

namespace {

// A host whose temporary folder the kit cannot use.
class HostWithoutTemp : public MyServices
{
public:
    // The folder must not exist, because the first row of startFailure_data expects init() to fail
    // on it and to name this very path in its message.
    QString temporaryPath() const override { return QStringLiteral("/nonexistent/odkit"); }
};

} // namespace

// The tests share the one host that MyServices::attuale() returns, so a dialog, limit or running
// kit left by one would reach the next. A test that needs a second host builds its own local one.
class TestMyServices : public QObject
{
    Q_OBJECT

private slots:
    // The program has its boxes from the start, before any window.
    void initTestCase() { MessageBoxes::install(); }

    // Qt Test calls this before each test function and again before each data row, so a test may
    // end with the kit still running, as the second row of startFailure does.
    void init()
    {
        odUninitialize();
        MyServices::attuale().destroyProgressBar();
        MyServices::attuale().setLimit(0);
    }

    void meter_data();
    void meter();
    void meterStepsOfOnePercent();
    void meterWithoutDialogOnlyCounts();
    void progressBarLifecycle();
    void readingMovesTheBar();
    void startFailure_data();
    void startFailure();
    void startAgainBySameHost();
    void windowStartsAndQuitStops();
    void windowOpensWhenKitFails();
};

void TestMyServices::meter_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("bar");
    // The expected counters are qint64, and the rows below cast their literals to match, since Qt
    // Test checks each value against its column's type.
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<qint64>("limitAfter");

    QTest::newRow("one percent") << 100 << 1 << 1 << qint64(1) << qint64(100);
    QTest::newRow("0.7 percent is not enough") << 1000 << 7 << 0 << qint64(0) << qint64(1000);
    // The eighth step is 0.8 percent of 1000, enough for the meter to record it as shown, yet the
    // bar takes whole percents and stays at 0. The row above stops at 7, where shown is still 0.
    QTest::newRow("first step past 0.7 percent") << 1000 << 8 << 0 << qint64(8) << qint64(1000);
    QTest::newRow("whole limit") << 100 << 100 << 100 << qint64(100) << qint64(100);
    // Reaching the limit leaves it alone, as the row above shows. The step after it doubles the
    // limit to 200 while the bar stays at 100.
    QTest::newRow("past the limit doubles it") << 100 << 101 << 100 << qint64(101) << qint64(200);
    // Step 101 was shown and doubled the limit, so step 102 adds only 0.5 percent of 200 and step
    // 103 makes it 1 percent. The bar then falls back to 103 * 100 / 200, which is 51 in whole
    // percents.
    QTest::newRow("doubled limit, half the percentage") << 100 << 103 << 51 << qint64(103) << qint64(200);
    QTest::newRow("limit 0 shows nothing") << 0 << 5 << 0 << qint64(0) << qint64(0);
}

void TestMyServices::meter()
{
    QFETCH(int, limit);
    QFETCH(int, steps);
    QFETCH(int, bar);
    QFETCH(qint64, shown);
    QFETCH(qint64, limitAfter);

    DialogReadWriteDxfDwg dialog;
    dialog.progressBar()->setRange(0, 100);
    MyServices::attuale().setMainDialog(&dialog);
    MyServices::attuale().start(QStringLiteral("test"));
    QCOMPARE(dialog.progressBar()->value(), 0);
    MyServices::attuale().setLimit(limit);
    for (int i = 0; i < steps; ++i)
        MyServices::attuale().meterProgress();
    QCOMPARE(MyServices::attuale().count(), qint64(steps));
    QCOMPARE(dialog.progressBar()->value(), bar);
    QCOMPARE(MyServices::attuale().shown(), shown);
    QCOMPARE(MyServices::attuale().limit(), limitAfter);
    // The dialog is a local of this test, so the shared host has to let go of it before it is
    // destroyed.
    MyServices::attuale().setMainDialog(nullptr);
}

void TestMyServices::meterStepsOfOnePercent()
{
    DialogReadWriteDxfDwg dialog;
    dialog.progressBar()->setRange(0, 100);
    MyServices::attuale().setMainDialog(&dialog);
    MyServices::attuale().setLimit(100);
    for (int i = 1; i <= 100; ++i) {
        MyServices::attuale().meterProgress();
        // With a limit of 100 each step is a full percent, so none may be held back and the bar
        // must follow every one.
        QCOMPARE(dialog.progressBar()->value(), i);
    }
    MyServices::attuale().setMainDialog(nullptr);
}

void TestMyServices::meterWithoutDialogOnlyCounts()
{
    MyServices::attuale().setLimit(10);
    for (int i = 0; i < 5; ++i)
        MyServices::attuale().meterProgress();
    QCOMPARE(MyServices::attuale().count(), qint64(5));
    // Five steps of ten would be 50 percent, but shown records what reached a bar, and without a
    // dialog nothing did.
    QCOMPARE(MyServices::attuale().shown(), qint64(0));
}

void TestMyServices::progressBarLifecycle()
{
    QWidget owner;
    owner.show();
    auto* dialog = new DialogReadWriteDxfDwg(&owner);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Lettura/scrittura DXF/DWG"));
    dialog->progressBar()->setRange(0, 100);
    // A value other than 0 makes the reset by start() visible further down.
    dialog->progressBar()->setValue(40);

    MyServices::attuale().createProgressBar(dialog);
    QCOMPARE(MyServices::attuale().mainDialog(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    MyServices::attuale().start();
    QCOMPARE(dialog->progressBar()->value(), 0);

    MyServices::attuale().setLimit(10);
    MyServices::attuale().meterProgress();
    QCOMPARE(dialog->progressBar()->value(), 10);

    MyServices::attuale().destroyProgressBar();
    QVERIFY(!MyServices::attuale().mainDialog());
    QVERIFY(!dialog->isVisible());
    // Steps after the dialog left touch nothing.
    MyServices::attuale().meterProgress();
    MyServices::attuale().start();
    // start() would have put the bar back to 0 if the host still held the dialog, so the old 10
    // proves it was released.
    QCOMPARE(dialog->progressBar()->value(), 10);
    // destroyProgressBar() only hid the dialog and forgot it. Deleting it here also takes it off
    // its parent, so owner does not delete it again.
    delete dialog;
}

void TestMyServices::readingMovesTheBar()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grande.dxf"));
    const int count = 120000;
    {
        // The inner block closes the file, which flushes it before its size is taken and the kit
        // reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(DxfCampioni::grande(count));
    }
    QVERIFY(QFileInfo(path).size() >= 10 * 1000 * 1000);
    QWidget owner;
    owner.show();
    auto* dialog = new DialogReadWriteDxfDwg(&owner);
    dialog->progressBar()->setRange(0, 100);
    // valueChanged fires only on a real change, so the bar must start away from 0 for the reset to
    // be recorded as the first value. The connection comes afterwards to keep this 40 out of the
    // list.
    dialog->progressBar()->setValue(40);
    QVector<int> values;
    connect(dialog->progressBar(), &QProgressBar::valueChanged, this, [&](int v) { values << v; });
    MyServices::attuale().createProgressBar(dialog);
    const OdDbDatabasePtr db = MyServices::attuale().readFile(OdString(path));
    MyServices::attuale().destroyProgressBar();
    // From 0 to 100 in small steps, never back.
    QVERIFY(values.size() > 50);
    QCOMPARE(values.first(), 0);
    QCOMPARE(values.last(), 100);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // The read takes 100 meter steps for 120000 entities, so the steps do not follow the entity
    // count. The counter outlives the dialog.
    QCOMPARE(MyServices::attuale().count(), qint64(100));
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    QCOMPARE(int(model->entities().size()), count);
    delete dialog;
}

void TestMyServices::startFailure_data()
{
    QTest::addColumn<bool>("otherHostRunning");
    QTest::addColumn<QString>("message");
    QTest::newRow("temporary folder unusable")
        << false << QStringLiteral("Dxf-dwg: Cartella temporanea non scrivibile: /nonexistent/odkit");
    // This host's temporary folder is unusable too, yet the message expected is the one about the
    // running kit, so that check has to come before the folder's.
    QTest::newRow("another host holds the kit")
        << true << QStringLiteral("Dxf-dwg: Il kit di disegno è già avviato da un altro programma");
}

void TestMyServices::startFailure()
{
    QFETCH(bool, otherHostRunning);
    QFETCH(QString, message);
    if (otherHostRunning) {
        MyServices::attuale().init(nullptr);
        QVERIFY(odIsInitialized());
    }
    HostWithoutTemp host;
    // The message box blocks inside init(), so whatever answers it must be in place before the
    // call.
    ModalAnswer answer(QMessageBox::Ok);
    host.init(nullptr);
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), message);
    // The kit keeps the host it had, or none.
    QCOMPARE(odSystemServices(),
             otherHostRunning ? static_cast<ExSystemServices*>(&MyServices::attuale()) : nullptr);
}

void TestMyServices::startAgainBySameHost()
{
    ModalAnswer answer(QMessageBox::Ok);
    MyServices::attuale().init(nullptr);
    // A second start by the host that already holds the kit is not a failure, unlike a start by a
    // different host.
    MyServices::attuale().init(nullptr);
    // A failed start shows its message modally, from inside init().
    QVERIFY(!answer.seen());
    QVERIFY(odIsInitialized());
    MyServices::attuale().uninit();
    QVERIFY(!odIsInitialized());
    // Stopping a stopped kit is harmless.
    MyServices::attuale().uninit();
    QVERIFY(!odIsInitialized());
}

void TestMyServices::windowStartsAndQuitStops()
{
    // Nothing here calls init(): building the window is what starts the kit and hands itself to
    // the host.
    MainWindow w;
    QVERIFY(odIsInitialized());
    QCOMPARE(odSystemServices(), static_cast<ExSystemServices*>(&MyServices::attuale()));
    QCOMPARE(MyServices::attuale().mainWindow(), &w);
    w.quitMyApp();
    QVERIFY(!odIsInitialized());
}

void TestMyServices::windowOpensWhenKitFails()
{
    // This separate host takes the kit first, so the start made by the window's constructor is
    // refused.
    MyServices other;
    other.init(nullptr);
    QCOMPARE(odSystemServices(), static_cast<ExSystemServices*>(&other));
    ModalAnswer answer(QMessageBox::Ok);
    MainWindow w;
    QVERIFY(answer.seen());
    // Only the prefix matters here, as startFailure compares the full wording.
    QVERIFY(answer.text().startsWith(QStringLiteral("Dxf-dwg: ")));
    QVERIFY(w.isVisible());
    QCOMPARE(odSystemServices(), static_cast<ExSystemServices*>(&other));
    // The kit points at this local host, so it is stopped before the host goes out of scope.
    other.uninit();
}

VELTOCAD_TEST_MAIN(TestMyServices)
#include "tst_myservices.moc"
