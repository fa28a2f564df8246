#pragma once

#include <QByteArray>
#include <QDataStream>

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

// Takes piece out of bytes when it stands there exactly once, after the
// start; false (bytes untouched) otherwise.
bool removeOnlyCopy(QByteArray& bytes, const QByteArray& piece);
