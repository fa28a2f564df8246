// The PDF page conversion: page 1 of the bytes written into a drawing
// database with the dialog's defaults, each entity read back, then turned
// into a floor of a document without a window, painted, saved as a floor
// file and opened again. A refused file adds nothing to the database.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "documentoprova.h"
#include "dwgdxf/costoimportazione.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "elements/ctipolucrec.h"
#include "fuzzdisegno.h"
#include "fuzzlettore.h"
#include "io/cserialize.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/odbase/oderror.h"
#include "platform/pdfkit/odpdfimportmodule.h"
#include "platform/memoriamacchina.h"
#include "platform/pdfkit/pdfimporterex.h"
#include "scene/scene.h"
#include "testfloor.h"

namespace {
void finito(double v)
{
    if (!std::isfinite(v))
        std::abort();
}

void leggi(OdDbEntity* e)
{
    // Each entity the importer writes must sit on a layer that opens.
    if (e->layerId().isNull() || !OdDbLayerTableRecord::cast(e->layerId().safeOpenObject()))
        std::abort();
    if (auto* c = OdDbCurve::cast(e)) {
        // A NaN or an infinity in either coordinate carries into the sum, so one test covers both.
        finito(c->getStartPoint().x + c->getStartPoint().y);
        finito(c->getEndPoint().x + c->getEndPoint().y);
    }
    if (auto* t = OdDbText::cast(e))
        finito(t->height() + t->rotation() + t->position().x + t->position().y);
    if (auto* im = OdDbRasterImage::cast(e)) {
        auto* def = OdDbRasterImageDef::cast(im->imageDefId().openObject());
        // Stricter than a reference to a picture on disk: the definition must exist and already
        // hold the pixels.
        if (!def || def->image().isNull())
            std::abort();
    }
}

// Turns the model space into a new floor of a document kept for the whole process. The floor is
// appended first, because its index in the list becomes the current floor.
void converti(OdDbDatabase* db)
{
    static DocumentoProva* doc = new DocumentoProva;
    CTipoLucRec* floor = addTestFloor(doc);
    doc->mainHdl.append(floor);
    doc->pnAtt = doc->mainHdl.indexOf(floor);
    // The curve tolerance is computed from 254.0, the same figure given to the importer as
    // "Scaling"; the two have to change together.
    FuzzDisegno::importaDipingiRiapri(
        doc, floor, db, QStringLiteral("fuzz.pdf"),
        OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject())->getName(),
        PdfImporterEx::tolleranzaCurve(254.0));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzLettore::prepara();
    static ExHostAppServices services;
    FuzzLettore::setUltimoAccettato(false);
    const QString input = QDir::temp().filePath(QStringLiteral("fuzz_pdf_%1.pdf").arg(QCoreApplication::applicationPid()));
    {
        // The importer takes a path and not bytes, so the input goes through a file, closed at the
        // end of this scope before it is read.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    OdDbDatabasePtr db = services.createDatabase(true, OdDb::kEnglish);
    // A new database already holds objects, its model space among them, so a refusal is compared
    // with this count and not with zero.
    const int before = db->numObjects();
    std::unique_ptr<PdfImporterEx> importer = OdPdfImportModule::load(OdString("TD_PdfImport"))->create();
    PdfImportProperties* p = importer->properties();
    p->putAt(QStringLiteral("Database"), QVariant::fromValue(db.get()));
    p->putAt(QStringLiteral("PdfPath"), input);
    p->putAt(QStringLiteral("PageNumber"), 1u);
    p->putAt(QStringLiteral("Scaling"), 254.0);
    p->putAt(QStringLiteral("Rotation"), 0.0);
    // Has to be set before import() runs. The cap on segments follows from a memory figure, so it
    // is not a constant.
    importer->setSegmentiMassimi(CostoImportazione::segmentiIn(MemoriaMacchina::attuale().massima));
    const int code = importer->import();
    // Removed before the result is judged, so the aborts below leave no file behind; a crash
    // inside import() does.
    QFile::remove(input);
    if (code != OdPdfImport::success) {
        // A refusal must not leave half a page: the object count has to be the one taken before
        // the import.
        if (db->numObjects() != before)
            std::abort();
        return 0;
    }
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    // Success with an empty model space counts as a failure, so a page with nothing to draw has to
    // be refused by the importer.
    if (!model || model->entities().empty())
        std::abort();
    for (const OdDbObjectId& id : model->entities()) {
        auto* e = OdDbEntity::cast(id.safeOpenObject());
        if (!e)
            std::abort();
        leggi(e);
    }
    converti(db.get());
    // Set last, once the entities were read and the floor was converted; the refusals above leave
    // the flag false.
    FuzzLettore::setUltimoAccettato(true);
    return 0;
}
