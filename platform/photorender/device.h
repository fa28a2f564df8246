#pragma once

#include <embree3/rtcore.h>

#include <atomic>

namespace photorender {

// The renderer's device: the ray caster's device and the version the layer
// answers for. One is current at a time.
class Device
{
public:
    static Device* crea();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void retain() { m_riferimenti.fetch_add(1); }
    void release();
    RTCDevice rtc() const { return m_rtc; }

    // "numThreads" as set and committed; 0 for none.
    void impostaThread(int numero) { m_threadImpostati = numero; }
    void commit() { m_thread.store(m_threadImpostati); }
    // The threads a frame renders on: the committed count, else
    // VELTOCAD_RENDER_THREADS, else the hardware's threads.
    int thread() const;

    // The current device, or null; the caller gets no reference of its own.
    static Device* corrente();
    static void impostaCorrente(Device* device);

    static constexpr int versioneMaggiore = 3;
    static constexpr int versioneMinore = 0;
    static constexpr int versionePatch = 0;

private:
    explicit Device(RTCDevice rtc) : m_rtc(rtc) {}

    RTCDevice m_rtc;
    std::atomic<int> m_riferimenti{1};
    int m_threadImpostati = 0;
    std::atomic<int> m_thread{0};
};

// The ray caster's device of the current renderer device, or null.
RTCDevice rtcCorrente();

} // namespace photorender
