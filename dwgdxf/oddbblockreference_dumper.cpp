#include "oddbblockreference_dumper.h"

#include "contestoconversione.h"
#include "core/tracce.h"
#include "dbdumper.h"
#include "elements/ctipolucrec.h"
#include "exprotocolextension.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/oddbspatialfilter.h"

qint64 OdDbBlockReference_Dumper::limite = 5000000;

namespace {
// The by-block context and the attribute values in force before a
// reference, put back when its conversion ends. The tag lists stay the
// last reference's.
class ContestoSalvato
{
public:
    ContestoSalvato()
        : m_colore(g_currentColor)
        , m_tipoLinea(g_currentLineType)
        , m_spessore(g_currentWeight)
        , m_testi(g_attributeText)
    {
    }
    ~ContestoSalvato()
    {
        g_currentColor = m_colore;
        g_currentLineType = m_tipoLinea;
        g_currentWeight = m_spessore;
        g_attributeText = m_testi;
    }
    ContestoSalvato(const ContestoSalvato&) = delete;
    ContestoSalvato& operator=(const ContestoSalvato&) = delete;

private:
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
} // namespace

void dumpAttributeData(int, OdDbAttribute* attribute, int)
{
    blockattrib.append(attribute->tag());
    blockvalattrib.append(attribute->textString());
    blockvisAttrib.append(attribute->visibility() != OdDb::kInvisible && !attribute->isInvisible());
}

void dumpBlockRefData(OdDbBlockReference* reference, int indent)
{
    blockattrib.clear();
    blockvalattrib.clear();
    blockvisAttrib.clear();
    ogniAttributo(reference, [indent](OdDbAttribute* a, int i) { dumpAttributeData(indent, a, i); });
}

void OdDbBlockReference_Dumper::dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const
{
    auto* reference = OdDbBlockReference::safeCast(entity);
    auto* block = OdDbBlockTableRecord::cast(reference->blockTableRecord().openObject());
    if (!block)
        return;
    // A multiple insert explodes into references of its own block: only
    // those hold the block's entities.
    const bool celle = OdDbMInsertBlock::cast(reference) != nullptr;
    if (!celle && m_inCorso.contains(block)) {
        const QString name = toQString(block->getName());
        if (!m_autoinseriti.contains(name))
            m_autoinseriti.append(name);
        return;
    }
    if (m_parti >= limite) {
        m_oltre = true;
        return;
    }
    const ContestoSalvato salvato;
    // The attribute values are this reference's only.
    g_attributeText.clear();
    ogniAttributo(reference, [](OdDbAttribute* a, int) { g_attributeText.append(a->textString()); });

    const OdCmColor colour = reference->color();
    if (colour.isByLayer())
        g_currentColor = layerDi(reference)->color();
    else if (!colour.isByBlock())
        g_currentColor = colour;
    const QString type = reference->linetype().toQString().toUpper();
    if (type == QLatin1String("BYLAYER"))
        g_currentLineType = OdDbSymUtil::getSymbolName(layerDi(reference)->linetypeObjectId());
    else if (type != QLatin1String("BYBLOCK"))
        g_currentLineType = reference->linetype();
    const int weight = reference->lineWeight();
    if (weight == OdDb::kLnWtByLayer)
        g_currentWeight = layerDi(reference)->lineWeight();
    else if (weight != OdDb::kLnWtByBlock)
        g_currentWeight = weight;

    auto* sheet = new CTipoLucRec(PennaEntita::genitore(parent));
    sheet->setNomeLuc(toQString(block->getName()));
    sheet->setSelectableMovable();
    sheet->setZValue(zval);
    dumpBlockRefData(reference, indent + 1);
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
        ~Fuori()
        {
            if (togli)
                set.remove(block);
        }
    } fuori{m_inCorso, block, !celle};
    OdRxClass* riferimento = oddbDwgClassMapDesc(7);
    for (size_t i = 0; i < parts.size(); ++i) {
        OdDbEntity* part = parts[i].get();
        const int rientro = indent + 1 + int(i);
        ++m_parti;
        if (part->isA()->isDerivedFrom(riferimento)) {
            dump(part, rientro, sheet);
        } else {
            OdDbEntity_Dumper* converter = convertitoreDi(part);
            if (!converter)
                throw OdError(eNotThatKindOfClass);
            converter->dump(part, rientro, sheet);
        }
        parts[i].reset();
    }
    // The clipping boundary is not applied: every entity is shown.
    if (OdDbIndexFilterManager::getFilter(reference, OdDbSpatialFilter::desc()))
        qCDebug(lcTraccia) << "clipped block reference, shown whole" << sheet->getNomeLuc();
}
