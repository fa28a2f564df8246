#pragma once

#include <ospray/ospray_cpp/Camera.h>
#include <ospray/ospray_cpp/Future.h>
#include <ospray/ospray_cpp/Renderer.h>
#include <ospray/ospray_cpp/World.h>

namespace ospray {
namespace cpp {

// A frame buffer that accumulates the frames rendered into it.
class FrameBuffer : public ManagedObject<OSPFrameBuffer, OSP_FRAMEBUFFER>
{
public:
    FrameBuffer() = default;
    FrameBuffer(int sizeX, int sizeY, OSPFrameBufferFormat format = OSP_FB_SRGBA, int channels = OSP_FB_COLOR)
        : ManagedObject(ospNewFrameBuffer(sizeX, sizeY, format, static_cast<uint32_t>(channels)))
    {
    }
    explicit FrameBuffer(OSPFrameBuffer existing) : ManagedObject(existing) {}

    void resetAccumulation() const { ospResetAccumulation(handle()); }
    float variance() const { return ospGetVariance(handle()); }
    void* map(OSPFrameBufferChannel channel = OSP_FB_COLOR) const
    {
        return const_cast<void*>(ospMapFrameBuffer(handle(), channel));
    }
    void unmap(void* mapped) const { ospUnmapFrameBuffer(mapped, handle()); }

    Future renderFrame(const Renderer& renderer, const Camera& camera, const World& world) const
    {
        return Future(ospRenderFrame(handle(), renderer.handle(), camera.handle(), world.handle()));
    }

    // The caller releases the result's instance and model.
    OSPPickResult pick(const Renderer& renderer, const Camera& camera, const World& world, float screenPos_x,
                       float screenPos_y) const
    {
        OSPPickResult result;
        ospPick(&result, handle(), renderer.handle(), camera.handle(), world.handle(), screenPos_x,
                screenPos_y);
        return result;
    }
};

} // namespace cpp
} // namespace ospray
