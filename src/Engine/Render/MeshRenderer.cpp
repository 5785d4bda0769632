/*
 * Submits draw calls for a mesh that is rigid or bent by joints on the CPU. ShapeRenderer::Submit
 * asks Surface for the triangles and then SurfaceToWorld for their place. For a bound skin,
 * Surface writes vertices that are already in world space into `bent`, so SurfaceToWorld gives the
 * identity; both go by IsBound and so agree. Wake gathers the joints on which this rests.
 */
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Model.h"

namespace Engine {
namespace {

Vertex Bend(const Vertex& rest, const Mesh::Influence& influence, const std::vector<Mat4>& pose) {
    Vertex bent = rest;
    Vec3 tangent;
    bent.position = bent.normal = Vec3::Zero;
    for (int i = 0; i < 4; ++i) {
        const float weight = influence.weights[i];
        // Unused influences are skipped, so their joint index is not looked up.
        if (weight == 0) continue;
        const Mat4& joint = pose[influence.joints[i]];
        bent.position += joint.TransformPoint(rest.position) * weight;
        bent.normal += joint.TransformVector(rest.normal) * weight;
        tangent += joint.TransformVector(rest.tangent.XYZ()) * weight;
    }
    bent.tangent = ToVec4(tangent, rest.tangent.w);
    return bent;
}

}  // namespace

ENGINE_TYPE(ShapeRenderer, Renderer);
ENGINE_TYPE(MeshRenderer, ShapeRenderer);
ENGINE_TYPE(SkinnedMeshRenderer, ShapeRenderer);

void ShapeRenderer::Describe(Type<ShapeRenderer>& type) {
    type.Field("mesh", &ShapeRenderer::mesh)
        .Field("lightMap", &ShapeRenderer::lightMap)
        .Field("useProbes", &ShapeRenderer::useProbes);
}

void ShapeRenderer::Submit(const Camera&, std::vector<DrawCall>& calls) {
    const Mesh* surface = Surface();
    if (!surface) return;
    DrawCall call;
    call.mesh = surface;
    call.toWorld = SurfaceToWorld();
    if (useProbes || lightMap >= 0) {
        // Light is looked up once, at the middle of the mesh in the world, and shared by its
        // slots. The calls point into `light`, so they must not outlive this component.
        light.Refresh(GetScene(), call.toWorld.TransformPoint(surface->GetBounds().center), lightMap);
        call.properties = &light.properties;
        call.ambient = light.ambient;
    }
    // Slots without a material take the last; further materials draw the last slot again.
    for (int i = 0; i < std::max(surface->SlotCount(), MaterialCount()); ++i) {
        call.range = surface->Slot(std::min(i, surface->SlotCount() - 1));
        // One material on three slots serves all three; three materials on one slot draw it three
        // times.
        call.material = SharedMaterial(std::min(i, MaterialCount() - 1)).Get();
        calls.push_back(call);
    }
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Field("skeleton", &SkinnedMeshRenderer::skeleton);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds rest = mesh ? mesh->GetBounds() : Bounds{};
    if (!IsBound()) return rest.Transformed(GetTransform().LocalToWorld());
    // With weights that are not negative and add up to one, a bent vertex lies between the places
    // where its joints would put it, so the boxes moved by each joint together hold it.
    Bounds bounds = rest.Transformed(JointMatrix(0));
    for (size_t i = 1; i < joints.size(); ++i) bounds.Include(rest.Transformed(JointMatrix(i)));
    return bounds;
}

const Mesh* SkinnedMeshRenderer::Surface() {
    if (!IsBound()) return mesh.get();
    bool moved = bent.vertices.empty();
    for (size_t i = 0; i < joints.size(); ++i) {
        const Mat4 matrix = JointMatrix(i);
        // Every joint is visited even after a difference is found, so that the whole pose is
        // current. An unchanged pose skips the bending and the new upload.
        moved |= !std::equal(matrix.Data(), matrix.Data() + 16, pose[i].Data());
        pose[i] = matrix;
    }
    if (moved) {
        bent.vertices.resize(mesh->vertices.size());
        bent.indices = mesh->indices;
        bent.slots = mesh->slots;
        for (size_t i = 0; i < bent.vertices.size(); ++i)
            bent.vertices[i] = Bend(mesh->vertices[i], mesh->influences[i], pose);
        bent.Changed();
    }
    return &bent;
}

Mat4 SkinnedMeshRenderer::SurfaceToWorld() const {
    return IsBound() ? Mat4::Identity : GetTransform().LocalToWorld();
}

void SkinnedMeshRenderer::Wake() {
    if (!mesh || !mesh->skin) return;
    Transform& root = skeleton ? *skeleton : GetTransform();
    for (int node : mesh->skin->joints) joints.push_back(mesh->skin->model->PlaceNode(node, root));
    pose.resize(joints.size());
}

bool SkinnedMeshRenderer::IsBound() const {
    // Another skin set after waking may have a different number of joints; the mesh then counts as
    // unbound and is drawn rigid.
    return mesh && mesh->skin && !joints.empty() && joints.size() == mesh->skin->joints.size();
}

Mat4 SkinnedMeshRenderer::JointMatrix(size_t joint) const {
    // A joint without an object leaves its vertices in their rest shape, placed by this object.
    if (!joints[joint]) return GetTransform().LocalToWorld();
    // Applied from the right: out of the mesh into the joint's space as bound, then to where the
    // joint is now.
    return joints[joint]->LocalToWorld() * mesh->skin->meshToJoint[joint];
}

}  // namespace Engine
