#pragma once

#include <vector>

template <class T>
class OdObjectsAllocator
{
};

// The kit's array: a vector with the kit's names for what the export uses.
template <class T, class A = OdObjectsAllocator<T>>
class OdArray : public std::vector<T>
{
public:
    using std::vector<T>::vector;

    OdArray& append(const T& value)
    {
        this->push_back(value);
        return *this;
    }
    int length() const { return int(this->size()); }
    bool isEmpty() const { return this->empty(); }
};
