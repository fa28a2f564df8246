// An archive installed over an installation in stages: its files replace
// the old ones, newer ones included, and are undone exactly; an archive
// that could write outside the installation, that unzip refuses or whose
// program cannot run leaves every file as it was.
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

#include "installazioneprova.h"
#include "updater/installazione.h"
#include "updater/scrittorezip.h"

namespace {

const QString kNome = QStringLiteral("ProgrammaProva");

QByteArray leggi(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TestInstallazione : public QObject
{
    Q_OBJECT

private slots:
    void nomi_data();
    void nomi();
    void installaEDisfa();
    void rifiuti_data();
    void rifiuti();

private:
    // The installed version: the program, a library and a data file made
    // newer than anything in an archive.
    void vecchia(InstallazioneProva& inst);
};

void TestInstallazione::nomi_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("a file in bin") << QStringLiteral("bin/VeltoCad") << true;
    QTest::newRow("a folder") << QStringLiteral("share/veltocad/") << true;
    QTest::newRow("dots in a name") << QStringLiteral("lib/libx.so.1..2") << true;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("up") << QStringLiteral("../VeltoCad") << false;
    QTest::newRow("up inside") << QStringLiteral("bin/../../x") << false;
    QTest::newRow("dot") << QStringLiteral("./bin/x") << false;
    QTest::newRow("empty part") << QStringLiteral("bin//x") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\x") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestInstallazione::nomi()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(Installazione::nomeSicuro(name), safe);
}

void TestInstallazione::vecchia(InstallazioneProva& inst)
{
    inst.scrivi(QStringLiteral("bin/") + kNome, "#!/bin/sh\nexit 0\n", true);
    inst.scrivi(QStringLiteral("lib/libvecchia.so"), "vecchia");
    inst.scrivi(QStringLiteral("share/veltocad/dati.txt"), "dati installati");
    // Newer than the archive's copy: it is replaced all the same.
    const QByteArray path = QFile::encodeName(inst.radice() + QStringLiteral("/share/veltocad/dati.txt"));
    utimbuf future{4102444800, 4102444800};
    utime(path.constData(), &future);
}

void TestInstallazione::installaEDisfa()
{
    InstallazioneProva inst(kNome);
    vecchia(inst);
    const auto before = inst.istantanea();
    ScrittoreZip zip;
    zip.aggiungi(QStringLiteral("bin/") + kNome, "#!/bin/sh\necho nuova\n", 0100755);
    zip.aggiungi(QStringLiteral("share/veltocad/dati.txt"), "dati nuovi");
    zip.aggiungi(QStringLiteral("share/veltocad/Esempi/nuovo.vltc"), "esempio");
    const QString archive = inst.cartella() + QStringLiteral("/a.zip");
    QVERIFY(zip.scrivi(archive));

    {
        Installazione installation(inst.radice(), kNome);
        QCOMPARE(installation.installa(archive), QString());
        const QString root = inst.radice();
        QCOMPARE(leggi(root + QStringLiteral("/bin/") + kNome), QByteArray("#!/bin/sh\necho nuova\n"));
        QVERIFY(QFileInfo(installation.programma()).isExecutable());
        QCOMPARE(leggi(root + QStringLiteral("/share/veltocad/dati.txt")), QByteArray("dati nuovi"));
        QCOMPARE(leggi(root + QStringLiteral("/share/veltocad/Esempi/nuovo.vltc")), QByteArray("esempio"));
        QCOMPARE(leggi(root + QStringLiteral("/lib/libvecchia.so")), QByteArray("vecchia"));
        // The old program waits aside until the new one has started.
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/bin/") + kNome + QStringLiteral(".vecchio-aggiornamento")));
        QVERIFY(QDir(root).entryList({QStringLiteral(".aggiornamento-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
        // The new one could not start: everything comes back.
        installation.ripristina();
    }
    QCOMPARE(inst.istantanea(), before);

    Installazione installation(inst.radice(), kNome);
    QCOMPARE(installation.installa(archive), QString());
    installation.conferma();
    const auto after = inst.istantanea();
    QVERIFY(!after.contains(QStringLiteral("bin/") + kNome + QStringLiteral(".vecchio-aggiornamento")));
    QCOMPARE(after.size(), before.size() + 2); // the examples folder and its file
}

void TestInstallazione::rifiuti_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("refused");
    const QString program = QStringLiteral("bin/") + kNome;
    const auto con = [&](const QString& name, const QByteArray& data, quint32 mode) {
        ScrittoreZip zip;
        zip.aggiungi(program, "#!/bin/sh\n", 0100755);
        zip.aggiungi(name, data, mode);
        return zip.dati();
    };
    QTest::newRow("an entry up the tree") << con(QStringLiteral("../fuori.txt"), "x", 0100644)
                                          << QStringLiteral("L'archivio contiene un nome fuori dall'installazione");
    QTest::newRow("an absolute entry") << con(QStringLiteral("/tmp/fuori.txt"), "x", 0100644)
                                       << QStringLiteral("L'archivio contiene un nome fuori dall'installazione");
    QTest::newRow("a link") << con(QStringLiteral("lib/libx.so"), "/etc/passwd", 0120777)
                            << QStringLiteral("L'archivio contiene un collegamento");
    // A changed byte of data that unzip's own check finds.
    QByteArray broken = con(QStringLiteral("lib/libx.so"), QByteArray(200, 'y'), 0100644);
    broken[broken.indexOf(QByteArray(200, 'y')) + 50] = 'z';
    QTest::newRow("a bad entry") << broken << QStringLiteral("unzip ha rifiutato l'archivio");
    ScrittoreZip notExecutable;
    notExecutable.aggiungi(program, "#!/bin/sh\n", 0100644);
    QTest::newRow("a program that cannot run") << notExecutable.dati() << QStringLiteral("Impossibile avviare: ");
    QTest::newRow("not an archive") << QByteArray("<html></html>") << QStringLiteral("unzip ha rifiutato l'archivio");
}

void TestInstallazione::rifiuti()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, refused);
    InstallazioneProva inst(kNome);
    vecchia(inst);
    const auto before = inst.istantanea();
    const QString path = inst.cartella() + QStringLiteral("/a.zip");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(archive);
    f.close();
    Installazione installation(inst.radice(), kNome);
    const QString answer = installation.installa(path);
    QVERIFY2(answer.startsWith(refused), qPrintable(answer));
    QCOMPARE(inst.istantanea(), before);
    QVERIFY(!QFileInfo::exists(inst.cartella() + QStringLiteral("/fuori.txt")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/fuori.txt")));
}

QTEST_GUILESS_MAIN(TestInstallazione)
#include "tst_installazione.moc"
