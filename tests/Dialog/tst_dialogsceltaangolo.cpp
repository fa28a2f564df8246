// The drafting-angle dialog: the favourites it edits, what OK hands the
// window, and the settings file it keeps them in.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "Dialog/dialogsceltaangolo.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {
QString fileAngoli()
{
    return TestEnvironment::appDataDir() + QStringLiteral("/angles3.vltcfg");
}

// Gives the entry texts in list order, "Libero" included, so that a whole list can be compared at
// once.
QStringList voci(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// click() runs the connected slots before it returns and needs no visible dialog, so the outcome
// can be checked on the next line.
void premi(DialogSceltaAngolo& d, QDialogButtonBox::StandardButton which)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which)->click();
}

// The file closes when the helper returns, so the bytes are on disk before a dialog reads them. A
// failed check leaves this helper; the calling test goes on, marked as failed.
void scriviFile(const QByteArray& bytes)
{
    QFile file(fileAngoli());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}
} // namespace

// The tests share one window, which init() puts back to four favourites and free drawing before
// each data row. A dialog takes its list from the window when it is built, so a test that needs
// other favourites sets angoliPreferiti first.
class TestDialogSceltaAngolo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_win = new MainWindow;
        // QFile does not create folders, so scriviFile() could not open its file without this.
        QDir().mkpath(TestEnvironment::appDataDir());
    }
    void cleanupTestCase() { delete m_win; }
    void init()
    {
        QFile::remove(fileAngoli());
        m_win->angoliPreferiti = {0, 30, 45, 60};
        m_win->angoloAttuale = 0;
        m_win->modoOperativo = modoSegmentoLibero;
        m_win->gPOF.angoloTecnigrafoUtente = 0;
        m_win->aggiornaMenuAngoliTecnigrafo();
    }

    // Whole quarter turns bring the angle into the range from 0 up to, but not including, 90: 135
    // - 90 = 45, -10 + 90 = 80, and 90 itself becomes 0.
    void addWrapsIntoQuarter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("favourite");
        QTest::newRow("135") << "135" << 45.0;
        QTest::newRow("-10") << "-10" << 80.0;
        QTest::newRow("90") << "90" << 0.0;
        QTest::newRow("120") << "120" << 30.0;
        QTest::newRow("-30") << "-30" << 60.0;
    }
    void addWrapsIntoQuarter()
    {
        QFETCH(QString, typed);
        QFETCH(double, favourite);
        DialogSceltaAngolo d(m_win);
        d.findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(typed);
        d.findChild<QPushButton*>(QStringLiteral("aggiungi"))->click();
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboAngoli"));
        // "Libero" and the four favourites make five entries, so the new one is the sixth, at
        // index 5. Apart from 80, the rows give angles already in the list, which are added all
        // the same.
        QCOMPARE(combo->count(), 6);
        QCOMPARE(combo->currentIndex(), 5);
        QCOMPARE(combo->currentText(), m_win->FormatAngle()->formatReal(favourite));
    }

    void liberoIsNeverRemovedOrChanged()
    {
        m_win->angoliPreferiti.clear();
        DialogSceltaAngolo d(m_win);
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboAngoli"));
        // 12 is a valid angle, so modifica has a value it could write; "Libero", now the sole
        // entry, must still keep its text.
        d.findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(QStringLiteral("12"));
        d.findChild<QPushButton*>(QStringLiteral("cancella"))->click();
        d.findChild<QPushButton*>(QStringLiteral("modifica"))->click();
        QCOMPARE(voci(combo), QStringList{QStringLiteral("Libero")});
    }

    void okWithListUntouchedSetsObliqueAngle()
    {
        DialogSceltaAngolo d(m_win);
        // Index 0 is "Libero", so 2 is the favourite 30. The field then gets a different angle,
        // which shows that the drafting angle comes from the field while angoloAttuale keeps the
        // list index.
        d.findChild<QComboBox*>(QStringLiteral("comboAngoli"))->setCurrentIndex(2);
        d.findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(QStringLiteral("22.5"));
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(int(m_win->modoOperativo), int(modoSegObliquo));
        QCOMPARE(m_win->gPOF.angoloTecnigrafoUtente, 22.5);
        QCOMPARE(m_win->angoloAttuale, 2);
        QCOMPARE(d.getAngleValue(), 22.5);
    }

    void okAfterEditingReplacesFavourites()
    {
        DialogSceltaAngolo d(m_win);
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboAngoli"));
        auto* field = d.findChild<QLineEdit*>(QStringLiteral("nomeAngolo"));
        // Index 1 is the favourite 0. Removing it leaves 30, 45, 60, and 15 goes to the end,
        // unsorted.
        combo->setCurrentIndex(1);
        d.findChild<QPushButton*>(QStringLiteral("cancella"))->click();
        field->setText(QStringLiteral("15"));
        d.findChild<QPushButton*>(QStringLiteral("aggiungi"))->click();
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(m_win->angoliPreferiti, QVector<qreal>({30, 45, 60, 15}));
        // The window's menu follows: "Libero", four favourites, "Scegli...".
        QCOMPARE(m_win->ui->menuTracciamento->actions().size(), 6);
        // "Libero" counts as 0, so 4 is the fourth favourite, the 15 just added.
        QCOMPARE(m_win->angoloAttuale, 4);
    }

    void saveThenRestoreKeepsOrder()
    {
        m_win->angoliPreferiti = {75, 12.5, 0};
        DialogSceltaAngolo d(m_win);
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboAngoli"));
        const QStringList saved = voci(combo);
        premi(d, QDialogButtonBox::Save);
        // accept() would have made the result 1; a result of 0 shows that Save does not accept.
        QVERIFY(d.isVisible() == false && d.result() == 0);

        QFile file(fileAngoli());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        // The file holds a 4-byte count and then 8-byte doubles, high byte first: 4 + 3 * 8 = 28
        // bytes here. atEnd() below fails if anything follows the last angle.
        in.setVersion(QDataStream::Qt_5_13);
        in.setByteOrder(QDataStream::BigEndian);
        qint32 n = 0;
        double a = 0, b = 0, c = 0;
        in >> n >> a >> b >> c;
        QCOMPARE(n, 3);
        QCOMPARE(QVector<double>({a, b, c}), QVector<double>({75, 12.5, 0}));
        QVERIFY(in.atEnd());
        file.close();

        // The list is emptied by hand so that the saved entries have to come back from the file.
        combo->clear();
        combo->addItem(QStringLiteral("Libero"));
        premi(d, QDialogButtonBox::RestoreDefaults);
        QCOMPARE(voci(combo), saved);
    }

    void zeroCountRestoresLiberoOnly()
    {
        // A count of zero is a valid file, unlike the damaged ones below: the four favourites give
        // way to "Libero" alone.
        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << qint32(0);
        scriviFile(bytes);
        DialogSceltaAngolo d(m_win);
        premi(d, QDialogButtonBox::RestoreDefaults);
        QCOMPARE(voci(d.findChild<QComboBox*>(QStringLiteral("comboAngoli"))), QStringList{"Libero"});
    }

    void damagedFileLeavesListAlone_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("values");
        // Three angles are announced but two follow: 20 bytes instead of 28.
        QTest::newRow("truncated") << qint32(3) << 2;
        QTest::newRow("huge count") << qint32(0x7fffffff) << 1;
        QTest::newRow("negative count") << qint32(-1) << 1;
        QTest::newRow("count cut short") << qint32(-2) << 0;
    }
    void damagedFileLeavesListAlone()
    {
        QFETCH(qint32, count);
        QFETCH(int, values);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_13);
            // -2 is a marker, not a count to write: it puts two bytes where the count needs four.
            if (count != -2)
                out << count;
            else
                out << qint16(1);
            for (int i = 0; i < values; ++i)
                out << double(10 * (i + 1));
        }
        scriviFile(bytes);
        DialogSceltaAngolo d(m_win);
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboAngoli"));
        const QStringList before = voci(combo);
        premi(d, QDialogButtonBox::RestoreDefaults);
        QCOMPARE(voci(combo), before);

        // The button has shown that the list survives; reading the same file directly shows that
        // the failure is also returned to the caller.
        QFile file(fileAngoli());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_5_13);
        QVERIFY(!d.loadParametriAngoli(in));
        QCOMPARE(voci(combo), before);
    }

    void menuChoiceRunsDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("angle");
        QTest::newRow("oblique") << "33" << int(modoSegObliquo) << -1 << 33.0;
        QTest::newRow("zero is free") << "0" << int(modoSegmentoLibero) << 0 << 0.0;
    }
    void menuChoiceRunsDialog()
    {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(double, angle);
        // The watch has to be in place before trigger(), because the dialog is filled in and
        // accepted from this handler while trigger() is still running.
        ModalWatch watch(DialogSceltaAngolo::staticMetaObject, [&](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(typed);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QAction* choose = m_win->ui->menuTracciamento->actions().constLast();
        choose->trigger();
        QCOMPARE(watch.shown(), 1);
        QCOMPARE(int(m_win->modoOperativo), mode);
        QCOMPARE(m_win->angoloAttuale, index);
        QCOMPARE(m_win->gPOF.angoloTecnigrafoUtente, angle);
    }

private:
    MainWindow* m_win = nullptr;
};

VELTOCAD_TEST_MAIN(TestDialogSceltaAngolo)
#include "tst_dialogsceltaangolo.moc"
