// The drawing kit's DXF reader: any bytes either raise OdError or give a
// database whose every layout, block and entity can be walked and read.
// An accepted drawing is then imported, each layout into a floor of a
// document without a window through the converters the program uses,
// painted, saved as a floor file and opened again.
#include <cmath>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <cstdio>

#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/odbase/oderror.h"
#include "documentoprova.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "elements/ctipolucrec.h"
#include "fuzzdisegno.h"
#include "fuzzlettore.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "testfloor.h"

namespace {
void finito(double v)
{
    // Rejects NaN as well as both infinities; abort() is what makes the fuzzer keep the input as a
    // finding.
    if (!std::isfinite(v))
        std::abort();
}

void punto(const OdGePoint3d& p)
{
    finito(p.x);
    finito(p.y);
    finito(p.z);
}

void leggiEntita(OdDbEntity* e, int profondita);

// Reads the block's entities in draw order and follows each block reference into the block it
// inserts. A null block, such as a reference whose record does not open, is passed over and is no
// failure. The caller owns visti and shares it across layouts.
void leggiBlocco(OdDbBlockTableRecord* block, int profondita, QSet<OdDbBlockTableRecord*>& visti)
{
    // Each block is walked once: one that inserts itself, or is inserted
    // many times, costs no more.
    if (!block || visti.contains(block))
        return;
    // Marked before the entities are walked, not after: with A inserting B and B inserting A, the
    // second visit to A must already find it here, or the recursion would not end.
    visti.insert(block);
    OdDbObjectIdArray ids;
    block->getSortentsTable(true)->getFullDrawOrder(ids);
    for (const OdDbObjectId& id : ids) {
        auto* e = OdDbEntity::cast(id.safeOpenObject());
        if (!e)
            std::abort();
        leggiEntita(e, profondita);
        if (auto* ref = OdDbBlockReference::cast(e))
            leggiBlocco(OdDbBlockTableRecord::cast(ref->blockTableRecord().openObject()), profondita + 1, visti);
    }
}

void leggiEntita(OdDbEntity* e, int)
{
    // An entity must name a layer, and that id must open as a layer record; the reads after this
    // one only have to return without failing.
    if (e->layerId().isNull() || !OdDbLayerTableRecord::cast(e->layerId().safeOpenObject()))
        std::abort();
    (void)e->color().colorIndex();
    (void)e->linetype().toQString();
    (void)e->queryX(OdDbEntity::desc());
    // The casts are separate tests and not an else chain, so an entity that answers to several
    // types goes through the checks of each.
    if (auto* c = OdDbCurve::cast(e)) {
        punto(c->getStartPoint());
        punto(c->getEndPoint());
    }
    if (auto* pl = OdDbPolyline::cast(e)) {
        for (int i = 0; i < pl->numVerts(); ++i) {
            double a = 0, b = 0;
            pl->getWidthsAt(i, a, b);
            // Each value alone: two finite widths of 1e308 add up to inf.
            finito(pl->getPointAt(i).x);
            finito(pl->getBulgeAt(i));
            finito(a);
            finito(b);
        }
    }
    if (auto* pb = OdDbPolylineBase::cast(e)) {
        for (const OdDbObjectId& id : pb->vertexIterator()) {
            auto* v = OdDbVertex::cast(id.safeOpenObject());
            if (!v)
                std::abort();
            punto(v->position());
            if (auto* f = OdDbFaceRecord::cast(v))
                (void)(f->getVertexAt(0) + f->getVertexAt(3));
        }
    }
    if (auto* h = OdDbHatch::cast(e)) {
        for (int i = 0; i < h->numLoops(); ++i) {
            const OdDbHatchLoop& loop = h->getLoopAt(i);
            // Bulges run parallel to the vertices, one for each: a loop of 4 vertices needs 4
            // bulges, straight sides included.
            if (loop.vertices.size() != loop.bulges.size())
                std::abort();
        }
        for (int i = 0; i < h->numPatternDefinitions(); ++i) {
            OdHatchPatternLine line;
            h->getPattern(i, line);
        }
    }
    if (auto* r = OdDbBlockReference::cast(e)) {
        for (const OdDbObjectId& id : r->attributeIterator()) {
            auto* a = OdDbAttribute::cast(id.safeOpenObject());
            if (!a)
                std::abort();
            (void)a->tag().toQString();
            // The multi-line contents are asked for only after this test, since a plain attribute
            // need not have any.
            if (a->isMTextAttribute())
                (void)a->getMTextAttribute()->contents().toQString();
        }
    }
    if (auto* t = OdDbText::cast(e))
        (void)t->textString().toQString();
    if (auto* m = OdDbMText::cast(e))
        finito(m->rotation());
    if (auto* im = OdDbRasterImage::cast(e)) {
        OdGePoint3d o;
        OdGeVector3d u, v;
        im->getOrientation(o, u, v);
        // A picture without a definition is accepted here; the file name is read only where there
        // is one.
        if (auto* def = OdDbRasterImageDef::cast(im->imageDefId().openObject()))
            (void)def->sourceFileName().toQString();
    }
    if (auto* s = OdDbSolid::cast(e)) {
        OdGePoint3d p;
        for (int i = 0; i < 4; ++i)
            s->getPointAt(i, p);
    }
}
// Imports one block, by name, as a new floor. The document is created once and kept for the life
// of the process, so successive layouts and inputs work on the same one.
void importa(OdDbDatabase* db, const QString& block)
{
    FuzzLettore::prepara();
    static DocumentoProva* doc = new DocumentoProva;
    CTipoLucRec* floor = addTestFloor(doc);
    doc->mainHdl.append(floor);
    // Looked up after the append: before it, indexOf() would give -1 and the document would have
    // no valid current floor.
    doc->pnAtt = doc->mainHdl.indexOf(floor);
    FuzzDisegno::importaDipingiRiapri(doc, floor, db, QStringLiteral("fuzz.dxf"), OdString(block));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ExHostAppServices services;
    // Cleared before reading, so that an early return leaves the input marked as refused; it turns
    // true only after the last import.
    FuzzLettore::setUltimoAccettato(false);
    OdDbDatabasePtr db;
    try {
        db = services.readBuffer(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    } catch (const OdError& e) {
        // A refusal has to say why. Only OdError counts as one: an exception of another type is
        // not caught and ends the process.
        if (e.description().isEmpty())
            std::abort();
        return 0;
    }
    // Every layout has its block, and every block is walked through them.
    auto* layouts = OdDbDictionary::cast(db->getLayoutDictionaryId().safeOpenObject());
    // An accepted database must have both a layout dictionary and a model space, even when the
    // file named neither.
    if (!layouts || db->getModelSpaceId().isNull())
        std::abort();
    QSet<OdDbBlockTableRecord*> visti;
    // Reads every layout's block before the first import, so a fault in the database itself shows
    // up without the converters being involved. Entries that are not layouts are skipped.
    for (const auto& entry : layouts->entries()) {
        auto* layout = OdDbLayout::cast(entry.second.openObject());
        if (!layout)
            continue;
        leggiBlocco(OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().openObject()), 0, visti);
    }
    // Goes by layout and not by visti, so blocks reached only through an insertion are not
    // imported as floors of their own.
    for (const auto& entry : layouts->entries()) {
        auto* layout = OdDbLayout::cast(entry.second.openObject());
        auto* block = layout ? OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().openObject()) : nullptr;
        if (block)
            importa(db.get(), toQString(block->getName()));
    }
    FuzzLettore::setUltimoAccettato(true);
    return 0;
}
