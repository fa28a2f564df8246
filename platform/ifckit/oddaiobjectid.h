#pragma once

#include <cstddef>
#include <functional>

namespace OdDAI {
class ApplicationInstance;
}

// The id of an instance inside its model: null until the model holds it.
class OdDAIObjectId
{
public:
    OdDAIObjectId() = default;
    explicit OdDAIObjectId(OdDAI::ApplicationInstance* instance) : m_instance(instance) {}

    bool isNull() const { return m_instance == nullptr; }
    // The instance the id names; the model keeps it alive.
    OdDAI::ApplicationInstance* instance() const { return m_instance; }

    bool operator==(const OdDAIObjectId& other) const { return m_instance == other.m_instance; }
    bool operator!=(const OdDAIObjectId& other) const { return m_instance != other.m_instance; }
    bool operator==(std::nullptr_t) const { return m_instance == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_instance != nullptr; }

private:
    OdDAI::ApplicationInstance* m_instance = nullptr;
};
