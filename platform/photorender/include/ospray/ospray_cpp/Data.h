#pragma once

// Renderer arrays. A shared array reads the caller's memory for as long as it
// lives; a copied one holds its own copy, made when it is built.

#include <ospray/ospray_cpp/ManagedObject.h>

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace ospray {
namespace cpp {

template <bool SHARED = false>
class Data : public ManagedObject<OSPData, OSP_DATA>
{
public:
    Data() = default;
    explicit Data(OSPData existing) : ManagedObject(existing) {}

    // numItems items of type, packed, in up to three dimensions.
    Data(const void* items, OSPDataType itemType, uint64_t n1, uint64_t n2 = 1, uint64_t n3 = 1)
    {
        build(items, itemType, n1, n2, n3);
    }

    template <typename T>
    Data(const T* items, size_t count)
    {
        buildFrom(items, count);
    }

    template <typename T>
    Data(const std::vector<T>& items)
    {
        buildFrom(items.data(), items.size());
    }

    template <typename T, size_t N>
    Data(const std::array<T, N>& items)
    {
        buildFrom(items.data(), N);
    }

    // One item: a value or a wrapped object.
    template <typename T,
              typename = std::enable_if_t<!std::is_same<std::decay_t<T>, Data>::value
                                          && !std::is_pointer<T>::value>>
    Data(const T& item)
    {
        buildFrom(&item, 1);
    }

private:
    template <typename T>
    void buildFrom(const T* items, size_t count)
    {
        if constexpr (std::is_base_of<ManagedObjectTag, T>::value) {
            std::vector<typename T::handle_t> handles(count);
            for (size_t i = 0; i < count; ++i)
                handles[i] = items[i].handle();
            build(handles.data(), T::type, count, 1, 1);
        } else {
            static_assert(OSPTypeFor<T>::value != OSP_UNKNOWN, "no renderer type for this C++ type");
            build(items, OSPTypeFor<T>::value, count, 1, 1);
        }
    }

    void build(const void* items, OSPDataType itemType, uint64_t n1, uint64_t n2, uint64_t n3)
    {
        OSPData shared = ospNewSharedData(items, itemType, n1, 0, n2, 0, n3, 0);
        if (SHARED || !shared) {
            m_object = shared;
            return;
        }
        m_object = ospNewData(itemType, n1, n2, n3);
        ospCopyData(shared, m_object);
        ospRelease(shared);
    }
};

using CopiedData = Data<false>;
using SharedData = Data<true>;

} // namespace cpp
} // namespace ospray
