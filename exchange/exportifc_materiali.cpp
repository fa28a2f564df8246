// The material layer sets of the IFC export: one material of one layer for
// each element, never shared.
#include "exchange/exportifc.h"

#include "styles/ctipomateriale.h"

// Builds the chain from the material up to its association with the elements. Each instance is
// added before the next is filled, because the next one stores its id: material, layer, layer set,
// usage, association. Every id in related hangs from the single association made here.
void ExportIFC::addMaterialLayerSet(OdArray<OdDAIObjectId> related, QString direction, double thickness,
                                    QString name)
{
    // One UTF-8 copy of the name serves the material, the layer and the layer set.
    const OdAnsiString nome = name.toUtf8();
    OdDAI::ApplicationInstancePtr material = crea("ifcmaterial");
    material->putAttr("name", nome);
    const OdDAIObjectId materialId = aggiungi(material);

    OdDAI::ApplicationInstancePtr layer = crea("ifcmateriallayer");
    layer->putAttr(OdIfc::kName, nome);
    layer->putAttr("layerthickness", thickness);
    layer->putAttr("material", materialId);
    layer->putAttr("category", "CATEGORIA");
    const OdDAIObjectId layerId = aggiungi(layer);

    OdDAI::ApplicationInstancePtr layerSet = crea("ifcmateriallayerset");
    layerSet->putAttr(OdIfc::kLayerSetName, nome);
    layerSet->putAttr(OdIfc::kMaterialLayers, OdArray<OdDAIObjectId>{layerId});
    const OdDAIObjectId layerSetId = aggiungi(layerSet);

    OdDAI::ApplicationInstancePtr usage = crea("ifcmateriallayersetusage");
    usage->putAttr(OdIfc::kForLayerSet, layerSetId);
    usage->putAttr(OdIfc::kDirectionSense, "POSITIVE");
    usage->putAttr(OdIfc::kLayerSetDirection, direction.toUtf8());
    usage->putAttr(OdIfc::kOffsetFromReferenceLine, thickness * 0.5);
    const OdDAIObjectId usageId = aggiungi(usage);

    OdDAI::ApplicationInstancePtr association = crea("ifcrelassociatesmaterial");
    association->putAttr("name", "IFCRELASSOCIATESMATERIAL");
    association->putAttr("globalid", OdIfcGUID::generate());
    association->putAttr("ownerhistory", m_ownerHistoryId);
    association->putAttr("relatingmaterial", usageId);
    association->putAttr("relatedobjects", related);
    aggiungi(association);
}

// Keeps what stands before the first bar: "A|B|C" gives "A", "A" stays whole and "|B" gives an
// empty string.
QString ExportIFC::getNomeUNI11552(const QString& name)
{
    const int bar = name.indexOf(QLatin1Char('|'));
    return bar < 0 ? name : name.left(bar);
}

// Only a null material gives "NotAssigned"; an empty name stays empty.
QString ExportIFC::nomeMaterialeIfc(const CTipoMateriale* material)
{
    return material ? getNomeUNI11552(material->nomeMateriale) : QStringLiteral("NotAssigned");
}
