#include "oddbentity.h"

#include <QCoreApplication>

#include "oddbdatabase.h"

ODKIT_DEFINE_MEMBERS(OdDbEntity, OdDbObject, "", 0)

namespace {
OdDbObjectId recordOf(OdDbDatabase* db, OdDbObjectId tableId, const OdString& name)
{
    auto* table = OdDbSymbolTable::cast(tableId.openObject());
    return db && table ? table->getAt(name) : OdDbObjectId();
}
} // namespace

void OdDbEntity::setLayer(const OdString& name)
{
    m_layerName = name;
    m_layer = OdDbObjectId();
    if (database())
        resolveNames();
}

void OdDbEntity::setLayer(OdDbObjectId layer)
{
    auto* record = OdDbLayerTableRecord::cast(layer.openObject());
    if (!record)
        throw OdError(eNullObjectId);
    m_layerName = record->getName();
    m_layer = layer;
}

void OdDbEntity::setLinetype(const OdString& name)
{
    m_linetypeName = name;
    m_linetype = OdDbObjectId();
    if (database())
        resolveNames();
}

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* db)
{
    m_layerName = OdString("0");
    m_layer = OdDbObjectId();
    m_color = OdCmColor();
    m_linetypeName = OdString("ByLayer");
    m_linetype = OdDbObjectId();
    m_linetypeScale = 1;
    m_weight = OdDb::kLnWtByLayer;
    if (db && db == database())
        resolveNames();
}

void OdDbEntity::resolveNames()
{
    OdDbDatabase* db = database();
    if (!db)
        return;
    if (m_layer.isNull()) {
        m_layer = recordOf(db, db->getLayerTableId(), m_layerName);
        if (m_layer.isNull())
            throw OdError(eInvalidInput, QCoreApplication::translate("OdDxf", "Il layer \"%1\" non esiste")
                                             .arg(m_layerName.toQString()));
    }
    if (m_linetype.isNull())
        m_linetype = recordOf(db, db->getLinetypeTableId(), m_linetypeName);
}
