// The IFC export from the main window: its two questions, and the file
// written in the schema chosen.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "Dialog/dialogexportifc.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "platform/ifckit/odifchostappservices.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

class TestEsportaIfc : public QObject
{
    Q_OBJECT

private slots:
    void exportFromWindow_data();
    void exportFromWindow();
};

void TestEsportaIfc::exportFromWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("schema");
    QTest::newRow("Ifc4x3, suffix added") << "radioButton_version3" << true << "casa" << 3;
    QTest::newRow("Ifc2x3") << "radioButton_version1" << true << "casa.ifc" << 1;
    QTest::newRow("schema cancelled") << "radioButton_version1" << false << "casa.ifc" << 0;
    QTest::newRow("file cancelled") << "radioButton_version2" << true << "" << 0;
}

void TestEsportaIfc::exportFromWindow()
{
    QFETCH(QString, button);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(int, schema);
    QTemporaryDir dir;
    // The dialog opens there when it is there.
    QVERIFY(QDir().mkpath(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)));
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    addTestWall(w.currentLayer(), &w, QLineF(0, 0, 300, 0));

    ModalWatch schemaDialog(DialogExportIFC::staticMetaObject, [&](QDialog* d) {
        QRadioButton* choice = d->findChild<QRadioButton*>(button);
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
        auto* box = d->findChild<QDialogButtonBox*>();
        QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    FileDialogAnswer answer(name.isEmpty() ? QString() : dir.path() + QLatin1Char('/') + name);
    w.on_actionDisegno_in_formato_IFC_triggered();
    QCOMPARE(schemaDialog.shown(), 1);
    QVERIFY(schemaDialog.failures().isEmpty());
    QCOMPARE(answer.seen(), ok);
    QCOMPARE(w.m_needDestroyIFC, schema != 0);
    if (ok) {
        QVERIFY(answer.failures().isEmpty());
        QCOMPARE(answer.title, QStringLiteral("Esporta IFC"));
        QCOMPARE(answer.filters, QStringList({"Ifc Files (*.ifc)"}));
        QCOMPARE(answer.defaultSuffix, QStringLiteral("ifc"));
        QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(answer.parented);
        QCOMPARE(QDir(answer.directory).absolutePath(),
                 QDir(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)).absolutePath());
    }
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    if (schema == 0) {
        QVERIFY(written.isEmpty());
        return;
    }
    QCOMPARE(written, QStringList({"casa.ifc"}));
    OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(0);
    QCOMPARE(file->readFile(dir.path() + QStringLiteral("/casa.ifc")), eOk);
    QCOMPARE(file->schemaId(), schema);
}

VELTOCAD_TEST_MAIN(TestEsportaIfc)
#include "tst_esportaifc.moc"
