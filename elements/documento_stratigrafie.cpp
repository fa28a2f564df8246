// The stratigraphy library's default file.

#include "document/documento.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "core/tracce.h"

// Returns false, with nothing written, when no user path is available. A failed write is logged
// with its path and error text.
bool Documento::salvaStratigrafieDefault()
{
    const QString path = CartelleImpostazioni::fileUtenteLingua(LINGUAGGIO_SAVE, STRATIGRAFIE_SAVE);
    if (path.isEmpty())
        return false;
    QString error;
    const bool ok = CartelleImpostazioni::scrivi(
        path, [this](QDataStream& out) { saveStratigrafie(out); }, &error);
    if (!ok)
        qCDebug(lcTraccia) << "stratigraphy file not written:" << path << error;
    return ok;
}

bool Documento::leggiFileStratigrafie(QIODevice& file)
{
    // Copies the pointers, not the objects: that is enough to put the list back after a failed
    // read.
    const QVector<CTipoStratigrafia*> before = stratigrafia;
    const LunghezzeListe lengths = lunghezzeListe();
    QDataStream in(&file);
    // Set before loading, since the version decides how Qt types are decoded.
    in.setVersion(_DataStream_);
    loadStratigrafie(in);
    if (in.status() == QDataStream::Ok)
        return true;
    // What the damaged file brought is nobody's yet: it goes.
    for (CTipoStratigrafia* read : qAsConst(stratigrafia)) {
        // The layers go first: once the stratigraphy is deleted, its list can no longer be
        // reached.
        qDeleteAll(read->listaStrati);
        delete read;
    }
    stratigrafia = before;
    tornaALunghezze(lengths);
    return false;
}
