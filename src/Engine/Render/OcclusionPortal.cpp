/*
 * Decides whether a closed doorway hides a box from an eye, and lists itself among the live
 * portals while enabled.
 */
#include "Engine/Render/OcclusionPortal.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Live.h"

namespace Engine {

ENGINE_TYPE(OcclusionPortal, Component);

void OcclusionPortal::Describe(Type<OcclusionPortal>& type) {
    type.Field("open", &OcclusionPortal::open).Field("size", &OcclusionPortal::size);
}

bool OcclusionPortal::Hides(const Bounds& bounds, Vec3 eye) const {
    if (open) return false;
    const Vec3 from = GetTransform().InverseTransformPoint(eye);
    // Box and doorway are both convex, so if the lines to all eight corners pass through, those to
    // the rest of the box do too.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
        const Vec3 to = GetTransform().InverseTransformPoint(bounds.center + bounds.extents * signs);
        // Eye and corner must lie on opposite sides, in either order; this also keeps the divisor
        // below from being zero.
        if (from.z * to.z >= 0) return false;
        // From an eye at z = -2 to a corner at z = 6 the line crosses after 2 / 8, a quarter of
        // the way.
        const Vec2 crossing = Abs(LerpUnclamped(from, to, from.z / (from.z - to.z)).XY());
        if (crossing.x > size.x / 2 || crossing.y > size.y / 2) return false;
    }
    return true;
}

void OcclusionPortal::OnEnable() {
    Live<OcclusionPortal>::Add(this);
}

void OcclusionPortal::OnDisable() {
    Live<OcclusionPortal>::Remove(this);
}

}  // namespace Engine
