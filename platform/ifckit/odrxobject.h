#pragma once

// The base of the IFC kit's counted objects: the last reference let go
// deletes it.
class OdRxObject
{
public:
    OdRxObject() = default;
    OdRxObject(const OdRxObject&) = delete;
    OdRxObject& operator=(const OdRxObject&) = delete;
    virtual ~OdRxObject() = default;

    void addRef() { ++m_refs; }
    void release()
    {
        if (--m_refs == 0)
            delete this;
    }
    long numRefs() const { return m_refs; }

private:
    long m_refs = 0;
};
