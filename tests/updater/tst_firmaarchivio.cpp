// The signature an update archive carries in its ZIP comment: a whole,
// signed archive passes, and any change to it, another key or no key at
// all refuses it.
#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "updater/firmaarchivio.h"
#include "updater/scrittorezip.h"

namespace {

QByteArray firmato(const QByteArray& secretKey)
{
    ScrittoreZip zip;
    zip.aggiungi(QStringLiteral("bin/VeltoCad"), QByteArray(5000, 'x'), 0100755);
    zip.aggiungi(QStringLiteral("share/veltocad/dati.txt"), "dati\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    zip.scrivi(path);
    FirmaArchivio::firma(path, secretKey, nullptr);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QString scriviArchivio(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QString verifica(QByteArray bytes, const QByteArray& key)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return FirmaArchivio::verifica(buffer, key);
}

} // namespace

class TestFirmaArchivio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archivi_data();
    void archivi();
    void chiaviNonValide_data();
    void chiaviNonValide();
    void unzipLoLeggeComeOgniAltro();

private:
    QByteArray m_pubblica, m_segreta;
};

void TestFirmaArchivio::initTestCase()
{
    QVERIFY(FirmaArchivio::creaChiavi(&m_pubblica, &m_segreta));
}

void TestFirmaArchivio::archivi_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<QString>("refused"); // the start of the refusal, empty when it passes
    const QByteArray good = firmato(m_segreta);
    const int comment = good.size() - 96;
    QTest::newRow("signed") << good << false << QString();
    QTest::newRow("signed by another key") << good << true << QStringLiteral("La firma dell'archivio non è valida");
    QByteArray entry = good;
    entry[100] = char(entry[100] ^ 1);
    QTest::newRow("a byte of an entry") << entry << false << QStringLiteral("La firma dell'archivio non è valida");
    QByteArray central = good;
    central[comment - 30] = char(central[comment - 30] ^ 0x40);
    QTest::newRow("a byte of the end record") << central << false
                                              << QStringLiteral("La firma dell'archivio non è valida");
    QByteArray signature = good;
    signature[comment + 20] = signature[comment + 20] == 'A' ? 'B' : 'A';
    QTest::newRow("a letter of the signature") << signature << false
                                               << QStringLiteral("La firma dell'archivio non è valida");
    ScrittoreZip plain;
    plain.aggiungi(QStringLiteral("bin/VeltoCad"), "x");
    QTest::newRow("no signature") << plain.dati() << false << QStringLiteral("L'archivio non è firmato");
    QTest::newRow("cut short") << good.left(good.size() - 10) << false
                               << QStringLiteral("Il file scaricato non è un archivio ZIP completo");
    QTest::newRow("bytes after the comment") << good + "PK" << false
                                             << QStringLiteral("Il file scaricato non è un archivio ZIP completo");
    QByteArray spelled = good;
    spelled[good.size() - 1] = '!';
    QTest::newRow("signature not base64") << spelled << false << QStringLiteral("La firma dell'archivio non si legge");
    QTest::newRow("an HTML page") << QByteArray("<html><body>404</body></html>") << false
                                  << QStringLiteral("Il file scaricato non è un archivio ZIP completo");
    QTest::newRow("empty") << QByteArray() << false << QStringLiteral("Il file scaricato non è un archivio ZIP completo");
}

void TestFirmaArchivio::archivi()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, otherKey);
    QFETCH(QString, refused);
    QByteArray key = m_pubblica;
    if (otherKey) {
        QByteArray secret;
        QVERIFY(FirmaArchivio::creaChiavi(&key, &secret));
    }
    const QString answer = verifica(bytes, key);
    if (refused.isEmpty())
        QCOMPARE(answer, QString());
    else
        QVERIFY2(answer.startsWith(refused), qPrintable(answer));
}

void TestFirmaArchivio::chiaviNonValide_data()
{
    QTest::addColumn<QByteArray>("keyFile"); // null: no file at all
    QTest::newRow("no key file") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("31 bytes") << QByteArray(31, 'k').toBase64();
    QTest::newRow("not base64") << QByteArray("una chiave qualsiasi\n");
}

void TestFirmaArchivio::chiaviNonValide()
{
    QFETCH(QByteArray, keyFile);
    QTemporaryDir dir;
    const QString archive = scriviArchivio(dir, firmato(m_segreta));
    const QString key = dir.filePath(QStringLiteral("aggiornamento.pub"));
    if (!keyFile.isNull()) {
        QFile k(key);
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write(keyFile);
    }
    QVERIFY(FirmaArchivio::verificaFile(archive, key).startsWith(QStringLiteral("Nessuna chiave valida")));
}

void TestFirmaArchivio::unzipLoLeggeComeOgniAltro()
{
    QTemporaryDir dir;
    const QString archive = scriviArchivio(dir, firmato(m_segreta));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tqq"), archive});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestFirmaArchivio)
#include "tst_firmaarchivio.moc"
