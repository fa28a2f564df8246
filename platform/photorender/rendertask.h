#pragma once

#include "renderobject.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace photorender {

// Where one frame has got to: the tiles done of those it renders, whether
// it is over, when it started and ended. The frame buffer keeps the last
// one, so that the next frame starts only after it.
struct StatoFrame
{
    std::atomic<int> fatti{0};
    std::atomic<int> totale{0};
    std::atomic<bool> annullato{false};
    std::mutex mutex;
    std::condition_variable finito;
    bool concluso = false;
    bool avviato = false;
    std::chrono::steady_clock::time_point inizio;
    std::chrono::steady_clock::time_point fine;

    void avvia();
    void concludi();
    void attendi();
};

// The future of a frame, as the caller holds it.
class RenderTask : public RenderObject
{
public:
    RenderTask();

    std::shared_ptr<StatoFrame> stato() const { return m_stato; }
    bool pronto() const;
    void attendi() const { m_stato->attendi(); }
    void annulla() const { m_stato->annullato.store(true); }
    // 0 until the frame starts, 1 once it is over.
    float progresso() const;
    float durata() const;

protected:
    void onCommit() override {}

private:
    std::shared_ptr<StatoFrame> m_stato;
};

} // namespace photorender
