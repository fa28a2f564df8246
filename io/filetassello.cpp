#include "io/filetassello.h"

#include <initializer_list>

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/streamio.h"
#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include "styles/ctipotassellofill.h"

namespace {

// Series numbers start here; anything else in front is not a tile file.
constexpr qint32 kSerieMinima = 100;

QString testo(const char* text)
{
    return QCoreApplication::translate("FileTassello", text);
}

} // namespace

bool FileTassello::salva(Documento& document, CTipoTasselloFill& tile, const QString& path, QString* error)
{
    // The document's own fill indices, never a floor file's positions.
    const bool subset = document.salvaApriOggetto;
    document.salvaApriOggetto = false;
    const bool ok = CartelleImpostazioni::scrivi(
        path,
        [&tile](QDataStream& out) {
            out << qint32(serieDocumento);
            tile.serialize(out);
        },
        error);
    document.salvaApriOggetto = subset;
    return ok;
}

CTipoTasselloFill* FileTassello::leggi(Documento& document, QIODevice& device, QString* error)
{
    QDataStream in(&device);
    in.setVersion(_DataStream_);
    qint32 serie = 0;
    in >> serie;
    if (in.status() != QDataStream::Ok || serie < kSerieMinima || serie > serieDocumento) {
        if (error)
            *error = testo("non è un file tassello");
        return nullptr;
    }
    document.setFileVersion(serie);
    // The tile's drawing is read on top of the stacking, which a refusal
    // leaves as it was.
    Scene* scene = document.scene();
    const double top = scene ? scene->zValueMassimo() : 0;
    auto* tile = new CTipoTasselloFill(document.oggetto(), &CTipoObjRec::nuovoTassello);
    tile->deserialize(in);
    document.setFileVersion(serieDocumento);

    bool ok = in.status() == QDataStream::Ok && tile->oggetto;
    for (double value : {tile->offsetIniX, tile->offsetIniY, tile->offsetTasselloX, tile->offsetTasselloY,
                         tile->coeffDefX, tile->coeffDefY, tile->coeffScala, tile->angolo})
        ok = ok && StreamIO::misuraValida(value);
    // One tile per file: anything after it is not ours.
    ok = ok && in.atEnd();
    if (!ok) {
        if (error) {
            const QString why = StreamIO::lastReadError(in);
            *error = why.isEmpty() ? testo("file danneggiato") : why;
        }
        delete tile->oggetto;
        delete tile;
        if (scene)
            scene->setzValueMassimo(top);
        return nullptr;
    }
    return tile;
}
