#include "rendertask.h"

namespace photorender {

void StatoFrame::avvia()
{
    std::lock_guard<std::mutex> lock(mutex);
    inizio = std::chrono::steady_clock::now();
    avviato = true;
}

void StatoFrame::concludi()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        fine = std::chrono::steady_clock::now();
        if (!avviato) {
            inizio = fine;
            avviato = true;
        }
        concluso = true;
    }
    finito.notify_all();
}

void StatoFrame::attendi()
{
    std::unique_lock<std::mutex> lock(mutex);
    finito.wait(lock, [this] { return concluso; });
}

RenderTask::RenderTask()
    : RenderObject(OSP_OBJECT, "future")
    , m_stato(std::make_shared<StatoFrame>())
{
}

bool RenderTask::pronto() const
{
    std::lock_guard<std::mutex> lock(m_stato->mutex);
    return m_stato->concluso;
}

float RenderTask::progresso() const
{
    if (pronto())
        return 1.f;
    const int totale = m_stato->totale.load();
    if (totale <= 0)
        return 0.f;
    return static_cast<float>(m_stato->fatti.load()) / static_cast<float>(totale);
}

float RenderTask::durata() const
{
    std::lock_guard<std::mutex> lock(m_stato->mutex);
    if (!m_stato->avviato)
        return 0.f;
    const auto fine = m_stato->concluso ? m_stato->fine : std::chrono::steady_clock::now();
    return std::chrono::duration<float>(fine - m_stato->inizio).count();
}

} // namespace photorender
