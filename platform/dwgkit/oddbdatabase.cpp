/*
 * Keeps the drawing's objects and indexes them by handle. Objects enter through adopt, which
 * stores them and gives each a handle, at once or when setDeferHandles(false) is called. The
 * tables and the named-objects dictionary are held as ids and opened on each lookup, so a missing
 * one gives a null id. completeDefaults then fills in what a drawing needs, using addObject like
 * the reader does.
 */
#include "oddbdatabase.h"

namespace {
struct Versione
{
    OdDb::DwgVersion version;
    const char* testo;
};
// Both conversions search this one table, so a version added here works in both directions.
const Versione kVersioni[] = {{OdDb::vAC09, "AC1009"}, {OdDb::vAC12, "AC1012"}, {OdDb::vAC14, "AC1014"},
                              {OdDb::vAC15, "AC1015"}, {OdDb::vAC18, "AC1018"}, {OdDb::vAC21, "AC1021"},
                              {OdDb::vAC24, "AC1024"}, {OdDb::vAC27, "AC1027"}, {OdDb::vAC32, "AC1032"}};
} // namespace

OdString OdDb::DwgVersionToStr(DwgVersion version)
{
    for (const Versione& v : kVersioni) {
        if (v.version == version)
            return OdString(v.testo);
    }
    // writeFile relies on this empty result to refuse an unknown version.
    return OdString();
}

OdDb::DwgVersion OdDb::DwgVersionFromStr(const OdString& text)
{
    // Spaces around the text and its case do not matter: " ac1015 " gives vAC15.
    const QString t = text.toQString().trimmed().toUpper();
    for (const Versione& v : kVersioni) {
        if (t == QLatin1String(v.testo))
            return v.version;
    }
    return kDHL_Unknown;
}

// The services are held by plain pointer and are not deleted with the database.
OdDbDatabase::OdDbDatabase(ExHostAppServices* services)
    : m_services(services)
{
}

OdDbDatabase::~OdDbDatabase() = default;

// Takes ownership in every case; the object stays in m_objects for the database's lifetime, so
// plain pointers to it in the index stay good.
void OdDbDatabase::adopt(std::unique_ptr<OdDbObject> object, OdDbHandle handle)
{
    quint64 h = handle.value();
    object->setDatabase(this);
    // A number given out now could belong to an object read later from the file. Such objects are
    // stored but stay out of m_byHandle, so getOdDbObjectId cannot find them until deferring ends.
    if (m_defer && (h == 0 || m_byHandle.contains(h))) {
        m_withoutHandle.push_back(object.get());
        m_objects.push_back(std::move(object));
        return;
    }
    // A duplicate does not replace the first holder. With m_nextHandle at 5 and handle 2 taken, a
    // second object asking for 2 gets 5, and the counter moves to 6.
    if (h == 0 || m_byHandle.contains(h)) {
        while (m_byHandle.contains(m_nextHandle))
            ++m_nextHandle;
        h = m_nextHandle++;
    } else if (h >= m_nextHandle) {
        // Moves the counter past a handle that came with its object: after handle 10 the next free
        // one is 11.
        m_nextHandle = h + 1;
    }
    object->setDbHandle(OdDbHandle(h));
    object->setDatabase(this);
    m_byHandle.insert(h, object.get());
    m_objects.push_back(std::move(object));
}

void OdDbDatabase::setDeferHandles(bool defer)
{
    m_defer = defer;
    if (defer)
        return;
    // Waiting objects get their handles in the order they were adopted.
    for (OdDbObject* object : m_withoutHandle) {
        while (m_byHandle.contains(m_nextHandle))
            ++m_nextHandle;
        object->setDbHandle(OdDbHandle(m_nextHandle));
        m_byHandle.insert(m_nextHandle++, object);
    }
    // Without this, a later call would give the same objects a second handle and index them twice.
    m_withoutHandle.clear();
}

void OdDbDatabase::reserveHandles(quint64 seed)
{
    // The seed can only raise the counter: with the counter at 20, a seed of 5 changes nothing.
    m_nextHandle = qMax(m_nextHandle, seed);
}

void OdDbDatabase::setTableIds(OdDbObjectId blocks, OdDbObjectId layers, OdDbObjectId linetypes,
                               OdDbObjectId styles)
{
    m_blocks = blocks;
    m_layers = layers;
    m_linetypes = linetypes;
    m_styles = styles;
}

void OdDbDatabase::setOriginalFile(OdDb::SaveType type, OdDb::DwgVersion version, const OdString& filename)
{
    m_fileType = type;
    m_version = version;
    m_filename = filename;
}

OdDbObjectId OdDbDatabase::getModelSpaceId() const
{
    // An id that does not open as a block table ends in a null id, not an error.
    auto* table = OdDbBlockTable::cast(m_blocks.openObject());
    return table ? table->getModelSpaceId() : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getPaperSpaceId() const
{
    auto* table = OdDbBlockTable::cast(m_blocks.openObject());
    return table ? table->getPaperSpaceId() : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getLayoutDictionaryId() const
{
    auto* nod = OdDbDictionary::cast(m_namedObjects.openObject());
    return nod ? nod->getAt(OdString("ACAD_LAYOUT")) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getLayerZeroId() const
{
    auto* table = OdDbSymbolTable::cast(m_layers.openObject());
    return table ? table->getAt(OdString("0")) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getOdDbObjectId(OdDbHandle handle) const
{
    // QHash gives a null pointer for a handle it does not hold, which makes the null id.
    return OdDbObjectId(m_byHandle.value(handle.value()));
}

// Works in order of dependence: tables first, then their records, then the dictionaries, then the
// layouts that tie the two spaces to them. What is already present is kept.
void OdDbDatabase::completeDefaults()
{
    // Takes the id by reference, so a new table's id goes straight into the member. An id that
    // opens as another kind of object is replaced too.
    const auto tabella = [this](OdDbObjectId& id, bool blocks) {
        if (OdDbSymbolTable::cast(id.openObject()))
            return;
        OdDbSymbolTable* table = blocks ? addObject<OdDbBlockTable>() : addObject<OdDbSymbolTable>();
        id = table->objectId();
    };
    tabella(m_blocks, true);
    tabella(m_layers, false);
    tabella(m_linetypes, false);
    tabella(m_styles, false);

    auto* linetypes = OdDbSymbolTable::cast(m_linetypes.openObject());
    for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
        if (!linetypes->has(OdString(name))) {
            auto* lt = addObject<OdDbLinetypeTableRecord>();
            lt->setName(OdString(name));
            linetypes->add(lt);
        }
    }
    auto* layers = OdDbSymbolTable::cast(m_layers.openObject());
    if (!layers->has(OdString("0"))) {
        auto* zero = addObject<OdDbLayerTableRecord>();
        zero->setName(OdString("0"));
        // Continuous must already be in the line type table, so the line types are completed
        // before the layers.
        zero->setLinetypeObjectId(linetypes->getAt(OdString("Continuous")));
        layers->add(zero);
    }
    auto* styles = OdDbSymbolTable::cast(m_styles.openObject());
    if (!styles->has(OdString("Standard"))) {
        auto* standard = addObject<OdDbTextStyleTableRecord>();
        standard->setName(OdString("Standard"));
        standard->setFileName(OdString("txt"));
        styles->add(standard);
    }

    auto* blocks = OdDbBlockTable::cast(m_blocks.openObject());
    for (const OdString& name : {OdDbBlockTable::modelSpaceName(), OdDbBlockTable::paperSpaceName()}) {
        if (!blocks->has(name)) {
            auto* space = addObject<OdDbBlockTableRecord>();
            space->setName(name);
            blocks->add(space);
        }
    }

    auto* nod = OdDbDictionary::cast(m_namedObjects.openObject());
    if (!nod) {
        nod = addObject<OdDbDictionary>();
        m_namedObjects = nod->objectId();
    }
    auto* layouts = OdDbDictionary::cast(nod->getAt(OdString("ACAD_LAYOUT")).openObject());
    if (!layouts) {
        layouts = addObject<OdDbDictionary>();
        layouts->setOwnerId(nod->objectId());
        nod->setAt(OdString("ACAD_LAYOUT"), layouts->objectId());
    }
    // Each space has its layout; a block that a layout names gets it back.
    for (const auto& entry : layouts->entries()) {
        auto* layout = OdDbLayout::cast(entry.second.openObject());
        if (!layout)
            continue;
        if (auto* block = OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().openObject())) {
            // The first layout that names a block keeps it; a later one naming the same block does
            // not take it over.
            if (!block->isLayout())
                block->setLayoutId(layout->objectId());
        }
    }
    struct Spazio
    {
        OdDbObjectId block;
        const char* layout;
        int tab;
    };
    // The ids are looked up here, after the loop above has made sure both spaces exist.
    for (const Spazio& s : {Spazio{getModelSpaceId(), "Model", 0}, Spazio{getPaperSpaceId(), "Layout1", 1}}) {
        auto* block = OdDbBlockTableRecord::cast(s.block.openObject());
        // A space that got its layout back in the loop above needs no new one.
        if (!block || block->isLayout())
            continue;
        OdString name(s.layout);
        // The number is added to the whole name: if "Layout1" is taken, "Layout12" is tried next,
        // then "Layout13".
        for (int n = 2; layouts->has(name); ++n)
            name = OdString(QStringLiteral("%1%2").arg(QLatin1String(s.layout)).arg(n));
        auto* layout = addObject<OdDbLayout>();
        layout->setOwnerId(layouts->objectId());
        layout->setLayoutName(name);
        layout->setTabOrder(s.tab);
        // The link is set on both sides, since the layout names its block and the block its
        // layout.
        layout->setBlockTableRecordId(block->objectId());
        block->setLayoutId(layout->objectId());
        layouts->setAt(name, layout->objectId());
    }
}
