#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include "core/globaliunit.h"
#include "core/statolettura.h"
#include "core/streamio.h"
#include "testenvironment.h"

namespace {

// Far deeper than the readers allow; each test stream has bytes to spare.
constexpr int kOltreIlLimite = 1000;

QByteArray bytes()
{
    return QByteArray(64, '\0');
}

// Enters the item tree until the limit stops it; answers the levels entered.
int livelliFinoAlLimite(QDataStream& in)
{
    int levels = 0;
    while (levels < kOltreIlLimite && StreamIO::enterNesting(in))
        ++levels;
    return levels;
}

} // namespace

// Each read keeps its own state: what one read met never reaches the next.
class TestStatoLettura : public QObject
{
    Q_OBJECT

private slots:
    void reasonBelongsToItsRead_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("second stops too")
            << QStringLiteral("primo motivo") << QStringLiteral("secondo motivo");
        QTest::newRow("second stops without reason") << QStringLiteral("primo motivo") << QString();
    }

    void reasonBelongsToItsRead()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QByteArray data = bytes();
        QDataStream a(data);
        a.setVersion(_DataStream_);
        StreamIO::stopRead(a, first);
        QCOMPARE(a.status(), QDataStream::ReadCorruptData);
        QCOMPARE(StreamIO::lastReadError(a), first);

        // The next read, nothing reset in between.
        QDataStream b(data);
        b.setVersion(_DataStream_);
        QVERIFY(StreamIO::lastReadError(b).isEmpty());
        if (second.isEmpty())
            b.setStatus(QDataStream::ReadCorruptData);
        else
            StreamIO::stopRead(b, second);
        QCOMPARE(StreamIO::lastReadError(b), second);
        // Within one read the first reason stays.
        StreamIO::stopRead(a, QStringLiteral("altro"));
        QCOMPARE(StreamIO::lastReadError(a), first);
    }

    void depthBelongsToItsRead()
    {
        const QByteArray data = bytes();
        QDataStream whole(data);
        const int limit = livelliFinoAlLimite(whole);
        QVERIFY(limit > 1 && limit < kOltreIlLimite);

        // A read that stopped half way down never climbs back out.
        QDataStream stopped(data);
        for (int i = 0; i < limit - 1; ++i)
            QVERIFY(StreamIO::enterNesting(stopped));
        QDataStream next(data);
        QCOMPARE(livelliFinoAlLimite(next), limit);
        QVERIFY(StreamIO::lastReadError(next).contains(QString::number(limit)));
        QCOMPARE(StreamIO::lastReadError(stopped), QString());
    }

    void leavingGivesBackTheLevel()
    {
        const QByteArray data = bytes();
        QDataStream in(data);
        const int limit = livelliFinoAlLimite(in);
        QDataStream again(data);
        for (int i = 0; i < 3 * limit; ++i) {
            QVERIFY(StreamIO::enterNesting(again));
            StreamIO::leaveNesting(again);
        }
        QCOMPARE(again.status(), QDataStream::Ok);
    }

    void stateGoesWithTheDevice()
    {
        auto* device = new QBuffer;
        QVERIFY(device->open(QIODevice::ReadOnly));
        QDataStream in(device);
        StreamIO::stopRead(in, QStringLiteral("motivo"));
        QPointer<StatoLettura> state = StatoLettura::di(in);
        QVERIFY(state);
        QCOMPARE(state->errore(), QStringLiteral("motivo"));
        in.setDevice(nullptr);
        delete device;
        QVERIFY(state.isNull());
        // No device, nothing to read and no state to keep.
        QCOMPARE(StreamIO::lastReadError(in), QString());
    }
};

VELTOCAD_TEST_MAIN(TestStatoLettura)
#include "tst_statolettura.moc"
