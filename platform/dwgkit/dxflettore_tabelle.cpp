// The tables, blocks and objects of a DXF file, and the references by
// handle among them.
#include <QCoreApplication>
#include <cmath>

#include "dxflettore.h"
#include "oddbentities.h"
#include "oddbspatialfilter.h"
#include "platform/odbase/oderror.h"

namespace {
// Turns the table, block and object records of a DXF file into database objects and joins them up
// at the end. recordTabella, sezioneBlocchi and recordOggetto build the objects from the groups in
// m_record; a link may name a handle that has not been read yet, so it is queued in m_riferimenti.
// risolvi has to run after the last record, when the queued handles can be looked up. The table
// pointers m_blocks, m_layers, m_linetypes and m_styles are shared state, and assicuraTabelle
// fills in those still missing before they are used. comuneOggetto takes the groups that mean the
// same in different objects before the type's own handling sees them.
QString tr(const char* text)
{
    return QCoreApplication::translate("OdDxf", text);
}

// The sign is dropped and the result held within 0 to 256, so -7 gives 7 and 300 gives 256. A
// caller that needs the sign, as the layer branch of recordTabella does for "off", must read it
// beforehand.
OdCmColor coloreDi(qint64 indice)
{
    return OdCmColor(OdCmEntityColor::fromIndex(int(qBound<qint64>(0, std::abs(indice), 256))));
}

// The value is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. The casts to quint8
// drop whatever lies above bit 23.
OdCmColor coloreVero(qint64 rgb)
{
    return OdCmColor(OdCmEntityColor::fromRgb(quint8(rgb >> 16), quint8(rgb >> 8), quint8(rgb)));
}

// Must stay in ascending order, because pesoDi keeps the last entry that does not exceed its
// value.
const int kPesi[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

} // namespace

// A weight between the standard ones is read as the nearest below it.
static OdDb::LineWeight pesoDi(qint64 v)
{
    // Negative values are codes, not widths: -1, -2 and -3 pass through as they are, and anything
    // lower becomes kLnWtByLwDefault.
    if (v < 0)
        return v >= -3 ? OdDb::LineWeight(v) : OdDb::kLnWtByLwDefault;
    int peso = 0;
    // For 27 the last match is 25, since 30 is already too large; for 500 it is 211, the end of
    // the list.
    for (int p : kPesi) {
        if (p <= v)
            peso = p;
    }
    return OdDb::LineWeight(peso);
}

// May be called at any point and any number of times. A table that already exists is left alone,
// so one that recordTabella made with the handle from the file is kept.
void DxfLettore::assicuraTabelle()
{
    if (!m_blocks)
        m_blocks = m_db.addObject<OdDbBlockTable>();
    if (!m_layers)
        m_layers = m_db.addObject<OdDbSymbolTable>();
    if (!m_linetypes)
        m_linetypes = m_db.addObject<OdDbSymbolTable>();
    if (!m_styles)
        m_styles = m_db.addObject<OdDbSymbolTable>();
    // Passed on in every call, not just when something was made here, because recordTabella can
    // set one of these pointers without telling the database.
    m_db.setTableIds(m_blocks->objectId(), m_layers->objectId(), m_linetypes->objectId(), m_styles->objectId());
}

// Finds the model or paper space block, or makes an empty one under the standard name, so the
// caller gets a block even from a file that never declared it.
OdDbBlockTableRecord* DxfLettore::spazio(bool paper)
{
    assicuraTabelle();
    const OdString name = paper ? OdDbBlockTable::paperSpaceName() : OdDbBlockTable::modelSpaceName();
    if (auto* block = OdDbBlockTableRecord::cast(m_blocks->getAt(name).openObject()))
        return block;
    auto* block = m_db.addObject<OdDbBlockTableRecord>();
    block->setName(name);
    m_blocks->add(block);
    return block;
}

// Does not check whether the name is taken; layerPerNome calls it only after the table lookup has
// failed.
OdDbLayerTableRecord* DxfLettore::nuovoLayer(const QString& name)
{
    assicuraTabelle();
    auto* layer = m_db.addObject<OdDbLayerTableRecord>();
    layer->setName(OdString(name));
    layer->setLinetypeObjectId(m_linetypes->getAt(OdString("Continuous")));
    m_layers->add(layer);
    return layer;
}

OdDbObjectId DxfLettore::layerPerNome(const QString& name)
{
    // The key is the exact spelling, so a name written in two ways gets two cache entries, each
    // filled by its own table lookup.
    const QByteArray key = name.toUtf8();
    const auto cached = m_layerCache.constFind(key);
    if (cached != m_layerCache.constEnd())
        return *cached;
    assicuraTabelle();
    OdDbObjectId id = m_layers->getAt(OdString(name));
    // A layer the table lacks is made as CAD programs make it on load.
    if (id.isNull())
        id = nuovoLayer(name)->objectId();
    m_layerCache.insert(key, id);
    return id;
}

// Returns true when the group is used up and the caller must skip it, false when its meaning
// depends on the object's type. The open 102 group is remembered in m_gruppo102 between calls, so
// the groups of a record have to be passed in file order.
bool DxfLettore::comuneOggetto(OdDbObject* object, const DxfGruppo& g, bool& handleLetto)
{
    // The groups of "102 {NAME ... 102 }" belong to that group.
    if (g.codice == 102) {
        const QByteArray t = g.testo.trimmed();
        // "{ACAD_REACTORS" opens a group, while the closing "}" does not start with a brace of
        // that kind and so empties the field.
        m_gruppo102 = t.startsWith('{') ? t : QByteArray();
        return true;
    }
    // Inside a 102 group everything is swallowed, and only the 360 of the extension dictionary is
    // queued. Without this, the 330 of a reactor would be taken for the object's owner.
    if (!m_gruppo102.isEmpty()) {
        if (m_gruppo102 == "{ACAD_XDICTIONARY" && g.codice == 360)
            m_riferimenti.push_back({object, g.handle(), Riferimento::DizionarioEstensione, QString()});
        return true;
    }
    // With the flag false, the first 5 or 105 is swallowed as the object's own handle; once it is
    // true they go back to the caller, because a sort table uses 5 again for its data.
    if ((g.codice == 5 || g.codice == 105) && !handleLetto) {
        handleLetto = true; // given when the object was made
        return true;
    }
    return false;
}

// A TABLE record makes the table itself, and the records after it fill it. Types without a branch
// fall through and leave nothing in the database.
void DxfLettore::recordTabella(const QByteArray& tipo)
{
    if (tipo == "ENDTAB")
        return;
    if (tipo == "TABLE") {
        // The table's name is expected as the very first group of the record.
        m_tabella = m_record.empty() ? QByteArray() : m_record.front().testo.trimmed();
        quint64 h = 0;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 5) {
                h = g.handle();
                break;
            }
        }
        // The second argument is a null pointer used only for its type, from which T is deduced.
        // The table is made with the handle given in the file, unless one exists already.
        const auto nuova = [&](auto*& table, auto tipoTabella) {
            using T = std::remove_pointer_t<decltype(tipoTabella)>;
            if (!table)
                table = m_db.addObject<T>(OdDbHandle(h));
        };
        if (m_tabella == "LAYER")
            nuova(m_layers, static_cast<OdDbSymbolTable*>(nullptr));
        else if (m_tabella == "LTYPE")
            nuova(m_linetypes, static_cast<OdDbSymbolTable*>(nullptr));
        else if (m_tabella == "STYLE")
            nuova(m_styles, static_cast<OdDbSymbolTable*>(nullptr));
        else if (m_tabella == "BLOCK_RECORD")
            nuova(m_blocks, static_cast<OdDbBlockTable*>(nullptr));
        return;
    }
    QString name;
    // The name is found before the object is filled, because the checks for empty and duplicate
    // names in each branch need it wherever it stands in the record.
    for (const DxfGruppo& g : m_record) {
        if (g.codice == 2) {
            name = testo(g);
            break;
        }
    }
    if (tipo == "LAYER") {
        assicuraTabelle();
        auto* layer = m_db.addObject<OdDbLayerTableRecord>(OdDbHandle(handleDelRecord()));
        QString linetype = QStringLiteral("Continuous");
        // True from the start, since handleDelRecord has already supplied the handle; a 5 then
        // ends in the default case below.
        bool handleLetto = true;
        // Lets the true colour of 420 win over the index of 62 in whichever order the two arrive.
        bool veroColore = false;
        for (const DxfGruppo& g : m_record) {
            if (comuneOggetto(layer, g, handleLetto))
                continue;
            switch (g.codice) {
            case 2:
                layer->setName(OdString(name));
                break;
            case 62:
                // The sign of 62 is the on/off state and its size the colour: -3 is a layer
                // switched off with colour 3. An index of 0 is read as 7.
                layer->setIsOff(g.intero < 0);
                if (!veroColore)
                    layer->setColor(coloreDi(g.intero == 0 ? 7 : g.intero));
                break;
            case 420:
                veroColore = true;
                layer->setColor(coloreVero(g.intero));
                break;
            case 6:
                linetype = testo(g);
                break;
            case 70:
                layer->setFlags(int(g.intero));
                break;
            case 290:
                layer->setIsPlottable(g.intero != 0);
                break;
            case 370:
                layer->setLineWeight(pesoDi(g.intero));
                break;
            default:
                break;
            }
        }
        // Looked up only now because 6 may come anywhere in the record. The linetype has to be in
        // its table by this time, so the LTYPE records must come first.
        layer->setLinetypeObjectId(m_linetypes->getAt(OdString(linetype)));
        // The object already belongs to the database, so a nameless or repeated layer is erased
        // rather than deleted. The first record of a name wins; the other branches follow the same
        // rule.
        if (name.isEmpty() || m_layers->has(OdString(name)))
            layer->erase();
        else
            m_layers->add(layer);
    } else if (tipo == "LTYPE") {
        assicuraTabelle();
        auto* lt = m_db.addObject<OdDbLinetypeTableRecord>(OdDbHandle(handleDelRecord()));
        lt->setName(OdString(name));
        // Dashes are appended in file order, which is the order of the pattern. The total length
        // is taken from 40 and not summed from the dashes.
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 3)
                lt->setComments(OdString(testo(g)));
            else if (g.codice == 40)
                lt->setPatternLength(g.reale);
            else if (g.codice == 49)
                lt->addDash(g.reale);
            else if (g.codice == 70)
                lt->setFlags(int(g.intero));
        }
        if (name.isEmpty() || m_linetypes->has(OdString(name)))
            lt->erase();
        else
            m_linetypes->add(lt);
    } else if (tipo == "STYLE") {
        assicuraTabelle();
        auto* st = m_db.addObject<OdDbTextStyleTableRecord>(OdDbHandle(handleDelRecord()));
        st->setName(OdString(name));
        // The obliquing angle in 50 comes in degrees and is stored in radians, so 15 becomes about
        // 0.2618. DxfScrittore converts it back when writing.
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 3)
                st->setFileName(OdString(testo(g)));
            else if (g.codice == 4)
                st->setBigFontFileName(OdString(testo(g)));
            else if (g.codice == 40)
                st->setTextSize(g.reale);
            else if (g.codice == 41)
                st->setXScale(g.reale);
            else if (g.codice == 50)
                st->setObliquingAngle(g.reale * M_PI / 180.0);
            else if (g.codice == 70)
                st->setFlags(int(g.intero));
        }
        if (name.isEmpty() || m_styles->has(OdString(name)))
            st->erase();
        else
            m_styles->add(st);
    } else if (tipo == "BLOCK_RECORD") {
        assicuraTabelle();
        auto* block = m_db.addObject<OdDbBlockTableRecord>(OdDbHandle(handleDelRecord()));
        block->setName(OdString(name));
        // The layout is defined later, in the objects section, so only its handle can be noted
        // here.
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 340)
                m_riferimenti.push_back({block, g.handle(), Riferimento::Layout, QString()});
        }
        if (name.isEmpty() || m_blocks->has(OdString(name)))
            block->erase();
        else
            m_blocks->add(block);
    }
    // VPORT, VIEW, UCS, APPID and DIMSTYLE records are not kept.
}

// Each turn takes one whole block: the BLOCK record, its entities, and the ENDBLK on which
// sezioneEntita must stop.
void DxfLettore::sezioneBlocchi()
{
    for (;;) {
        leggiRecord();
        if (m_tipo == "ENDSEC")
            return;
        if (m_tipo != "BLOCK")
            errore(m_rigaTipo, tr("atteso un blocco, trovato \"%1\"").arg(QString::fromLatin1(m_tipo.left(40))));
        QString name;
        OdGePoint3d origin;
        int flags = 0;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 2)
                name = testo(g);
            else if (g.codice == 10)
                origin.x = g.reale;
            else if (g.codice == 20)
                origin.y = g.reale;
            else if (g.codice == 30)
                origin.z = g.reale;
            else if (g.codice == 70)
                flags = int(g.intero);
        }
        // The older names of the two spaces are changed to the standard ones before the lookup, so
        // their contents reach the same blocks that spazio returns.
        if (name.compare(QLatin1String("$MODEL_SPACE"), Qt::CaseInsensitive) == 0)
            name = OdDbBlockTable::modelSpaceName();
        else if (name.compare(QLatin1String("$PAPER_SPACE"), Qt::CaseInsensitive) == 0)
            name = OdDbBlockTable::paperSpaceName();
        if (name.isEmpty())
            errore(m_rigaTipo, tr("blocco senza nome"));
        assicuraTabelle();
        auto* block = OdDbBlockTableRecord::cast(m_blocks->getAt(OdString(name)).openObject());
        // A block declared by a BLOCK_RECORD is reused and keeps its handle. One is made here only
        // when the name is new, as in files that have no such records.
        if (!block) {
            block = m_db.addObject<OdDbBlockTableRecord>();
            block->setName(OdString(name));
            m_blocks->add(block);
        }
        block->setOrigin(origin);
        block->setFlags(flags);
        sezioneEntita(block);
        if (m_tipo != "ENDBLK")
            errore(m_rigaTipo, tr("il blocco \"%1\" non finisce con ENDBLK").arg(name.left(40)));
    }
}

void DxfLettore::sezioneOggetti()
{
    for (;;) {
        leggiRecord();
        if (m_tipo == "ENDSEC")
            return;
        recordOggetto(m_tipo);
    }
}

// Makes one object from the record in m_record, gives it to the database and queues its links.
// Each branch calls prendi first, because comune works on the object that prendi sets.
void DxfLettore::recordOggetto(const QByteArray& tipo)
{
    OdDbObject* object = nullptr;
    QByteArray sottoclasse;
    bool handleLetto = false;
    const auto comune = [&](const DxfGruppo& g) {
        if (comuneOggetto(object, g, handleLetto))
            return true;
        if (g.codice == 100) {
            sottoclasse = g.testo.trimmed();
            return true;
        }
        // Before the first subclass marker a 330 names the owner. After it the meaning belongs to
        // the type: in a LAYOUT or a SORTENTSTABLE it names the block.
        if (g.codice == 330 && sottoclasse.isEmpty()) {
            m_riferimenti.push_back({object, g.handle(), Riferimento::Proprietario, QString()});
            return true;
        }
        return false;
    };
    // Hands ownership to the database and returns the plain pointer for filling in. The object
    // goes in under the file's handle only if that is not zero and not yet in use; otherwise an
    // empty OdDbHandle is passed.
    const auto prendi = [&](auto* nuovo) {
        object = nuovo;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 5 || g.codice == 105) {
                const quint64 h = g.handle();
                if (h && m_db.getOdDbObjectId(OdDbHandle(h)).isNull())
                    m_db.adopt(std::unique_ptr<OdDbObject>(nuovo), OdDbHandle(h));
                else
                    m_db.adopt(std::unique_ptr<OdDbObject>(nuovo), OdDbHandle());
                handleLetto = true;
                return nuovo;
            }
        }
        m_db.adopt(std::unique_ptr<OdDbObject>(nuovo), OdDbHandle());
        return nuovo;
    };
    if (tipo == "DICTIONARY") {
        // The first dictionary of the section is the root one, which risolvi registers as the
        // named objects dictionary.
        auto* dict = prendi(new OdDbDictionary);
        if (!m_primoDizionario)
            m_primoDizionario = dict;
        QString voce;
        for (const DxfGruppo& g : m_record) {
            if (comune(g))
                continue;
            // Entries come as pairs, the name in 3 and then the handle in 350 or 360. A handle
            // that arrives before any name is ignored.
            if (g.codice == 3)
                voce = testo(g);
            else if ((g.codice == 350 || g.codice == 360) && !voce.isNull())
                m_riferimenti.push_back({dict, g.handle(), Riferimento::VoceDizionario, voce});
        }
    } else if (tipo == "LAYOUT") {
        auto* layout = prendi(new OdDbLayout);
        for (const DxfGruppo& g : m_record) {
            // comune has to be called first, since it updates sottoclasse. The check then skips
            // the plot settings, where the same codes mean other things: a 1 there is not the
            // layout's name.
            if (comune(g) || sottoclasse != "AcDbLayout")
                continue;
            if (g.codice == 1)
                layout->setLayoutName(OdString(testo(g)));
            else if (g.codice == 71)
                layout->setTabOrder(int(g.intero));
            else if (g.codice == 330)
                m_riferimenti.push_back({layout, g.handle(), Riferimento::BloccoDelLayout, QString()});
        }
    } else if (tipo == "SORTENTSTABLE") {
        auto* sort = prendi(new OdDbSortentsTable);
        quint64 entita = 0;
        for (const DxfGruppo& g : m_record) {
            if (comune(g))
                continue;
            // After the block come pairs of 331, the entity, and 5, its sort handle. The table's
            // own handle is also a 5, but it arrives while entita is still 0 and is therefore
            // passed over.
            if (g.codice == 330)
                m_riferimenti.push_back({sort, g.handle(), Riferimento::BloccoDiOrdine, QString()});
            else if (g.codice == 331)
                entita = g.handle();
            else if (g.codice == 5 && entita) {
                Riferimento r{sort, entita, Riferimento::Ordine, QString()};
                r.secondo = g.handle();
                m_riferimenti.push_back(r);
                // Cleared so that a 5 without a 331 before it is not paired with the previous
                // entity.
                entita = 0;
            }
        }
    } else if (tipo == "IMAGEDEF") {
        auto* def = prendi(new OdDbRasterImageDef);
        OdGePoint2d size;
        for (const DxfGruppo& g : m_record) {
            if (comune(g))
                continue;
            if (g.codice == 1)
                def->setSourceFileName(OdString(testo(g)));
            else if (g.codice == 10)
                size.x = g.reale;
            else if (g.codice == 20)
                size.y = g.reale;
        }
        def->setSize(size);
    } else if (tipo == "SPATIAL_FILTER") {
        prendi(new OdDbSpatialFilter);
    } else if (tipo == "ACAD_PROXY_OBJECT") {
        prendi(new OdDbProxyObject);
    } else {
        // Kept for their handles: dictionaries and extension dictionaries
        // name them.
        prendi(new OdDbObject);
        // The drawing's summary comment is the 6 of its properties record.
        if (tipo == "XRECORD") {
            // Code 6 can hold anything in an XRECORD, so it counts as the comment only after the
            // cookie string has been seen in the same record.
            bool proprieta = false;
            for (const DxfGruppo& g : m_record) {
                if (g.codice == 1 && g.testo == "DWGPROPS COOKIE")
                    proprieta = true;
                else if (g.codice == 6 && proprieta)
                    m_db.setSummaryComments(OdString(testo(g)));
            }
        }
        // The result is ignored on purpose: the calls are made to queue the owner and the
        // extension dictionary.
        for (const DxfGruppo& g : m_record)
            comune(g);
    }
}

void DxfLettore::risolvi()
{
    const auto trova = [this](quint64 h) { return m_db.getOdDbObjectId(OdDbHandle(h)); };
    // A handle that no object carries gives a null id, and the links that test it are then left
    // unset instead of pointing nowhere.
    for (const Riferimento& r : m_riferimenti) {
        const OdDbObjectId id = trova(r.handle);
        // The static_casts rely on cosa matching the type of r.da, so whoever queues a reference
        // must pair the two correctly.
        switch (r.cosa) {
        case Riferimento::Proprietario:
            if (!id.isNull())
                r.da->setOwnerId(id);
            break;
        case Riferimento::DizionarioEstensione:
            if (OdDbDictionary::cast(id.openObject()))
                r.da->setExtensionDictionary(id);
            break;
        case Riferimento::Layout:
            if (OdDbLayout::cast(id.openObject()))
                static_cast<OdDbBlockTableRecord*>(r.da)->setLayoutId(id);
            break;
        case Riferimento::BloccoDelLayout:
            if (OdDbBlockTableRecord::cast(id.openObject()))
                static_cast<OdDbLayout*>(r.da)->setBlockTableRecordId(id);
            break;
        case Riferimento::VoceDizionario:
            if (!id.isNull())
                static_cast<OdDbDictionary*>(r.da)->setAt(OdString(r.nome), id);
            break;
        case Riferimento::BloccoDiOrdine:
            // The link is set in both directions, so the block can find its sort table and the
            // table its block.
            if (auto* block = OdDbBlockTableRecord::cast(id.openObject())) {
                static_cast<OdDbSortentsTable*>(r.da)->setBlockId(id);
                block->setSortentsTableId(r.da->objectId());
            }
            break;
        case Riferimento::Ordine:
            static_cast<OdDbSortentsTable*>(r.da)->setSortHandle(id, OdDbHandle(r.secondo));
            break;
        case Riferimento::BloccoDiRiferimento: {
            // This one is resolved by name, not by handle, and waits until here because a block
            // may be used before it is defined. Block references and dimensions share the case.
            const OdDbObjectId block = m_blocks ? m_blocks->getAt(OdString(r.nome)) : OdDbObjectId();
            if (auto* ref = OdDbBlockReference::cast(r.da))
                ref->m_block = block;
            else if (auto* dim = OdDbDimension::cast(r.da))
                dim->m_block = block;
            break;
        }
        case Riferimento::ImageDef:
            if (OdDbRasterImageDef::cast(id.openObject()))
                static_cast<OdDbRasterImage*>(r.da)->m_def = id;
            break;
        }
    }
    m_riferimenti.clear();
    // A file without tables leaves m_blocks null, and the loop below needs it.
    assicuraTabelle();
    if (m_primoDizionario)
        m_db.setNamedObjectsDictionaryId(m_primoDizionario->objectId());
    // A layout whose block lost its layout link gets it back.
    for (const OdDbObjectId& id : m_blocks->records()) {
        auto* block = OdDbBlockTableRecord::cast(id.openObject());
        if (block && block->isLayout() && !OdDbLayout::cast(block->getLayoutId().openObject()))
            block->setLayoutId(OdDbObjectId());
    }
}
