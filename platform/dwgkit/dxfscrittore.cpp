// The sections of a written DXF file, its header, tables, blocks and objects.
#include "dxfscrittore.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <cmath>

#include "exhostappservices.h"
#include "odwrfilebuf.h"

namespace {
// Writes a database as a DXF file, section by section, leaving out what the chosen version cannot
// hold. scrivi drives it all: it counts the entities, gathers the hatch reactors, then writes
// header, classes, tables, blocks, entities and objects in that order to m_out. Objects that exist
// only in the file take handles from nuovo, counted in m_prossimo from the database's own seed, so
// the seed in the header is a placeholder filled in at the end. blocchiDaScrivere decides which
// blocks go out, and the count, the block records and the block section all rely on it giving the
// same list. What had to be dropped is tallied in m_omessi and returned.
constexpr double kGradi = 180.0 / M_PI;

// Null stands for UTF-8, which is used from vAC21 on; header tests m_codec for the same reason.
// Older versions get the codec of the drawing's code page.
QTextCodec* codecDi(OdDb::DwgVersion version, const OdString& codePage)
{
    if (version >= OdDb::vAC21)
        return nullptr; // UTF-8
    QString nome = codePage.toQString();
    // Qt knows these code pages under another prefix: "ANSI_1250" loses its first five characters
    // and becomes "windows-1250". Other names are tried as they are.
    if (nome.startsWith(QLatin1String("ANSI_"), Qt::CaseInsensitive))
        nome = QStringLiteral("windows-") + nome.mid(5);
    QTextCodec* codec = QTextCodec::codecForName(nome.toLatin1());
    // A code page that Qt does not know falls back to windows-1252, so null keeps its one meaning.
    return codec ? codec : QTextCodec::codecForName("windows-1252");
}
} // namespace

// m_out takes m_codec in its initializer, so m_codec has to be declared before m_out in the class:
// members are initialized in declaration order, not in the order of this list.
DxfScrittore::DxfScrittore(OdDbDatabase& db, OdWrFileBuf* file, OdDb::SaveType type, OdDb::DwgVersion version,
                           ExHostAppServices* progress)
    : m_db(db)
    , m_file(file)
    , m_type(type)
    , m_version(version)
    , m_progress(progress)
    , m_codec(codecDi(version, db.getDWGCODEPAGE()))
    , m_out(file, type == OdDb::kDxb, version < OdDb::vAC12, m_codec)
{
}

DxfScrittore::~DxfScrittore() = default;

// Subclass markers exist only from R13 on; callers can use this without testing the version.
void DxfScrittore::sotto(const char* classe)
{
    if (r13())
        m_out.testo(100, classe);
}

// Called once for each entity in a block's list, whether it was written or not, and moves the
// meter by whole percents. With 250 entities the first two calls give 0 and the third gives 1.
void DxfScrittore::passo()
{
    ++m_fatte;
    const int passi = int(m_fatte * 100 / m_totale);
    // A loop, because one entity can be worth several percent: with three in all, the first call
    // moves the meter 33 times. It stops at 100.
    while (m_progress && m_passi < passi && m_passi < 100) {
        ++m_passi;
        m_progress->meterProgress();
    }
}

// Does the whole save and can reach the file only in this order: handles are handed out along the
// way, and the seed is known when the last section is done.
OdDbWriteOmissions DxfScrittore::scrivi()
{
    // Starting at the database's seed keeps the handles made for the file clear of those its
    // objects already have.
    m_prossimo = m_db.handseed().value();
    const auto blocchi = blocchiDaScrivere();
    m_totale = 0;
    // Erased entities are counted too, which fits passo being called for them as well.
    for (const OdDbBlockTableRecord* b : blocchi)
        m_totale += qint64(b->entities().size());
    // passo divides by this, so a drawing without entities must not leave it at zero.
    m_totale = qMax<qint64>(m_totale, 1);
    // Hatches tell their boundary objects that they follow them.
    for (const OdDbBlockTableRecord* b : blocchi) {
        // Has to be finished before any entity is written, because a boundary object may come
        // earlier in the file than the hatch that follows it.
        for (const OdDbObjectId& id : b->entities()) {
            if (auto* t = OdDbHatch::cast(id.openObject()); t && t->associative()) {
                for (int l = 0; l < t->numLoops(); ++l) {
                    for (const OdDbObjectId& s : t->getLoopAt(l).sources)
                        m_reattori[s.openObject()].push_back(h(t));
                }
            }
        }
    }
    if (m_progress) {
        m_progress->start(OdString(QCoreApplication::translate("OdDxf", "Scrittura del disegno")));
        m_progress->setLimit(100);
    }

    m_out.testo(999, "File was created by Velto.Cad");
    header();
    if (r13())
        classi();
    tabelle();
    // The local variable of the same name hides the method, hence the explicit this.
    this->blocchi();
    m_out.testo(0, "SECTION");
    m_out.testo(2, "ENTITIES");
    // Model space comes first, then the current paper space. Their entities are written here and
    // not in the BLOCKS section, where these two blocks stay empty.
    for (OdDbObjectId space : {m_db.getModelSpaceId(), m_db.getPaperSpaceId()}) {
        auto* block = OdDbBlockTableRecord::cast(space.openObject());
        if (!block)
            continue;
        for (const OdDbObjectId& id : block->entities()) {
            if (auto* e = OdDbEntity::cast(id.openObject()); e && !e->isErased())
                entita(e, h(block));
            passo();
        }
    }
    m_out.testo(0, "ENDSEC");
    if (r13())
        oggetti();
    m_out.testo(0, "EOF");
    // No more handles are given out after this point. The number is padded to the 16 characters
    // that header reserved: 0x2A7 becomes "00000000000002A7".
    m_out.riempi(m_segnaposto, QByteArray::number(m_prossimo, 16).toUpper().rightJustified(16, '0'));
    if (m_progress) {
        // Brings the meter to its end when passo has not done so, as in an empty drawing, where it
        // was never called.
        while (m_passi < 100) {
            ++m_passi;
            m_progress->meterProgress();
        }
        m_progress->stop();
    }
    return m_omessi;
}

void DxfScrittore::header()
{
    m_out.testo(0, "SECTION");
    m_out.testo(2, "HEADER");
    const auto variabile = [this](const char* nome) { m_out.testo(9, nome); };
    variabile("$ACADVER");
    m_out.testo(1, OdDb::DwgVersionToStr(m_version).toQString());
    variabile("$DWGCODEPAGE");
    // With UTF-8 in use there is no codec, and the variable gets a fixed ANSI_1252 instead of the
    // drawing's code page.
    m_out.testo(3, m_codec ? m_db.getDWGCODEPAGE().toQString() : QStringLiteral("ANSI_1252"));
    variabile("$INSBASE");
    m_out.punto(10, OdGePoint3d());
    variabile("$EXTMIN");
    m_out.punto(10, m_db.getEXTMIN());
    variabile("$EXTMAX");
    m_out.punto(10, m_db.getEXTMAX());
    variabile("$LTSCALE");
    m_out.reale(40, m_db.getLTSCALE());
    if (r14()) {
        variabile("$MEASUREMENT");
        m_out.intero(70, m_db.getMEASUREMENT());
    }
    if (r2000()) {
        variabile("$INSUNITS");
        m_out.intero(70, m_db.getINSUNITS());
        variabile("$LWDISPLAY");
        m_out.intero(290, 0);
    }
    // R12 treats handles as optional, so the file has to say that it carries them; from R13 on
    // they are always there.
    if (!r13()) {
        variabile("$HANDLING");
        m_out.intero(70, 1);
    }
    variabile("$HANDSEED");
    // Reserves 16 characters for a value not known yet. scrivi fills them in after the last handle
    // has been given out.
    m_segnaposto = m_out.segnaposto(5, 16);
    m_out.testo(0, "ENDSEC");
}

// Declares the image classes, which are not built into the format and have to be introduced before
// their records appear.
void DxfScrittore::classi()
{
    m_out.testo(0, "SECTION");
    m_out.testo(2, "CLASSES");
    struct Classe
    {
        const char *dxf, *cpp;
        int proxy, entita;
    };
    // The last number tells entities from objects: IMAGE is drawn in a block and has 1, while the
    // other three live in the OBJECTS section and have 0.
    const Classe classi[] = {{"IMAGE", "AcDbRasterImage", 127, 1},
                             {"IMAGEDEF", "AcDbRasterImageDef", 0, 0},
                             {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, 0},
                             {"RASTERVARIABLES", "AcDbRasterVariables", 0, 0}};
    for (const Classe& c : classi) {
        m_out.testo(0, "CLASS");
        m_out.testo(1, c.dxf);
        m_out.testo(2, c.cpp);
        m_out.testo(3, "ISM");
        m_out.intero(90, c.proxy);
        if (r2004())
            m_out.intero(91, 0);
        m_out.intero(280, 0);
        m_out.intero(281, c.entita);
    }
    m_out.testo(0, "ENDSEC");
}

// Opens a table and leaves it open: the caller writes the records and the closing ENDTAB. A
// table's owner is always written as 0.
void DxfScrittore::inizioTabella(const char* nome, quint64 handle, int quanti, const char* classe)
{
    m_out.testo(0, "TABLE");
    m_out.testo(2, nome);
    m_out.handle(5, handle);
    if (r13()) {
        m_out.testo(330, "0");
        m_out.testo(100, "AcDbSymbolTable");
    }
    m_out.intero(70, quanti);
    // An extra marker for a table with a subclass of its own, after the count; of the calls here
    // only DIMSTYLE passes one.
    if (classe && r13())
        m_out.testo(100, classe);
}

// From R13 on the record names its table as owner, so the caller needs the table's handle before
// the first record.
void DxfScrittore::inizioRecord(const char* tipo, quint64 handle, quint64 tabella, const char* classe, bool handle105)
{
    m_out.testo(0, tipo);
    // In a DIMSTYLE record code 5 already has another meaning, so from R13 on its handle goes
    // under 105. R12 keeps 5 for every record.
    m_out.handle(handle105 && r13() ? 105 : 5, handle);
    if (r13()) {
        m_out.handle(330, tabella);
        m_out.testo(100, "AcDbSymbolTableRecord");
        m_out.testo(100, classe);
    }
}

// Linetypes, layers and text styles come from the database; the viewport, APPID and DIMSTYLE
// tables get one made-up record each. LTYPE goes before LAYER, because a layer refers to its
// linetype by name and recordTabella looks it up at once.
void DxfScrittore::tabelle()
{
    m_out.testo(0, "SECTION");
    m_out.testo(2, "TABLES");

    // The active viewport.
    quint64 t = nuovo();
    inizioTabella("VPORT", t, 1, nullptr);
    inizioRecord("VPORT", nuovo(), t, "AcDbViewportTableRecord");
    m_out.testo(2, "*ACTIVE");
    m_out.intero(70, 0);
    m_out.punto(10, 0, 0);
    m_out.punto(11, 1, 1);
    // The saved view is kept by its centre and, in 40 below, its height. The width follows from
    // the ratio in 41: a height of 200 shows 300 units across.
    m_out.punto(12, m_db.activeViewCenter().x, m_db.activeViewCenter().y);
    m_out.punto(13, 0, 0);
    m_out.punto(14, 1, 1);
    m_out.punto(15, 0, 0);
    m_out.punto(16, OdGePoint3d(0, 0, 1));
    m_out.punto(17, OdGePoint3d());
    m_out.reale(40, m_db.activeViewHeight());
    m_out.reale(41, 1.5);
    m_out.reale(42, 50);
    m_out.intero(71, 0);
    m_out.intero(72, 1000);
    m_out.intero(73, 1);
    m_out.intero(74, 3);
    m_out.testo(0, "ENDTAB");

    auto* linetypes = OdDbSymbolTable::cast(m_db.getLinetypeTableId().openObject());
    inizioTabella("LTYPE", h(linetypes), int(linetypes->records().size()), nullptr);
    for (const OdDbObjectId& id : linetypes->records()) {
        auto* lt = OdDbLinetypeTableRecord::cast(id.openObject());
        if (!lt || lt->isErased())
            continue;
        inizioRecord("LTYPE", h(lt), h(linetypes), "AcDbLinetypeTableRecord");
        m_out.testo(2, lt->getName().toQString());
        // Bit 16 marks a record that depends on an external reference, and it is cleared here and
        // in the two tables below: 80 becomes 64.
        m_out.intero(70, lt->flags() & ~16);
        m_out.testo(3, lt->comments().toQString());
        m_out.intero(72, 65);
        m_out.intero(73, lt->numDashes());
        m_out.reale(40, lt->patternLength());
        // The number of 49 groups must equal the count just written in 73, so both come from
        // numDashes. From R13 on each dash also carries a 74, with 0 for a plain one.
        for (int i = 0; i < lt->numDashes(); ++i) {
            m_out.reale(49, lt->dashLengthAt(i));
            if (r13())
                m_out.intero(74, 0);
        }
    }
    m_out.testo(0, "ENDTAB");

    auto* layers = OdDbSymbolTable::cast(m_db.getLayerTableId().openObject());
    inizioTabella("LAYER", h(layers), int(layers->records().size()), nullptr);
    for (const OdDbObjectId& id : layers->records()) {
        auto* layer = OdDbLayerTableRecord::cast(id.openObject());
        if (!layer || layer->isErased())
            continue;
        inizioRecord("LAYER", h(layer), h(layers), "AcDbLayerTableRecord");
        m_out.testo(2, layer->getName().toQString());
        m_out.intero(70, layer->flags() & ~16);
        colore(layer->color(), true, layer->isOff());
        auto* lt = OdDbLinetypeTableRecord::cast(layer->linetypeObjectId().openObject());
        // A layer whose linetype cannot be opened is written with Continuous, the same name that
        // recordTabella assumes when 6 is missing.
        m_out.testo(6, lt ? lt->getName().toQString() : QStringLiteral("Continuous"));
        if (r2000()) {
            // Written only to switch plotting off; a layer without 290 counts as plottable.
            if (!layer->isPlottable())
                m_out.intero(290, 0);
            m_out.intero(370, layer->lineWeight());
        } else if (layer->lineWeight() != OdDb::kLnWtByLwDefault) {
            // Versions before 2000 have no place for a lineweight, so each layer with one other
            // than the default is counted as a loss for the caller to report.
            ++m_omessi.lineWeights;
        }
    }
    m_out.testo(0, "ENDTAB");

    auto* styles = OdDbSymbolTable::cast(m_db.getTextStyleTableId().openObject());
    inizioTabella("STYLE", h(styles), int(styles->records().size()), nullptr);
    for (const OdDbObjectId& id : styles->records()) {
        auto* st = OdDbTextStyleTableRecord::cast(id.openObject());
        if (!st || st->isErased())
            continue;
        inizioRecord("STYLE", h(st), h(styles), "AcDbTextStyleTableRecord");
        m_out.testo(2, st->getName().toQString());
        m_out.intero(70, st->flags() & ~16);
        m_out.reale(40, st->textSize());
        m_out.reale(41, st->xScale());
        m_out.reale(50, st->obliquingAngle() * kGradi);
        m_out.intero(71, 0);
        // The last height used must be positive, so a missing one is replaced by 2.5.
        m_out.reale(42, st->priorSize() > 0 ? st->priorSize() : 2.5);
        m_out.testo(3, st->fileName().toQString());
        m_out.testo(4, st->bigFontFileName().toQString());
        OdString face;
        bool bold = false, italic = false;
        int charset = 0, pitch = 0;
        st->font(face, bold, italic, charset, pitch);
        // The TrueType face goes into extended data, which must follow the ordinary groups of the
        // record. The name in 1001 has to be registered, which the APPID table below does.
        if (r13() && !face.isEmpty()) {
            m_out.testo(1001, "ACAD");
            m_out.testo(1000, face.toQString());
            // Pitch takes the lowest byte, charset the next one, and the two flags sit above them.
            // A bold face with charset 0 and pitch 34 gives 0x2000022; the masks keep a wide
            // charset out of the flag bits.
            m_out.intero(1071, (bold ? 0x2000000 : 0) | (italic ? 0x1000000 : 0) | ((charset & 0xFF) << 8)
                                   | (pitch & 0xFF));
        }
    }
    m_out.testo(0, "ENDTAB");

    inizioTabella("VIEW", nuovo(), 0, nullptr);
    m_out.testo(0, "ENDTAB");
    inizioTabella("UCS", nuovo(), 0, nullptr);
    m_out.testo(0, "ENDTAB");
    // The table's handle is taken first and kept, because its record has to name it as owner.
    t = nuovo();
    inizioTabella("APPID", t, 1, nullptr);
    inizioRecord("APPID", nuovo(), t, "AcDbRegAppTableRecord");
    m_out.testo(2, "ACAD");
    m_out.intero(70, 0);
    m_out.testo(0, "ENDTAB");
    t = nuovo();
    inizioTabella("DIMSTYLE", t, 1, "AcDbDimStyleTable");
    inizioRecord("DIMSTYLE", nuovo(), t, "AcDbDimStyleTableRecord", true);
    m_out.testo(2, "Standard");
    m_out.intero(70, 0);
    m_out.testo(0, "ENDTAB");

    if (r13()) {
        auto* blocks = OdDbBlockTable::cast(m_db.getBlockTableId().openObject());
        // The same list as in blocchi, so every block written there from R13 on has its record
        // here. The handle h(b) is what the BLOCK, the ENDBLK and the entities later give as their
        // owner.
        const auto tutti = blocchiDaScrivere();
        inizioTabella("BLOCK_RECORD", h(blocks), int(tutti.size()), nullptr);
        for (const OdDbBlockTableRecord* b : tutti) {
            inizioRecord("BLOCK_RECORD", h(b), h(blocks), "AcDbBlockTableRecord");
            m_out.testo(2, b->getName().toQString());
            if (r2000()) {
                m_out.handle(340, h(b->getLayoutId()));
                m_out.intero(70, 0);
                m_out.intero(280, 1);
                m_out.intero(281, 0);
            }
        }
        m_out.testo(0, "ENDTAB");
    }
    m_out.testo(0, "ENDSEC");
}

// Leaves out erased blocks and those of layouts other than the model and the current paper space.
// Without a block table the list is empty.
std::vector<const OdDbBlockTableRecord*> DxfScrittore::blocchiDaScrivere() const
{
    std::vector<const OdDbBlockTableRecord*> out;
    auto* blocks = OdDbBlockTable::cast(m_db.getBlockTableId().openObject());
    if (!blocks)
        return out;
    for (const OdDbObjectId& id : blocks->records()) {
        auto* b = OdDbBlockTableRecord::cast(id.openObject());
        // Both spaces are layout blocks too, so they have to be let through by their ids.
        if (!b || b->isErased() || (b->isLayout() && id != m_db.getModelSpaceId() && id != m_db.getPaperSpaceId()))
            continue;
        out.push_back(b);
    }
    return out;
}

void DxfScrittore::blocchi()
{
    m_out.testo(0, "SECTION");
    m_out.testo(2, "BLOCKS");
    const OdDbObjectId paper = m_db.getPaperSpaceId();
    for (const OdDbBlockTableRecord* b : blocchiDaScrivere()) {
        const bool spazio = b->objectId() == m_db.getModelSpaceId() || b->objectId() == paper;
        // R12 has no space blocks: their entities are the ENTITIES section.
        if (spazio && !r13())
            continue;
        // Opens both BLOCK and ENDBLK, which are entities with new handles of their own, owned by
        // the block record. The 67 marks those of paper space.
        const auto inizio = [&](const char* tipo, const char* classe) {
            m_out.testo(0, tipo);
            m_out.handle(5, nuovo());
            if (r13()) {
                m_out.handle(330, h(b));
                m_out.testo(100, "AcDbEntity");
                if (b->objectId() == paper)
                    m_out.intero(67, 1);
            }
            m_out.testo(8, "0");
            sotto(classe);
        };
        inizio("BLOCK", "AcDbBlockBegin");
        m_out.testo(2, b->getName().toQString());
        // Only the lowest three bits are kept, so flags of 70 are written as 6.
        m_out.intero(70, b->flags() & 7);
        m_out.punto(10, b->origin());
        m_out.testo(3, b->getName().toQString());
        m_out.testo(1, "");
        // The entities of the two spaces are written, and counted for the meter, in the ENTITIES
        // section; doing it here as well would put them in the file twice.
        if (!spazio) {
            for (const OdDbObjectId& id : b->entities()) {
                if (auto* e = OdDbEntity::cast(id.openObject()); e && !e->isErased())
                    entita(e, h(b));
                passo();
            }
        }
        inizio("ENDBLK", "AcDbBlockEnd");
    }
    m_out.testo(0, "ENDSEC");
}

// Writes the root dictionary first, then whatever it leads to. Dictionaries met on the way add
// their own entries to daFare, so nested ones are reached without recursion.
void DxfScrittore::oggetti()
{
    m_out.testo(0, "SECTION");
    m_out.testo(2, "OBJECTS");
    auto* nod = OdDbDictionary::cast(m_db.getNamedObjectsDictionaryId().openObject());
    // A root dictionary without ACAD_GROUP gets an empty one. The handle is reserved now because
    // the entry is written before the dictionary it names; 0 means that none is needed.
    const quint64 gruppi = nod && !nod->has(OdString("ACAD_GROUP")) ? nuovo() : 0;
    // The summary comment, in the record other programs keep it in.
    const bool proprieta = nod && r2000() && !m_db.summaryComments().isEmpty() && !nod->has(OdString("DWGPROPS"));
    const quint64 dwgprops = proprieta ? nuovo() : 0;
    // What the file holds of each object kind; others are left with their entries.
    const auto scritto = [](OdRxObject* o) {
        return OdDbDictionary::cast(o) || OdDbLayout::cast(o) || OdDbRasterImageDef::cast(o)
               || OdDbRasterVariables::cast(o);
    };
    std::vector<const OdDbObject*> daFare;
    const auto dizionario = [&](const OdDbDictionary* d, quint64 owner) {
        m_out.testo(0, "DICTIONARY");
        m_out.handle(5, h(d));
        m_out.handle(330, owner);
        m_out.testo(100, "AcDbDictionary");
        if (r2000())
            m_out.intero(281, 1);
        // These two entries exist only in the file, not in the database's dictionary, so they are
        // added by hand when the root is written.
        if (d == nod && gruppi) {
            m_out.testo(3, "ACAD_GROUP");
            m_out.handle(350, gruppi);
        }
        if (d == nod && dwgprops) {
            m_out.testo(3, "DWGPROPS");
            m_out.handle(350, dwgprops);
        }
        for (const auto& entry : d->entries()) {
            OdDbObject* o = static_cast<OdDbObject*>(entry.second.openObject());
            if (!o || o->isErased() || !scritto(o))
                continue;
            // Versions before R14 get no image definitions, so their entries go as well.
            if (OdDbRasterImageDef::cast(o) && !r14())
                continue;
            m_out.testo(3, entry.first.toQString());
            m_out.handle(350, h(o));
            daFare.push_back(o);
        }
    };
    if (nod) {
        // The root has no owner, hence the 0. It must be the first dictionary of the section:
        // DxfLettore takes the first one it meets as the root.
        dizionario(nod, 0);
        if (gruppi) {
            m_out.testo(0, "DICTIONARY");
            m_out.handle(5, gruppi);
            m_out.handle(330, h(nod));
            m_out.testo(100, "AcDbDictionary");
            if (r2000())
                m_out.intero(281, 1);
        }
    }
    if (dwgprops) {
        m_out.testo(0, "XRECORD");
        m_out.handle(5, dwgprops);
        m_out.testo(102, "{ACAD_REACTORS");
        m_out.handle(330, h(nod));
        m_out.testo(102, "}");
        m_out.handle(330, h(nod));
        m_out.testo(100, "AcDbXrecord");
        m_out.intero(280, 1);
        // The cookie has to come before the 6 with the comment, because recordOggetto accepts a 6
        // only after seeing it.
        m_out.testo(1, "DWGPROPS COOKIE");
        for (int c : {2, 3, 4})
            m_out.testo(c, "");
        m_out.testo(6, m_db.summaryComments().toQString());
        for (int c : {7, 8, 9})
            m_out.testo(c, "");
        for (int c = 300; c <= 309; ++c)
            m_out.testo(c, "=");
        for (int c : {40, 41, 42})
            m_out.reale(c, 0);
        m_out.testo(1, "");
        m_out.intero(90, 0);
    }
    // Goes by index and asks for the size each time, because dizionario appends to daFare during
    // the loop and an iterator would not survive the vector growing.
    for (size_t i = 0; i < daFare.size(); ++i) {
        const OdDbObject* o = daFare[i];
        const quint64 owner = h(o->ownerId());
        if (auto* d = OdDbDictionary::cast(o)) {
            dizionario(d, owner);
        } else if (auto* l = OdDbLayout::cast(o)) {
            m_out.testo(0, "LAYOUT");
            m_out.handle(5, h(l));
            m_out.testo(102, "{ACAD_REACTORS");
            m_out.handle(330, owner);
            m_out.testo(102, "}");
            m_out.handle(330, owner);
            m_out.testo(100, "AcDbPlotSettings");
            m_out.testo(1, "");
            m_out.testo(4, "");
            m_out.testo(6, "");
            for (int c = 40; c <= 49; ++c)
                m_out.reale(c, 0);
            m_out.reale(140, 0);
            m_out.reale(141, 0);
            m_out.reale(142, 1);
            m_out.reale(143, 1);
            // The model layout needs its own flag: the two values in the next line differ by 1024,
            // the bit that marks it.
            const bool modello = l->getBlockTableRecordId() == m_db.getModelSpaceId();
            m_out.intero(70, modello ? 1712 : 688);
            m_out.intero(72, 0);
            m_out.intero(73, 0);
            m_out.intero(74, 5);
            m_out.testo(7, "");
            m_out.intero(75, 16);
            m_out.intero(76, 0);
            m_out.intero(77, 2);
            m_out.intero(78, 300);
            m_out.reale(147, 1);
            m_out.reale(148, 0);
            m_out.reale(149, 0);
            // From this marker on the codes start afresh: the 1 above belonged to the plot
            // settings, this one is the layout's name. The 330 at the end is the block, not the
            // owner written before the markers.
            m_out.testo(100, "AcDbLayout");
            m_out.testo(1, l->getLayoutName().toQString());
            m_out.intero(70, 1);
            m_out.intero(71, l->getTabOrder());
            m_out.punto(10, 0, 0);
            m_out.punto(11, 420, 297);
            m_out.punto(12, OdGePoint3d());
            m_out.punto(14, m_db.getEXTMIN());
            m_out.punto(15, m_db.getEXTMAX());
            m_out.reale(146, 0);
            m_out.punto(13, OdGePoint3d());
            m_out.punto(16, OdGePoint3d(1, 0, 0));
            m_out.punto(17, OdGePoint3d(0, 1, 0));
            m_out.intero(76, 0);
            m_out.handle(330, h(l->getBlockTableRecordId()));
        } else if (auto* def = OdDbRasterImageDef::cast(o)) {
            m_out.testo(0, "IMAGEDEF");
            m_out.handle(5, h(def));
            m_out.testo(102, "{ACAD_REACTORS");
            m_out.handle(330, owner);
            // A definition lists the reactor of each image that uses it. The handles were stored
            // with the images in m_immagini, and the reactors themselves are written after this
            // loop.
            for (const auto& im : m_immagini) {
                if (im.first->imageDefId().openObject() == def)
                    m_out.handle(330, im.second);
            }
            m_out.testo(102, "}");
            m_out.handle(330, owner);
            m_out.testo(100, "AcDbRasterImageDef");
            m_out.intero(90, 0);
            m_out.testo(1, def->sourceFileName().toQString());
            m_out.punto(10, def->size().x, def->size().y);
            m_out.punto(11, 1, 1);
            m_out.intero(280, 1);
            m_out.intero(281, 0);
        } else if (auto* vars = OdDbRasterVariables::cast(o)) {
            m_out.testo(0, "RASTERVARIABLES");
            m_out.handle(5, h(vars));
            m_out.handle(330, owner);
            m_out.testo(100, "AcDbRasterVariables");
            m_out.intero(90, 0);
            // Negative settings are written as 0.
            m_out.intero(70, qMax(0, int(vars->imageFrame())));
            m_out.intero(71, qMax(0, int(vars->imageQuality())));
            m_out.intero(72, 0);
        }
    }
    // One reactor for each image, under the handle its definition has already named, with the
    // image as owner and as the object referred to.
    for (const auto& im : m_immagini) {
        m_out.testo(0, "IMAGEDEF_REACTOR");
        m_out.handle(5, im.second);
        m_out.handle(330, h(im.first));
        m_out.testo(100, "AcDbRasterImageDefReactor");
        m_out.intero(90, 2);
        m_out.handle(330, h(im.first));
    }
    m_out.testo(0, "ENDSEC");
}
