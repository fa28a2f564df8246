// "Parametri 3D" without a 3D view: the dialog shows the window's three
// switches, OK stores them all the same (the next 3D view starts from them)
// and Cancel stores nothing.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialog3dparam.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "ui_mainwindow.h"

namespace {

// Holds the three switches as one value, so that the window's state can be set, read back and
// compared in one step. The tests fill it by position, so the order of the fields matters.
struct Switches
{
    bool interactive;
    bool activeFloor;
    bool shadows;
    bool operator==(const Switches& o) const
    {
        return interactive == o.interactive && activeFloor == o.activeFloor && shadows == o.shadows;
    }
};

// The active-floor switch lives in gPOF, the other two in gPOG; set must write to the same places.
Switches of(const MainWindow& w)
{
    return {w.gPOG.elaborazioneInterattiva3D, w.gPOF.visSoloPnAtt3D, w.gPOG.proiettaOmbre3D};
}

void set(MainWindow& w, const Switches& s)
{
    w.gPOG.elaborazioneInterattiva3D = s.interactive;
    w.gPOF.visSoloPnAtt3D = s.activeFloor;
    w.gPOG.proiettaOmbre3D = s.shadows;
}

// Finds a check box by its object name, so renaming a box in the form trips the assertion.
QCheckBox* box(QDialog* d, const char* name)
{
    auto* b = d->findChild<QCheckBox*>(QLatin1String(name));
    Q_ASSERT(b);
    return b;
}

} // namespace

class TestDialog3DParam : public QObject
{
    Q_OBJECT

private slots:
    void okStoresWithoutA3DView_data();
    void okStoresWithoutA3DView();
    void cancelStoresNothing();
    void form();
};

// The rows with a single switch on tell the boxes apart: if interactive and shadows were swapped,
// "all on" and "all off" would still pass.
void TestDialog3DParam::okStoresWithoutA3DView_data()
{
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("activeFloor");
    QTest::addColumn<bool>("shadows");
    QTest::newRow("all on") << true << true << true;
    QTest::newRow("all off") << false << false << false;
    QTest::newRow("shadows only") << false << false << true;
    QTest::newRow("interactive only") << true << false << false;
}

void TestDialog3DParam::okStoresWithoutA3DView()
{
    QFETCH(bool, interactive);
    QFETCH(bool, activeFloor);
    QFETCH(bool, shadows);
    MainWindow w;
    // The condition the test is about: a new window has no 3D view.
    QVERIFY(!w.ogre3D());
    const Switches wanted{interactive, activeFloor, shadows};
    // Starting from the opposite of each wanted value forces every box to change: wanted (false,
    // false, true) starts as (true, true, false).
    const Switches before{!interactive, !activeFloor, !shadows};
    set(w, before);
    Switches shown{};
    // The watch must exist before the action is triggered, because its callback works the dialog
    // while that call is still running. It records what the boxes show first and only then changes
    // them.
    ModalWatch watch(Dialog3DParam::staticMetaObject, [&](QDialog* d) {
        shown = {box(d, "checkBox_agg_interattivo")->isChecked(),
                 box(d, "checkBox_visibile_solo_pianoAttivo")->isChecked(),
                 box(d, "checkBox_ombre_proiettate")->isChecked()};
        box(d, "checkBox_agg_interattivo")->setChecked(interactive);
        box(d, "checkBox_visibile_solo_pianoAttivo")->setChecked(activeFloor);
        box(d, "checkBox_ombre_proiettate")->setChecked(shadows);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    w.ui->actionParametri_3D->trigger();
    QCOMPARE(watch.shown(), 1);
    // The first check proves that the dialog opened with the window's values, the second that OK
    // wrote the new ones back.
    QVERIFY(shown == before);
    QVERIFY(of(w) == wanted);
}

// Toggles every box before Cancel, so a dialog that stored on toggling or on closing would leave
// the window different.
void TestDialog3DParam::cancelStoresNothing()
{
    MainWindow w;
    const Switches before = of(w);
    ModalWatch watch(Dialog3DParam::staticMetaObject, [&](QDialog* d) {
        for (QCheckBox* b : d->findChildren<QCheckBox*>())
            b->toggle();
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    w.ui->actionParametri_3D->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(of(w) == before);
}

// Fixes the title, size and labels of the form, and that its action is enabled in a new window.
void TestDialog3DParam::form()
{
    MainWindow w;
    QVERIFY(w.ui->actionParametri_3D->isEnabled());
    Dialog3DParam d(&w);
    QCOMPARE(d.windowTitle(), QStringLiteral("Parametri 3D"));
    QCOMPARE(d.size(), QSize(400, 300));
    QCOMPARE(box(&d, "checkBox_agg_interattivo")->text(), QStringLiteral("Aggiornamento interattivo"));
    QCOMPARE(box(&d, "checkBox_visibile_solo_pianoAttivo")->text(), QStringLiteral("Visibile solo piano attivo"));
    QCOMPARE(box(&d, "checkBox_ombre_proiettate")->text(), QStringLiteral("Ombre proiettate"));
}

QTEST_MAIN(TestDialog3DParam)
#include "tst_dialog3dparam.moc"
