#pragma once

#include <vector>

#include "oddaiapplicationinstance.h"

namespace OdDAI {

enum SdaiAccessMode { sdaiRO = 1, sdaiRW = 2 };

// The instances of one file, in the order they were added: the file
// numbers them #1, #2, ... in that order.
class Model : public OdIfcObject
{
public:
    // With no schema (a file not read yet) it makes no instance.
    explicit Model(const IfcSchema* schema) : m_schema(schema) {}

    const IfcSchema* schema() const { return m_schema; }

    // A new instance of the named entity, whatever the letter case; null
    // when the schema lacks the entity or it is abstract.
    ApplicationInstancePtr createEntityInstance(const char* entityName);
    ApplicationInstancePtr createEntityInstance(const OdAnsiString& entityName)
    {
        return createEntityInstance(entityName.constData());
    }
    // Adds an instance this model made; its id is the result. An instance
    // already added keeps its id; one of another model gets a null id.
    OdDAIObjectId appendEntityInstance(const ApplicationInstancePtr& instance);

    size_t instanceCount() const { return m_instances.size(); }
    ApplicationInstance* instanceAt(size_t index) const { return m_instances[index].get(); }

private:
    friend class ::IfcStepReader;
    ApplicationInstancePtr makeInstance(const IfcSchema::Entity* entity, const QByteArray& typeName);

    const IfcSchema* m_schema;
    std::vector<ApplicationInstancePtr> m_instances;
};

using ModelPtr = OdSmartPtr<Model>;

} // namespace OdDAI
