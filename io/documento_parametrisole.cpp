// The sun record in its own settings file, for start-up and the sun dialog.

#include "document/documento.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include "core/cartelleimpostazioni.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "io/cserialize.h"

// Writes the bare sun record, with no document series in front of it, so leggiParametriSoleDefault
// can start straight at the record's own version number.
void Documento::salvaParametriSoleDefault()
{
    CartelleImpostazioni::scrivi(CartelleImpostazioni::fileUtente(SUNLIGHT_SAVE),
                                 [this](QDataStream& out) { saveParametriSole(out); });
}

void Documento::leggiParametriSoleDefault()
{
    QFile file(CartelleImpostazioni::lookupA(SUNLIGHT_SAVE));
    // A file that cannot be opened is passed over without a message and leaves the sun values
    // untouched.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    leggiParametriSole(in);
    // leggiParametriSole assigns its values after the whole record has read well, so a truncated
    // file changes none of them.
    if (in.status() != QDataStream::Ok) {
        qCDebug(lcTraccia) << "sun file damaged:" << file.fileName();
        utility::alertMessage(QCoreApplication::translate("MainWindow",
                                                          "Il file dei parametri del sole \"%1\" è danneggiato: si "
                                                          "usano i parametri predefiniti.")
                                  .arg(QDir::toNativeSeparators(file.fileName())));
    }
}
