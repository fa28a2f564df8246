// The vector view's options dialog and the choice of a section's side: what
// they show, what Ok and Save store and keep, and how they end.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialogoptionhiddenremove.h"
#include "Dialog/dialogusaassesez.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/parametrivr.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "testenvironment.h"

namespace {

// The index into this table identifies a field in the whole file: 0 is the area, 1 the planarity,
// 2 the angle, 3 to 5 are x, y and z. The lists of expected values, the data rows and the stored
// pointers in limits() follow this order, so they must change together.
const char* const kFields[] = {"lineEdit_areaminima", "lineEdit_tolplanarita", "lineEdit_angolo",
                               "lineEdit_x",          "lineEdit_y",            "lineEdit_z"};

QString fileParametri()
{
    return TestEnvironment::appDataDir() + QLatin1Char('/') + VECTORIAL_SAVE;
}

// The callers dereference the result at once, so the names in kFields must match the object names
// in the form.
QLineEdit* field(QDialog& d, int i)
{
    return d.findChild<QLineEdit*>(QLatin1String(kFields[i]));
}

QCheckBox* unione(QDialog& d)
{
    return d.findChild<QCheckBox*>(QStringLiteral("checkBox_realunion"));
}

// click() runs the button's slots before it returns. A message box opened by them blocks here, so
// the ModalAnswer that closes it has to exist before this call.
void premi(QDialog& d, QDialogButtonBox::StandardButton which)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which)->click();
}

// Parameters far from the defaults, so a value left alone shows.
ParametriVR altri()
{
    // Every member differs from what RestoreDefaults is expected to give (3 against 0.5, 45
    // against 20, false against true), and the three union tolerances differ from one another, so
    // swapped axes show too.
    ParametriVR p;
    p.minArea = 3;
    p.planarTol = 0.04;
    p.alfa = 45;
    p.tolUnionX = 0.2;
    p.tolUnionY = 0.3;
    p.tolUnionZ = 0.4;
    p.isRealUnion = false;
    return p;
}

} // namespace

// One MainWindow serves the whole run, while the parameters are global state behind parametriVR().
// That state is set before and put back after each test and data row, so no test depends on the
// one before it.
class TestDialogOptionHiddenRemove : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_win = new MainWindow;
        // Read before a dialog exists, so that showsParametersInUse() can tell whether a dialog
        // changed the window's own formatter.
        m_decimali = m_win->FormatLunghezza()->numeroDecimali();
        // The tests put a file or a folder directly in this directory, so it has to exist first.
        QDir().mkpath(TestEnvironment::appDataDir());
    }
    void cleanupTestCase() { delete m_win; }
    void init()
    {
        // Without this, a file saved by an earlier test would spoil the check that a refused Save
        // writes none. QFile::remove() takes away files only, not folders.
        QFile::remove(fileParametri());
        parametriVR() = altri();
    }
    void cleanup() { defaultParametriVR(); }

    void showsParametersInUse()
    {
        DialogOptionHiddenRemove d(m_win);
        const double expected[] = {3, 0.04, 45, 0.2, 0.3, 0.4};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(valore(d, i), expected[i]);
        QVERIFY(!unione(d)->isChecked());
        // Seven decimals for the dialog only.
        QCOMPARE(field(d, 1)->text(), m_win->FormatLunghezza()->formatReal(0.04, 0, 7));
        // The dialog's extra decimals must not leak into the formatter the window uses. They
        // matter for small tolerances: with two decimals 0.001 would read 0.00.
        QCOMPARE(m_win->FormatLunghezza()->numeroDecimali(), m_decimali);
    }

    void restoreDefaultsStaysOpen()
    {
        DialogOptionHiddenRemove d(m_win);
        d.show();
        premi(d, QDialogButtonBox::RestoreDefaults);
        QVERIFY(d.isVisible());
        const double expected[] = {0.5, 0.001, 20, 0.01, 0.01, 0.01};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(valore(d, i), expected[i]);
        QVERIFY(unione(d)->isChecked());
        // No Ok was pressed: the button writes the defaults into the parameters in use at once,
        // not only into the fields.
        QVERIFY(parametriVR() == ParametriVR());
        // The planarity is also read through its own getter, which has to follow the parameters.
        QCOMPARE(getplanarTol(), 0.001);
    }

    void limits_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("planarity 0") << 1 << "0" << false;
        // This row and the next enclose the lower limit of the area: 0.000001 is still taken,
        // 0.0000009 is not.
        QTest::newRow("area 0.000001") << 0 << "0.000001" << true;
        QTest::newRow("area 0.0000009") << 0 << "0.0000009" << false;
        QTest::newRow("angle -5") << 2 << "-5" << false;
        QTest::newRow("z 2.5") << 5 << "2.5" << true;
        QTest::newRow("y words") << 4 << "poco" << false;
    }
    void limits()
    {
        QFETCH(int, which);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        DialogOptionHiddenRemove d(m_win);
        d.show();
        // The other five fields keep the values of altri(), so the typed text alone decides
        // whether Ok goes through.
        field(d, which)->setText(typed);
        // altri() holds false, so the box shows on its own whether anything was stored.
        unione(d)->setChecked(true);
        ModalAnswer told(QMessageBox::Ok);
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(told.seen(), !accepted);
        QCOMPARE(d.isVisible(), !accepted);
        // After a refusal the dialog is still open and done() has not run, so the result still has
        // its initial 0.
        QCOMPARE(d.result(), accepted ? int(QDialog::Accepted) : 0);
        if (accepted) {
            // Same order as kFields, so the index picks both the field typed in and the member
            // that must receive it: "z 2.5" has index 5 and ends in tolUnionZ.
            double* const stored[] = {&parametriVR().minArea,   &parametriVR().planarTol, &parametriVR().alfa,
                                      &parametriVR().tolUnionX, &parametriVR().tolUnionY, &parametriVR().tolUnionZ};
            QCOMPARE(*stored[which], typed.toDouble());
            QVERIFY(parametriVR().isRealUnion);
        } else {
            QVERIFY(parametriVR() == altri());
        }
    }

    // A bad field, wherever it comes, stores none of the six nor the box.
    void badFieldStoresNothing_data()
    {
        QTest::addColumn<int>("bad");
        QTest::addColumn<bool>("save");
        QTest::newRow("angle, Ok") << 2 << false;
        QTest::newRow("angle, Save") << 2 << true;
        // z is the last field. If values were stored while the fields are read one by one, the
        // first five would already be changed when this one fails.
        QTest::newRow("z, Ok") << 5 << false;
    }
    void badFieldStoresNothing()
    {
        QFETCH(int, bad);
        QFETCH(bool, save);
        DialogOptionHiddenRemove d(m_win);
        d.show();
        // 1.5 is none of the values in altri(), so a single field stored by mistake breaks the
        // comparison below.
        for (int i = 0; i < 6; ++i)
            field(d, i)->setText(QStringLiteral("1.5"));
        field(d, bad)->setText(QStringLiteral("abc"));
        unione(d)->setChecked(true);
        {
            ModalAnswer told(QMessageBox::Ok);
            premi(d, save ? QDialogButtonBox::Save : QDialogButtonBox::Ok);
            QVERIFY(told.seen());
        }
        QVERIFY(d.isVisible());
        QVERIFY(parametriVR() == altri());
        QVERIFY(!QFile::exists(fileParametri()));
        // Cancel after a refused Ok or Save must not let the typed values through either.
        premi(d, QDialogButtonBox::Cancel);
        QVERIFY(!d.isVisible());
        QVERIFY(parametriVR() == altri());
    }

    void cancelStoresNothing()
    {
        DialogOptionHiddenRemove d(m_win);
        d.show();
        field(d, 0)->setText(QStringLiteral("9"));
        unione(d)->setChecked(true);
        premi(d, QDialogButtonBox::Cancel);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(parametriVR() == altri());
    }

    void saveKeepsTheFile()
    {
        DialogOptionHiddenRemove d(m_win);
        d.show();
        const QString typed[] = {"2.25", "0.005", "33", "0.02", "0.03", "0.04"};
        for (int i = 0; i < 6; ++i)
            field(d, i)->setText(typed[i]);
        unione(d)->setChecked(true);
        // Save shows a message on success too, so an answer is needed here as well.
        ModalAnswer told(QMessageBox::Ok);
        premi(d, QDialogButtonBox::Save);
        QVERIFY(told.seen());
        QCOMPARE(told.text(), QStringLiteral("Parametri finestra vettoriale archiviati!"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // A copy, because the parameters in use are reset further down before being read back.
        const ParametriVR shown = parametriVR();
        QCOMPARE(shown.planarTol, 0.005);
        QCOMPARE(getplanarTol(), 0.005);

        QFile file(fileParametri());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        // Starts from values that differ from the saved ones in every member, the box included, so
        // a member the load skipped would be noticed.
        ParametriVR read = altri();
        QVERIFY(read.loadParametriVR(in));
        QVERIFY(read == shown);
        // And the window reads them back as the program starts.
        defaultParametriVR();
        m_win->leggiParametriDefaultVR();
        QVERIFY(parametriVR() == shown);
    }

    void unwritableFileIsSaid()
    {
        // A folder where the file should be: it cannot be replaced.
        QVERIFY(QDir().mkpath(fileParametri()));
        DialogOptionHiddenRemove d(m_win);
        d.show();
        field(d, 0)->setText(QStringLiteral("7"));
        {
            ModalAnswer told(QMessageBox::Ok);
            premi(d, QDialogButtonBox::Save);
            QVERIFY(told.seen());
            QCOMPARE(told.text(), QStringLiteral("Non è stato possibile archiviare i parametri della vista vettoriale!"));
        }
        QVERIFY(d.isVisible());
        // The value is in use although the file could not be written: a failed Save keeps the
        // dialog open but does not take the parameters back.
        QCOMPARE(parametriVR().minArea, 7.0);
        // init() cannot remove a folder, so it has to go here or it would stay in the way of later
        // saves.
        QVERIFY(QDir().rmdir(fileParametri()));
    }

    void sectionSide_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // The two sides end the dialog with 2 and 3, which keeps them apart from QDialog's own
        // Rejected (0) and Accepted (1).
        QTest::newRow("down or left") << "pushButton_VersoBasso" << 2;
        QTest::newRow("up or right") << "pushButton_VersoAlto" << 3;
        QTest::newRow("cancel") << "" << 0;
    }
    void sectionSide()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        // exec() blocks until the dialog ends, so the watch is set up first and its callback
        // presses the button. An empty name in the data row means Cancel.
        ModalWatch watch(DialogUsaAsseSez::staticMetaObject, [&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Direzione sezione"));
            if (button.isEmpty())
                d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
            else
                d->findChild<QPushButton*>(button)->click();
        });
        DialogUsaAsseSez d(m_win);
        QCOMPARE(d.exec(), result);
        QCOMPARE(watch.shown(), 1);
    }

private:
    double valore(QDialog& d, int i) const
    {
        // No expected list contains -1, so a text that leaves v untouched cannot pass for a right
        // value.
        double v = -1;
        m_win->FormatLunghezza()->stringToReal(field(d, i)->text(), v);
        return v;
    }

    MainWindow* m_win = nullptr;
    int m_decimali = 2;
};

QTEST_MAIN(TestDialogOptionHiddenRemove)
#include "tst_dialogoptionhiddenremove.moc"
