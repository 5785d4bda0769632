/*
 * Turns a list of points into a strip of quads that faces the given camera. Submit rebuilds the
 * strip on each call, since its shape depends on the eye: AddRung adds two vertices at each point
 * with the distance so far as u, and Submit then divides u by the total length.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"

namespace Engine {

ENGINE_TYPE(LineRenderer, Renderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{positions.empty() ? GetTransform().Position() : WorldPoint(0), {}};
    for (size_t i = 1; i < positions.size(); ++i) bounds.Include(WorldPoint(i));
    // At a corner the mitre at most doubles half the width, so growing by one whole width covers
    // the widest rung.
    bounds.extents += Vec3::One * width;
    return bounds;
}

void LineRenderer::Submit(const Camera& camera, std::vector<DrawCall>& calls) {
    if (positions.size() < 2) return;
    ribbon.Clear();
    float length = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3 point = WorldPoint(i);
        // At either end the missing leg is zero, so the other leg alone sets the direction.
        const Vec3 arriving = point - WorldPoint(i == 0 ? 0 : i - 1);
        const Vec3 leaving = WorldPoint(std::min(i + 1, positions.size() - 1)) - point;
        length += arriving.Length();
        AddRung(point, arriving.Normalized(), leaving.Normalized(), camera.GetTransform().Position(), length);
    }
    // Points that all coincide would make the division below 0 / 0.
    if (length == 0) return;
    // Distances 0, 1 and 4 become u 0, 0.25 and 1.
    for (Vertex& vertex : ribbon.vertices) vertex.uv.x /= length;
    ribbon.Changed();
    calls.push_back(DrawCall::Of(ribbon, SharedMaterial().Get()));
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? positions[index] : GetTransform().TransformPoint(positions[index]);
}

void LineRenderer::AddRung(Vec3 point, Vec3 arriving, Vec3 leaving, Vec3 eye, float distance) {
    const Vec3 along = (arriving + leaving).Normalized();
    // A corner is widened so that both legs keep their width.
    const float mitre = 1 / std::max({Dot(along, arriving), Dot(along, leaving), 0.5f});
    const Vec3 side = Cross(along, eye - point).Normalized() * (width / 2 * mitre);
    const auto first = static_cast<uint32_t>(ribbon.vertices.size());
    ribbon.vertices.push_back({point - side, {distance, 0}, color});
    ribbon.vertices.push_back({point + side, {distance, 1}, color});
    // The second rung has first = 2 and joins the one before it with triangles 0, 1, 3 and 0, 3,
    // 2.
    if (first > 0)
        ribbon.indices.insert(ribbon.indices.end(), {first - 2, first - 1, first + 1, first - 2, first + 1, first});
}

}  // namespace Engine
