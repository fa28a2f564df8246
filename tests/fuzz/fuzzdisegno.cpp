#include "fuzzdisegno.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "document/documento.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "elements/ctipolucrec.h"
#include "io/cserialize.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/odbase/oderror.h"
#include "scene/scene.h"
#include "testfloor.h"

void FuzzDisegno::importaDipingiRiapri(Documento* doc, CTipoLucRec* floor, OdDbDatabase* db, const QString& file,
                                        const OdString& block, double tolleranzaCurve)
{
    ExProtocolExtension converters;
    converters.initialize();
    try {
        DbDumper dumper(doc->scene(), floor, nullptr, file, 1, block, true, true, true);
        dumper.setTolleranzaCurve(tolleranzaCurve);
        dumper.dump(db, 0);
    } catch (const OdError&) {
        std::abort();
    }
    converters.uninitialize();
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        doc->scene()->render(&painter, QRectF(image.rect()), floor->mapRectToScene(floor->childrenBoundingRect()));
    }
    const QString path = QDir::temp().filePath(
        QStringLiteral("fuzz_disegno_%1.vltp").arg(QCoreApplication::applicationPid()));
    QString why;
    if (!CSerialize::saveLayer(path, doc->pnAtt, doc, &why)) {
        std::fprintf(stderr, "il piano importato non si salva: %s\n", qPrintable(why));
        std::abort();
    }
    // Read back as a floor is opened afterwards, the import's own gone: the
    // run's memory bound meets what each of the two takes, not both.
    removeTestFloor(doc, floor);
    doc->pnAtt = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGraphicsItem* again = CSerialize::loadLayer(path, doc->scene(), &why);
    QFile::remove(path);
    if (!again) {
        std::fprintf(stderr, "il piano salvato non si riapre: %s\n", qPrintable(why));
        std::abort();
    }
    auto* reopened = static_cast<CTipoLucRec*>(again);
    doc->mainHdl.removeAll(reopened);
    removeTestFloor(doc, reopened);
    doc->pnAtt = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
