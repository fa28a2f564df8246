// The key dialog and the prompt dialog of the AI actions.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "Dialog/dialogaiapikey.h"
#include "Dialog/dialogpromtai.h"
#include "core/utility.h"
#include "messagerecord.h"
#include "platform/portachiavi/portachiavimemoria.h"
#include "testenvironment.h"

// Runs the dialogs against a key store in memory that init renews before each test, so no test
// sees a key or a refusal left by another. Most checks compare the store's entries, its read
// counter and the messages shown.
class TestDialogAI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // The installed pointer leads to a member of this object, so it is withdrawn after each test
    // and does not outlive it.
    void cleanup() { Portachiavi::installa(nullptr); }

    void keyForm();
    void keyStored_data();
    void keyStored();
    void cancelStoresNothing();
    void alwaysOpensEmpty();
    void refusingStore();
    void keyringHeadless();
    void promptForm();

private:
    static QLineEdit* field(DialogAIApiKey& d) { return d.findChild<QLineEdit*>(QStringLiteral("lineEdit")); }
    static QPushButton* button(QDialog& d, QDialogButtonBox::StandardButton which)
    {
        return d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
    }
    PortachiaviMemoria m_store;
};

// Points the session bus at a socket that does not exist, so that a keyring running on the desktop
// is not reached through it. It runs before all tests, ahead of any use of the bus.
void TestDialogAI::initTestCase()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/veltocad-test-bus");
}

// Assigning a new store drops the entries, the read count and any refusal set by refusingStore.
void TestDialogAI::init()
{
    m_store = PortachiaviMemoria();
    Portachiavi::installa(&m_store);
}

void TestDialogAI::keyForm()
{
    DialogAIApiKey d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Attivazione chiave AI"));
    QCOMPARE(d.size(), QSize(485, 131));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("Introduci la chiave per attivare le funzioni di Intelligenza Artificiale"));
    // 32767 is the default of QLineEdit, so the form sets no shorter limit on a key.
    QCOMPARE(field(d)->maxLength(), 32767);
    QVERIFY(button(d, QDialogButtonBox::Ok));
    QVERIFY(button(d, QDialogButtonBox::Cancel));
}

// Blanks must be stored untrimmed, and an empty field must be stored as an empty entry.
void TestDialogAI::keyStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a key") << QStringLiteral("AIzaSyTEST");
    QTest::newRow("blanks around stay") << QStringLiteral("  AIza  ");
    QTest::newRow("an empty field") << QString();
}

void TestDialogAI::keyStored()
{
    QFETCH(QString, typed);
    // An older key is already stored, so the test also shows that OK replaces it.
    m_store.voci.insert(utility::contoChiaveAI(), QStringLiteral("vecchia"));
    DialogAIApiKey d;
    d.show();
    QTest::keyClicks(field(d), typed);
    // Created just before the click, so that it records what OK shows.
    MessageRecord messages;
    button(d, QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // Checked apart from the value, because value() also gives an empty string for a missing entry
    // and the empty row would then pass without anything stored.
    QVERIFY(m_store.voci.contains(utility::contoChiaveAI()));
    QCOMPARE(m_store.voci.value(utility::contoChiaveAI()), typed);
    QVERIFY(messages.texts().isEmpty());
    // Read back from the store alone.
    const int reads = m_store.letture;
    QCOMPARE(utility::leggiAPIKey(), typed);
    QCOMPARE(m_store.letture, reads + 1);
}

// Tries the Cancel button and the Escape key, each on its own dialog; both must leave the store
// empty.
void TestDialogAI::cancelStoresNothing()
{
    DialogAIApiKey d;
    d.show();
    QTest::keyClicks(field(d), QStringLiteral("nuova"));
    button(d, QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(m_store.voci.isEmpty());
    DialogAIApiKey e;
    e.show();
    QTest::keyClicks(field(e), QStringLiteral("nuova"));
    QTest::keyClick(&e, Qt::Key_Escape);
    QVERIFY(m_store.voci.isEmpty());
}

void TestDialogAI::alwaysOpensEmpty()
{
    m_store.voci.insert(utility::contoChiaveAI(), QStringLiteral("SEGRETA"));
    DialogAIApiKey d;
    QVERIFY(field(d)->text().isEmpty());
    // Counted after construction, so the comparison below shows that opening the dialog reads
    // nothing from the store.
    const int reads = m_store.letture;
    d.show();
    QVERIFY(field(d)->text().isEmpty());
    QCOMPARE(m_store.letture, reads);
}

// The store's own reason must reach the user at the end of the message.
void TestDialogAI::refusingStore()
{
    m_store.setRifiuta(QStringLiteral("portachiavi bloccato"));
    DialogAIApiKey d;
    d.show();
    QTest::keyClicks(field(d), QStringLiteral("AIza"));
    MessageRecord messages;
    button(d, QDialogButtonBox::Ok)->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("La chiave non è stata salvata: portachiavi bloccato")});
    // It stays open, with what was typed, for another try or Cancel.
    QVERIFY(d.isVisible());
    QCOMPARE(field(d)->text(), QStringLiteral("AIza"));
}

// Takes the memory store away and expects saving to fail with one message. Only the fixed start of
// the text is compared, as the reason after it is left open.
void TestDialogAI::keyringHeadless()
{
    Portachiavi::installa(nullptr);
    DialogAIApiKey d;
    d.show();
    QTest::keyClicks(field(d), QStringLiteral("TESTKEY"));
    MessageRecord messages;
    button(d, QDialogButtonBox::Ok)->click();
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().constFirst().startsWith(QStringLiteral("La chiave non è stata salvata: ")),
             qPrintable(messages.texts().constFirst()));
    // The typed key must not be repeated in a message that anyone near the screen can read.
    QVERIFY(!messages.texts().constFirst().contains(QStringLiteral("TESTKEY")));
    QVERIFY(d.isVisible());
}

void TestDialogAI::promptForm()
{
    DialogPromtAI d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Prompt AI"));
    QCOMPARE(d.size(), QSize(400, 300));
    auto* text = d.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Introduci un testo per indicare all'intelligenza artificiale "
                                                 "come modificare l'immagine selezionata"));
    QCOMPARE(text->font().pointSize(), 13);
    QCOMPARE(text->maximumHeight(), 50);
    // The instructions sit in a text edit that has to behave like a label: no selection, no frame
    // and no drops.
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(text->frameShape(), QFrame::NoFrame);
    QVERIFY(!text->acceptDrops());
    auto* field = d.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
    QVERIFY(field->toPlainText().isEmpty());
    d.show();
    QTest::keyClicks(field, QStringLiteral("  "));
    // Return starts a new line in this field and does not press OK. The prompt must come back with
    // its leading blanks and the line break intact.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, QStringLiteral("meno ombra"));
    QCOMPARE(d.prompt(), QStringLiteral("  \nmeno ombra"));
    button(d, QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

VELTOCAD_TEST_MAIN(TestDialogAI)
#include "tst_dialogai.moc"
