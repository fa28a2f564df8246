// The strata menu: it opens the editor on the window's library, and what
// the editor's Save writes, also into a folder that does not exist yet.
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

#include "Dialog/dialogstrati.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "styles/ctipostrato.h"
#include "testenvironment.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

// Runs the whole path from menu action to file on disk with a real window, so the table, the
// window's list and the written bytes are checked together.
class TestMenuStrati : public QObject
{
    Q_OBJECT

private slots:
    void menuSavesTheEditedLibrary_data();
    void menuSavesTheEditedLibrary();
};

void TestMenuStrati::menuSavesTheEditedLibrary_data()
{
    // How many leading strata stay; the rest are deleted in the editor.
    QTest::addColumn<int>("kept");
    QTest::newRow("empty list") << 0;
    QTest::newRow("one stratum") << 1;
}

void TestMenuStrati::menuSavesTheEditedLibrary()
{
    QFETCH(int, kept);
    MainWindow w;
    QVERIFY(w.ui->actionStrati->isEnabled());
    w.strato.clear();
    for (int i = 0; i < 3; ++i) {
        auto* stratum = new CtipoStrato(&w);
        stratum->nomeStrato = QStringLiteral("strato %1").arg(i);
        w.strato.append(stratum);
    }
    // A fresh installation: no folder of the user's at all.
    QDir(TestEnvironment::appDataDir()).removeRecursively();
    const QString path = CartelleImpostazioni::fileUtenteLingua(w.LINGUAGGIO_SAVE, STRATI_SAVE);

    QStringList told;
    // The hook holds a reference to the local list, and a failing QCOMPARE returns at once, so the
    // previous hook goes back before the first comparison.
    const MessageHook::Show previous =
        MessageHook::setShow([&told](const MessageHook::Message& m) { told << m.text; });
    // A value no table can give, so an editor that never opened can't pass for an empty one.
    int rows = -1;
    ModalWatch watch(DialogStrati::staticMetaObject, [&](QDialog* dialog) {
        auto* table = child<QTableWidget>(*dialog, "tableWidgetStrati");
        rows = table->rowCount();
        // The rows past the kept ones selected by clicks, then "-".
        for (int r = kept; r < table->rowCount(); ++r) {
            // visualRect is in viewport coordinates, hence clicks on the viewport. The plain click
            // starts a new selection and Ctrl adds to it: with kept 1, row 1 is clicked plainly
            // and row 2 with Ctrl.
            const QRect cell = table->visualRect(table->model()->index(r, 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton,
                              r == kept ? Qt::NoModifier : Qt::ControlModifier, cell.center());
        }
        QTest::mouseClick(child<QPushButton>(*dialog, "pushButtonCancella"), Qt::LeftButton);
        auto* box = child<QDialogButtonBox>(*dialog, "buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Save), Qt::LeftButton);
    });
    w.ui->actionStrati->trigger();
    MessageHook::setShow(previous);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(watch.failures(), QStringList());
    QCOMPARE(rows, 3);
    QCOMPARE(told, QStringList{"Strati default archiviati con successo!"});
    QCOMPARE(w.strato.size(), kept);
    QByteArray expected;
    if (kept == 0) {
        // Nothing but the count.
        expected = QByteArray(4, '\0');
    } else {
        QCOMPARE(w.strato.first()->nomeStrato, QStringLiteral("strato 0"));
        // The expected bytes come from the window's own list after the edit. The stream version is
        // fixed because Qt's encoding of its types can depend on it.
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_13);
        w.saveStrati(out);
    }
    QFile file(path);
    // Opening also proves the folder was made again, since it was removed above.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    file.close();
    QFile::remove(path);
}

VELTOCAD_TEST_MAIN(TestMenuStrati)
#include "tst_menustrati.moc"
