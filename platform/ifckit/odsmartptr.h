#pragma once

#include <utility>

// A counted reference to a kit object (OdIfcObject and what derives from
// it). Made from a pointer of another class it holds the object only when
// the object is of its own class, else nothing, as the kit's queries do.
template <class T>
class OdSmartPtr
{
public:
    OdSmartPtr() = default;
    OdSmartPtr(T* object) : m_object(object) { hold(); }
    OdSmartPtr(const OdSmartPtr& other) : m_object(other.m_object) { hold(); }
    OdSmartPtr(OdSmartPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    OdSmartPtr(const OdSmartPtr<U>& other) : m_object(dynamic_cast<T*>(other.get())) { hold(); }
    ~OdSmartPtr() { release(); }

    OdSmartPtr& operator=(OdSmartPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    bool isNull() const { return m_object == nullptr; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset() { OdSmartPtr().swap(*this); }
    void swap(OdSmartPtr& other) noexcept { std::swap(m_object, other.m_object); }

private:
    void hold()
    {
        if (m_object)
            m_object->addRef();
    }
    void release()
    {
        if (m_object)
            m_object->release();
        m_object = nullptr;
    }

    T* m_object = nullptr;
};
