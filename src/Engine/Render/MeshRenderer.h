#pragma once

#include "Engine/Render/Lighting.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

/// Draws a mesh with one material for each of its slots, under the scene's baked light.
class ShapeRenderer : public Renderer {
public:
    static void Describe(Type<ShapeRenderer>& type);

    /// The triangles as they stand, which `SurfaceToWorld` places; null without a mesh.
    virtual const Mesh* Surface() { return mesh.get(); }
    virtual Mat4 SurfaceToWorld() const { return GetTransform().LocalToWorld(); }

    void Submit(const Camera& camera, std::vector<DrawCall>& calls) final;

    std::shared_ptr<Mesh> mesh;
    int lightMap = -1;      ///< An index into the scene's table; -1 for light from the probes.
    bool useProbes = true;  ///< Off for what is not lit: no light or reflection probe is looked for.

private:
    LocalLight light;
};

/// Draws a rigid mesh.
class MeshRenderer final : public ShapeRenderer {
public:
    Bounds WorldBounds() const override;
};

/// Draws a mesh that its skin's joints bend. The joints are the objects below this one that have the paths of the
/// model's nodes; those that the scene lacks are made on waking.
class SkinnedMeshRenderer final : public ShapeRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    Bounds WorldBounds() const override;
    const Mesh* Surface() override;
    Mat4 SurfaceToWorld() const override;

    Ref<Transform> skeleton;  ///< Where the model's nodes hang, if not on this object.

private:
    void Wake() override;
    bool IsBound() const;
    Mat4 JointMatrix(size_t joint) const;

    std::vector<Ref<Transform>> joints;
    std::vector<Mat4> pose;  ///< What `bent` was made for.
    Mesh bent;
};

}  // namespace Engine
