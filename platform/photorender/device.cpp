#include "device.h"

#include "photorenderlog.h"

#include <mutex>

namespace photorender {

namespace {
std::mutex g_mutex;
Device* g_corrente = nullptr;

void erroreRtc(void*, RTCError codice, const char* testo)
{
    qCDebug(lcFotoreal) << "ray caster error" << int(codice) << (testo ? testo : "");
}
} // namespace

Device* Device::crea()
{
    RTCDevice rtc = rtcNewDevice(nullptr);
    if (!rtc) {
        qCDebug(lcFotoreal) << "the ray caster's device could not be made";
        return nullptr;
    }
    rtcSetDeviceErrorFunction(rtc, erroreRtc, nullptr);
    return new Device(rtc);
}

Device::~Device()
{
    rtcReleaseDevice(m_rtc);
}

void Device::release()
{
    if (m_riferimenti.fetch_sub(1) == 1)
        delete this;
}

Device* Device::corrente()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_corrente;
}

void Device::impostaCorrente(Device* device)
{
    Device* vecchio;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (device)
            device->retain();
        vecchio = g_corrente;
        g_corrente = device;
    }
    if (vecchio)
        vecchio->release();
}

RTCDevice rtcCorrente()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_corrente ? g_corrente->rtc() : nullptr;
}

} // namespace photorender
