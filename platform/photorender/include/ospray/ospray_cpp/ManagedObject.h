#pragma once

// A counted reference to one renderer object: copies retain it, the last
// one to go releases it.

#include <ospray/ospray_cpp/Traits.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ospray {
namespace cpp {

template <bool SHARED>
class Data;

// Marks the wrappers, so that a parameter of wrapper type sets its handle.
struct ManagedObjectTag {};

template <typename HANDLE_T = OSPObject, OSPDataType TYPE = OSP_OBJECT>
class ManagedObject : public ManagedObjectTag
{
public:
    using handle_t = HANDLE_T;
    static constexpr OSPDataType type = TYPE;

    ManagedObject(HANDLE_T object = nullptr) : m_object(object) {}
    ManagedObject(const ManagedObject& other) : m_object(other.m_object)
    {
        if (m_object)
            ospRetain(m_object);
    }
    ManagedObject(ManagedObject&& other) noexcept : m_object(other.m_object)
    {
        other.m_object = nullptr;
    }
    ManagedObject& operator=(const ManagedObject& other)
    {
        if (other.m_object)
            ospRetain(other.m_object);
        if (m_object)
            ospRelease(m_object);
        m_object = other.m_object;
        return *this;
    }
    ManagedObject& operator=(ManagedObject&& other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ManagedObject()
    {
        if (m_object)
            ospRelease(m_object);
    }

    HANDLE_T handle() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void setParam(const std::string& name, OSPDataType dataType, const void* mem) const
    {
        ospSetParam(m_object, name.c_str(), dataType, mem);
    }

    template <typename T>
    void setParam(const std::string& name, const T& value) const
    {
        if constexpr (std::is_base_of<ManagedObjectTag, T>::value) {
            auto handle = value.handle();
            ospSetParam(m_object, name.c_str(), T::type, &handle);
        } else if constexpr (std::is_same<T, std::string>::value) {
            ospSetParam(m_object, name.c_str(), OSP_STRING, value.c_str());
        } else if constexpr (std::is_convertible<T, const char*>::value) {
            ospSetParam(m_object, name.c_str(), OSP_STRING, static_cast<const char*>(value));
        } else {
            static_assert(OSPTypeFor<T>::value != OSP_UNKNOWN, "no renderer type for this C++ type");
            ospSetParam(m_object, name.c_str(), OSPTypeFor<T>::value, &value);
        }
    }

    void removeParam(const std::string& name) const { ospRemoveParam(m_object, name.c_str()); }
    void commit() const { ospCommit(m_object); }

protected:
    HANDLE_T m_object = nullptr;
};

} // namespace cpp
} // namespace ospray
