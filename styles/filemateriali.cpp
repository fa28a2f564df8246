/*
 * Reads and writes lists of materials in two layouts: a plain one with a count and its records,
 * and the library's, whose count includes a slot 0 that has no record. Both readers share one
 * record loop that hands over its materials only when all of them were read. Loading takes the
 * chosen library file and, when that is an older one, adds the advanced materials; saving writes
 * the document's library to the user's file for its language.
 */
#include "styles/filemateriali.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/streamio.h"
#include "document/documento.h"
#include "styles/ctipomateriale.h"

namespace {

QString tr(const char* text)
{
    // These functions belong to no QObject, so the translation context is given by name.
    return QCoreApplication::translate("FileMateriali", text);
}

QString danneggiato(const QString& path)
{
    return tr("Il file dei materiali %1 è danneggiato: nessun materiale letto.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

bool FileMateriali::leggiRecord(QDataStream& in, qint32 count, QObject* parent,
                                QVector<CTipoMateriale*>& read)
{
    QVector<CTipoMateriale*> made;
    for (qint32 i = 0; i < count; ++i) {
        auto* material = new CTipoMateriale(parent);
        material->deserialize(in);
        made.append(material);
        // The status is tested after each record, so a damaged one ends the loop at once;
        // everything made so far is deleted and read stays as it was.
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(made);
            return false;
        }
    }
    read += made;
    return true;
}

bool FileMateriali::leggiMats(QIODevice& device, QObject* parent, QVector<CTipoMateriale*>& read)
{
    QDataStream in(&device);
    in.setVersion(_DataStream_);
    qint32 count = 0;
    return StreamIO::readCount(in, count, kMaterialeBytes) && leggiRecord(in, count, parent, read);
}

void FileMateriali::scriviMats(QDataStream& out, const QVector<CTipoMateriale*>& materials)
{
    out << qint32(materials.size());
    for (CTipoMateriale* material : materials)
        material->serialize(out);
}

void FileMateriali::scriviDefault(QDataStream& out, const QVector<CTipoMateriale*>& library)
{
    // Five slots write the count 5 and four records; leggiDefault takes the one off again.
    out << qint32(library.size());
    for (int i = 1; i < library.size(); ++i)
        library[i]->serialize(out);
}

bool FileMateriali::leggiDefault(QDataStream& in, QObject* parent, QVector<CTipoMateriale*>& read)
{
    qint32 count = 0;
    // A library with slot 0 alone has the count 1 and no record bytes, so the size test is made
    // below, on the records.
    if (!StreamIO::readCount(in, count, 0))
        return false;
    // The count holds slot 0; the records must fit in the bytes left.
    const qint32 records = qMax(count - 1, 0);
    QIODevice* device = in.device();
    const qint64 left = device ? device->bytesAvailable() : 0;
    if (qint64(records) > left / kMaterialeBytes) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QVector<CTipoMateriale*> made;
    // The temporaries have no parent: on failure leggiRecord has already deleted them, and on
    // success they are deleted once their copies, made with parent, are in read.
    if (!leggiRecord(in, records, nullptr, made))
        return false;
    for (CTipoMateriale* record : qAsConst(made))
        read.append(new CTipoMateriale(record, parent));
    qDeleteAll(made);
    return true;
}

FileMateriali::Lettura FileMateriali::leggiCatena(Documento& document)
{
    Lettura result;
    const QString language = document.LINGUAGGIO_SAVE;
    bool older = false;
    const QString chosen =
        CartelleImpostazioni::lookupM(language, MATERIALS_SAVE, OLD_MATERIALS_SAVE, &older);
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.aperto = true;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    if (!leggiDefault(in, document.oggetto(), result.materiali)) {
        result.rifiutato = true;
        result.errore = danneggiato(chosen);
        return result;
    }
    if (!older)
        return result;
    const QString extra = CartelleImpostazioni::fileRisorseLingua(language, ADVANCED_MATERIALS);
    QFile advanced(extra);
    if (extra.isEmpty() || !advanced.open(QIODevice::ReadOnly))
        return result;
    // Damage here sets only the message: the library's materials already read stay in the result,
    // and rifiutato is left alone.
    if (!leggiMats(advanced, document.oggetto(), result.materiali))
        result.errore = danneggiato(extra);
    return result;
}

bool FileMateriali::salvaDefault(Documento& document, QString* error)
{
    const QString path = CartelleImpostazioni::fileUtenteLingua(document.LINGUAGGIO_SAVE, MATERIALS_SAVE);
    if (path.isEmpty()) {
        if (error)
            *error = tr("cartella della lingua non valida");
        return false;
    }
    return CartelleImpostazioni::scrivi(
        path, [&document](QDataStream& out) { scriviDefault(out, document.materiale); }, error);
}
