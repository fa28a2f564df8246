/*
 * Helpers for tests that compare or edit QDataStream output byte by byte. addStreamFormRows
 * belongs in a test's data function and setStreamForm in the test itself, where it fetches the
 * three columns of the current row.
 */
#include "streambytes.h"

#include <QtTest>

void addStreamFormRows()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("precision");
    // The columns are declared as int and QTest checks the type of each value, so the enum values
    // are converted.
    const int big = QDataStream::BigEndian;
    const int dbl = QDataStream::DoublePrecision;
    QTest::newRow("documents") << int(QDataStream::Qt_5_15) << big << dbl;
    QTest::newRow("little endian") << int(QDataStream::Qt_5_15) << int(QDataStream::LittleEndian) << dbl;
    QTest::newRow("single precision")
        << int(QDataStream::Qt_5_15) << big << int(QDataStream::SinglePrecision);
    QTest::newRow("old version") << int(QDataStream::Qt_4_0) << big << dbl;
}

void setStreamForm(QDataStream& out)
{
    QFETCH(int, version);
    QFETCH(int, order);
    QFETCH(int, precision);
    out.setVersion(version);
    out.setByteOrder(QDataStream::ByteOrder(order));
    out.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
}

bool removeOnlyCopy(QByteArray& bytes, const QByteArray& piece)
{
    const int at = bytes.indexOf(piece);
    // Searching on from at + 1 also finds an overlapping copy: "aa" in "xaaa" stands at 1 and at
    // 2, so nothing is removed.
    if (at <= 0 || bytes.indexOf(piece, at + 1) != -1)
        return false;
    bytes.remove(at, piece.size());
    return true;
}

QByteArray ownLists(const QVector<qreal>& reals, const QVector<int>& ints, const QVector<bool>& flags,
                    const QVector<QString>& texts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version decides how the values are encoded, so it is set before the first one is
    // written.
    out.setVersion(_DataStream_);
    out << reals << ints << flags << texts;
    return bytes;
}
