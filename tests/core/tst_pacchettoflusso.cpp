#include "core/pacchettoflusso.h"

#include <QtTest>

#include <limits>

#include "streambytes.h"
#include "testenvironment.h"

class TestPacchettoFlusso : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheStream_data();
    void writesAsTheStream();
};

void TestPacchettoFlusso::writesAsTheStream_data()
{
    addStreamFormRows();
}

// Every kind of value gathered and written in one go gives the bytes of the
// same values streamed one by one, and what is streamed after it follows;
// a record longer than what is gathered at once too (a long text, a long
// list).
void TestPacchettoFlusso::writesAsTheStream()
{
    const QString nullString;
    const QString empty(QLatin1String(""));
    const QString text = QString::fromUtf8("Muro è 𝄞 €");
    const QVector<double> reals{1.5, -0.0, std::numeric_limits<double>::quiet_NaN(), 1e-310};
    const QVector<int> ints{0, -1, 2147483647};
    const QVector<bool> flags{true, false, true};
    const QVector<QString> strings{text, nullString, empty};
    const QString longText = QString(900, QChar(0x20ac)) + text;
    QVector<double> longReals(333);
    for (int i = 0; i < longReals.size(); ++i)
        longReals[i] = i * 0.25 - 7;
    auto stream = [&](QByteArray& bytes) {
        auto out = std::make_unique<QDataStream>(&bytes, QIODevice::WriteOnly);
        setStreamForm(*out);
        return out;
    };
    QByteArray one, packed;
    {
        auto out = stream(one);
        *out << qint16(-7) << qint32(123456) << true << 2.25 << nullString << empty << text << reals << ints
             << flags << strings << QVector<double>() << QVector<QString>() << longText << qint16(5)
             << longReals << qint32(99);
    }
    {
        auto out = stream(packed);
        {
            PacchettoFlusso record(*out);
            record << qint16(-7) << qint32(123456) << true << 2.25 << nullString << empty << text << reals
                   << ints << flags << strings << QVector<double>() << QVector<QString>() << longText
                   << qint16(5) << longReals;
        }
        *out << qint32(99);
        QCOMPARE(out->status(), QDataStream::Ok);
    }
    QCOMPARE(packed.toHex(), one.toHex());
}

VELTOCAD_TEST_MAIN(TestPacchettoFlusso)
#include "tst_pacchettoflusso.moc"
