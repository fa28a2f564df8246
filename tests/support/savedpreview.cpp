#include "savedpreview.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>

#include "io/cserialize.h"

QByteArray pastPreview(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    // The header is written before the stream takes the documents' version.
    QDataStream in(&buffer);
    bool hasPreview = false;
    in >> hasPreview;
    if (hasPreview) {
        QImage preview;
        in >> preview;
    }
    if (in.status() != QDataStream::Ok)
        return QByteArray();
    return file.mid(int(buffer.pos()));
}

QByteArray savedPastPreview(Documento* window, const QString& file)
{
    if (!CSerialize::saveGraphics(file, window))
        return QByteArray();
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? pastPreview(in.readAll()) : QByteArray();
}
