#pragma once

namespace Engine {

/// Has every large buffer (pictures, meshes, sounds, what the driver keeps of textures) mapped on its own, so that what
/// a scene frees when it is unloaded goes back to the system, rather than stay in a heap that the next scene breaks up.
/// For the process that plays: call it once, before the first world.
void SetUpAllocator();

/// Gives the pages that freed memory leaves whole back to the system, as a scene that is unloaded leaves many.
void ReturnFreeMemory();

}  // namespace Engine
