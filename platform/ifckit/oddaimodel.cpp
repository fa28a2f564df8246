#include "oddaimodel.h"

#include "odifcentity.h"

namespace OdDAI {

ApplicationInstancePtr Model::makeInstance(const IfcSchema::Entity* entity, const QByteArray& typeName)
{
    ApplicationInstancePtr instance(new OdIfc::OdIfcEntity(m_schema, entity, typeName));
    instance->m_model = this;
    return instance;
}

ApplicationInstancePtr Model::createEntityInstance(const char* entityName)
{
    if (!m_schema)
        return ApplicationInstancePtr();
    const IfcSchema::Entity* entity = m_schema->entity(QByteArray(entityName));
    if (!entity || entity->abstract)
        return ApplicationInstancePtr();
    return makeInstance(entity, entity->upper);
}

OdDAIObjectId Model::appendEntityInstance(const ApplicationInstancePtr& instance)
{
    if (instance.isNull() || instance->m_model != this)
        return OdDAIObjectId();
    if (instance->m_number == 0) {
        m_instances.push_back(instance);
        instance->m_number = unsigned(m_instances.size());
    }
    return instance->id();
}

} // namespace OdDAI
