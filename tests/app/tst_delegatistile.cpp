// The style lists of the window paint their entries through the delegates:
// one per list, shared where lists hold the same entries, and a list filled
// again keeps the one it has.
#include <QComboBox>

#include "mainwindow.h"
#include "styles/combomarkerdelegate.h"
#include "styles/combomaterialedelegate.h"
#include "styles/combospessoredelegate.h"
#include "styles/comboterminatore1delegate.h"
#include "styles/comboterminatore2delegate.h"
#include "styles/combotipolineadelegate.h"
#include "materialboxes.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Checks, on a real MainWindow, which delegate paints the entries of the style combo boxes and
// that filling the lists again does not pile delegates up. installed_data() gives installed() a
// list, the lists that share its delegate and the expected class name, while refillKeepsOne() runs
// the menu fillers again and counts. Both tests build their own window, so no state passes between
// them.
class TestDelegatiFinestra : public QObject
{
    Q_OBJECT

private slots:
    void installed_data();
    void installed();
    void refillKeepsOne();
};

void TestDelegatiFinestra::installed_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QStringList>("sharing");
    QTest::addColumn<QString>("delegate");
    QTest::newRow("thickness") << "spessori" << QStringList{"comboBox_spessoreMuro"}
                               << "comboSpessoreDelegate";
    // mid(1) leaves out the first name of materialBoxes(), so the sharing check runs over the
    // remaining boxes against the delegate of materiali.
    QTest::newRow("materials") << "materiali" << QStringList(materialBoxes().mid(1))
                               << "comboMaterialeDelegate";
    QTest::newRow("line types") << "tipilinea" << QStringList{} << "comboTipoLineaDelegate";
    QTest::newRow("markers") << "markercomboBox" << QStringList{} << "comboMarkerDelegate";
    QTest::newRow("segment starts") << "comboBox_terminatore1" << QStringList{}
                                    << "comboTerminatore1Delegate";
    QTest::newRow("segment ends") << "comboBox_terminatore2" << QStringList{} << "comboTerminatore2Delegate";
}

void TestDelegatiFinestra::installed()
{
    QFETCH(QString, owner);
    QFETCH(QStringList, sharing);
    QFETCH(QString, delegate);
    MainWindow w;
    auto* box = w.findChild<QComboBox*>(owner);
    QVERIFY(box);
    QAbstractItemDelegate* d = box->itemDelegate();
    QCOMPARE(QString::fromLatin1(d->metaObject()->className()), delegate);
    // As QObject parent the owner list deletes the delegate along with itself; the sharing lists
    // refer to the same object without being its parent.
    QCOMPARE(d->parent(), box);
    for (const QString& name : sharing) {
        auto* other = w.findChild<QComboBox*>(name);
        QVERIFY2(other, qPrintable(name));
        QCOMPARE(other->itemDelegate(), d);
    }
}

void TestDelegatiFinestra::refillKeepsOne()
{
    MainWindow w;
    w.aggiornaMenuTipiLinea();
    w.aggiornaMenuTipiLinea();
    w.menuMarker();
    w.menuTerminatori();
    w.menuSpessoriLinee();
    const QList<QString> owners = {
        "tipilinea", "markercomboBox", "comboBox_terminatore1", "comboBox_terminatore2",
        "spessori",  "materiali"};
    for (const QString& name : owners) {
        auto* box = w.findChild<QComboBox*>(name);
        QVERIFY(box);
        // Counts direct children only, so a delegate deeper down, such as inside the popup, is
        // left out. A refill that parented a new delegate to the box and kept the old one would
        // give 2.
        QCOMPARE(box->findChildren<QStyledItemDelegate*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }
}

VELTOCAD_TEST_MAIN(TestDelegatiFinestra)
#include "tst_delegatistile.moc"
