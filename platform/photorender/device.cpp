/*
 * Keeps one current renderer device behind a mutex, with reference counts deciding when a device
 * dies. The caller of crea owns the first reference; impostaCorrente takes another, dropped when
 * the current device is next set.
 */
#include "device.h"

#include "photorenderlog.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>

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

int Device::thread() const
{
    // A count that is zero or negative falls through to the next source; atoi gives 0 for text
    // that is no number.
    const int impostati = m_thread.load();
    if (impostati > 0)
        return impostati;
    if (const char* env = std::getenv("VELTOCAD_RENDER_THREADS")) {
        const int n = std::atoi(env);
        if (n > 0)
            return n;
    }
    // hardware_concurrency may answer 0 when it cannot tell.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
        // Retained before the old one is released, so setting the same device again cannot destroy
        // it.
        if (device)
            device->retain();
        vecchio = g_corrente;
        g_corrente = device;
    }
    // Outside the lock, since the last release runs the destructor.
    if (vecchio)
        vecchio->release();
}

RTCDevice rtcCorrente()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_corrente ? g_corrente->rtc() : nullptr;
}

} // namespace photorender
