#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QVector>

#include <functional>

#include "core/globaliunit.h"

// The bytes a file stream writes for one value.
template <typename T>
QByteArray written(const T& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << value;
    return bytes;
}

// The bytes a writer puts on a file stream.
inline QByteArray writtenBy(const std::function<void(QDataStream&)>& writer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    writer(out);
    return bytes;
}

// The four lists (reals, integers, booleans, strings) an element record
// carries, as a file stream writes them.
QByteArray ownLists(const QVector<qreal>& reals, const QVector<int>& ints, const QVector<bool>& flags,
                    const QVector<QString>& texts = QVector<QString>());

// The forms a stream may write in, as rows of the columns "version",
// "order" and "precision": documents', little endian, single precision and
// an old version.
void addStreamFormRows();
// Puts out in the form of the current row.
void setStreamForm(QDataStream& out);

// Takes piece out of bytes when it stands there exactly once, after the
// start; false (bytes untouched) otherwise.
bool removeOnlyCopy(QByteArray& bytes, const QByteArray& piece);
