#include "dbfiller.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipopixmaprec.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"

QString DbFiller::nomeImmagine(const QString& fileName, const QString& ext, quint64 numero)
{
    // A counter of the export, not the element's address: files handed to
    // others tell nothing of the process that wrote them.
    return QFileInfo(fileName).baseName()
           + QStringLiteral("_VLTC_0x%1.%2").arg(numero, 16, 16, QLatin1Char('0')).arg(ext);
}

void DbFiller::scriviImmagine(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                              CTipoPixmapRec* picture, const QString& fileName, const QString& ext)
{
    const QString nome = nomeImmagine(fileName, ext, ++m_immaginiEsportate);
    const QString percorso = QFileInfo(fileName).dir().path() + QDir::separator() + nome;
    const QString relativo = QStringLiteral(".") + QDir::separator() + nome;
    const QPixmap pixmap = picture->pixmap();
    // No definition may name a file that is not there.
    if (!pixmap.save(percorso, ext.toUpper().toLatin1().constData(), -1)) {
        ++m_immaginiNonScritte;
        return;
    }
    auto* dizionario =
        OdDbDictionary::safeCast(OdDbRasterImageDef::createImageDictionary(db).safeOpenObject(OdDb::kForWrite));
    auto* definizione = db->addObject<OdDbRasterImageDef>();
    definizione->setOwnerId(dizionario->objectId());
    dizionario->setAt(OdString(relativo), definizione->objectId());
    definizione->setSourceFileName(OdString(relativo));
    definizione->setSize(OdGePoint2d(pixmap.width(), pixmap.height()));

    auto entity = OdDbRasterImage::createObject();
    OdDbRasterImage* image = entity.get();
    block->appendOdDbEntity(std::move(entity));
    image->setImageDefId(definizione->objectId());

    // The corners top left, top right, bottom right, bottom left: the
    // picture's turn and scales reach the drawing through u and v.
    const QPolygonF q = picture->mapToScene(picture->boundingRect());
    const double f = window->FormatLunghezza()->fattoreConversione();
    const OdGeVector3d u((q.at(2).x() - q.at(3).x()) * f, (q.at(3).y() - q.at(2).y()) * f, 0);
    const OdGeVector3d v((q.at(0).x() - q.at(3).x()) * f, (q.at(3).y() - q.at(0).y()) * f, 0);
    image->setOrientation(puntoEsportato(window, q.at(3)), u, v);
    image->setDisplayOpt(OdDbRasterImage::kShow, true);
    image->setDisplayOpt(OdDbRasterImage::kShowUnAligned, true);
    image->setDisplayOpt(OdDbRasterImage::kClip, true);
    image->setDisplayOpt(OdDbRasterImage::kTransparent, false);
}
