#include "oddbrasterimage_dumper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QTransform>
#include <QVector3D>
#include <cmath>

#include "contestoconversione.h"
#include "core/messagehook.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipopixmaprec.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("OdDbRasterImage_Dumper", text);
}

// The file the user picks for an image the drawing does not find; empty
// when they would not look. A document without a window answers no.
QString cercaAltrove(const QString& name, Documento* window)
{
    if (!window)
        return QString();
    FinestraDocumento* finestra = window->finestra();
    if (!MessageHook::ask({tr("L'immagine %1 non è stata trovata").arg(name), tr("Procedo con la ricerca altrove?")}))
        return QString();
    QString filter = QStringLiteral("(");
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QLatin1Char(' ');
    filter += QStringLiteral(");;") + tr("All files (*.*)");
    const QString chosen = finestra->chiediImmagine(nullptr, tr("Open Image"), OdDbRasterImage_Dumper::lastFolder(), filter);
    if (!chosen.isEmpty())
        OdDbRasterImage_Dumper::lastFolder() = chosen;
    return chosen;
}
} // namespace

QString& OdDbRasterImage_Dumper::lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

void OdDbRasterImage_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    if (!contesto->importaImmagini)
        return;
    auto* image = OdDbRasterImage::safeCast(entity);
    OdGePoint3d o;
    OdGeVector3d u, v;
    image->getOrientation(o, u, v);
    if (!transform.isIdentity()) {
        const QVector3D to = transform.map(QVector3D(float(o.x), float(o.y), float(o.z)));
        const QVector3D tu = transform.mapVector(QVector3D(float(u.x), float(u.y), float(u.z)));
        const QVector3D tv = transform.mapVector(QVector3D(float(v.x), float(v.y), float(v.z)));
        o = OdGePoint3d(to.x(), to.y(), to.z());
        u = OdGeVector3d(tu.x(), tu.y(), tu.z());
        v = OdGeVector3d(tv.x(), tv.y(), tv.z());
    }
    // A definition erased or of another kind is as none.
    const OdDbObjectId defId = image->imageDefId();
    auto* def = defId.isNull() ? nullptr : OdDbRasterImageDef::cast(defId.openObject());
    if (!def)
        return;
    // A picture the kit holds in memory (a PDF page's) needs no file.
    const QImage held = def->image();
    QString source = def->sourceFileName().toQString();
    source.replace(QLatin1Char('\\'), QDir::separator());
    const QString drawing = image->database() ? image->database()->getFilename().toQString() : QString();
    // A relative name is looked for beside the drawing, without its folders.
    QString candidate = source;
    if (QFileInfo(source).isRelative())
        candidate = QFileInfo(drawing).absolutePath() + QDir::separator() + QFileInfo(source).fileName();
    Documento* window = parent->myDocument();
    if (held.isNull() && !utility::fileExists(candidate)) {
        candidate = cercaAltrove(QFileInfo(source).fileName(), window);
        if (candidate.isEmpty())
            return;
    }
    const QPixmap pixmap = held.isNull() ? QPixmap(candidate) : QPixmap::fromImage(held);
    if (pixmap.isNull())
        return;
    const double s = contesto->scala;
    const double a = std::atan2(u.y, u.x);
    const double sx = std::hypot(u.x, u.y) / pixmap.width();
    const double sy = std::hypot(v.x, v.y) / pixmap.height();
    const QPointF at((o.x + v.x) * s, -((o.y + v.y) * s));
    // Pixels scaled first, then turned.
    QTransform t;
    t.rotate(a * -57.29577951308232);
    t.scale(sx * s, sy * s);
    // A frame of no width or height, or beyond what a drawing holds, shows nothing.
    if (!(sx * s > 0) || !(sy * s > 0) || !StreamIO::misuraValida(t) || !StreamIO::misuraValida(at))
        return;
    auto* picture = new CTipoPixmapRec(pixmap, PennaEntita::genitore(parent));
    picture->setTransform(t);
    picture->setMyDocument(window);
    picture->setPosNoSignal(at);
    picture->aggiornaPos();
    picture->addHandles();
    picture->addLabels();
    picture->setSelectableMovable();
    picture->setZValue(contesto->zval);
}
