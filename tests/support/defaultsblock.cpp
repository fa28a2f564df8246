/*
 * Writes a document's defaults block to bytes and reads it back, with one fixed QDataStream
 * version on both sides so that the encodings agree.
 */
#include "defaultsblock.h"

#include "document/documento.h"
#include "core/globaliunit.h"

QByteArray defaultsBlock(Documento& w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    w.serializeDefault(out);
    return bytes;
}

QDataStream::Status readDefaults(Documento& w, const QByteArray& bytes, bool* atEnd)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    w.deserializeDefault(in);
    if (atEnd)
        *atEnd = in.atEnd();
    return in.status();
}
