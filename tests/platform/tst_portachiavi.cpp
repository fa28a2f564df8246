// The protected store of secrets: the store in memory that tests install,
// and the desktop's keyring, which with no session bus refuses, says so
// and writes nothing to disk.
#include <QDirIterator>
#include <QtTest>

#include "platform/portachiavi/portachiavi.h"
#include "platform/portachiavi/portachiavimemoria.h"
#include "platform/portachiavi/portachiavisistema.h"
#include "testenvironment.h"

class TestPortachiavi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void memoryStore();
    void installedStore();
    void keyringWithoutSessionBus();
};

// Qt Test calls this slot before the others, so the address is already replaced when a test first
// creates or asks for a store.
void TestPortachiavi::initTestCase()
{
    // No keyring of the machine's is ever touched: the bus is nowhere.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/veltocad-test-bus");
    QCOMPARE(Portachiavi::servizio(), QStringLiteral("VeltoCad"));
}

void TestPortachiavi::memoryStore()
{
    PortachiaviMemoria store;
    // The value starts non-empty so that the isEmpty check below fails if no read ever writes to
    // it.
    QString value = QStringLiteral("prima");
    QString error;
    QCOMPARE(store.leggi(QStringLiteral("conto"), value, error), Portachiavi::Esito::Assente);
    // An empty secret is still a stored one: reading it gives Trovata, unlike the Assente of a
    // name never written.
    QVERIFY(store.scrivi(QStringLiteral("conto"), QString(), error));
    QCOMPARE(store.leggi(QStringLiteral("conto"), value, error), Portachiavi::Esito::Trovata);
    QVERIFY(value.isEmpty());
    // Writing the same name again replaces the entry, and the spaces around the secret are kept.
    QVERIFY(store.scrivi(QStringLiteral("conto"), QStringLiteral(" k "), error));
    QCOMPARE(store.leggi(QStringLiteral("conto"), value, error), Portachiavi::Esito::Trovata);
    QCOMPARE(value, QStringLiteral(" k "));
    // From here the store refuses writes and hands this text back as the error. The refused write
    // must leave the earlier " k " in place.
    store.setRifiuta(QStringLiteral("portachiavi bloccato"));
    QVERIFY(!store.scrivi(QStringLiteral("conto"), QStringLiteral("nuova"), error));
    QCOMPARE(error, QStringLiteral("portachiavi bloccato"));
    QCOMPARE(store.voci.value(QStringLiteral("conto")), QStringLiteral(" k "));
}

void TestPortachiavi::installedStore()
{
    PortachiaviMemoria store;
    QVERIFY(!dynamic_cast<PortachiaviMemoria*>(&Portachiavi::attuale()));
    Portachiavi::installa(&store);
    QCOMPARE(&Portachiavi::attuale(), static_cast<Portachiavi*>(&store));
    // Null brings back the system store. It must happen before the function ends, because
    // attuale() refers to the local store itself, which is destroyed on return.
    Portachiavi::installa(nullptr);
    QVERIFY(dynamic_cast<PortachiaviSistema*>(&Portachiavi::attuale()));
}

void TestPortachiavi::keyringWithoutSessionBus()
{
    PortachiaviSistema store;
    QString error;
    QVERIFY(!store.scrivi(QStringLiteral("chiave_prova"), QStringLiteral("TESTKEY"), error));
    QVERIFY(!error.isEmpty());
    QString value;
    error.clear();
    // Anything but Trovata will do here: the test does not fix which other result an unreachable
    // keyring gives.
    QVERIFY(store.leggi(QStringLiteral("chiave_prova"), value, error) != Portachiavi::Esito::Trovata);
    QVERIFY(value.isEmpty());
    // No plain-text fallback: the key is nowhere under the private home.
    QDirIterator it(TestEnvironment::current()->root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Files are read whole and searched as raw bytes, so their format does not matter.
    // QDir::Hidden brings in dot files, where programs often keep their settings.
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("TESTKEY"), qPrintable(file.fileName()));
    }
}

VELTOCAD_TEST_MAIN(TestPortachiavi)
#include "tst_portachiavi.moc"
