// The memory the process may still take: the machine's free and whole
// memory, within the address-space and data limits the process runs under,
// and a test's machine put in place and taken away.
#include <QtTest>

#include <sys/resource.h>

#include "platform/memoriamacchina.h"

namespace {

qint64 campoKiB(const QByteArray& table, const QByteArray& key)
{
    for (const QByteArray& line : table.split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).simplified().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

QByteArray leggi(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr qint64 kMega = 1024 * 1024;

} // namespace

class TestMemoriaMacchina : public QObject
{
    Q_OBJECT

private slots:
    void theMachinesOwnMemory();
    void withinTheProcessLimits_data();
    void withinTheProcessLimits();
    void aTestsMachineInPlace();
};

void TestMemoriaMacchina::theMachinesOwnMemory()
{
    const QByteArray info = leggi("/proc/meminfo");
    const qint64 total = campoKiB(info, "MemTotal:");
    if (total <= 0)
        QSKIP("no /proc/meminfo here");
    const MemoriaMacchina::Misura m = MemoriaMacchina::leggi();
    QVERIFY(m.libera > 0);
    QVERIFY(m.libera <= m.massima);
    // Free now is a part of the whole, swap added to the whole; a limit of
    // the process or its group may take both lower.
    QVERIFY(m.massima <= total + std::max<qint64>(0, campoKiB(info, "SwapTotal:")));
    QVERIFY(m.libera <= total);
}

void TestMemoriaMacchina::withinTheProcessLimits_data()
{
    QTest::addColumn<int>("resource");
    QTest::addColumn<QByteArray>("held");
    QTest::newRow("address space") << int(RLIMIT_AS) << QByteArray("VmSize:");
    QTest::newRow("data") << int(RLIMIT_DATA) << QByteArray("VmData:");
}

void TestMemoriaMacchina::withinTheProcessLimits()
{
    QFETCH(int, resource);
    QFETCH(QByteArray, held);
    const qint64 now = campoKiB(leggi("/proc/self/status"), held);
    if (now <= 0)
        QSKIP("no /proc/self/status here");
    rlimit before{};
    QCOMPARE(getrlimit(resource, &before), 0);
    // 512 MB more than the process holds: nothing is allocated meanwhile.
    const qint64 room = 512 * kMega;
    const rlimit limit{rlim_t(now + room), before.rlim_max};
    if (before.rlim_max != RLIM_INFINITY && limit.rlim_cur > before.rlim_max)
        QSKIP("the hard limit is already lower");
    QCOMPARE(setrlimit(resource, &limit), 0);
    const MemoriaMacchina::Misura m = MemoriaMacchina::leggi();
    QCOMPARE(setrlimit(resource, &before), 0);
    // What the reading itself took comes off the room.
    QVERIFY2(m.massima <= room && m.massima > room - 64 * kMega, qPrintable(QString::number(m.massima)));
    QVERIFY(m.libera <= m.massima);
}

void TestMemoriaMacchina::aTestsMachineInPlace()
{
    const MemoriaMacchina::Lettura before = MemoriaMacchina::setLetturaPerProve([] {
        return MemoriaMacchina::Misura{3 * kMega, 7 * kMega};
    });
    QVERIFY(!before);
    QCOMPARE(MemoriaMacchina::attuale().libera, 3 * kMega);
    QCOMPARE(MemoriaMacchina::attuale().massima, 7 * kMega);
    const MemoriaMacchina::Lettura test = MemoriaMacchina::setLetturaPerProve(nullptr);
    QVERIFY(test);
    QCOMPARE(test().libera, 3 * kMega);
    // The real machine's again.
    QVERIFY(MemoriaMacchina::attuale().massima > 7 * kMega);
}

QTEST_APPLESS_MAIN(TestMemoriaMacchina)
#include "tst_memoriamacchina.moc"
