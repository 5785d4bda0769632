#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Mesh.h"

namespace Engine {
namespace {

/// The triangles of a mesh, which rays hit from the front. Two of these only touch if at least one is convex.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type) {
        type.Field("mesh", &MeshCollider::mesh).Field("convex", &MeshCollider::convex);
    }

private:
    Shape ShapeAt(Vec3 scale) const override {
        if (!mesh || mesh->indices.empty()) return {};
        if (!triangles) triangles = Corners();
        const Bounds bounds{mesh->GetBounds().center * scale, Abs(mesh->GetBounds().extents * scale)};
        return {convex ? Shape::Kind::Hull : Shape::Kind::Surface, bounds, triangles, scale};
    }

    std::shared_ptr<const std::vector<Vec3>> Corners() const {
        auto corners = std::make_shared<std::vector<Vec3>>();
        for (uint32_t index : mesh->indices) corners->push_back(mesh->vertices[index].position);
        return corners;
    }

    std::shared_ptr<Mesh> mesh;
    bool convex = false;  ///< Touches as the solid hull of the mesh, which is what a moving body wants.
    mutable std::shared_ptr<const std::vector<Vec3>> triangles;
};

ENGINE_TYPE(MeshCollider, Collider);

}  // namespace
}  // namespace Engine
