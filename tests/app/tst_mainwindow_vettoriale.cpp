// The window while a hidden-line run lasts: the vector view's commands and
// the opening of a document are off, and come back as they were.
#include <QAction>
#include <QFrame>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "geometry3d/hiddenlineunit.h"
#include "testenvironment.h"

// Queues a probe on the window's event loop, then starts a hidden-line run that must process
// events before it returns, so the probe samples the commands mid-run. The samples must all read
// off. Afterwards the same widgets are read again and compared with their state before the run,
// once for each data row.
class TestMainWindowVettoriale : public QObject
{
    Q_OBJECT

private slots:
    void commandsOffWhileARunLasts_data();
    void commandsOffWhileARunLasts();
};

void TestMainWindowVettoriale::commandsOffWhileARunLasts_data()
{
    QTest::addColumn<bool>("openWasOff");
    QTest::newRow("open on before") << false;
    // With open already off, a run that simply switched it on at the end would fail the last
    // comparison.
    QTest::newRow("open off before") << true;
}

void TestMainWindowVettoriale::commandsOffWhileARunLasts()
{
    QFETCH(bool, openWasOff);
    MainWindow w;
    auto* palette = w.findChild<QWidget*>(QStringLiteral("frame_paletteVR"));
    auto* mode = w.findChild<QWidget*>(QStringLiteral("comboBox_remove_hidden"));
    auto* refresh = w.findChild<QToolButton*>(QStringLiteral("toolButton_RefreshVR"));
    auto* section = w.findChild<QToolButton*>(QStringLiteral("toolButton_Section"));
    auto* open = w.findChild<QAction*>(QStringLiteral("actionApri"));
    QVERIFY(palette && mode && refresh && section && open);
    // Both tools are on, but not while a run lasts.
    QVERIFY(refresh->isEnabled());
    QVERIFY(section->isEnabled());
    open->setEnabled(!openWasOff);

    int seen = 0;
    // These start true so that a probe that never ran cannot pass for commands switched off.
    bool modeOn = true, openOn = true, sectionOn = true;
    QMetaObject::invokeMethod(
        &w,
        [&] {
            ++seen;
            // isEnabledTo leaves out the window's own enabled state, so only a disabling below the
            // window counts.
            modeOn = mode->isEnabledTo(&w);
            openOn = open->isEnabled();
            sectionOn = section->isEnabledTo(&w);
        },
        Qt::QueuedConnection);
    QVERIFY(HiddenLineUnit::di(&w).createModel(&w));
    // Exactly one call, made before createModel returned.
    QCOMPARE(seen, 1);
    QVERIFY(!modeOn);
    QVERIFY(!openOn);
    QVERIFY(!sectionOn);

    QVERIFY(palette->isEnabledTo(&w));
    QVERIFY(mode->isEnabledTo(&w));
    QVERIFY(refresh->isEnabledTo(&w));
    QVERIFY(section->isEnabledTo(&w));
    QCOMPARE(open->isEnabled(), !openWasOff);
    HiddenLineUnit::di(&w).deinitializeModel();
    HiddenLineUnit::di(&w).deinitializeView();
}

VELTOCAD_TEST_MAIN(TestMainWindowVettoriale)
#include "tst_mainwindow_vettoriale.moc"
