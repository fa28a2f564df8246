#pragma once

#include <ospray/ospray_cpp/ManagedObject.h>

namespace ospray {
namespace cpp {

// The future of one rendered frame.
class Future : public ManagedObject<OSPFuture, OSP_OBJECT>
{
public:
    Future() = default;
    explicit Future(OSPFuture existing) : ManagedObject(existing) {}

    bool isReady(OSPSyncEvent event = OSP_TASK_FINISHED) const { return ospIsReady(handle(), event) != 0; }
    void wait(OSPSyncEvent event = OSP_TASK_FINISHED) const { ospWait(handle(), event); }
    void cancel() const { ospCancel(handle()); }
    float progress() const { return ospGetProgress(handle()); }
    float duration() const { return ospGetTaskDuration(handle()); }
};

} // namespace cpp
} // namespace ospray
