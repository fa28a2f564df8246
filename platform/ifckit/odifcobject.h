#pragma once

// The base of the IFC kit's counted objects: the last reference let go
// deletes it. A name of its own: the drawing kit's OdRxObject lives in the
// same process.
class OdIfcObject
{
public:
    OdIfcObject() = default;
    OdIfcObject(const OdIfcObject&) = delete;
    OdIfcObject& operator=(const OdIfcObject&) = delete;
    virtual ~OdIfcObject() = default;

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
