/*
 * Has the program save a shallow node to a temporary file, then swaps that node's bytes at the
 * file's end for those of a deep one, so header and tables come from a real save. The save has to
 * come first, since nodo writes with the style lists it leaves behind.
 */
#include "pezzoannidato.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "io/cserialize.h"

namespace {

// The node as the piece's writer puts it, with the style lists its last
// save made.
QByteArray nodo(Documento* window, QGraphicsItem* node)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    window->salvaApriOggetto = true;
    CSerialize::serializeGraphics(node, out);
    window->salvaApriOggetto = false;
    return bytes;
}

} // namespace

QByteArray pezzoSenzaLimite(Documento* window, QGraphicsItem* shallow, QGraphicsItem* deep)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pezzo"));
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(shallow);
    auto* floor = qgraphicsitem_cast<CTipoLucRec*>(shallow);
    const bool written = object ? CSerialize::saveLibraryObject(path, object, window, nullptr)
                                : floor && CSerialize::saveLayer(path, window->mainHdl.indexOf(floor), window);
    QFile file(path);
    if (!written || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray saved = file.readAll();
    const QByteArray tail = nodo(window, shallow);
    // The swap needs the node to be the last thing in the file and to serialise again to the same
    // bytes; otherwise the result is empty.
    if (!saved.endsWith(tail))
        return QByteArray();
    return saved.left(saved.size() - tail.size()) + nodo(window, deep);
}
