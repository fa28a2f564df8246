#pragma once

// A kit object that lives for the whole process (a static): counting its
// references does nothing and never deletes it.
template <class T>
class OdStaticRxObject : public T
{
public:
    using T::T;
    void addRef() {}
    void release() {}
    long numRefs() const { return 1; }
};
