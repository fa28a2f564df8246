#pragma once

#include <ospray/ospray.h>

#include <utility>

namespace ospray {
namespace cpp {

// A counted reference to a device.
class Device
{
public:
    explicit Device(OSPDevice existing = nullptr) : m_device(existing) {}
    Device(const Device& other) : m_device(other.m_device)
    {
        if (m_device)
            ospDeviceRetain(m_device);
    }
    Device& operator=(Device other)
    {
        std::swap(m_device, other.m_device);
        return *this;
    }
    ~Device()
    {
        if (m_device)
            ospDeviceRelease(m_device);
    }
    static Device current()
    {
        OSPDevice device = ospGetCurrentDevice();
        return Device(device);
    }
    OSPDevice handle() const { return m_device; }
    int64_t property(OSPDeviceProperty which) const { return ospDeviceGetProperty(m_device, which); }
    void setParam(const char* name, int value) const { ospDeviceSetParam(m_device, name, OSP_INT, &value); }
    void commit() const { ospDeviceCommit(m_device); }

private:
    OSPDevice m_device;
};

} // namespace cpp
} // namespace ospray
