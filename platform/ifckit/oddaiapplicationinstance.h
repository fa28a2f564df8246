#pragma once

#include <QByteArray>
#include <vector>

#include "ifcschema.h"
#include "ifcvalue.h"
#include "odifcattribute.h"
#include "odifcobject.h"
#include "odrxvalue.h"
#include "odsmartptr.h"

class IfcStepReader;

namespace OdDAI {

class Model;

// One entity instance of a model: its entity and its attribute values in
// file order. An instance read from a file whose entity the kit does not
// know keeps its name and values as read.
class ApplicationInstance : public OdIfcObject
{
public:
    // The entity's name in upper case, as the file writes it.
    const QByteArray& typeName() const { return m_typeName; }
    // Null for an entity the kit does not know.
    const IfcSchema::Entity* entity() const { return m_entity; }
    const IfcSchema* schema() const { return m_schema; }
    // Null until the model holds the instance.
    OdDAIObjectId id() const;
    // The instance's number in its model's file, from 1; 0 before it is added.
    unsigned number() const { return m_number; }
    // The model that made it.
    Model* model() const { return m_model; }

    // Sets an attribute by its lower-case name. False, and nothing set, for
    // an attribute the entity lacks, a derived one, or a value of the wrong
    // kind: an enumeration takes an item's name or its position in the
    // schema's list (one past the last unsets it), a reference an instance
    // of this model of the attribute's type or select, a list a size in its
    // bounds or none.
    bool putAttr(const char* name, const OdRxValue& value);
    bool putAttr(OdIfc::OdIfcAttribute attribute, const OdRxValue& value);
    bool putAttrCaseInsensitive(const char* name, const OdRxValue& value);
    // True when the attribute holds a value.
    bool testAttr(const char* name) const;
    // The value by lower-case name; null when the entity lacks it.
    const IfcValue* attr(const char* name) const;

    const std::vector<IfcValue>& values() const { return m_values; }

protected:
    ApplicationInstance(const IfcSchema* schema, const IfcSchema::Entity* entity, const QByteArray& typeName);

    std::vector<IfcValue>& mutableValues() { return m_values; }

private:
    friend class Model;
    friend class ::IfcStepReader;
    bool assegna(int index, const OdRxValue& value);

    const IfcSchema* m_schema;
    const IfcSchema::Entity* m_entity;
    QByteArray m_typeName;
    Model* m_model = nullptr;
    unsigned m_number = 0;
    std::vector<IfcValue> m_values;
};

using ApplicationInstancePtr = OdSmartPtr<ApplicationInstance>;

} // namespace OdDAI
