#include "oddbblockreference_dumper.h"

#include <memory>

#include <QScopeGuard>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "dbdumper.h"
#include "elements/ctipolucrec.h"
#include "exprotocolextension.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/oddbspatialfilter.h"

// What a machine of 2 GB imports, paints and saves in a few seconds. The
// floor, the imported drawing, its layer, an element and its holes take
// five of the levels a document is read back with, and twenty are left for
// the user to group the drawing into objects, one in another.
const int OdDbBlockReference_Dumper::livelliMassimi = StreamIO::kLivelliMassimi - 5 - 20;

namespace {
// The by-block context and the attribute values in force before a
// reference, put back when its conversion ends. The tag lists stay the
// last reference's.
class ContestoSalvato
{
public:
    explicit ContestoSalvato(ContestoConversione& contesto)
        : m_contesto(contesto)
        , m_colore(contesto.coloreCorrente)
        , m_tipoLinea(contesto.tipoLineaCorrente)
        , m_spessore(contesto.spessoreCorrente)
        , m_testi(contesto.testiAttributi)
    {
    }
    ~ContestoSalvato()
    {
        m_contesto.coloreCorrente = m_colore;
        m_contesto.tipoLineaCorrente = m_tipoLinea;
        m_contesto.spessoreCorrente = m_spessore;
        m_contesto.testiAttributi = m_testi;
    }
    ContestoSalvato(const ContestoSalvato&) = delete;
    ContestoSalvato& operator=(const ContestoSalvato&) = delete;

private:
    ContestoConversione& m_contesto;
    OdCmColor m_colore;
    OdString m_tipoLinea;
    int m_spessore;
    QVector<OdString> m_testi;
};

template <class F>
void ogniAttributo(OdDbBlockReference* reference, F f)
{
    int n = 0;
    for (const OdDbObjectId& id : reference->attributeIterator()) {
        auto* attribute = OdDbAttribute::cast(id.openObject());
        if (attribute && !attribute->isErased())
            f(attribute, n++);
    }
}

OdDbLayerTableRecord* layerDi(OdDbEntity* entity)
{
    return OdDbLayerTableRecord::cast(entity->layerId().safeOpenObject());
}

// The reference's attribute values and by-block look, in force for its
// block's entities.
void applicaContesto(OdDbBlockReference* reference, ContestoConversione& contesto)
{
    contesto.testiAttributi.clear();
    ogniAttributo(reference,
                  [&contesto](OdDbAttribute* a, int) { contesto.testiAttributi.append(a->textString()); });

    const OdCmColor colour = reference->color();
    if (colour.isByLayer())
        contesto.coloreCorrente = layerDi(reference)->color();
    else if (!colour.isByBlock())
        contesto.coloreCorrente = colour;
    const QString type = reference->linetype().toQString().toUpper();
    if (type == QLatin1String("BYLAYER"))
        contesto.tipoLineaCorrente = OdDbSymUtil::getSymbolName(layerDi(reference)->linetypeObjectId());
    else if (type != QLatin1String("BYBLOCK"))
        contesto.tipoLineaCorrente = reference->linetype();
    const int weight = reference->lineWeight();
    if (weight == OdDb::kLnWtByLayer)
        contesto.spessoreCorrente = layerDi(reference)->lineWeight();
    else if (weight != OdDb::kLnWtByBlock)
        contesto.spessoreCorrente = weight;
}
} // namespace

void dumpAttributeData(int, OdDbAttribute* attribute, int, ContestoConversione& contesto)
{
    contesto.blockattrib.append(attribute->tag());
    contesto.blockvalattrib.append(attribute->textString());
    contesto.blockvisAttrib.append(attribute->visibility() != OdDb::kInvisible && !attribute->isInvisible());
}

void dumpBlockRefData(OdDbBlockReference* reference, int indent, ContestoConversione& contesto)
{
    contesto.blockattrib.clear();
    contesto.blockvalattrib.clear();
    contesto.blockvisAttrib.clear();
    ogniAttributo(reference, [indent, &contesto](OdDbAttribute* a, int i) {
        dumpAttributeData(indent, a, i, contesto);
    });
}

void OdDbBlockReference_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const
{
    auto* reference = OdDbBlockReference::safeCast(entity);
    bool celle = false;
    auto* block = daEntrare(reference, celle);
    if (!block)
        return;
    // Below the deepest sheet a document keeps, the blocks' entities join
    // that sheet.
    if (m_livelli >= livelliMassimi) {
        appiattisci(reference, indent, parent);
        return;
    }
    const ContestoSalvato salvato(*contesto);
    applicaContesto(reference, *contesto);

    auto* sheet = new CTipoLucRec(PennaEntita::genitore(parent));
    sheet->setNomeLuc(toQString(block->getName()));
    sheet->setSelectableMovable();
    sheet->setZValue(contesto->zval);
    dumpBlockRefData(reference, indent + 1, *contesto);
    sheet->setMyDocument(parent->myDocument());

    std::vector<std::unique_ptr<OdDbEntity>> parts;
    if (reference->explode(parts) != eOk || parts.empty())
        return;
    if (!celle)
        m_inCorso.insert(block);
    struct Fuori
    {
        QSet<const OdDbObject*>& set;
        const OdDbObject* block;
        bool togli;
        int& livelli;
        ~Fuori()
        {
            if (togli)
                set.remove(block);
            --livelli;
        }
    } fuori{m_inCorso, block, !celle, m_livelli};
    ++m_livelli;
    OdRxClass* riferimento = oddbDwgClassMapDesc(7);
    for (size_t i = 0; i < parts.size(); ++i) {
        OdDbEntity* part = parts[i].get();
        const int rientro = indent + 1 + int(i);
        if (part->isA()->isDerivedFrom(riferimento)) {
            dump(part, rientro, sheet);
        } else {
            ++m_parti;
            OdDbEntity_Dumper* converter = convertitoreDi(part);
            if (!converter)
                throw OdError(eNotThatKindOfClass);
            converter->contesto = contesto;
            converter->dump(part, rientro, sheet);
        }
        parts[i].reset();
    }
    // The clipping boundary is not applied: every entity is shown.
    if (OdDbIndexFilterManager::getFilter(reference, OdDbSpatialFilter::desc()))
        qCDebug(lcTraccia) << "clipped block reference, shown whole" << sheet->getNomeLuc();
}

OdDbBlockTableRecord* OdDbBlockReference_Dumper::daEntrare(OdDbBlockReference* reference, bool& celle) const
{
    auto* block = OdDbBlockTableRecord::cast(reference->blockTableRecord().openObject());
    if (!block)
        return nullptr;
    // A multiple insert explodes into references of its own block: only
    // those hold the block's entities.
    celle = OdDbMInsertBlock::cast(reference) != nullptr;
    if (!celle && m_inCorso.contains(block)) {
        annotaAutoinserito(block);
        return nullptr;
    }
    // References past the import's limit make nothing.
    if (contesto && m_parti >= contesto->limiteParti) {
        m_oltre = true;
        return nullptr;
    }
    return block;
}

void OdDbBlockReference_Dumper::annotaAutoinserito(OdDbBlockTableRecord* block) const
{
    const QString name = toQString(block->getName());
    if (!m_autoinseriti.contains(name))
        m_autoinseriti.append(name);
}

void OdDbBlockReference_Dumper::appiattisci(OdDbBlockReference* reference, int indent, CTipiElementi* sheet) const
{
    // The references below, each with the context it put in force, on a
    // stack of our own: a file may nest its blocks thousands deep.
    struct Livello
    {
        std::unique_ptr<ContestoSalvato> salvato;
        const OdDbObject* block = nullptr;
        bool celle = false;
        std::vector<std::unique_ptr<OdDbEntity>> parts;
        size_t indice = 0;
    };
    std::vector<Livello> pila;
    const auto togli = [&] {
        if (!pila.back().celle)
            m_inCorso.remove(pila.back().block);
        pila.pop_back();
    };
    // The innermost context goes first, as the nested calls would give it back.
    const auto fine = qScopeGuard([&] {
        while (!pila.empty())
            togli();
    });
    const auto entra = [&](OdDbBlockReference* r) {
        bool celle = false;
        auto* block = daEntrare(r, celle);
        if (!block)
            return;
        Livello l;
        l.salvato = std::make_unique<ContestoSalvato>(*contesto);
        applicaContesto(r, *contesto);
        dumpBlockRefData(r, indent + 1, *contesto);
        if (r->explode(l.parts) != eOk || l.parts.empty())
            return;
        l.block = block;
        l.celle = celle;
        if (!celle)
            m_inCorso.insert(block);
        pila.push_back(std::move(l));
    };
    OdRxClass* riferimento = oddbDwgClassMapDesc(7);
    entra(reference);
    while (!pila.empty()) {
        Livello& l = pila.back();
        if (l.indice >= l.parts.size()) {
            togli();
            continue;
        }
        const std::unique_ptr<OdDbEntity> part = std::move(l.parts[l.indice++]);
        if (part->isA()->isDerivedFrom(riferimento)) {
            entra(OdDbBlockReference::safeCast(part.get()));
        } else {
            ++m_parti;
            OdDbEntity_Dumper* converter = convertitoreDi(part.get());
            if (!converter)
                throw OdError(eNotThatKindOfClass);
            converter->contesto = contesto;
            converter->dump(part.get(), indent + 1, sheet);
        }
    }
}
