#pragma once

#include <memory>

namespace Engine {

/// What the graphics device holds of a texture, mesh or shader. It is made when first drawn, so that everything else
/// works without a device.
class GpuCopy {
public:
    GpuCopy();
    virtual ~GpuCopy() = default;
    GpuCopy(const GpuCopy&) = delete;
    GpuCopy& operator=(const GpuCopy&) = delete;

    /// False once the device that made it has gone, and taken its objects along.
    bool IsCurrent() const;

private:
    int device;
};

using GpuSlot = std::unique_ptr<GpuCopy>;

/// The slot's copy on the current device, made from the arguments if need be.
template <class Copy, class... Arguments>
Copy& CopyIn(GpuSlot& slot, const Arguments&... arguments) {
    if (!slot || !slot->IsCurrent()) slot = std::make_unique<Copy>(arguments...);
    return static_cast<Copy&>(*slot);
}

}  // namespace Engine
