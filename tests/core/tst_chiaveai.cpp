// The AI key: the protected store's entry first, else the user's own key
// file when only its owner can read it; the program folder is never read.
#include <QDataStream>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "messagerecord.h"
#include "platform/portachiavi/portachiavimemoria.h"
#include "testenvironment.h"

namespace {

QByteArray record(const QString& key)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << key;
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return QFile::setPermissions(path, permissions);
}

const QFileDevice::Permissions kOwner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

class TestChiaveAI : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storeEntryWins();
    void userFile_data();
    void userFile();
    void programFolderNeverRead();
    void othersMayRead_data();
    void othersMayRead();

    void addresses_data();
    void addresses();
    void addressFile();

private:
    QString keyFile() const { return CartelleImpostazioni::fileUtente(QStringLiteral("modulok.vltcfg")); }
    QString programFile() const
    {
        return CartelleImpostazioni::cartellaProgramma() + QStringLiteral("/modulok.vltcfg");
    }
    PortachiaviMemoria m_store;
};

void TestChiaveAI::init()
{
    m_store.voci.clear();
    m_store.letture = 0;
    Portachiavi::installa(&m_store);
}

void TestChiaveAI::cleanup()
{
    Portachiavi::installa(nullptr);
    QFile::remove(keyFile());
}

void TestChiaveAI::storeEntryWins()
{
    // An empty entry is a key too: the file beside it is not looked at.
    QVERIFY(write(keyFile(), record(QStringLiteral("DAL_FILE")), kOwner));
    m_store.voci.insert(utility::contoChiaveAI(), QString());
    MessageRecord messages;
    const QString key = utility::leggiAPIKey();
    QVERIFY(key.isEmpty());
    QCOMPARE(m_store.letture, 1);
    m_store.voci.insert(utility::contoChiaveAI(), QStringLiteral("  DAL_PORTACHIAVI "));
    QCOMPARE(utility::leggiAPIKey(), QStringLiteral("  DAL_PORTACHIAVI "));
    QVERIFY(messages.texts().isEmpty());
}

void TestChiaveAI::userFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::newRow("a string record") << record(QStringLiteral("AIzaChiave")) << QStringLiteral("AIzaChiave");
    QTest::newRow("blanks around stay") << record(QStringLiteral(" \tk e y ")) << QStringLiteral(" \tk e y ");
    QTest::newRow("a null string") << QByteArray("\xff\xff\xff\xff", 4) << QString();
    QTest::newRow("an empty file") << QByteArray() << QString();
    QTest::newRow("a record cut short") << record(QStringLiteral("lunga")).left(7) << QString();
    QTest::newRow("a length past the end") << QByteArray("\x7f\xff\xff\xfe\x00\x41", 6) << QString();
    QTest::newRow("bytes after the record")
        << QByteArray(record(QStringLiteral("prima")) + record(QStringLiteral("seconda"))) << QStringLiteral("prima");
}

void TestChiaveAI::userFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QVERIFY(write(keyFile(), bytes, kOwner));
    MessageRecord messages;
    QCOMPARE(utility::leggiAPIKey(), key);
    QVERIFY(messages.texts().isEmpty());
}

void TestChiaveAI::programFolderNeverRead()
{
    // A key beside the program would be one key for every user, in the clear.
    QVERIFY(write(programFile(), record(QStringLiteral("DEL_PROGRAMMA")), kOwner));
    const auto remove = qScopeGuard([this] { QFile::remove(programFile()); });
    QVERIFY(!QFile::exists(keyFile()));
    QCOMPARE(utility::leggiAPIKey(), QString());
    QVERIFY(write(keyFile(), record(QStringLiteral("MIO")), kOwner));
    QCOMPARE(utility::leggiAPIKey(), QStringLiteral("MIO"));
}

void TestChiaveAI::othersMayRead_data()
{
    QTest::addColumn<int>("permissions");
    QTest::newRow("group-readable") << int(kOwner | QFileDevice::ReadGroup);
    QTest::newRow("world-readable") << int(kOwner | QFileDevice::ReadOther);
    QTest::newRow("group-writable") << int(kOwner | QFileDevice::WriteGroup);
}

void TestChiaveAI::othersMayRead()
{
    QFETCH(int, permissions);
    QVERIFY(write(keyFile(), record(QStringLiteral("ESPOSTA")), QFileDevice::Permissions(permissions)));
    MessageRecord messages;
    QCOMPARE(utility::leggiAPIKey(), QString());
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().constFirst().contains(QStringLiteral("0600")), qPrintable(messages.texts().join('|')));
    QVERIFY(!messages.texts().constFirst().contains(QStringLiteral("ESPOSTA")));
}

void TestChiaveAI::addresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loopbackOnly");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http elsewhere") << QStringLiteral("http://example.org") << false << false;
    QTest::newRow("https elsewhere") << QStringLiteral("https://example.org") << false << true;
    QTest::newRow("http to 127.0.0.1") << QStringLiteral("http://127.0.0.1:8080") << false << true;
    QTest::newRow("http to ::1") << QStringLiteral("http://[::1]:8080") << false << true;
    QTest::newRow("http to localhost") << QStringLiteral("http://localhost:8080") << false << true;
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1") << false << false;
    QTest::newRow("no host") << QStringLiteral("https:///v1") << false << false;
    QTest::newRow("with a password") << QStringLiteral("https://io:segreto@example.org") << false << false;
    QTest::newRow("local service, https elsewhere") << QStringLiteral("https://example.org") << true << false;
    QTest::newRow("local service, loopback") << QStringLiteral("http://127.0.0.1:8080") << true << true;
    QTest::newRow("a name ending like loopback") << QStringLiteral("http://127.0.0.1.example.org") << true << false;
}

void TestChiaveAI::addresses()
{
    QFETCH(QString, url);
    QFETCH(bool, loopbackOnly);
    QFETCH(bool, allowed);
    QString reason;
    QCOMPARE(CartelleImpostazioni::indirizzoAmmesso(QUrl(url), loopbackOnly, &reason), allowed);
    QCOMPARE(reason.isEmpty(), allowed);
    QVERIFY(!reason.contains(QStringLiteral("segreto")));
}

void TestChiaveAI::addressFile()
{
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/indirizzi.json");
    const QUrl fallback(QStringLiteral("https://generativelanguage.googleapis.com"));
    QString reason;
    // No file: the default.
    QCOMPARE(CartelleImpostazioni::indirizzoServizio(path, QStringLiteral("link_ai_immagini"), fallback, false,
                                                     &reason),
             fallback);
    QVERIFY(write(path,
                  R"({"link_ai_immagini": "http://example.org", "link_servizio_immagini": "http://127.0.0.1:9/?q=1"})",
                  kOwner));
    QVERIFY(CartelleImpostazioni::indirizzoServizio(path, QStringLiteral("link_ai_immagini"), fallback, false,
                                                    &reason)
                .isEmpty());
    QVERIFY2(reason.contains(QStringLiteral("example.org")), qPrintable(reason));
    // The query never travels on.
    QCOMPARE(CartelleImpostazioni::indirizzoServizio(path, QStringLiteral("link_servizio_immagini"), fallback, true),
             QUrl(QStringLiteral("http://127.0.0.1:9/")));
    QCOMPARE(CartelleImpostazioni::servizioLocalePredefinito(), QUrl(QStringLiteral("http://127.0.0.1:8080")));
    QVERIFY(CartelleImpostazioni::indirizzoAmmesso(CartelleImpostazioni::servizioAIPredefinito(), false));
}

VELTOCAD_TEST_MAIN(TestChiaveAI)
#include "tst_chiaveai.moc"
