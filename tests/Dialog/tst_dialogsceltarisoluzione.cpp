// The resolution asked for an image made of drawing content: the field's
// value, not the list's entry shown, is what OK gives; a choice from the
// list or a typed value within 10 to 4000 dpi is taken, anything else is
// told and the dialog ends refused.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialogsceltarisoluzione.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "testenvironment.h"

namespace {

// Keeps what the dialog tells the user while it lives.
class Messages
{
public:
    Messages()
    {
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) {
            texts << m.text;
            informative << m.informative;
        });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;
    QStringList informative;

private:
    MessageHook::Show m_old;
};

} // namespace

class TestDialogSceltaRisoluzione : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_w = new MainWindow; }
    void cleanupTestCase() { delete m_w; }

    void answered_data();
    void answered();

private:
    MainWindow* m_w = nullptr;
};

void TestDialogSceltaRisoluzione::answered_data()
{
    QTest::addColumn<QString>("typed");  // empty: left as it opened
    QTest::addColumn<bool>("fromList");  // the list's last entry chosen with the keys
    QTest::addColumn<bool>("leave");     // the field left with Tab before OK
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QStringList>("messages");
    const QString annullata = QStringLiteral("Errore in intoduzione dati. Operazione annullata");
    QTest::newRow("unchanged") << QString() << false << false << true << 300.0 << QStringList();
    QTest::newRow("2400 from the list") << QString() << true << false << true << 2400.0 << QStringList();
    QTest::newRow("2400 typed") << "2400" << false << true << true << 2400.0 << QStringList();
    QTest::newRow("600 typed") << "600" << false << false << true << 600.0 << QStringList();
    QTest::newRow("the lowest") << "10" << false << true << true << 10.0 << QStringList();
    QTest::newRow("5000") << "5000" << false << false << false << 300.0
                          << QStringList{QStringLiteral("Valore troppo grande"), annullata};
    // Told once when left, then refused at OK.
    QTest::newRow("5000 left") << "5000" << false << true << false << 300.0
                               << QStringList{QStringLiteral("Valore troppo grande"), annullata};
    QTest::newRow("9") << "9" << false << false << false << 300.0
                       << QStringList{QStringLiteral("Valore troppo piccolo"), annullata};
    QTest::newRow("not a number") << "abc" << false << true << false << 300.0
                                  << QStringList{QStringLiteral("errore espressione algebrica"), annullata};
}

void TestDialogSceltaRisoluzione::answered()
{
    QFETCH(QString, typed);
    QFETCH(bool, fromList);
    QFETCH(bool, leave);
    QFETCH(bool, accepted);
    QFETCH(double, dpi);
    QFETCH(QStringList, messages);
    DialogSceltaRisoluzione dialog(m_w);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("_risoluzione"));
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
    QVERIFY(field && list);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Scegli risoluzione"));
    QCOMPARE(field->text(), QStringLiteral("300"));
    QCOMPARE(list->count(), 13);
    QCOMPARE(list->currentText(), QStringLiteral("72"));
    QCOMPARE(list->itemText(4), QStringLiteral("254"));

    Messages told;
    if (fromList) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(field->text(), QStringLiteral("2400"));
    }
    if (!typed.isEmpty()) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        if (leave)
            QTest::keyClick(field, Qt::Key_Tab);
    }
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(told.texts, messages);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    if (accepted)
        QCOMPARE(dialog.getResolution(), dpi);
    if (typed == QLatin1String("9"))
        QCOMPARE(told.informative.value(0),
                 QStringLiteral("Deve essere maggiore di ") + m_w->FormatCoefficienti()->formatReal(10));
}

VELTOCAD_TEST_MAIN(TestDialogSceltaRisoluzione)
#include "tst_dialogsceltarisoluzione.moc"
